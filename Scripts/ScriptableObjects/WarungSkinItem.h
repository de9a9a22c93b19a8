/*
 * An inventory item that adds the template of its stall to the shared fields.
 */
#pragma once
// The food stall.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class WarungSkinItem : public InventoryItem {
    ENGINE_ASSET(WarungSkinItem)
public:
    engine::TemplateName WarungObject;
    ENGINE_FIELDS(WarungSkinItem, INVENTORY_ITEM_FIELDS, WarungObject)
};
