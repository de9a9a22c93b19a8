/*
 * Stores the tanks as a list of nested records, each with its own fish, food and skin; a new
 * record starts with the one tank that defaultTank builds.
 */
#pragma once
// The fry tanks.
#include "framework/data/BaseData.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"

#include <string>
#include <vector>

namespace Velkor::Data {

class FishTankData : public BaseData, public IGooglePlayGameData, public IInstancedData {
    ENGINE_TYPE(FishTankData)
public:
    struct SmallFishData {
        std::string Key;
        float GrowTime = 0;
        ENGINE_FIELDS(SmallFishData, Key, GrowTime)
        ENGINE_FIELD_RANGES({"GrowTime", 0, 1e9})
    };
    struct FishTankInfo {
        // The struct does not tie this to the length of SmallFishs.
        int Capacity = 5;
        std::vector<SmallFishData> SmallFishs;
        // Big fish are kept by key alone; a grow time is held just for the small ones.
        std::vector<std::string> BigFishs;
        int FoodCount = 0;
        std::string SkinKey;
        ENGINE_FIELDS(FishTankInfo, Capacity, SmallFishs, BigFishs, FoodCount, SkinKey)
        ENGINE_FIELD_RANGES({"Capacity", 0, 20}, {"FoodCount", 0, 1e9}) // a tank's most fry places
    };

    std::vector<FishTankInfo> FishTanks = {defaultTank()};
    ENGINE_SERIALIZABLE(FishTankData, FishTanks)

    FishTankData() {
        SetKey("FishTankData");
        SetName("Tangki Ikan");
    }

private:
    static FishTankInfo defaultTank() {
        FishTankInfo t;
        // Set only here: a FishTankInfo built anywhere else starts with an empty SkinKey.
        t.SkinKey = "TerpalDefault";
        return t;
    }
};

} // namespace Velkor::Data
