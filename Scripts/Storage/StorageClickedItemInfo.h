#pragma once
// What a storage click hands to the picker that asked for it.
class InventoryItem;

struct StorageClickedItemInfo {
    const InventoryItem* Item = nullptr;
    int Count = 0;     // units in the slot at the moment of the click
    int SlotIndex = 0; // the slot's index in the storage

    StorageClickedItemInfo() = default;
    StorageClickedItemInfo(const InventoryItem* item, int count, int slotIndex)
        : Item(item), Count(count), SlotIndex(slotIndex) {}
};
