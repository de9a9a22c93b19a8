#pragma once
// Fish feed pellets for the fry tanks.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class PeletItem : public InventoryItem {
    ENGINE_ASSET(PeletItem)
public:
    ENGINE_FIELDS(PeletItem, INVENTORY_ITEM_FIELDS)
};
