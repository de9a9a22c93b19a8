#pragma once
// Keeps a copy of every save record in the cloud game-save service, one snapshot per record,
// and reads them back one by one at start-up. Each snapshot has one operation at a time: a save
// asked for while that record's write is in flight is queued (the latest wins) and made when
// the write answers. At a read, the readable copy with the longer play time wins (the cloud on a
// tie); the text that lost is kept aside on the device.
#include "engine/core/World.h"
#include "framework/data/GameData.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class GooglePlayData : public engine::Component {
    ENGINE_TYPE(GooglePlayData)
public:
    std::function<void(const std::string&)> onLog;
    Velkor::Data::GameData* DATA = nullptr; // the record set lives for the whole run
    std::vector<std::string> Loads;
    std::vector<std::string> Saves;

    void Init(Velkor::Data::GameData* Data, std::function<void(const std::string&)> onLog);
    // Moves the bridge to another record set (the old one is about to go).
    void Rebind(Velkor::Data::GameData* Data);
    void LoadData(std::function<void(bool)> OnCompleted, std::function<void()> OnFailed,
                  std::function<void(float)> OnProgress);
    void Save(Velkor::Data::BaseData& Data, std::function<void(bool)> OnCompleted);
    void Load(Velkor::Data::BaseData& Data, std::function<void(bool)> onLoaded,
              std::function<void()> onFailed);
    void SaveData();
    void SaveDataParrarel();

    engine::Routine ILoadData(Velkor::Data::GameData* data, std::function<void(bool)> OnCompleted,
                              std::function<void()> OnFailed, std::function<void(float)> OnProgress);
    engine::Routine ISaveData(Velkor::Data::GameData* data, std::function<void(bool)> OnCompleted);

    // Keys of the records whose cloud copy was read and applied since the last LoadData, so a
    // fallback to the device can leave them as read.
    const std::set<std::string>& LoadedFromCloud() const { return loadedFromCloud_; }
    // For the next LoadData only: a readable cloud copy wins whatever the play times ("Data
    // Google" at a re-login); the device text it replaces is kept aside.
    void PreferCloudCopies(bool prefer) { preferCloud_ = prefer; }

    void AddLoad(const std::string& key);
    void RemoveLoad(const std::string& key);
    void AddSave(const std::string& key);
    void RemoveSave(const std::string& key);

private:
    void log(const std::string& text) {
        if (onLog) onLog(text);
    }
    static bool has(const std::vector<std::string>& list, const std::string& key);
    std::set<std::string> loadedFromCloud_;
    // Records whose save came while their write was in flight.
    std::set<std::string> queued_;
    // Cloud copies left alone because their record started over (logged once each).
    std::set<std::string> keptCloud_;
    bool preferCloud_ = false;
    engine::Subscription saved_;
};
