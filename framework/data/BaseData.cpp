#include "framework/data/BaseData.h"

#include "engine/core/Transcript.h"

#include "engine/core/Log.h"
#include "framework/data/GameData.h"

#include <exception>

namespace Velkor::Data {

void BaseData::Save() {
    if (!GameData::Encoder.Encode || !GameData::SaveMethod.Save) {
        engine::Log::Error("Cannot save '" + key_ +
                           "': no encoder or save method is installed (set GameData::Encoder and "
                           "GameData::SaveMethod first).");
        return;
    }
    // A failing listener is somebody else's bug; the player's progress is still written.
    OnSaved.InvokeEach([this](std::string_view what) {
        engine::Log::Error("A listener of saving '" + key_ + "' failed: " + std::string(what) +
                           ". The record is saved anyway.");
    });
    try {
        GameData::SaveMethod.Save(key_, GameData::Encoder.Encode(*this));
        engine::Transcript::Write("save " + key_);
    } catch (const std::exception& e) {
        engine::Log::Error("Could not save '" + key_ + "': " + e.what());
    }
}

void BaseData::Load() {
    const auto& method = GameData::SaveMethod;
    if (!method.HasData || !method.Load || !GameData::Encoder.Decode) {
        engine::Log::Error("Cannot load '" + key_ +
                           "': no encoder or save method is installed (set GameData::Encoder and "
                           "GameData::SaveMethod first).");
        return;
    }
    try {
        if (!method.HasData(key_)) {
            if (noDataInitialized_) return;
            OnNoData();
            noDataInitialized_ = true;
            return;
        }
        const std::string text = method.Load(key_);
        engine::json::Result result = GameData::Encoder.Decode(text, *this);
        if (result.ok) return;
        // Kept aside before anything else runs: a later save would overwrite the only copy.
        const std::string side = key_ + ".corrupt";
        bool kept = false;
        if (method.Save) {
            method.Save(side, text);
            kept = true;
        }
        engine::Log::Error("Save data '" + key_ + "' could not be read: " + result.reason +
                           ". Keeping the current values; " +
                           (kept ? "the unreadable text is kept under '" + side + "'."
                                 : "the unreadable text could not be kept (no save hook)."));
    } catch (const std::exception& e) {
        engine::Log::Error("Could not load '" + key_ + "': " + e.what());
    }
}

} // namespace Velkor::Data
