#pragma once
// An object for a mission; MaxItem is how many the player may hold (pickables stop there).
#include "Scripts/ScriptableObjects/InventoryItem.h"

class QuestItem : public InventoryItem {
    ENGINE_ASSET(QuestItem)
public:
    int MaxItem = 1;
    ENGINE_FIELDS(QuestItem, INVENTORY_ITEM_FIELDS, MaxItem)
};
