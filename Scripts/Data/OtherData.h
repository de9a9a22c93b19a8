#pragma once
// Settings and world flags.
#include "framework/data/BaseData.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"

#include <string>
#include <vector>

namespace Velkor::Data {

class OtherData : public BaseData, public IGooglePlayGameData, public IInstancedData {
    ENGINE_TYPE(OtherData)
public:
    struct AquariumInfo {
        std::string Key;
        std::vector<std::string> Fishs; // empty text: a free place
        int Capacity = 0;
        ENGINE_FIELDS(AquariumInfo, Key, Fishs, Capacity)
        ENGINE_FIELD_RANGES({"Capacity", 0, 6}) // the aquarium's most places
    };

    float SoundVolume = 1;
    float MusicVolume = 1;
    float FPCamSens = 1;
    float TPCamSens = 1;
    float DataSaveTime = 10;
    bool FirstOpen = true;
    std::vector<std::string> UnlockedFeatures;
    std::vector<std::string> DebugLogs;
    std::vector<AquariumInfo> Aquariums;
    int LastLeleSoldDay = 0;
    bool CanSpawnKidStealer = false;
    bool CanThrowRock = false;
    bool Rain = false;
    bool DailyFireworks = true;
    bool PreferLocalData = true;
    std::string LastPlayedVersion;
    std::string LastReportBugVersion;
    int CurrentDay = 0;
    // Mission events that villagers' progress expressions wait for, once heard (see
    // MissionEventListener).
    std::vector<std::string> DetectedEvents;
    ENGINE_SERIALIZABLE(OtherData, SoundVolume, MusicVolume, FPCamSens, TPCamSens, DataSaveTime, FirstOpen,
                        UnlockedFeatures, DebugLogs, Aquariums, LastLeleSoldDay, CanSpawnKidStealer,
                        CanThrowRock, Rain, DailyFireworks, PreferLocalData, LastPlayedVersion,
                        LastReportBugVersion, CurrentDay, DetectedEvents)
    // The settings' own slider ranges: a sensitivity of 0 freezes the camera, and an auto-save
    // period of 0 would save (and sync) every frame. A kept log line may be long.
    ENGINE_FIELD_RANGES({"SoundVolume", 0, 1}, {"MusicVolume", 0, 1}, {"FPCamSens", 0.1, 5},
                        {"TPCamSens", 0.1, 5}, {"DataSaveTime", 1, 300}, {"LastLeleSoldDay", 0, 1e9},
                        {"CurrentDay", 0, 1e9}, {"DebugLogs", 0, 65536})

    // Every feature name that UnlockedFeatures can hold through play.
    static inline const std::vector<std::string> AllFeatures = {"Adik", "Bike"};

    OtherData() {
        SetKey("OtherData");
        SetName("Lainnya");
    }

protected:
    void OnNoData() override {
        SoundVolume = 1;
        MusicVolume = 1;
    }
};

} // namespace Velkor::Data
