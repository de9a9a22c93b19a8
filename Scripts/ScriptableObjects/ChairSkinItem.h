#pragma once
// The chair at a pond seat.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class ChairSkinItem : public InventoryItem {
    ENGINE_ASSET(ChairSkinItem)
public:
    engine::TemplateName ChairObject;
    ENGINE_FIELDS(ChairSkinItem, INVENTORY_ITEM_FIELDS, ChairObject)
};
