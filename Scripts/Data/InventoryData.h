#pragma once
// The storage's slots, in slot order.
#include "Scripts/Storage/StorageItemInfo.h"
#include "framework/data/BaseData.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"

#include <string>
#include <vector>

namespace Velkor::Data {

class InventoryData : public BaseData, public IGooglePlayGameData, public IInstancedData {
    ENGINE_TYPE(InventoryData)
public:
    // Declared for completeness of the record's types; no saved field uses it.
    struct ItemData {
        std::string Key;
        int Count = 0;
        ENGINE_FIELDS(ItemData, Key, Count)
    };

    std::vector<StorageItemInfo> Items;
    ENGINE_SERIALIZABLE(InventoryData, Items)

    InventoryData() {
        SetKey("InventoryData");
        SetName("Penyimpanan");
    }
};

} // namespace Velkor::Data
