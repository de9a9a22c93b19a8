#pragma once
// A grown fish: pond stock, catch, aquarium exhibit; Visual is its swimming model.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class BigFishItem : public InventoryItem {
    ENGINE_ASSET(BigFishItem)
public:
    ItemRarity Rarity = ItemRarity::Biasa;
    engine::TemplateName Visual;
    ENGINE_FIELDS(BigFishItem, INVENTORY_ITEM_FIELDS, Rarity, Visual)
};
