#pragma once
// One saved record: the player's profile, the ponds, the settings. A record lists its saved
// members with ENGINE_SERIALIZABLE and starts its body with ENGINE_TYPE, so the registry and
// GameData::GetData know it by its own class name:
//
//     class UserData : public BaseData, public IInstancedData {
//         ENGINE_TYPE(UserData)
//     public:
//         std::string PlayerName = "Player";
//         int Level = 1;
//         ENGINE_SERIALIZABLE(UserData, PlayerName, Level)
//         UserData() { SetKey("UserData"); SetName("Data Pemain"); }
//     };
//
// Key, Name, the OnSaved listeners and the first-run flag are not part of the saved text.
//
// A record is saved only once it holds its stored state (Load ran, or a cloud copy was applied
// with ApplyText): a record that was never loaded would write its defaults over the player's
// progress. Each record also keeps its total play time, saved beside its text, so the copy of
// the record that was played longer wins when the device and the cloud disagree.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "framework/data/SaveMethod.h"

#include <functional>
#include <optional>
#include <string>

namespace Velkor::Data {

class BaseData : public engine::Object, public engine::json::Serializable {
    ENGINE_TYPE(BaseData)
public:
    ~BaseData() override = default;

    // Where the record is stored; each record sets its own, its class name.
    const std::string& Key() const { return key_; }
    // What the player sees for it.
    const std::string& Name() const { return name_; }

    // Raises OnSaved, then writes the encoded record and its play time under Key through
    // GameData::SaveMethod. Does nothing (and says so in the log) while the record is not loaded.
    // Inside a SaveBatch the write waits for the batch's end and lands with the others.
    void Save();
    // Reads the stored text onto the record; with nothing stored, runs OnNoData once per run.
    // What does not fit is left out and logged, and the whole text is kept aside under a
    // "<Key>.corrupt" key (numbered when an earlier one holds another text); a text of which
    // nothing can be read runs OnNoData, as for a new player, with no play time behind it.
    void Load();
    // Applies a text from elsewhere (a cloud copy) with `playTime` seconds behind it, as Load
    // would. A partly bad text is applied in part and kept aside. Returns the decode result;
    // when nothing of it was applied the record is untouched and not marked loaded.
    // A text of which nothing can be read leaves the record untouched; it is kept aside too.
    engine::json::Result ApplyText(const std::string& text, double playTime, const std::string& source);
    // Reads the stored text onto the record only when something of it can be read; false (the
    // record untouched, no new-player set-up) when nothing is stored or nothing of it reads.
    bool LoadReadable();
    // Whether the last Load found a stored text of which nothing could be read, and the record
    // started as for a new player. Cleared once a readable copy is applied.
    bool StartedOver() const { return startedOver_; }
    // Keeps `text` under "<Key>.<tag>" (then "-2", "-3", ...; an equal text is kept once) and
    // returns that key, or "" when it could not be kept.
    std::string KeepAside(const std::string& text, const std::string& tag);

    // Whether the record holds its stored state, so a save cannot lose anything.
    bool Loaded() const { return loaded_; }
    // Before a reload (another account signing in): saves wait until the record is read again.
    void ForgetLoaded() { loaded_ = false; }

    // Seconds of play behind this record's state, summed over every run.
    double PlayTime() const { return playTime_; }
    void AddPlayTime(double seconds) {
        if (seconds > 0 && loaded_) playTime_ += seconds;
    }
    // The play time stored on the device with the record's text (0 when there is none).
    double StoredPlayTime() const;
    // The key its play time is stored under.
    std::string PlayTimeKey() const { return key_ + ".PlayTime"; }

    engine::Subscription OnDataSaved(std::function<void()> action) { return OnSaved.Add(std::move(action)); }

protected:
    BaseData() = default;

    // First-run defaults, for when nothing has been stored under Key yet.
    virtual void OnNoData() {}

    void SetKey(std::string key) { key_ = std::move(key); }
    void SetName(std::string name) { name_ = std::move(name); }

    // Raised at the start of every Save, before the write.
    engine::Event<> OnSaved;

private:
    friend class SaveBatch;
    // Checks, raises OnSaved and encodes; nothing when the record cannot be saved now.
    std::optional<SaveMethod::Entry> prepareSave();
    void keepAside(const std::string& text, const engine::json::Result& result, const std::string& source);
    void runNoData();

    std::string key_ = "NewData";
    std::string name_ = "Data Baru";
    bool noDataInitialized_ = false;
    bool loaded_ = false;
    bool startedOver_ = false;
    double playTime_ = 0;
};

} // namespace Velkor::Data
