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

    void Validate(engine::AssetCheck& check) const override {
        InventoryItem::Validate(check);
        if (!(std::isfinite(GrowTime) && GrowTime > 0)) check.Problem("GrowTime", "must be a time above 0");
        if (BiggerFish.Key().empty()) check.Problem("BiggerFish", "a fry must name the fish it grows into");
    }
};
