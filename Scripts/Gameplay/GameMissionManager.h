#pragma once
// The mission manager as the game's scenes carry it; found as "MissionManager".
#include "framework/missions/MissionManager.h"

class GameMissionManager : public Velkor::Gameplay::Missions::MissionManager {
    ENGINE_TYPE(GameMissionManager)
};
