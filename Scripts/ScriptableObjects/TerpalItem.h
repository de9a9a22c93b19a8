/*
 * An inventory item that adds the template of its cover to the shared fields.
 */
#pragma once
// The fry-tank tarpaulin cover.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class TerpalItem : public InventoryItem {
    ENGINE_ASSET(TerpalItem)
public:
    engine::TemplateName TerpalObject;
    ENGINE_FIELDS(TerpalItem, INVENTORY_ITEM_FIELDS, TerpalObject)
};
