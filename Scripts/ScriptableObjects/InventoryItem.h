#pragma once
// Whatever the storage holds: the base of every storable kind, a data asset. The buy operations
// move money or diamonds and hand the units to the storage; they pay only once the storage has
// taken every unit, so a full storage never costs the player anything.
#include "Scripts/ScriptableObjects/ItemCurrencyUsage.h"
#include "engine/data/AssetDatabase.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#define INVENTORY_ITEM_FIELDS                                                                                \
    Key, Name, Icon, CurrencyUsage, MoneyPrice, DiamondPrice, MaxStack, Sellable, Tags
// Prices are never negative and a slot holds at least one unit: values outside are clamped at load.
#define INVENTORY_ITEM_RANGES                                                                                \
    {"MoneyPrice", 0, 2147483647.0}, {"DiamondPrice", 0, 2147483647.0}, {                                    \
        "MaxStack", 1, 1000000                                                                               \
    }

class InventoryItem : public engine::Asset {
    ENGINE_ASSET(InventoryItem)
public:
    enum class PurchaseError { NotEnoughMoney, NotEnoughDiamond, CurrencyInvalid };
    static const std::map<PurchaseError, std::string> ErrorMessage;

    std::string Key = "ItemKey";
    std::string Name = "ItemName";
    std::string Icon; // sprite name
    ItemCurrencyUsage CurrencyUsage = ItemCurrencyUsage::MoneyDiamond;
    int MoneyPrice = 0;
    int DiamondPrice = 0;
    int MaxStack = 20;
    bool Sellable = true;
    std::string Tags; // comma-separated, blanks ignored
    ENGINE_FIELDS(InventoryItem, INVENTORY_ITEM_FIELDS)
    ENGINE_FIELD_RANGES(INVENTORY_ITEM_RANGES)

    using Failure = std::function<void(PurchaseError)>;

    bool HasTag(const std::string& Tag) const;
    std::vector<std::string> GetTags() const;
    // MaxStack as the storage uses it: never below 1, whatever the data says.
    int StackLimit() const { return MaxStack < 1 ? 1 : MaxStack; }

    virtual void Purchase(ItemCurrencyUsage Currency, int Count, std::function<void()> OnSuccess,
                          Failure OnFailed) const;
    virtual void PurchaseImmediate(int Count, std::function<void()> OnSuccess, Failure OnFailed) const;
    void Purchase(ItemCurrencyUsage Currency, std::function<void()> OnSuccess, Failure OnFailed) const {
        Purchase(Currency, 1, std::move(OnSuccess), std::move(OnFailed));
    }
    void PurchaseImmediate(std::function<void()> OnSuccess, Failure OnFailed) const {
        PurchaseImmediate(1, std::move(OnSuccess), std::move(OnFailed));
    }

    // Key must equal the asset key (saved slots find the item by it); a name to show.
    void Validate(engine::AssetCheck& check) const override;
};
