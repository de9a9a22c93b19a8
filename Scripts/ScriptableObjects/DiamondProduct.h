#pragma once
// A diamond pack: a reward only, granted through PurchaseImmediate and sold on no screen.
#include "Scripts/ScriptableObjects/GameProduct.h"

class DiamondProduct : public GameProduct {
    ENGINE_ASSET(DiamondProduct)
public:
    int Amount = 0;
    DiamondProduct() { CurrencyUsage = ItemCurrencyUsage::Diamond; }
    ENGINE_FIELDS(DiamondProduct, GAME_PRODUCT_FIELDS, Amount)

    bool Purchasable() const override { return true; }
    void Purchase(ItemCurrencyUsage CurrencyUsage, std::function<void()> OnSuccess,
                  Failure OnFailed) const override;
    void PurchaseImmediate(std::function<void()> OnSuccess, Failure OnFailed) const override;
};
