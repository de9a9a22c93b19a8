/*
 * Fills three shop panels with slots built from product lists, and runs the confirm, purchase and
 * result popups behind their buttons. Opening a panel reaches onPanelOpened through the callback
 * given to InitToolbar, which rebuilds the slots of that panel. A slot's button leads to
 * confirmSkin or confirmExchange, whose popup calls Purchase on the product; the success or
 * failure callback then raises the closing popup. Handles guard the menu inside the toolbar and
 * slot callbacks, while product pointers are held raw, so the products must outlive the popups.
 */
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/SlotAccess.h"

#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/ScriptableObjects/MoneyProduct.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "Scripts/UI/ScreenShell.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/data/GameData.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

using Rivadan::UI::Slots::child;
using Rivadan::UI::Slots::setSprite;
using Rivadan::UI::Slots::setText;

namespace {

// Any usage other than Money is worded as diamonds, so the confirm popup names a currency for each
// product.
std::string priceText(const GameProduct& p) {
    return p.CurrencyUsage == ItemCurrencyUsage::Money
               ? InGameCurrencyExtension::ToMoney(static_cast<int64_t>(p.Price))
               : InGameCurrencyExtension::ToGroupedNumber(p.Price) + " Berlian";
}
// An error with no entry in ErrorMessages still gets a general sentence, so a new error code can
// be shown before it has a text.
std::string errorText(GameProduct::PurchaseError e) {
    auto it = GameProduct::ErrorMessages.find(e);
    return it != GameProduct::ErrorMessages.end() ? it->second : "Terjadi Kesalahan Sistem!";
}

} // namespace

void MarketMenu::Awake() {
    Instance::Set<MarketMenu>(this);
    Rivadan::UI::ScreenShell::RegisterTabScreen<MarketMenu>();
}

// OutfitTab has no case of its own and takes the default. A new tab needs a case here, or it opens
// the outfits, and a place in the check in Show(int), or it logs a warning.
int MarketMenu::PanelOf(int tab) {
    switch (tab) {
    case ExchangeTab:
        return 1;
    case BikeTab:
        return 2;
    default:
        return 0;
    }
}

// Static and free of menu state, so the failure popup can call it from a lambda that captures
// nothing, even after the menu that raised the popup has gone.
void MarketMenu::Topup() {
    if (!Rivadan::UI::ScreenShell::TopUp())
        engine::Log::Error("MarketMenu: no market in this scene for the top-up");
}

void MarketMenu::Show() {
    Open();
    // The toolbar keeps the callback beyond this call, so it holds a handle to test instead of a
    // bare this.
    engine::Handle<MarketMenu> self(this);
    InitToolbar([self](int idx) {
        if (self) self->onPanelOpened(idx);
    });
    OpenPanel(0);
}

void MarketMenu::Show(int tab) {
    if (tab != OutfitTab && tab != ExchangeTab && tab != BikeTab)
        engine::Log::Warning("MarketMenu: there is no tab " + std::to_string(tab) + "; the outfits open");
    // This must come first, because it installs the callback that fills the slots. It opens panel
    // 0 on the way, so tab 5 passes through the outfits before PanelOf(5) = 2 opens the bikes.
    Show();
    OpenPanel(PanelOf(tab));
}

// The save runs on closing whether or not anything was bought.
void MarketMenu::Close() {
    MenuController::Close();
    Velkor::Data::GameData::SaveAll();
}

// Rebuilds just the panel being opened; the other two keep their old slots until their own turn.
void MarketMenu::onPanelOpened(int idx) {
    if (idx == 0) UpdateSkinSlot();
    if (idx == 1) UpdateMoneySlot();
    if (idx == 2) UpdateBikeSlot();
}

// The list is copied because a vector of PlayerSkin pointers does not convert to a vector of
// SkinProduct pointers, though the elements convert one by one. Null entries pass through here and
// are skipped in buildSkins.
void MarketMenu::UpdateSkinSlot() {
    buildSkins(SkinSlotContainer.Get(), SkinSlotPrefab,
               std::vector<const SkinProduct*>(PlayerSkins.begin(), PlayerSkins.end()), false);
}

void MarketMenu::UpdateBikeSlot() {
    buildSkins(BikeSlotContainer.Get(), BikeSlotPrefab,
               std::vector<const SkinProduct*>(BikeSkins.begin(), BikeSkins.end()), true);
}

// Shared by both skin tabs; bike only changes the wording of the later popups and the transcript.
// The number lists are child index paths into the slot template: 0/0 icon, 0/1 name, 1 the buy
// button, 1/0 its price label, 1/1 the money mark, 1/2 the diamond mark. Reordering the template's
// children breaks these paths without a compile error.
void MarketMenu::buildSkins(engine::Transform* container, const engine::Template& prefab,
                            const std::vector<const SkinProduct*>& products, bool bike) {
    if (!container || !prefab) {
        engine::Log::Error("MarketMenu: a skin tab has no container or slot template");
        return;
    }
    // Old slots are hidden before Destroy, so they leave the screen at once even if their removal
    // comes later.
    for (int i = 0; i < container->childCount(); ++i) {
        container->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(container->GetChild(i)->gameObject());
    }
    engine::Handle<MarketMenu> self(this);
    for (const SkinProduct* product : products) {
        if (!product) continue;
        engine::GameObject* slot = engine::Instantiate(prefab, container);
        slot->SetActive(true);
        setSprite(child(slot, {0, 0}), product->Icon);
        setText(child(slot, {0, 1}), product->Name);
        // The free default every player owns says so, without a currency mark.
        const bool free = product->Price <= 0;
        if (free)
            setText(child(slot, {1, 0}), "Gratis");
        else if (product->CurrencyUsage == ItemCurrencyUsage::Money)
            setText(child(slot, {1, 0}),
                    InGameCurrencyExtension::ToMoney(static_cast<int64_t>(product->Price)));
        else if (product->CurrencyUsage == ItemCurrencyUsage::Diamond)
            setText(child(slot, {1, 0}), InGameCurrencyExtension::ToGroupedNumber(product->Price));
        // A price stands to the right, against its currency mark; "Gratis" has none, so it centres.
        if (auto* g = child(slot, {1, 0}))
            if (auto* label = g->GetComponent<engine::ui::Text>())
                label->alignment =
                    free ? engine::ui::TextAnchor::MiddleCenter : engine::ui::TextAnchor::MiddleRight;
        // Each mark is tested against the opposite currency, so a usage that is neither Money nor
        // Diamond shows both marks and a free product shows none. A price of 0 gives false and
        // false; 500 in Money gives true and false.
        const bool money = !free && product->CurrencyUsage != ItemCurrencyUsage::Diamond;
        const bool diamond = !free && product->CurrencyUsage != ItemCurrencyUsage::Money;
        if (auto* g = child(slot, {1, 1})) g->SetActive(money);
        if (auto* g = child(slot, {1, 2})) g->SetActive(diamond);
        if (auto* button = child(slot, {1}) ? child(slot, {1})->GetComponent<engine::ui::Button>() : nullptr)
            button->onClick.AddListener(this, [self, product, bike] {
                if (self) self->confirmSkin(product, bike);
            });
    }
}

// Name and icon are copied up front because the success and failure callbacks run after this call
// has returned. Accepting pays in the product's own currency; declining does nothing.
void MarketMenu::confirmSkin(const SkinProduct* product, bool bike) {
    const std::string name = product->Name;
    const std::string icon = product->Icon;
    const std::string what = bike ? "Motor " : "Skin ";
    MenuManager::Popup(
        PopupMenuType::IconButton, name, "Beli " + name + " Seharga " + priceText(*product) + " ?", icon,
        "Beli", "Batal",
        [product, name, icon, what, bike] {
            product->Purchase(
                product->CurrencyUsage,
                [name, icon, bike] {
                    engine::Transcript::Write(std::string("Market: bought ") +
                                              (bike ? "motorbike " : "outfit ") + name);
                    MenuManager::Popup(PopupMenuType::Icon, "Pembelian Berhasil",
                                       bike
                                           ? "Berhasil Membeli Motor " + name + ", Cek Saat Naik Motor Yaa!!"
                                           : "Berhasil Membeli Skin " + name + ", Cek Di Lemari Di Rumah Ya!",
                                       icon);
                },
                [name, icon, what](GameProduct::PurchaseError e) {
                    const std::string text = "Gagal Membeli " + what + name + ", " + errorText(e);
                    // Only a money shortage gets a top-up button, since the exchange tab turns
                    // diamonds into money. A diamond shortage goes to the plain popup, with its
                    // reason from errorText.
                    if (e == GameProduct::PurchaseError::NotEnoughMoney)
                        MenuManager::Popup(PopupMenuType::IconButton, "Pembelian Gagal", text, icon,
                                           "Topup Yuk", "Batal", [] { MarketMenu::Topup(); }, {});
                    else
                        MenuManager::Popup(PopupMenuType::Icon, "Pembelian Gagal", text, icon);
                });
        },
        [] {});
}

void MarketMenu::UpdateMoneySlot() {
    engine::Transform* container = MoneySlotContainer.Get();
    if (!container || container->childCount() == 0) {
        engine::Log::Error("MarketMenu: the exchange tab has no slot template");
        return;
    }
    // Child 0 is reused, so the loop stops at 1. Running from the end keeps the remaining indices
    // valid whenever Destroy takes a child out: with 4 children it visits 3, 2, 1.
    for (int i = container->childCount() - 1; i >= 1; --i) {
        container->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(container->GetChild(i)->gameObject());
    }
    engine::GameObject* first = container->GetChild(0)->gameObject();
    // A single offer needs no template because the first child serves it. From the second offer
    // on, a missing template means no slot is made.
    if (Moneys.size() > 1 && !MoneySlotPrefab) engine::Log::Error("MarketMenu: no exchange slot template");
    first->SetActive(!Moneys.empty());
    engine::Handle<MarketMenu> self(this);
    for (std::size_t i = 0; i < Moneys.size(); ++i) {
        const MoneyProduct* offer = Moneys[i];
        if (!offer) continue;
        engine::GameObject* slot = i == 0            ? first
                                   : MoneySlotPrefab ? engine::Instantiate(MoneySlotPrefab, container)
                                                     : nullptr;
        if (!slot) continue;
        setSprite(child(slot, {0, 0}), offer->Icon);
        setText(child(slot, {1}), offer->Name);
        setText(child(slot, {2, 1}), InGameCurrencyExtension::ToGroupedNumber(offer->Price));
        setText(child(slot, {3, 0, 0}), "+" + std::to_string(offer->Amount));
        if (auto* button =
                child(slot, {2}) ? child(slot, {2})->GetComponent<engine::ui::Button>() : nullptr) {
            // The first slot survives rebuilds together with its listener. Without this, opening
            // the tab three times would raise three confirm popups for one click.
            button->onClick.RemoveAllListeners();
            const int idx = static_cast<int>(i);
            button->onClick.AddListener(this, [self, idx] {
                if (self) self->confirmExchange(idx);
            });
        }
    }
}

void MarketMenu::confirmExchange(int idx) {
    // The click comes later than the build, so the index is checked against the list as it stands
    // now: with 3 offers, 0 to 2 pass.
    if (idx < 0 || idx >= static_cast<int>(Moneys.size()) || !Moneys[idx]) return;
    const MoneyProduct* offer = Moneys[idx];
    const std::string price = std::to_string(offer->Price);
    const std::string gain = InGameCurrencyExtension::ToMoney(static_cast<int64_t>(offer->Amount));
    const std::string icon = offer->Icon;
    MenuManager::Popup(
        PopupMenuType::IconButton, "Tukar Uang", "Tukar " + price + " Berlian Menjadi " + gain + "??", icon,
        "Tukar", "Batal",
        [offer, price, gain, icon] {
            // The currency is fixed to diamonds here, unlike in confirmSkin, which passes the
            // product's own.
            offer->Purchase(
                ItemCurrencyUsage::Diamond,
                [price, gain, icon, offer] {
                    engine::Transcript::Write("Market: exchanged " + price + " diamonds for " +
                                              std::to_string(offer->Amount) + " money");
                    MenuManager::Popup(PopupMenuType::Icon, "Pembelian berhasil",
                                       "Berhasil Menukar " + price + " Berlian Ke " + gain + "!!", icon);
                },
                [icon](GameProduct::PurchaseError e) {
                    // Only a diamond shortage is named to the player; the other errors share one
                    // general text.
                    if (e == GameProduct::PurchaseError::NotEnoughDiamond)
                        MenuManager::Popup(PopupMenuType::Icon, "Pembelian Gagal",
                                           "Gagal menukarkan uang, Berlianmu tidak cukup!!", icon);
                    else
                        MenuManager::Popup(PopupMenuType::Text, "Pembelian Gagal",
                                           "Terjadi kesalahan teknis!!");
                });
        },
        [] {});
}
