#include "Scripts/Data/LumboData.h"

namespace Velkor::Data {

void LumboData::OnNoData() {
    // A new player starts with one pond and seven seats on three of its sides.
    LumboInfo first;
    first.UnlockedSpot = 7;
    for (engine::Vector2Int pos : {engine::Vector2Int{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {3, 0}, {3, 1}})
        first.ChairRoofs.push_back({pos, "AtapDefault", "KursiDefault"});
    LumboInfos.push_back(std::move(first));
}

} // namespace Velkor::Data
