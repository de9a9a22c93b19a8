/*
 * A plain saved record of gift counters, two separate claim lists and the day of the last
 * generation; beyond the field ranges it holds no rules of its own.
 */
#pragma once
// The season pass.
#include "framework/data/BaseData.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"

#include <vector>

namespace Velkor::Data {

class EndYearPassData : public BaseData, public IGooglePlayGameData, public IInstancedData {
    ENGINE_TYPE(EndYearPassData)
public:
    int CollectedGiftCount = 0;
    std::vector<int> ClaimedPremiumGifts;
    std::vector<int> ClaimedFreeGifts;
    // Day numbers start at 0 in the range below, so -1 makes a new record match no day, not even
    // day 0; the range begins at -1 to admit it.
    int LastGiftGenerateDay = -1;
    int LumboGiftCount = 0;
    int KotaGiftCount = 0;
    int KampungGiftCount = 0;
    ENGINE_SERIALIZABLE(EndYearPassData, CollectedGiftCount, ClaimedPremiumGifts, ClaimedFreeGifts,
                        LastGiftGenerateDay, LumboGiftCount, KotaGiftCount, KampungGiftCount)
    ENGINE_FIELD_RANGES({"CollectedGiftCount", 0, 1e9}, {"ClaimedPremiumGifts", 0, 1e9},
                        {"ClaimedFreeGifts", 0, 1e9}, {"LastGiftGenerateDay", -1, 1e9},
                        {"LumboGiftCount", 0, 1e9}, {"KotaGiftCount", 0, 1e9}, {"KampungGiftCount", 0, 1e9})

    EndYearPassData() {
        SetKey("EndYearPassData");
        SetName("Akhir Tahun");
    }
};

} // namespace Velkor::Data
