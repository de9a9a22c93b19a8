#pragma once
// What the mission progress rules ask of the live fry tanks. The pond map's tank manager
// implements it and registers itself through MissionProgressRules::LiveTanks; without one the
// rules answer from the FishTankData record.
#include <string>

class ITankStock {
public:
    virtual ~ITankStock() = default;
    // One active tank holds at least Count fry, or at least Count grown fish, of that key / tag.
    virtual bool HasFish(const std::string& fishKey, int Count) const = 0;
    virtual bool HasFishTag(const std::string& tag, int Count) const = 0;
};
