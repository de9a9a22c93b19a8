#pragma once
// One mission, as a data asset. The game authors its missions as GameMissionInfo.
#include "engine/data/AssetDatabase.h"
#include "framework/missions/MissionType.h"

#include <string>
#include <vector>

namespace Velkor::Gameplay::Missions {

#define VELKOR_MISSION_FIELDS                                                                                \
    Key, Title, Icon, TargetEventCount, MoneyReward, DetectOlderEvents, EventTags, TargetDestination, Type,  \
        Description, NextMissions, StartActions, EndActions

class MissionInfo : public engine::Asset {
    ENGINE_ASSET(MissionInfo)
public:
    std::string Key;
    std::string Title;
    std::string Icon; // sprite name
    int TargetEventCount = 1;
    int MoneyReward = 0;
    bool DetectOlderEvents = true;
    std::string EventTags;
    std::string TargetDestination;
    MissionType Type = MissionType::Main;
    std::string Description;
    std::vector<engine::AssetRef<MissionInfo>> NextMissions;
    std::vector<std::string> StartActions;
    std::vector<std::string> EndActions;
    ENGINE_FIELDS(MissionInfo, VELKOR_MISSION_FIELDS)

    // The asset key names the mission, so the Key field must agree with it; a target below 1,
    // a negative reward and a follow-up chain that comes back to itself are faults.
    void Validate(engine::AssetCheck& check) const override;

    // Registers "MissionInfo" with the database.
    static void RegisterAssetKind(engine::AssetDatabase& db);
};

} // namespace Velkor::Gameplay::Missions
