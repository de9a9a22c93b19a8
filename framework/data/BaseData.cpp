#include "framework/data/BaseData.h"

#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/data/GameData.h"
#include "framework/data/SaveBatch.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>

namespace Velkor::Data {

namespace {
constexpr const char* kNoHooks = "': no encoder or save method is installed (set GameData::Encoder and "
                                 "GameData::SaveMethod first).";

std::string playTimeText(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}
} // namespace

void BaseData::Save() {
    if (SaveBatch::Active()) {
        SaveBatch::Defer(*this);
        return;
    }
    try {
        auto entry = prepareSave();
        if (!entry) return;
        const auto& method = GameData::SaveMethod;
        if (method.SaveTogether) {
            method.SaveTogether(entry->key, entry->text, entry->playTimeKey, entry->playTime);
        } else {
            method.Save(entry->key, entry->text);
            method.Save(entry->playTimeKey, entry->playTime);
        }
        engine::Transcript::Write("save " + key_);
    } catch (const std::exception& e) {
        engine::Log::Error("Could not save '" + key_ + "': " + e.what());
    }
}

std::optional<SaveMethod::Entry> BaseData::prepareSave() {
    if (!GameData::Encoder.Encode || !GameData::SaveMethod.Save) {
        engine::Log::Error("Cannot save '" + key_ + kNoHooks);
        return std::nullopt;
    }
    if (!loaded_) {
        engine::Log::Info("'" + key_ + "' is not saved: it has not been loaded yet.");
        return std::nullopt;
    }
    // A failing listener is somebody else's bug; the player's progress is still written.
    OnSaved.InvokeEach([this](std::string_view what) {
        engine::Log::Error("A listener of saving '" + key_ + "' failed: " + std::string(what) +
                           ". The record is saved anyway.");
    });
    return SaveMethod::Entry{key_, GameData::Encoder.Encode(*this), PlayTimeKey(), playTimeText(playTime_)};
}

double BaseData::StoredPlayTime() const {
    const auto& method = GameData::SaveMethod;
    if (!method.HasData || !method.Load) return 0;
    try {
        if (!method.HasData(PlayTimeKey())) return 0;
        const std::string text = method.Load(PlayTimeKey());
        double seconds = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0) {
            engine::Log::Warning("The play time of '" + key_ + "' cannot be read ('" + text +
                                 "'); 0 is used.");
            return 0;
        }
        return seconds;
    } catch (const std::exception&) {
        return 0;
    }
}

void BaseData::runNoData() {
    if (noDataInitialized_) return;
    OnNoData();
    noDataInitialized_ = true;
}

void BaseData::keepAside(const std::string& text, const engine::json::Result& result,
                         const std::string& source) {
    const auto& method = GameData::SaveMethod;
    std::string side;
    // An earlier kept text is never overwritten: the next free number is taken instead.
    for (int n = 1; n <= 100 && side.empty(); ++n) {
        std::string name = key_ + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
        if (!method.HasData(name) || method.Load(name) == text) side = name;
    }
    bool kept = false;
    if (!side.empty() && method.Save) {
        if (!method.HasData(side)) method.Save(side, text);
        kept = true;
    }
    const std::string what = result.applied && result.membersRead > 0
                                 ? ". The other members are read; the failed ones keep their values"
                                 : ". Nothing of it can be read; the record starts as for a new player";
    engine::Log::Error("Save data '" + key_ + "'" + source + " could not be read: " + result.reason + what +
                       "; " +
                       (kept ? "the whole text is kept under '" + side + "'."
                             : "the text could not be kept aside (no free key or no save hook)."));
}

engine::json::Result BaseData::ApplyText(const std::string& text, double playTime,
                                         const std::string& source) {
    if (!GameData::Encoder.Decode) return engine::json::Result::Failure("no decoder installed");
    engine::json::Result result = GameData::Encoder.Decode(text, *this);
    if (!result.applied) return result;
    if (!result.ok) keepAside(text, result, " (" + source + ")");
    loaded_ = true;
    playTime_ = playTime;
    return result;
}

void BaseData::Load() {
    const auto& method = GameData::SaveMethod;
    if (!method.HasData || !method.Load || !GameData::Encoder.Decode) {
        engine::Log::Error("Cannot load '" + key_ + kNoHooks);
        return;
    }
    try {
        if (!method.HasData(key_)) {
            runNoData();
            loaded_ = true;
            return;
        }
        const std::string text = method.Load(key_);
        const double stored = StoredPlayTime();
        engine::json::Result result = GameData::Encoder.Decode(text, *this);
        if (!result.ok) keepAside(text, result, "");
        // Nothing of the record in the text (unreadable, or every member bad): a new player's set-up.
        if (!result.applied || result.membersRead == 0) runNoData();
        loaded_ = true;
        playTime_ = stored;
    } catch (const std::exception& e) {
        engine::Log::Error("Could not load '" + key_ + "': " + e.what());
    }
}

} // namespace Velkor::Data
