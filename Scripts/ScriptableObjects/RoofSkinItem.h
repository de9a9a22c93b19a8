#pragma once
// The roof over a pond seat.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class RoofSkinItem : public InventoryItem {
    ENGINE_ASSET(RoofSkinItem)
public:
    engine::TemplateName RoofObject;
    ENGINE_FIELDS(RoofSkinItem, INVENTORY_ITEM_FIELDS, RoofObject)
};
