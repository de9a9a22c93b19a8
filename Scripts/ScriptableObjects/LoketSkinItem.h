/*
 * An inventory item that adds the template of its booth to the shared fields.
 */
#pragma once
// The ticket booth.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class LoketSkinItem : public InventoryItem {
    ENGINE_ASSET(LoketSkinItem)
public:
    engine::TemplateName LoketObject;
    ENGINE_FIELDS(LoketSkinItem, INVENTORY_ITEM_FIELDS, LoketObject)
};
