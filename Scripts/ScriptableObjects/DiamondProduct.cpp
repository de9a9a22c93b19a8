/*
 * Reports a purchase as CurrencyInvalid whatever the currency, while the immediate grant adds a
 * positive Amount to the diamond balance.
 */
#include "Scripts/ScriptableObjects/DiamondProduct.h"

#include "Scripts/InGameCurrency/Diamond.h"

void DiamondProduct::Purchase(ItemCurrencyUsage, std::function<void()>, Failure OnFailed) const {
    if (OnFailed) OnFailed(PurchaseError::CurrencyInvalid);
}

void DiamondProduct::PurchaseImmediate(std::function<void()> OnSuccess, Failure) const {
    if (Diamond::Main && Amount > 0) *Diamond::Main + Amount;
    if (OnSuccess) OnSuccess();
}
