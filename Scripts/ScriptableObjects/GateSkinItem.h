/*
 * An inventory item that adds the template of its gate to the shared fields.
 */
#pragma once
// The ticket-booth gate.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class GateSkinItem : public InventoryItem {
    ENGINE_ASSET(GateSkinItem)
public:
    engine::TemplateName GateObject;
    ENGINE_FIELDS(GateSkinItem, INVENTORY_ITEM_FIELDS, GateObject)
};
