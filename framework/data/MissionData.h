/*
 * Defines the mission record, whose two lists are encoded into one text under one key. Its marker
 * bases make GameData register it with Instance and raise OnSavedGPGData when it is saved.
 */
#pragma once
// Claimed missions and the active ones, finished but unclaimed included.
#include "framework/data/BaseData.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"
#include "framework/data/MissionDataInfo.h"

#include <string>
#include <vector>

namespace Velkor::Data {

class MissionData : public BaseData, public IGooglePlayGameData, public IInstancedData {
    ENGINE_TYPE(MissionData)
public:
    std::vector<std::string> ClaimedMissions;
    std::vector<MissionDataInfo> CurrentMissions;
    ENGINE_SERIALIZABLE(MissionData, ClaimedMissions, CurrentMissions)

    MissionData() {
        SetKey("MissionData");
        SetName("Misi");
    }
};

} // namespace Velkor::Data
