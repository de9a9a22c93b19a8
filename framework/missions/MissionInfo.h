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
    // A target below 1 would finish the mission unseen, a negative reward take money.
    ENGINE_FIELD_RANGES({"TargetEventCount", 1, 1000000}, {"MoneyReward", 0, 2147483647.0})

    // The asset key names the mission, so the Key field must agree with it; a follow-up chain
    // that comes back to itself is a fault.
    void Validate(engine::AssetCheck& check) const override;

    // Registers "MissionInfo" with the database.
    static void RegisterAssetKind(engine::AssetDatabase& db);
};

} // namespace Velkor::Gameplay::Missions
