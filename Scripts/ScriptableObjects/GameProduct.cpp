/*
 * Sells and grants skins. A purchase finds the user record, refuses a key already owned, checks
 * the balance of the currency named, then subtracts the price, appends the key to the list chosen
 * by OwnedList and saves the record. PurchaseImmediate takes the same steps without a price.
 * Failures go to OnFailed when the caller gave one.
 */
#include "Scripts/ScriptableObjects/GameProduct.h"

#include "Scripts/Data/UserData.h"
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "engine/core/Log.h"
#include "framework/data/SaveBatch.h"
#include "framework/instance/Instance.h"

#include <algorithm>

const std::map<GameProduct::PurchaseError, std::string> GameProduct::ErrorMessages = {
    {PurchaseError::NotEnoughMoney, "Uangmu Tidak Cukup!"},
    {PurchaseError::NotEnoughDiamond, "Berlianmu Tidak Cukup!"},
    {PurchaseError::SkinOwned, "Kamu Sudah Memiliki Skin Ini!"},
    {PurchaseError::CurrencyInvalid, "Terjadi Kesalahan Sistem!"},
    {PurchaseError::SomeItemUnpurchasable, "Tidak Dapat Memproses Beberapa Item!"},
};

namespace {
Velkor::Data::UserData* user() {
    auto* u = Instance::Find<Velkor::Data::UserData>();
    if (!u) engine::Log::Error("GameProduct: no UserData record");
    return u;
}
} // namespace

// A missing user record gives false as well, so the purchase methods look for the record first and
// report its absence as CurrencyInvalid rather than SkinOwned.
bool SkinProduct::Purchasable() const {
    auto* u = user();
    if (!u) return false;
    auto& owned = OwnedList(*u);
    return std::find(owned.begin(), owned.end(), Key) == owned.end();
}

void SkinProduct::Purchase(ItemCurrencyUsage currency, std::function<void()> OnSuccess,
                           Failure OnFailed) const {
    auto* u = user();
    if (!u) {
        if (OnFailed) OnFailed(PurchaseError::CurrencyInvalid);
        return;
    }
    if (!Purchasable()) {
        if (OnFailed) OnFailed(PurchaseError::SkinOwned);
        return;
    }
    // The price and the skin in one commit.
    Velkor::Data::SaveBatch together;
    // Capturing by reference holds because grant is called only before Purchase returns. The price
    // is already subtracted when it runs, and OnSuccess comes while the batch is still open.
    auto grant = [&] {
        OwnedList(*u).push_back(Key);
        u->Save();
        if (OnSuccess) OnSuccess();
    };
    switch (currency) {
    case ItemCurrencyUsage::Money:
        if (Money::Main && *Money::Main >= Price) {
            *Money::Main - Price;
            grant();
        } else if (OnFailed) {
            OnFailed(PurchaseError::NotEnoughMoney);
        }
        return;
    case ItemCurrencyUsage::Diamond:
        if (Diamond::Main && *Diamond::Main >= Price) {
            *Diamond::Main - Price;
            grant();
        } else if (OnFailed) {
            OnFailed(PurchaseError::NotEnoughDiamond);
        }
        return;
    // This value names no single balance to charge, so it leaves the switch for the refusal below.
    case ItemCurrencyUsage::MoneyDiamond:
        break;
    }
    if (OnFailed) OnFailed(PurchaseError::CurrencyInvalid);
    engine::Log::Error(MixedCurrencyError());
}

void SkinProduct::PurchaseImmediate(std::function<void()> OnSuccess, Failure OnFailed) const {
    auto* u = user();
    if (!u) {
        if (OnFailed) OnFailed(PurchaseError::CurrencyInvalid);
        return;
    }
    if (!Purchasable()) {
        if (OnFailed) OnFailed(PurchaseError::SkinOwned);
        return;
    }
    OwnedList(*u).push_back(Key);
    u->Save();
    if (OnSuccess) OnSuccess();
}

void SkinProduct::Validate(engine::AssetCheck& check) const {
    GameProduct::Validate(check);
    if (Key.empty()) {
        check.Problem("Key", "a skin needs the key its owner list saves");
        return;
    }
    // The search stops at this skin, so a clash is reported against earlier skins only. If A, B
    // and C of one kind share a key, A reports nothing, B names A, and C names both A and B. Equal
    // keys in different kinds are allowed, as their owned lists differ.
    for (const SkinProduct* other : check.database().All<SkinProduct>()) {
        if (other == this) break;
        if (other->AssetKind() == AssetKind() && other->Key == Key)
            check.Problem("Key", "'" + Key + "' is already the key of " + other->AssetKey());
    }
}
