#pragma once
// A dish or drink of the food stall: cooked in CookDuration whole seconds; a served fisher pays
// SellPrice; only FisherRequestable ones are asked for.
#include "Scripts/ScriptableObjects/InventoryItem.h"

class FoodItem : public InventoryItem {
    ENGINE_ASSET(FoodItem)
public:
    int CookDuration = 5;
    int SellPrice = 12000;
    bool IsDrink = false;
    bool FisherRequestable = true;
    ENGINE_FIELDS(FoodItem, INVENTORY_ITEM_FIELDS, CookDuration, SellPrice, IsDrink, FisherRequestable)
    ENGINE_FIELD_RANGES(INVENTORY_ITEM_RANGES, {"CookDuration", 0, 3600}, {"SellPrice", 0, 2147483647.0})
};
