#pragma once
// One storage slot: an item kind and its units. Only Key and Count are saved; the item is
// looked up again from the key. The storage component exposes this as Inventory::StorageItemInfo.
#include "engine/data/Json.h"

#include <string>

class InventoryItem;

struct StorageItemInfo {
    const InventoryItem* Item = nullptr; // a data asset, alive for the whole run
    std::string Key;
    int Count = 0;
    ENGINE_FIELDS(StorageItemInfo, Key, Count)
    ENGINE_FIELD_RANGES({"Count", 0, 1e9})
};
