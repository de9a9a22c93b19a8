#pragma once
// A fry: grows for GrowTime seconds in a fry tank into BiggerFish; FishIcon is its picture in
// the tank screen.
#include "Scripts/ScriptableObjects/BigFishItem.h"

#include <cmath>

class SmallFishItem : public InventoryItem {
    ENGINE_ASSET(SmallFishItem)
public:
    std::string FishIcon;
    ItemRarity Rarity = ItemRarity::Biasa;
    float GrowTime = 60;
    engine::AssetRef<BigFishItem> BiggerFish;
    engine::TemplateName Visual;
    ENGINE_FIELDS(SmallFishItem, INVENTORY_ITEM_FIELDS, FishIcon, Rarity, GrowTime, BiggerFish, Visual)
    // A growth time that is not a positive number takes the default.
    ENGINE_FIELD_RANGES(INVENTORY_ITEM_RANGES, {"GrowTime", 0.1, 1e7, engine::json::OutOfRange::Default})

    void Validate(engine::AssetCheck& check) const override {
        InventoryItem::Validate(check);
        if (BiggerFish.Key().empty()) check.Problem("BiggerFish", "a fry must name the fish it grows into");
    }
};
