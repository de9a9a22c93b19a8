#include "framework/data/BaseData.h"

#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/data/GameData.h"
#include "framework/data/SaveBatch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>

namespace Velkor::Data {

namespace {
constexpr const char* kNoHooks = "': no encoder or save method is installed (set GameData::Encoder and "
                                 "GameData::SaveMethod first).";

// Whole milliseconds as seconds with three decimals: the stored form of a play time.
std::string playTimeText(long long ms) {
    char text[64];
    std::snprintf(text, sizeof text, "%lld.%03lld", ms / 1000, ms % 1000);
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
    const auto& method = GameData::SaveMethod;
    SaveMethod::Entry entry{key_, GameData::Encoder.Encode(*this), PlayTimeKey(), {}};
    // Every change is stored with a later time than the one before it, to the millisecond, and
    // the cloud copy carries the very value stored here: of two copies, the later commit always
    // has the longer time. A record that started over counts from its own time.
    long long ms = std::llround(playTime_ * 1000);
    if (!startedOver_ && method.HasData(entry.playTimeKey))
        ms = std::max(ms, std::llround(StoredPlayTime() * 1000) + 1);
    entry.playTime = playTimeText(ms);
    return entry;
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

std::string BaseData::KeepAside(const std::string& text, const std::string& tag) {
    const auto& method = GameData::SaveMethod;
    if (!method.HasData || !method.Load || !method.Save) return "";
    // An earlier kept text is never overwritten: the next free number is taken instead.
    for (int n = 1; n <= 100; ++n) {
        std::string name = key_ + "." + tag + (n == 1 ? "" : "-" + std::to_string(n));
        if (!method.HasData(name)) {
            method.Save(name, text);
            return name;
        }
        if (method.Load(name) == text) return name;
    }
    return "";
}

void BaseData::keepAside(const std::string& text, const engine::json::Result& result,
                         const std::string& source) {
    const std::string side = KeepAside(text, "corrupt");
    const std::string what = result.applied && result.membersRead > 0
                                 ? ". The other members are read; the failed ones keep their values"
                                 : ". Nothing of it can be read";
    engine::Log::Error("Save data '" + key_ + "'" + source + " could not be read: " + result.reason + what +
                       "; " +
                       (!side.empty() ? "the whole text is kept under '" + side + "'."
                                      : "the text could not be kept aside (no free key or no save hook)."));
}

engine::json::Result BaseData::ApplyText(const std::string& text, double playTime,
                                         const std::string& source) {
    if (!GameData::Encoder.Decode) return engine::json::Result::Failure("no decoder installed");
    engine::json::Result result = GameData::Encoder.Decode(text, *this);
    if (result.applied && result.members == 0) return result; // `{}`: the caller decides
    if (!result.applied || result.membersRead == 0) {
        // Nothing of the record in it: the record is untouched, and the text is not lost.
        keepAside(text, result, " (" + source + ")");
        result.applied = false;
        return result;
    }
    if (!result.ok) keepAside(text, result, " (" + source + ")");
    loaded_ = true;
    startedOver_ = false;
    playTime_ = playTime;
    return result;
}

bool BaseData::LoadReadable() {
    const auto& method = GameData::SaveMethod;
    if (!method.HasData || !method.Load || !GameData::Encoder.Decode) return false;
    try {
        if (!method.HasData(key_)) return false;
        const std::string text = method.Load(key_);
        engine::json::Result result = GameData::Encoder.Decode(text, *this);
        if (!result.ok) keepAside(text, result, "");
        if (!result.applied || result.membersRead == 0) return false;
        loaded_ = true;
        startedOver_ = false;
        playTime_ = StoredPlayTime();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Could not load '" + key_ + "': " + e.what());
        return false;
    }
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
        if (LoadReadable()) return;
        // Nothing of the record in the text (unreadable, or every member bad): a new player's
        // set-up, with no play time behind it, so a readable copy elsewhere still wins later.
        engine::Log::Error("Save data '" + key_ + "' starts as for a new player.");
        runNoData();
        loaded_ = true;
        startedOver_ = true;
        playTime_ = 0;
    } catch (const std::exception& e) {
        engine::Log::Error("Could not load '" + key_ + "': " + e.what());
    }
}

} // namespace Velkor::Data
