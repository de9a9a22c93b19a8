#pragma once
// The game's missions; the framework's definition as it is.
#include "framework/missions/MissionInfo.h"

class GameMissionInfo : public Velkor::Gameplay::Missions::MissionInfo {
    ENGINE_ASSET(GameMissionInfo)
public:
    ENGINE_FIELDS(GameMissionInfo, VELKOR_MISSION_FIELDS)
};
