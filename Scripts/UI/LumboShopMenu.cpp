/*
 * Runs a seven-tab shop: opening a tab rebuilds its list from item data, and a purchase goes from
 * a slot's button through a confirm popup to a pay step. Single items pass through buySingle,
 * confirmSingle and paySingle, with a currency chooser in between for those sold for either.
 * Bundles first open a purchase panel, whose unit count and current bundle are shared by the
 * count, update and buy methods, and then go through confirmBundle and payBundle. Funds are
 * checked only in the pay step, and the price is taken inside the callback handed to
 * Inventory::Add. The callbacks that call back into the shop hold a handle to it and test that
 * first.
 */
#include "Scripts/UI/LumboShopMenu.h"
#include "Scripts/UI/SlotAccess.h"

#include "Scripts/ScriptableObjects/ItemBundle.h"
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
#include "framework/ui/PopupMenu.h"

#include <algorithm>

using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

using Rivadan::UI::Slots::buttonAt;
using Rivadan::UI::Slots::child;
using Rivadan::UI::Slots::setSprite;
using Rivadan::UI::Slots::setText;

namespace {
// Counts down so that the indexes still to visit stay valid whether Destroy removes a child at
// once or later. Each child is hidden first, so one that lingers does not show beside the new
// slots.
void clearChildren(engine::Transform* parent) {
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        parent->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(parent->GetChild(i)->gameObject());
    }
}
// Icons in a row: child 0 and fresh copies of it (an image with its picture as child 0).
void fillIcons(engine::GameObject* row, const std::vector<std::string>& icons) {
    // Child 0 is the pattern for the copies, so a row without one cannot be filled.
    if (!row || row->transform()->childCount() == 0) return;
    engine::Transform* t = row->transform();
    // Stops at index 1 so that child 0 survives every refill: of four old cells, 3, 2 and 1 go and
    // 0 is reused.
    for (int i = t->childCount() - 1; i >= 1; --i) {
        t->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(t->GetChild(i)->gameObject());
    }
    engine::GameObject* first = t->GetChild(0)->gameObject();
    // With no icons the kept cell is hidden rather than removed, which leaves the pattern for the
    // next bundle.
    first->SetActive(!icons.empty());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::GameObject* cell = first;
        if (i > 0) {
            // A copy takes the first cell's size, or 48 by 48 if that cell has no RectTransform.
            // Its image is made as the copy's own first child, so the setSprite call below reaches
            // it by the same path as in cell 0.
            auto* r = engine::ui::RectTransform::Of(first);
            const engine::Vector2 size = r ? r->sizeDelta() : engine::Vector2{48, 48};
            engine::ui::RectTransform* copy = engine::ui::CreateNode(first->name(), t, size);
            engine::ui::CreateImage("Image", copy, size)->raycastTarget = false;
            cell = copy->gameObject();
        }
        setSprite(child(cell, {0}), icons[i]);
    }
}
std::string grouped(int64_t v) {
    return InGameCurrencyExtension::ToGroupedNumber(v);
}
std::string money(int64_t v) {
    return InGameCurrencyExtension::ToMoney(v);
}
// MoneyDiamond passes both this test and sellsDiamond, so an item sold for either currency shows
// both prices.
bool sellsMoney(ItemCurrencyUsage u) {
    return u == ItemCurrencyUsage::Money || u == ItemCurrencyUsage::MoneyDiamond;
}
bool sellsDiamond(ItemCurrencyUsage u) {
    return u == ItemCurrencyUsage::Diamond || u == ItemCurrencyUsage::MoneyDiamond;
}
// These endings start with a comma because payBundle joins them straight onto the count and bundle
// name.
const char* const ShortOfMoney = ", Uangmu Tidak Cukup!";
const char* const ShortOfDiamonds = ", Berlianmu Tidak Cukup!";
// A full storage takes nothing: the popup names what was kept.
std::string storageFull(bool withDiamond) {
    return withDiamond ? ", Penyimpananmu Penuh! Berlianmu Tidak Dipotong."
                       : ", Penyimpananmu Penuh! Uangmu Tidak Dipotong.";
}
} // namespace

void LumboShopMenu::Awake() {
    Instance::Set<LumboShopMenu>(this);
}

// The manager may be absent; missionEvent tests the handle before each use, so purchases still
// work without it.
void LumboShopMenu::Start() {
    mission = Instance::Find<Velkor::Gameplay::Missions::MissionManager>();
}

// The tab callback is handed over before panel 0 is opened, so that this first opening can already
// fill its list through onPanelOpened.
void LumboShopMenu::Show() {
    Open();
    engine::Handle<LumboShopMenu> self(this);
    InitToolbar([self](int idx) {
        if (self) self->onPanelOpened(idx);
    });
    OpenPanel(0);
}

void LumboShopMenu::Close() {
    MenuController::Close();
}

// Builds the callback that paySingle runs after a purchase. The event name is the prefix plus the
// item's key, so "LumboShop_PurchaseLumbo_" and a key of "A" give "LumboShop_PurchaseLumbo_A". The
// manager is read from the shop when the callback runs, not when it is built.
LumboShopMenu::PurchaseCallback LumboShopMenu::missionEvent(const std::string& prefix) {
    engine::Handle<LumboShopMenu> self(this);
    return [self, prefix](const InventoryItem* item) {
        if (!self || !item) return;
        if (auto* m = self->mission.Get()) m->RegisterEvent(prefix + item->Key);
    };
}

// Rebuilds the list of the opened tab every time. The case numbers must match the order of the
// toolbar's tabs, and the event prefixes must match the names the missions listen for.
void LumboShopMenu::onPanelOpened(int idx) {
    engine::Handle<LumboShopMenu> self(this);
    // A bundle's panel belongs to its tab: it never stays over another.
    if (ChairPurchasePanel) ChairPurchasePanel->SetActive(false);
    if (RoofPurchasePanel) RoofPurchasePanel->SetActive(false);
    switch (idx) {
    case 0:
        SetupSingleProduct(LumboSlotList.Get(), "Lumbo", LumboSkins,
                           missionEvent("LumboShop_PurchaseLumbo_"));
        break;
    case 1:
        SetupSingleProduct(TerpalSlotList.Get(), "Terpal", TerpalSkins,
                           missionEvent("LumboShop_PurchaseTerpal_"));
        break;
    case 2:
        // The panel and its count start over, so no count from before shows.
        BuyChairCount = 1;
        SetupBundleProduct(ChairSlotList.Get(), "", ChairBundles, [self](const ItemBundle* b) {
            if (self) self->BuyChairBundle(b);
        });
        break;
    case 3:
        BuyRoofCount = 1;
        SetupBundleProduct(RoofSlotList.Get(), "", RoofBundles, [self](const ItemBundle* b) {
            if (self) self->BuyRoofBundle(b);
        });
        break;
    case 4:
        SetupSingleProduct(LoketSlotList.Get(), "Loket", LoketSkins,
                           missionEvent("LumboShop_PurchaseLoket_"));
        break;
    case 5:
        SetupSingleProduct(GateSlotList.Get(), "Gerbang", GateSkins, missionEvent("LumboShop_PurchaseGate_"));
        break;
    case 6:
        SetupSingleProduct(WarungSlotList.Get(), "Warung", WarungSkins,
                           missionEvent("LumboShop_PurchaseWarung_"));
        break;
    // An index outside 0 to 6 still hides both purchase panels but builds no list.
    default:
        break;
    }
}

// Fills a tab with one slot per item. The slot template is read by child position: 0.0 is the
// icon, 1 the name, 2 the buy button with its label at 2.0, and 3 holds the money group and then
// the diamond group, each with its price text at position 1. Reordering the template's children
// means changing these paths too.
void LumboShopMenu::setupSingle(engine::Transform* parent, const std::string& menuName,
                                const std::vector<const InventoryItem*>& items,
                                PurchaseCallback onPurchased) {
    if (!parent || !SingleProductSlot) {
        engine::Log::Error("LumboShopMenu: no slot list or slot template for '" + menuName + "'");
        return;
    }
    // Cleared only after the checks above, so a missing template leaves the old slots standing.
    clearChildren(parent);
    engine::Handle<LumboShopMenu> self(this);
    for (const InventoryItem* item : items) {
        if (!item) continue;
        engine::GameObject* slot = engine::Instantiate(SingleProductSlot, parent);
        slot->SetActive(true);
        setSprite(child(slot, {0, 0}), item->Icon);
        setText(child(slot, {1}), item->Name);
        if (auto* buy = buttonAt(child(slot, {2}))) {
            buy->onClick.RemoveAllListeners();
            setText(child(slot, {2, 0}), "Beli");
            // The name and callback are copied into the listener because the parameters end with
            // this call. The item is held as a bare pointer, so it must outlive the slot and the
            // popups opened from it.
            buy->onClick.AddListener(this, [self, item, menuName, onPurchased] {
                if (self) self->buySingle(item, menuName, onPurchased);
            });
        }
        engine::GameObject* moneyGroup = child(slot, {3, 0});
        engine::GameObject* diamondGroup = child(slot, {3, 1});
        // Both groups start hidden, and only the currencies the item is sold for are switched on,
        // whatever state the template was saved in.
        if (moneyGroup) moneyGroup->SetActive(false);
        if (diamondGroup) diamondGroup->SetActive(false);
        if (sellsMoney(item->CurrencyUsage) && moneyGroup) {
            setText(child(moneyGroup, {1}), money(item->MoneyPrice));
            moneyGroup->SetActive(true);
        }
        if (sellsDiamond(item->CurrencyUsage) && diamondGroup) {
            setText(child(diamondGroup, {1}), std::to_string(item->DiamondPrice));
            diamondGroup->SetActive(true);
        }
    }
}

// An item with a single currency goes straight to the confirm popup. Every other usage value is
// offered in both currencies, and the choice made there leads to the same confirm popup.
void LumboShopMenu::buySingle(const InventoryItem* item, const std::string& menuName,
                              const PurchaseCallback& onPurchased) {
    if (!item) return;
    if (item->CurrencyUsage == ItemCurrencyUsage::Money)
        return confirmSingle(item, menuName, false, onPurchased);
    if (item->CurrencyUsage == ItemCurrencyUsage::Diamond)
        return confirmSingle(item, menuName, true, onPurchased);
    engine::Handle<LumboShopMenu> self(this);
    const std::string text = "Beli " + item->Name + " seharga " + money(item->MoneyPrice) + " atau " +
                             grouped(item->DiamondPrice) + " berlian?";
    auto byDiamond = [self, item, menuName, onPurchased] {
        if (self) self->confirmSingle(item, menuName, true, onPurchased);
    };
    auto byMoney = [self, item, menuName, onPurchased] {
        if (self) self->confirmSingle(item, menuName, false, onPurchased);
    };
    // Each road's button names its currency, and the money road is a choice like the other,
    // not a cancel.
    const std::string diamondLabel = grouped(item->DiamondPrice) + " Berlian",
                      moneyLabel = money(item->MoneyPrice);
    // Without a chooser template the stock icon popup asks the same question, with the same labels
    // and callbacks in the same order: diamonds first, then money.
    if (!CurrencyConfirmationMenu) {
        MenuManager::Popup(PopupMenuType::IconButton, "Beli " + menuName, text, item->Icon, diamondLabel,
                           moneyLabel, byDiamond, byMoney);
        return;
    }
    engine::GameObject* chooser =
        MenuManager::Popup(CurrencyConfirmationMenu, "Beli " + menuName, text, item->Icon, diamondLabel,
                           moneyLabel, byDiamond, byMoney, {}, true, true, true);
    // Each step is tested, so a chooser without the component, the button or its image just keeps
    // its own colours.
    if (auto* popup = chooser ? chooser->GetComponent<PopupMenu>() : nullptr)
        if (engine::ui::Button* road = popup->Button2.Get())
            if (auto* image = road->GetComponent<engine::ui::Image>())
                image->color = engine::Color(0.3f, 0.58f, 0.3f, 1); // the screens' go green
}

// Asks once more with the price in the chosen currency. menuName only shapes the title, and the
// cancel callback is empty because nothing has been reserved or charged yet.
void LumboShopMenu::confirmSingle(const InventoryItem* item, const std::string& menuName, bool withDiamond,
                                  PurchaseCallback onPurchased) {
    const std::string price =
        withDiamond ? grouped(item->DiamondPrice) + " berlian" : money(item->MoneyPrice);
    engine::Handle<LumboShopMenu> self(this);
    MenuManager::Popup(
        PopupMenuType::IconButton, "Beli " + menuName, "Beli " + item->Name + " seharga " + price + "?",
        item->Icon, "Beli", "Batal",
        [self, item, withDiamond, onPurchased] {
            if (self) self->paySingle(item, withDiamond, onPurchased);
        },
        [] {});
}

// Used for a shortage of money only; a shortage of diamonds gets a plain popup. The callback
// closes this shop.
void LumboShopMenu::topUpPopup(const std::string& text) {
    engine::Handle<LumboShopMenu> self(this);
    Rivadan::UI::ScreenShell::ShortagePopup("Gagal", text, [self] {
        if (self) self->Close();
    });
}

// The balance is compared here rather than when the popup opened, so money spent or earned in the
// meantime counts. Check, storage and payment must stay in this order.
void LumboShopMenu::paySingle(const InventoryItem* item, bool withDiamond, PurchaseCallback onPurchased) {
    const int64_t price = withDiamond ? item->DiamondPrice : item->MoneyPrice;
    const bool enough = withDiamond ? ShopPurse::CanPay<Diamond>(price) : ShopPurse::CanPay<Money>(price);
    if (!enough) {
        if (withDiamond)
            MenuManager::Popup(PopupMenuType::TextButton, "Gagal",
                               "Gagal Membeli " + item->Name + ", Berlianmu Tidak Cukup!!");
        else
            topUpPopup("Gagal Membeli " + item->Name + ", Uangmu Tidak Cukup!!");
        return;
    }
    // Paid only once storage has taken the unit: a full storage keeps the player's money.
    const bool added = Inventory::Add(item, [item, withDiamond, price, onPurchased] {
        if (withDiamond)
            ShopPurse::Pay<Diamond>(price);
        else
            ShopPurse::Pay<Money>(price);
        engine::Transcript::Write("LumboShop: bought 1 " + item->Key + " for " + std::to_string(price) +
                                  (withDiamond ? " diamonds" : " money"));
        MenuManager::Popup(PopupMenuType::Text, "Berhasil",
                           "Berhasil Membeli " + item->Name + ", Periksa Di Penyimpanan Kamu!");
        if (onPurchased) onPurchased(item);
    });
    // Add reported that nothing was stored, so no payment is made and the popup says the currency
    // was kept.
    if (!added) {
        engine::Transcript::Write("LumboShop: storage full, nothing bought");
        MenuManager::Popup(PopupMenuType::Text, "Gagal",
                           "Gagal Membeli " + item->Name + storageFull(withDiamond));
    }
}

// Like setupSingle, but the button hands the bundle to OnClick, which opens a panel instead of
// buying. The slot template holds the icon at 0.0, the name at 1, a row of product places at 2 and
// the button at 3 with its label at 3.0.
void LumboShopMenu::SetupBundleProduct(engine::Transform* parent, const std::string& /*MenuName*/,
                                       const std::vector<const ItemBundle*>& Bundles,
                                       std::function<void(const ItemBundle*)> OnClick) {
    if (!parent || !BundleProductSlot) {
        engine::Log::Error("LumboShopMenu: no bundle list or bundle slot template");
        return;
    }
    clearChildren(parent);
    for (const ItemBundle* bundle : Bundles) {
        if (!bundle || bundle->Products.empty()) continue; // refused with a log line at build time
        engine::GameObject* slot = engine::Instantiate(BundleProductSlot, parent);
        slot->SetActive(true);
        setSprite(child(slot, {0, 0}), bundle->Icon);
        setText(child(slot, {1}), bundle->Name);
        if (engine::GameObject* places = child(slot, {2})) {
            engine::Transform* t = places->transform();
            // All places are hidden first, so those beyond the bundle's products stay empty.
            for (int i = 0; i < t->childCount(); ++i)
                t->GetChild(i)->gameObject()->SetActive(false);
            // The smallest of the three limits wins: 8 products with 7 places show 6, 8 with 5
            // places show 5, and 2 products show 2. It also keeps both index reads in the loop
            // within range.
            const int shown = std::min({static_cast<int>(bundle->Products.size()), 6, t->childCount()});
            for (int i = 0; i < shown; ++i) {
                engine::GameObject* place = t->GetChild(i)->gameObject();
                place->SetActive(true);
                const InventoryItem* product = bundle->Products[i].Get();
                setSprite(child(place, {0}), product ? product->Icon : std::string());
            }
        }
        if (auto* buy = buttonAt(child(slot, {3}))) {
            setText(child(slot, {3, 0}), "Beli");
            buy->onClick.AddListener(this, [OnClick, bundle] {
                if (OnClick) OnClick(bundle);
            });
        }
    }
}

// Sets what depends on the bundle alone: icon, name, product icons and which currency groups are
// visible. The count and totals are left to updateBundlePanel. Callers must have checked both
// pointers.
void LumboShopMenu::openBundle(engine::GameObject* panel, const ItemBundle* bundle) {
    panel->SetActive(true);
    setSprite(child(panel, {0, 0, 0, 0}), bundle->Icon);
    setText(child(panel, {0, 0, 1}), bundle->Name);
    if (auto* g = child(panel, {0, 1, 2, 0})) g->SetActive(sellsMoney(bundle->CurrencyUsage));
    if (auto* g = child(panel, {0, 1, 2, 1})) g->SetActive(sellsDiamond(bundle->CurrencyUsage));
    // Missing products are dropped here, so the row has no gap for them.
    std::vector<std::string> icons;
    for (const auto& ref : bundle->Products)
        if (ref.Get()) icons.push_back(ref->Icon);
    fillIcons(child(panel, {0, 0, 2, 0, 0}), icons);
}

// Redraws the count and both totals, including the one in a hidden currency group. Before any
// bundle has been picked the pointer is null and nothing is drawn.
void LumboShopMenu::updateBundlePanel(engine::GameObject* panel, const ItemBundle* bundle, int count) {
    if (!panel || !bundle) return;
    setText(child(panel, {0, 1, 1, 2}), std::to_string(count));
    setText(child(panel, {0, 1, 2, 0, 0}), money(ShopPurse::Total(bundle->MoneyPrice, count)));
    setText(child(panel, {0, 1, 2, 1, 0}), std::to_string(ShopPurse::Total(bundle->DiamondPrice, count)));
}

void LumboShopMenu::BuyChairBundle(const ItemBundle* bundle) {
    if (!bundle || !ChairPurchasePanel) return;
    openBundle(ChairPurchasePanel.Get(), bundle);
    // Must be set before the update below, which reads the bundle from this field and would
    // otherwise show the previous one's prices.
    currentChairBundle = bundle;
    UpdateChairBuyPanel(); // the count stays until the chair tab opens again
}

void LumboShopMenu::BuyRoofBundle(const ItemBundle* bundle) {
    if (!bundle || !RoofPurchasePanel) return;
    openBundle(RoofPurchasePanel.Get(), bundle);
    currentRoofBundle = bundle;
    UpdateRoofBuyPanel();
}

// Call this after any change to the count or the chair bundle, since the panel does not follow the
// fields by itself.
void LumboShopMenu::UpdateChairBuyPanel() {
    updateBundlePanel(ChairPurchasePanel.Get(), currentChairBundle, BuyChairCount);
}

void LumboShopMenu::UpdateRoofBuyPanel() {
    updateBundlePanel(RoofPurchasePanel.Get(), currentRoofBundle, BuyRoofCount);
}

// Stops at the upper limit: at 20, 21 is clamped back to 20.
void LumboShopMenu::AddChairBuyCount() {
    BuyChairCount = std::clamp(BuyChairCount + 1, 1, MaxBuyCount);
    UpdateChairBuyPanel();
}

// Stops at one unit: at 1, 0 is clamped back to 1, so a purchase of nothing cannot be set up.
void LumboShopMenu::MinChairBuyCount() {
    BuyChairCount = std::clamp(BuyChairCount - 1, 1, MaxBuyCount);
    UpdateChairBuyPanel();
}

void LumboShopMenu::AddRoofBuyCount() {
    BuyRoofCount = std::clamp(BuyRoofCount + 1, 1, MaxBuyCount);
    UpdateRoofBuyPanel();
}

void LumboShopMenu::MinRoofBuyCount() {
    BuyRoofCount = std::clamp(BuyRoofCount - 1, 1, MaxBuyCount);
    UpdateRoofBuyPanel();
}

// Does nothing until a chair bundle has been picked, because confirmBundle returns on null.
void LumboShopMenu::BuyChair(bool BuyWithDiamond) {
    confirmBundle(currentChairBundle, BuyChairCount, BuyWithDiamond);
}

void LumboShopMenu::BuyRoof(bool BuyWithDiamond) {
    confirmBundle(currentRoofBundle, BuyRoofCount, BuyWithDiamond);
}

// Shows the total for the whole count, worked out by ShopPurse::Total just as in the panel and in
// payBundle, so the three figures agree.
void LumboShopMenu::confirmBundle(const ItemBundle* bundle, int count, bool withDiamond) {
    if (!bundle) return;
    // The counts are public fields, so the range is enforced again here: 0 becomes 1 and 25
    // becomes 20.
    count = std::clamp(count, 1, MaxBuyCount);
    const std::string price = withDiamond
                                  ? std::to_string(ShopPurse::Total(bundle->DiamondPrice, count)) + "Berlian"
                                  : money(ShopPurse::Total(bundle->MoneyPrice, count));
    engine::Handle<LumboShopMenu> self(this);
    // Bundle, count and currency are copied into the callback, so later presses on the count
    // buttons do not alter the purchase being confirmed.
    MenuManager::Popup(
        PopupMenuType::IconButton, "Beli " + bundle->Name,
        "Beli " + std::to_string(count) + " " + bundle->Name + " Seharga " + price + " ??", bundle->Icon,
        "Beli", "Batal",
        [self, bundle, count, withDiamond] {
            if (self) self->payBundle(bundle, count, withDiamond);
        },
        [] {});
}

// Follows the order of paySingle: check the balance, store the units, then pay. It differs in
// drawing the item at random from the bundle and in registering no mission event.
void LumboShopMenu::payBundle(const ItemBundle* bundle, int count, bool withDiamond) {
    if (!bundle || bundle->Products.empty()) return;
    const std::string what = std::to_string(count) + " " + bundle->Name;
    // The balance has to cover the full count: one affordable unit is not enough when 5 are
    // ordered.
    const int64_t total = ShopPurse::Total(withDiamond ? bundle->DiamondPrice : bundle->MoneyPrice, count);
    const bool enough = withDiamond ? ShopPurse::CanPay<Diamond>(total) : ShopPurse::CanPay<Money>(total);
    if (!enough) {
        if (withDiamond)
            MenuManager::Popup(PopupMenuType::TextButton, "Gagal", "Gagal Membeli " + what + ShortOfDiamonds);
        else
            topUpPopup("Gagal Membeli " + what + ShortOfMoney);
        return;
    }
    // One kind for every unit of the purchase.
    const InventoryItem* product =
        bundle->Products[engine::Random::Range(0, static_cast<int>(bundle->Products.size()))].Get();
    // The drawn entry can be an empty reference; stopping here leaves both storage and purse
    // untouched.
    if (!product) {
        engine::Log::Error("LumboShopMenu: the bundle '" + bundle->Name + "' names a missing product");
        return;
    }
    // The total is captured rather than worked out again, so the amount charged is the one checked
    // above. The success popup names the bundle, while the transcript names the item drawn.
    const bool added = Inventory::Add(product, count, [withDiamond, total, what, product, count] {
        if (withDiamond)
            ShopPurse::Pay<Diamond>(total);
        else
            ShopPurse::Pay<Money>(total);
        engine::Transcript::Write("LumboShop: bought " + std::to_string(count) + " " + product->Key +
                                  " for " + std::to_string(total) + (withDiamond ? " diamonds" : " money"));
        MenuManager::Popup(PopupMenuType::Text, "Pembelian Berhasil", "Berhasil Membeli " + what + "!!");
    });
    // A refused purchase costs nothing, and trying again draws a new item.
    if (!added) {
        engine::Transcript::Write("LumboShop: storage full, nothing bought");
        MenuManager::Popup(PopupMenuType::Text, "Gagal", "Gagal Membeli " + what + storageFull(withDiamond));
    }
}
