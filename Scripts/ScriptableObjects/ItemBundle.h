#pragma once
// Items and products sold together under one price. Each entry of Products is one unit, so an
// item listed three times gives three units. A purchase whose units would not all fit in the
// storage takes nothing and reports SomeItemUnpurchasable.
#include "Scripts/ScriptableObjects/GameProduct.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"

class ItemBundle : public engine::Asset {
    ENGINE_ASSET(ItemBundle)
public:
    std::string Name;
    std::string Description;
    std::string Icon;
    int MoneyPrice = 0;
    int DiamondPrice = 0;
    ItemCurrencyUsage CurrencyUsage = ItemCurrencyUsage::MoneyDiamond;
    std::vector<engine::AssetRef<InventoryItem>> Products;
    std::vector<engine::AssetRef<GameProduct>> SpecialProducts;
    ENGINE_FIELDS(ItemBundle, Name, Description, Icon, MoneyPrice, DiamondPrice, CurrencyUsage, Products,
                  SpecialProducts)

    using Failure = GameProduct::Failure;

    bool Purchasable() const;
    std::string UnpurchasableItems() const;
    void Purchase(ItemCurrencyUsage Currency, std::function<void()> OnSuccess, Failure OnFailed) const;
    void ForcePurchase(ItemCurrencyUsage Currency, std::function<void()> OnSuccess, Failure OnFailed) const;
    void PurchaseImmediate() const;

    ENGINE_FIELD_RANGES({"MoneyPrice", 0, 2147483647.0}, {"DiamondPrice", 0, 2147483647.0})

    // A bundle that sells nothing is a data fault, caught at load rather than at a click.
    void Validate(engine::AssetCheck& check) const override {
        if (Products.empty() && SpecialProducts.empty())
            check.Problem("Products", "a bundle must sell something");
    }
};
