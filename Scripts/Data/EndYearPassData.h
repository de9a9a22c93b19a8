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
    int LastGiftGenerateDay = -1;
    int LumboGiftCount = 0;
    int KotaGiftCount = 0;
    int KampungGiftCount = 0;
    ENGINE_SERIALIZABLE(EndYearPassData, CollectedGiftCount, ClaimedPremiumGifts, ClaimedFreeGifts,
                        LastGiftGenerateDay, LumboGiftCount, KotaGiftCount, KampungGiftCount)

    EndYearPassData() {
        SetKey("EndYearPassData");
        SetName("Akhir Tahun");
    }
};

} // namespace Velkor::Data
