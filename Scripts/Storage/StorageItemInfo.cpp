/*
 * Keeps a slot's item pointer and key in step: Set takes the key from the item, Sync finds the
 * item by key.
 */
#include "Scripts/Storage/StorageItemInfo.h"

#include "Scripts/ScriptableObjects/InventoryItem.h"

void StorageItemInfo::Set(const InventoryItem* item) {
    if (item) {
        Item = item;
        Key = item->Key;
        return;
    }
    Item = nullptr;
    Key.clear();
    Count = 0;
}

void StorageItemInfo::Sync(const std::map<std::string, const InventoryItem*>& references) {
    if (IsEmpty()) {
        Set(nullptr);
        return;
    }
    auto it = references.find(Key);
    // A key missing from references nulls Item but leaves Key and Count, so a later Sync can still
    // resolve it.
    Item = it == references.end() ? nullptr : it->second;
}
