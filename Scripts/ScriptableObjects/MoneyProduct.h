/*
 * Defines a product that turns diamonds into a fixed amount of money, with no limit on how often
 * it is bought.
 */
#pragma once
// The diamonds-for-money exchange: Price diamonds buy Amount money.
#include "Scripts/ScriptableObjects/GameProduct.h"

class MoneyProduct : public GameProduct {
    ENGINE_ASSET(MoneyProduct)
public:
    int Amount = 0;
    MoneyProduct() { CurrencyUsage = ItemCurrencyUsage::Diamond; }
    ENGINE_FIELDS(MoneyProduct, GAME_PRODUCT_FIELDS, Amount)

    bool Purchasable() const override { return true; }
    // CurrencyUsage is the caller's choice and is checked on its own; the field of the same name
    // is not consulted.
    void Purchase(ItemCurrencyUsage CurrencyUsage, std::function<void()> OnSuccess,
                  Failure OnFailed) const override;
    void PurchaseImmediate(std::function<void()> OnSuccess, Failure OnFailed) const override;
};
