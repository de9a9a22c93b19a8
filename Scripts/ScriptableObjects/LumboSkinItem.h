#pragma once
// Pond edge skin: the corner and side pieces of the border.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class LumboSkinItem : public InventoryItem {
    ENGINE_ASSET(LumboSkinItem)
public:
    engine::TemplateName CornerMesh;
    engine::TemplateName SideMesh;
    ENGINE_FIELDS(LumboSkinItem, INVENTORY_ITEM_FIELDS, CornerMesh, SideMesh)
};
