/*
 * Exchanges diamonds for money, or grants the money outright. Purchase accepts diamonds alone,
 * subtracting Price from one balance and adding Amount to the other, and answers other currencies
 * with CurrencyInvalid.
 */
#include "Scripts/ScriptableObjects/MoneyProduct.h"

#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "engine/core/Log.h"
#include "framework/data/SaveBatch.h"

void MoneyProduct::Purchase(ItemCurrencyUsage currency, std::function<void()> OnSuccess,
                            Failure OnFailed) const {
    if (currency == ItemCurrencyUsage::Diamond) {
        // Both balances must exist before either is touched. With a Price of 10, a balance of
        // exactly 10 diamonds is enough.
        if (Diamond::Main && Money::Main && *Diamond::Main >= Price) {
            // Both balances in one commit: never the diamonds gone and the money not come.
            Velkor::Data::SaveBatch together;
            *Diamond::Main - Price;
            *Money::Main + Amount;
            if (OnSuccess) OnSuccess();
        } else if (OnFailed) {
            OnFailed(PurchaseError::NotEnoughDiamond);
        }
        return;
    }
    if (OnFailed) OnFailed(PurchaseError::CurrencyInvalid);
    // The failure code is the same for both refused currencies; the log line tells them apart.
    engine::Log::Error(
        currency == ItemCurrencyUsage::Money
            ? "Failed To Purchase Money, Cant Use Money As Currency Type Since We Want To Buy Money!"
            : "Failed To Purchase Money, Dont Use MoneyDiamond Type, Use Single Currency Type Instead");
}

void MoneyProduct::PurchaseImmediate(std::function<void()> OnSuccess, Failure) const {
    if (Money::Main && Amount > 0) *Money::Main + Amount;
    if (OnSuccess) OnSuccess();
}
