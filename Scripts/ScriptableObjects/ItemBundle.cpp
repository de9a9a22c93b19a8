/*
 * Sells a bundle as one purchase. Purchase refuses when a special product cannot be bought, then
 * ForcePurchase checks storage room, takes the price and calls PurchaseImmediate to hand over the
 * contents. Items go to the storage, and special products grant themselves.
 */
#include "Scripts/ScriptableObjects/ItemBundle.h"

#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "framework/data/SaveBatch.h"
#include "framework/instance/Instance.h"

bool ItemBundle::Purchasable() const {
    for (const auto& p : SpecialProducts)
        if (p && !p->Purchasable()) return false;
    return true;
}

// Names at most two blocked products and counts the others: A, B, C, D and E give "A, B, +3
// lainnya". With none blocked the text is empty.
std::string ItemBundle::UnpurchasableItems() const {
    std::vector<std::string> names;
    for (const auto& p : SpecialProducts)
        if (p && !p->Purchasable()) names.push_back(p->Name);
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < 2; ++i)
        text += (i ? ", " : "") + names[i];
    if (names.size() > 2) text += ", +" + std::to_string(names.size() - 2) + " lainnya";
    return text;
}

void ItemBundle::Purchase(ItemCurrencyUsage Currency, std::function<void()> OnSuccess,
                          Failure OnFailed) const {
    if (!Purchasable()) {
        if (OnFailed) OnFailed(GameProduct::PurchaseError::SomeItemUnpurchasable);
        return;
    }
    ForcePurchase(Currency, std::move(OnSuccess), std::move(OnFailed));
}

// Leaves out the Purchasable check. A skin already owned is then not added a second time, and the
// bundle price stays the same.
void ItemBundle::ForcePurchase(ItemCurrencyUsage Currency, std::function<void()> OnSuccess,
                               Failure OnFailed) const {
    using E = GameProduct::PurchaseError;
    // Paid only when every unit fits: a full storage must not swallow what was paid for.
    std::vector<const InventoryItem*> units;
    for (const auto& item : Products)
        if (item) units.push_back(item.Get());
    // MoneyDiamond passes by the room check so that it reaches the switch and is reported as
    // CurrencyInvalid. A bundle of special products alone needs no storage at all.
    if (Currency != ItemCurrencyUsage::MoneyDiamond && !units.empty()) {
        auto* storage = Instance::Find<Inventory>();
        // All units are tried together, as two items might each fit alone but not both.
        if (!storage || !storage->CanAdd(units)) {
            engine::Log::Warning("ItemBundle: the storage has no room for " + Name + "; nothing bought");
            if (OnFailed) OnFailed(E::SomeItemUnpurchasable);
            return;
        }
    }
    // The price and everything in the bundle in one commit.
    Velkor::Data::SaveBatch together;
    switch (Currency) {
    case ItemCurrencyUsage::Money:
        if (!Money::Main || !(*Money::Main >= MoneyPrice)) {
            if (OnFailed) OnFailed(E::NotEnoughMoney);
            return;
        }
        *Money::Main - MoneyPrice;
        break;
    case ItemCurrencyUsage::Diamond:
        if (!Diamond::Main || !(*Diamond::Main >= DiamondPrice)) {
            if (OnFailed) OnFailed(E::NotEnoughDiamond);
            return;
        }
        *Diamond::Main - DiamondPrice;
        break;
    case ItemCurrencyUsage::MoneyDiamond:
        if (OnFailed) OnFailed(E::CurrencyInvalid);
        engine::Log::Error(
            "Cant Purchase Bundle With MoneyDiamond Currency Type! Please Use Single Currency Type!");
        return;
    }
    // Reached only after a price was taken, since the refusals above return.
    PurchaseImmediate();
    if (OnSuccess) OnSuccess();
}

// Each entry is granted on its own with empty callbacks, so the caller learns nothing of a
// refusal. ForcePurchase therefore checks the room beforehand. Empty references are skipped.
void ItemBundle::PurchaseImmediate() const {
    for (const auto& item : Products)
        if (item)
            item->PurchaseImmediate(
                1, [] {}, [](InventoryItem::PurchaseError) {});
    for (const auto& product : SpecialProducts)
        if (product) product->PurchaseImmediate([] {}, [](GameProduct::PurchaseError) {});
}
