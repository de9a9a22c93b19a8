/*
 * Sells fry packs on tab 0 and feed packs on tab 1, rebuilding a tab's slots whenever it opens. A
 * purchase runs in two steps: a question built from the chosen pack, then a confirmed step that
 * checks the purse, hands the goods to the storage and pays from the success callback. That order
 * must stay, so that no money leaves the purse for goods that found no room. Callbacks hold a
 * handle to the screen, as it may be gone when they run.
 */
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/SlotAccess.h"

#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/ScreenShell.h"
#include "Scripts/UI/ShopPurse.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>

using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

using Rivadan::UI::Slots::buttonAt;
using Rivadan::UI::Slots::child;
using Rivadan::UI::Slots::setSprite;
using Rivadan::UI::Slots::setText;

namespace {
// Keeps child 0 of a row as the template and destroys the rest.
void clearFrom1(engine::GameObject* row) {
    if (!row) return;
    engine::Transform* t = row->transform();
    // Counts down so that removing a child cannot shift the ones still to visit.
    for (int i = t->childCount() - 1; i >= 1; --i) {
        // Switched off at once, so it stays out of sight even if it is destroyed later.
        t->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(t->GetChild(i)->gameObject());
    }
}
// Icons in a row: child 0 and fresh copies of it (an image with its picture as child 0).
void fillIcons(engine::GameObject* row, const std::vector<std::string>& icons) {
    // Old copies go first, as the row is filled again each time a pack is shown.
    clearFrom1(row);
    if (!row || row->transform()->childCount() == 0) return;
    engine::GameObject* first = row->transform()->GetChild(0)->gameObject();
    // The template is hidden rather than destroyed when there are no icons, because the next fill
    // needs it. With three icons it shows the first and two copies are made.
    first->SetActive(!icons.empty());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::GameObject* cell = first;
        if (i > 0) {
            auto* r = engine::ui::RectTransform::Of(first);
            // Copies take the template's size; 48 by 48 stands in when it has no RectTransform.
            const engine::Vector2 size = r ? r->sizeDelta() : engine::Vector2{48, 48};
            engine::ui::RectTransform* copy = engine::ui::CreateNode(first->name(), row->transform(), size);
            engine::ui::CreateImage("Image", copy, size)->raycastTarget = false;
            cell = copy->gameObject();
        }
        setSprite(child(cell, {0}), icons[i]);
    }
}
std::string joined(int count, const std::string& name) {
    return std::to_string(count) + " " + name;
}
} // namespace

void FishShopMenu::Awake() {
    Instance::Set<FishShopMenu>(this);
}

// Accepts a pack only when each product is a small fish with a grown form. It stops at the first
// product that fails and describes it in why, which may be null when the caller needs only the
// answer. Other methods here rely on this check before they cast products.
bool FishShopMenu::IsFryBundle(const ItemBundle& bundle, std::string* why) {
    auto fail = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    // Without this an empty pack would pass the loop, and buyFishNow would have nothing to draw
    // from.
    if (bundle.Products.empty()) return fail("it has no products");
    for (const auto& ref : bundle.Products) {
        const auto* fry = dynamic_cast<const SmallFishItem*>(ref.Get());
        if (!fry) return fail("'" + ref.Key() + "' is not a fry");
        if (!fry->BiggerFish.Get()) return fail("the fry '" + fry->Key + "' has no grown fish");
    }
    return true;
}

void FishShopMenu::Show() {
    Open();
    engine::Handle<FishShopMenu> self(this);
    InitToolbar([self](int idx) {
        if (self) self->onPanelOpened(idx);
    });
    OpenPanel(0);
}

void FishShopMenu::Close() {
    MenuController::Close();
}

// Tabs are filled on opening, not in Show, so a tab that is never opened is never built.
void FishShopMenu::onPanelOpened(int idx) {
    if (idx == 0) UpdateFishBundles();
    if (idx == 1) UpdateFoodSlots();
}

void FishShopMenu::UpdateFishBundles() {
    // Opening the tab puts away a pack left open earlier and starts the counter at 1 again.
    if (FishPurchasePanel) FishPurchasePanel->SetActive(false);
    BuyFishCount = 1;
    engine::Transform* parent = FishBuyBundleParent.Get();
    if (!parent || !FishBundleBuySlot) {
        engine::Log::Error("FishShopMenu: no bundle list or slot template");
        return;
    }
    // The list is rebuilt from nothing; earlier slots would otherwise stand beside the new ones.
    for (int i = 0; i < parent->childCount(); ++i) {
        parent->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(parent->GetChild(i)->gameObject());
    }
    engine::Handle<FishShopMenu> self(this);
    for (const ItemBundle* bundle : FishBundles) {
        if (!bundle || !IsFryBundle(*bundle)) continue; // refused with a log line at build time
        engine::GameObject* slot = engine::Instantiate(FishBundleBuySlot, parent);
        slot->SetActive(true);
        setSprite(child(slot, {0, 0}), bundle->Icon);
        setText(child(slot, {1}), bundle->Name);
        setText(child(slot, {4}),
                bundle->CurrencyUsage == ItemCurrencyUsage::Diamond
                    ? std::to_string(bundle->DiamondPrice) + " Berlian"
                    : InGameCurrencyExtension::ToMoney(static_cast<int64_t>(bundle->MoneyPrice)));
        // The list shows the grown fish, not the fry. The cast and the BiggerFish access below are
        // unchecked and hold only because IsFryBundle passed for this pack.
        std::vector<std::string> icons;
        for (const auto& ref : bundle->Products)
            icons.push_back(static_cast<const SmallFishItem*>(ref.Get())->BiggerFish->Icon);
        fillIcons(child(slot, {2}), icons);
        if (auto* buy = buttonAt(child(slot, {3})))
            buy->onClick.AddListener(this, [self, bundle] {
                if (self) self->BuyBundle(bundle);
            });
    }
}

// Opens the purchase panel for one pack; nothing is bought here. BuyFish later works on the pack
// remembered in currentFishBundle.
void FishShopMenu::BuyBundle(const ItemBundle* bundle) {
    if (!bundle || !FishPurchasePanel) return;
    engine::GameObject* panel = FishPurchasePanel.Get();
    panel->SetActive(true);
    setSprite(child(panel, {0, 0, 0, 0}), bundle->Icon);
    setText(child(panel, {0, 0, 1}), bundle->Name);
    // Each price is hidden only when the pack is sold solely in the other currency. A Diamond pack
    // shows diamonds, a Money pack shows money, and a pack that is neither shows both.
    const bool money = bundle->CurrencyUsage != ItemCurrencyUsage::Diamond;
    const bool diamond = bundle->CurrencyUsage != ItemCurrencyUsage::Money;
    if (auto* g = child(panel, {0, 1, 2, 0})) g->SetActive(money);
    if (auto* g = child(panel, {0, 1, 2, 1})) g->SetActive(diamond);
    std::vector<std::string> icons;
    // Here the products' own icons are shown, unlike the grown fish in the list.
    for (const auto& ref : bundle->Products)
        if (ref.Get()) icons.push_back(ref->Icon);
    fillIcons(child(panel, {0, 0, 2, 0, 0}), icons);
    // Must be set before UpdateFishBuyPanel, which reads the pack from here and does nothing
    // without one.
    currentFishBundle = bundle;
    UpdateFishBuyPanel();
}

// Writes the count and both totals, also for a currency whose group is hidden, so the texts are
// right whichever group is on.
void FishShopMenu::UpdateFishBuyPanel() {
    engine::GameObject* panel = FishPurchasePanel.Get();
    if (!panel || !currentFishBundle) return;
    setText(child(panel, {0, 1, 1, 2}), std::to_string(BuyFishCount));
    setText(child(panel, {0, 1, 2, 0, 0}),
            InGameCurrencyExtension::ToMoney(ShopPurse::Total(currentFishBundle->MoneyPrice, BuyFishCount)));
    setText(child(panel, {0, 1, 2, 1, 0}),
            std::to_string(ShopPurse::Total(currentFishBundle->DiamondPrice, BuyFishCount)) + " Berlian");
}

void FishShopMenu::AddFishBuyCount() {
    // Holds the counter between 1 and MaxBuyCount; pressing plus at the top changes nothing.
    BuyFishCount = std::clamp(BuyFishCount + 1, 1, MaxBuyCount);
    UpdateFishBuyPanel();
}

void FishShopMenu::MinFishBuyCount() {
    // At 1 the subtraction gives 0, which is raised to 1 again, so an order is never empty.
    BuyFishCount = std::clamp(BuyFishCount - 1, 1, MaxBuyCount);
    UpdateFishBuyPanel();
}

// For a shortage of money only; the callback passed along closes this shop.
void FishShopMenu::topUpPopup(const std::string& text) {
    engine::Handle<FishShopMenu> self(this);
    Rivadan::UI::ScreenShell::ShortagePopup("Gagal", text, [self] {
        if (self) self->Close();
    });
}

// Asks before buying and shows the total for the chosen currency. Nothing is checked or paid until
// the confirm button calls buyFishNow.
void FishShopMenu::BuyFish(bool BuyWithDiamond) {
    const ItemBundle* bundle = currentFishBundle;
    if (!bundle) return;
    const int count = std::clamp(BuyFishCount, 1, MaxBuyCount);
    const std::string price =
        BuyWithDiamond ? std::to_string(ShopPurse::Total(bundle->DiamondPrice, count)) + "Berlian"
                       : InGameCurrencyExtension::ToMoney(ShopPurse::Total(bundle->MoneyPrice, count));
    engine::Handle<FishShopMenu> self(this);
    MenuManager::Popup(
        PopupMenuType::IconButton, "Beli " + bundle->Name,
        "Beli " + joined(count, bundle->Name) + " Seharga " + price + " ??", bundle->Icon, "Beli", "Batal",
        // The count and the pack it showed, whatever the counter reads by the time "Beli" is pressed.
        [self, BuyWithDiamond, bundle, count] {
            if (self) self->buyFishNow(BuyWithDiamond, bundle, count);
        },
        [] {});
}

// Works from the pack and count given in the question, not from the screen's fields. The pack is
// tested and the count clamped again, so this method does not depend on its caller having done so.
void FishShopMenu::buyFishNow(bool withDiamond, const ItemBundle* bundle, int shownCount) {
    if (!bundle || !IsFryBundle(*bundle)) return;
    const int count = std::clamp(shownCount, 1, MaxBuyCount);
    // One product is drawn for the whole order: buying 4 of a pack with three kinds of fry gives
    // four units of one kind.
    const auto* fry =
        bundle->Products[engine::Random::Range(0, static_cast<int>(bundle->Products.size()))].Get();
    const int64_t total = ShopPurse::Total(withDiamond ? bundle->DiamondPrice : bundle->MoneyPrice, count);
    // Tested before the storage is touched, because the callback below pays without asking again.
    const bool enough = withDiamond ? ShopPurse::CanPay<Diamond>(total) : ShopPurse::CanPay<Money>(total);
    const std::string what = joined(count, bundle->Name);
    if (!enough) {
        // Only a lack of money leads to the top-up offer; a lack of diamonds is just reported.
        if (withDiamond)
            MenuManager::Popup(PopupMenuType::TextButton, "Gagal",
                               "Gagal Membeli " + what + ", Berlianmu Tidak Cukup!");
        else
            topUpPopup("Gagal Membeli " + what + ", Uangmu Tidak Cukup!");
        return;
    }
    // Paid only once storage has taken every unit: a full storage keeps the player's money.
    const bool added = Inventory::Add(fry, count, [withDiamond, total, what, fry, count] {
        if (withDiamond)
            ShopPurse::Pay<Diamond>(total);
        else
            ShopPurse::Pay<Money>(total);
        engine::Transcript::Write("FishShop: bought " + std::to_string(count) + " " + fry->Key + " for " +
                                  std::to_string(total) + (withDiamond ? " diamonds" : " money"));
        MenuManager::Popup(PopupMenuType::Text, "Pembelian Berhasil", "Berhasil Membeli " + what + "!!");
    });
    if (!added) {
        engine::Transcript::Write("FishShop: storage full, nothing bought");
        MenuManager::Popup(PopupMenuType::Text, "Gagal",
                           "Gagal Membeli " + what + ", Penyimpananmu Penuh! Uangmu Tidak Dipotong.");
    }
}

// Fills the slots already in the list and adds new ones only when there are more packs than slots.
// The first child must exist, as it is the slot for the first pack.
void FishShopMenu::UpdateFoodSlots() {
    engine::Transform* slots = FoodSlots.Get();
    if (!slots || slots->childCount() == 0) {
        engine::Log::Error("FishShopMenu: the feed tab has no slot template");
        return;
    }
    engine::Handle<FishShopMenu> self(this);
    // With no packs the loop never runs, so the first slot has to be hidden here.
    slots->GetChild(0)->gameObject()->SetActive(!Foods.empty());
    for (std::size_t i = 0; i < Foods.size(); ++i) {
        // The index is at most one past the last child, so a single new slot is enough: with one
        // child and i at 1, the new slot becomes child 1 and is fetched below.
        if (static_cast<int>(i) >= slots->childCount()) {
            if (!FoodSlotPrefab) break;
            engine::Instantiate(FoodSlotPrefab, slots);
        }
        engine::GameObject* slot = slots->GetChild(static_cast<int>(i))->gameObject();
        const FoodBundle& pack = Foods[i];
        setSprite(child(slot, {0, 0}), pack.Icon);
        setText(child(slot, {0, 1}), std::to_string(pack.FoodCount) + " Pelet");
        setText(child(slot, {1}), pack.Name);
        setText(child(slot, {3, 0}), InGameCurrencyExtension::ToMoney(static_cast<int64_t>(pack.Price)));
        if (auto* buy = buttonAt(child(slot, {2}))) {
            // Slots outlive a visit to the tab, so the listener of the last fill must go, or one
            // press would ask several times.
            buy->onClick.RemoveAllListeners();
            const int idx = static_cast<int>(i);
            buy->onClick.AddListener(this, [self, idx] {
                if (self) self->BuyFood(idx);
            });
        }
    }
}

// An index outside the list is ignored. The question carries the index on, and buyFoodNow looks
// the pack up again when it is confirmed.
void FishShopMenu::BuyFood(int idx) {
    if (idx < 0 || idx >= static_cast<int>(Foods.size())) return;
    const FoodBundle& pack = Foods[idx];
    engine::Handle<FishShopMenu> self(this);
    MenuManager::Popup(
        PopupMenuType::IconButton, pack.Name,
        "Beli " + pack.Name + " seharga " + std::to_string(pack.Price) + "?", pack.Icon, "Beli", "Batal",
        [self, idx] {
            if (self) self->buyFoodNow(idx);
        },
        [] {});
}

void FishShopMenu::buyFoodNow(int idx) {
    if (idx < 0 || idx >= static_cast<int>(Foods.size())) return;
    // A copy, which the success callback copies once more, so neither depends on the Foods list
    // staying unchanged.
    const FoodBundle pack = Foods[idx];
    if (!ShopPurse::CanPay<Money>(pack.Price)) {
        topUpPopup("Gagal Membeli " + pack.Name + ", Uangmu Tidak Cukup!");
        return;
    }
    // Stops before any payment, since both the purchase and its callback go through this item.
    if (!pack.FoodItem) {
        engine::Log::Error("FishShopMenu: the feed pack '" + pack.Name + "' has no pellet item");
        return;
    }
    // Stays false unless the success callback runs. The callbacks hold a reference to this local,
    // so they must run before PurchaseImmediate returns and must not be kept for later.
    bool done = false;
    pack.FoodItem->PurchaseImmediate(
        pack.FoodCount,
        [&done, pack] {
            done = true;
            ShopPurse::Pay<Money>(pack.Price);
            engine::Transcript::Write("FishShop: bought " + std::to_string(pack.FoodCount) + " " +
                                      pack.FoodItem->Key + " for " + std::to_string(pack.Price) + " money");
            MenuManager::Popup(PopupMenuType::Text, "Pembelian Berhasil",
                               "Berhasil Membeli " + pack.Name + ", Periksa Di Penyimpanan!");
        },
        [&done](InventoryItem::PurchaseError) { done = false; });
    if (!done) {
        engine::Transcript::Write("FishShop: storage full, nothing bought");
        MenuManager::Popup(PopupMenuType::Text, "Gagal",
                           "Gagal Membeli " + pack.Name + ", Penyimpananmu Penuh! Uangmu Tidak Dipotong.");
    }
}
