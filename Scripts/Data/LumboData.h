/*
 * Holds the saved state of the ponds as nested structs: one LumboInfo per pond, each with its own
 * lists of fish, seats and cooking. LumboInfos starts empty, and OnNoData gives a new player the
 * first entry.
 */
#pragma once
// The player's ponds and what belongs to each pond site.
#include "engine/data/MathFields.h"
#include "framework/data/BaseData.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"

#include <string>
#include <vector>

namespace Velkor::Data {

class LumboData : public BaseData, public IGooglePlayGameData, public IInstancedData {
    ENGINE_TYPE(LumboData)
public:
    struct LumboFishInfo {
        std::string Key;
        int Count = 0;
        ENGINE_FIELDS(LumboFishInfo, Key, Count)
        ENGINE_FIELD_RANGES({"Count", 0, 1e9})
    };
    // One seat with its roof. The starting seats show the layout: Pos {1, 3} is the fourth place
    // on side 1, and {3, 0} the first on side 3.
    struct LumboChairRoofInfo {
        engine::Vector2Int Pos; // x: side of the pond border (0 to 3), y: place along that side
        std::string Roof;
        std::string Chair;
        ENGINE_FIELDS(LumboChairRoofInfo, Pos, Roof, Chair)
    };
    struct LumboWarungInfo {
        std::string FoodKey; // empty: nothing cooking
        int CookTime = 0;    // whole seconds of cooking left
        ENGINE_FIELDS(LumboWarungInfo, FoodKey, CookTime)
        ENGINE_FIELD_RANGES({"CookTime", 0, 1e9})
    };
    struct LumboInfo {
        // OnNoData sets this to 7 alongside seven ChairRoofs entries; change the two together
        // there.
        int UnlockedSpot = 0;
        // The first pond keeps these default skins, since OnNoData sets none.
        std::string LumboSkin = "Lumbo_Skin_Biasa";
        std::string LoketSkin = "LoketDefault";
        std::string GateSkin = "GerbangDefault";
        std::string WarungSkin = "WarungDefault";
        bool CashierRecruited = false;
        std::vector<LumboFishInfo> Fishs;
        std::vector<LumboChairRoofInfo> ChairRoofs;
        std::vector<LumboWarungInfo> Cooks;
        ENGINE_FIELDS(LumboInfo, UnlockedSpot, LumboSkin, LoketSkin, GateSkin, WarungSkin, CashierRecruited,
                      Fishs, ChairRoofs, Cooks)
        ENGINE_FIELD_RANGES({"UnlockedSpot", 0, 1e6})
    };

    std::vector<LumboInfo> LumboInfos;
    ENGINE_SERIALIZABLE(LumboData, LumboInfos)

    LumboData() {
        SetKey("LumboData");
        SetName("Lumbo");
    }

protected:
    // Appends to LumboInfos without clearing it, so the list must be empty beforehand or the
    // starting pond becomes an extra one.
    void OnNoData() override;
};

} // namespace Velkor::Data
