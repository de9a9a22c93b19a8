#pragma once
// One storage slot: an item kind and its units. Only Key and Count are saved; the item is
// looked up again from the key. The storage component exposes this as Inventory::StorageItemInfo.
//
// A slot is empty when it has no key or no units. A slot whose key names no known item (an
// older save, a cloud copy from another version) is not empty: it keeps its key and count, so
// the record writes them back unchanged, but it has no Item and counts for nothing.
#include "engine/data/Json.h"

#include <map>
#include <string>

class InventoryItem;

struct StorageItemInfo {
    const InventoryItem* Item = nullptr; // a data asset, alive for the whole run
    std::string Key;
    int Count = 0;
    ENGINE_FIELDS(StorageItemInfo, Key, Count)

    StorageItemInfo() = default;
    StorageItemInfo(std::string key, int count) : Key(std::move(key)), Count(count) {}

    bool IsEmpty() const { return Key.empty() || Count <= 0; }
    // With an item: this item, count unchanged. Without: the slot emptied.
    void Set(const InventoryItem* item);
    // Empties a slot with no key or units; else looks the item up by key (none when unknown).
    void Sync(const std::map<std::string, const InventoryItem*>& references);
    ENGINE_FIELD_RANGES({"Count", 0, 1e9})
    // The game never stores a key without units: a count below one is damage, and the stack's
    // kind is kept with one unit rather than emptied.
    void EngineRepair(engine::json::Repairs& repairs) {
        if (Key.empty() || Count >= 1) return;
        repairs.Note("the stack of '" + Key + "' has a count of " + std::to_string(Count) + "; 1 is kept");
        Count = 1;
    }
};
