#pragma once
// The game's listener on MissionManager::OnDetectMissionProgress: when a mission is added, its
// tag names a state the player may have reached already (own five fish of a kind, have three
// fry tanks); when that state holds, the mission's Progress goes up by 1.
//
// The first of these words that the tag contains decides (case-sensitive), in this order:
//   "FishTank_Unlock"  tanks in the FishTankData record: at least N, or more than 1
//   "PlayerHasTag"     storage units carrying the tag: at least N, or any
//   "PlayerHas"        storage units of the item key: at least N, or any
//   "TerpalHasTag"     one tank holds N (or 1) fry, or N grown fish, carrying the tag
//   "TerpalHas"        the same by fish key
//   "FishTank_Upgrade" some tank's Capacity at least N, or above 5
// N is the tag's last "_" part when it reads as an integer. The key or tag is what lies between
// the first and the last part, so keys with "_" in them survive.
//
// The storage rules count through the scene's storage, else straight from the InventoryData
// record (by key; tags need the storage's item list). The tank rules ask the live tanks when a
// tank manager has registered, else the FishTankData record, whose fish keys find their tags
// through the storage's item list.
#include "Scripts/Data/ITankStock.h"
#include "framework/data/MissionDataInfo.h"

#include <functional>

class MissionProgressRules {
public:
    // The live tanks of the current map, if any; the tank manager sets it.
    static inline std::function<const ITankStock*()> LiveTanks;

    // Adds the rules as a listener, once per run.
    static void Install();
    // The rules applied to one mission entry.
    static void Detect(Velkor::Data::MissionDataInfo& mission);
};
