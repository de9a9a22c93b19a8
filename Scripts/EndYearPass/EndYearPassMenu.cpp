/*
 * Draws the pass screen from the manager's points and claims, and turns a press on a claim button
 * into a reward. Show opens the menu and calls UpdateSlots, which fills the slots and hooks each
 * unlocked claim button to Claim. Claim checks the press again, has the manager mark and save it,
 * and only then calls grant to hand the reward out. The slots are redrawn one frame later, so the
 * screen follows the manager's lists and holds no claim state of its own.
 */
#include "Scripts/EndYearPass/EndYearPassMenu.h"

#include "Scripts/EndYearPass/EndYearPassManager.h"
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/ScriptableObjects/GameProduct.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/SlotAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ParticleBurst.h"

using Rivadan::UI::Slots::child;
using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::ParticleBurst;
using Velkor::UI::PopupMenuType;

void EndYearPassMenu::Awake() {
    Instance::Set<EndYearPassMenu>(this);
}

void EndYearPassMenu::Start() {
    manager();
}

// Looks the manager up when the handle is empty, so the screen also works if the manager registers
// after this Start. The result can still be null, and callers test it.
EndYearPassManager* EndYearPassMenu::manager() {
    if (!Manager) Manager = Instance::Find<EndYearPassManager>();
    return Manager.Get();
}

void EndYearPassMenu::Show() {
    manager();
    Open();
    UpdateSlots();
}

void EndYearPassMenu::Hide() {
    // Named with its class on purpose: this class's own Close calls Hide, so a plain Close() here
    // would recurse without end.
    MenuController::Close();
}

void EndYearPassMenu::Help() {
    MenuManager::Popup(PopupMenuType::Icon, "Hadiah",
                       "Kumpulkan Kado Di Setiap Map Dan Dapatkan Semua Hadiah Yang Tersedia. Kado Baru Akan "
                       "Muncul Setiap Hari.",
                       GiftIcon, "Nanti", "", [] {}, {});
}

std::string EndYearPassMenu::IconOf(const Gift& gift, const std::string& moneyIcon) {
    if (gift.Type == GiftType::InventoryItem) return gift.Item ? gift.Item->Icon : "";
    if (gift.Type == GiftType::Other) return gift.Product ? gift.Product->Icon : "";
    return moneyIcon;
}

// For money, drops each "VK" and all spaces from the short form. With "VK 5k", the match at 0
// skips two characters, the space is left out and "5k" remains. At the last character compare sees
// one character only, so it cannot match or read past the end.
std::string EndYearPassMenu::BadgeText(const Gift& gift) {
    if (gift.Type != GiftType::Money) return std::to_string(gift.Count);
    std::string text = InGameCurrencyExtension::ToShortMoney(static_cast<int32_t>(gift.Count));
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "VK") == 0) {
            ++i;
            continue;
        }
        if (text[i] != ' ') out += text[i];
    }
    return out;
}

// Can be called again at any time: it rewrites each slot from the manager's present state. Without
// a manager or slot list it logs an error and changes nothing.
void EndYearPassMenu::UpdateSlots() {
    EndYearPassManager* m = manager();
    engine::Transform* slots = GiftSlotParent.Get();
    if (!m || !slots) {
        engine::Log::Error("EndYearPassMenu: no manager or slot list");
        return;
    }
    if (auto* text = GiftCountText.Get()) text->text = std::to_string(m->GiftCount);
    if (auto* bar = GiftCountProgress.Get()) bar->SetValue(static_cast<float>(m->GiftCount));
    // The shorter of the two lists sets the limit; slots beyond the last checkpoint stay as the
    // scene left them.
    const int n = std::min(slots->childCount(), static_cast<int>(Checkpoints.size()));
    engine::Handle<EndYearPassMenu> self(this);
    for (int i = 0; i < n; ++i) {
        engine::GameObject* slot = slots->GetChild(i)->gameObject();
        // Slot 0 needs 0 points and slot 3 needs 300, so a total of 250 unlocks slots 0, 1 and 2.
        // Claim repeats this formula and has to change along with it.
        const int threshold = EndYearPassManager::POINTS_PER_CHECKPOINT * i;
        const bool unlocked = m->GiftCount >= threshold;
        if (auto* label =
                child(slot, {2, 0}) ? child(slot, {2, 0})->GetComponent<engine::ui::Text>() : nullptr)
            label->text = std::to_string(threshold);
        for (int column = 0; column < 2; ++column) {
            const bool premium = column == 0;
            const Gift& gift = premium ? Checkpoints[static_cast<std::size_t>(i)].PremiumReward
                                       : Checkpoints[static_cast<std::size_t>(i)].FreeReward;
            const bool claimed = m->IsClaimed(premium, i);
            engine::GameObject* col = child(slot, {column});
            if (!col) continue;
            engine::GameObject* iconObject = child(col, {0});
            auto* icon = iconObject ? iconObject->GetComponent<engine::ui::Image>() : nullptr;
            if (icon) icon->sprite = IconOf(gift, MoneyIcon);
            if (engine::GameObject* badge = child(col, {3})) {
                // A single unit shows no badge, and a claimed reward loses its own.
                badge->SetActive(!claimed && gift.Count > 1);
                if (auto* t =
                        child(badge, {0}) ? child(badge, {0})->GetComponent<engine::ui::Text>() : nullptr)
                    t->text = BadgeText(gift);
            }
            if (auto* own = col->GetComponent<engine::ui::Button>()) {
                // The column's own button is left without listeners and stops taking presses once
                // the checkpoint is unlocked, which leaves the claim button to act.
                own->onClick.RemoveAllListeners();
                own->interactable = !unlocked;
            }
            engine::GameObject* lock = child(col, {1});
            engine::GameObject* claimObject = child(col, {2});
            if (lock) lock->SetActive(!unlocked);
            if (claimObject) claimObject->SetActive(unlocked && !claimed);
            if (auto* claim = claimObject ? claimObject->GetComponent<engine::ui::Button>() : nullptr) {
                // The slots are refilled on each Show and after each claim, so without this the
                // listeners would pile up and one press would call Claim several times.
                claim->onClick.RemoveAllListeners();
                if (unlocked) {
                    // Held as a handle because the press comes much later; if the icon is gone by
                    // then, Claim receives null and places the effects at the origin.
                    engine::Handle<engine::Transform> iconAt(iconObject ? iconObject->transform()
                                                                        : col->transform());
                    claim->onClick.AddListener(this, [self, premium, i, iconAt] {
                        if (self) self->Claim(premium, i, iconAt.Get());
                    });
                }
            }
            if (icon) icon->color = unlocked && claimed ? ClaimedIconColor : engine::Color::white();
        }
    }
}

// The order matters: refuse what is locked or claimed, check the storage, mark, then grant.
// Marking before the storage check would use up a reward the player could not receive, and
// granting before marking would let a second press pay twice.
void EndYearPassMenu::Claim(bool premium, int index, engine::Transform* iconAt) {
    EndYearPassManager* m = manager();
    if (!m || index < 0 || index >= static_cast<int>(Checkpoints.size())) return;
    if (m->GiftCount < EndYearPassManager::POINTS_PER_CHECKPOINT * index) return; // still locked
    const Gift& gift = premium ? Checkpoints[static_cast<std::size_t>(index)].PremiumReward
                               : Checkpoints[static_cast<std::size_t>(index)].FreeReward;
    if (m->IsClaimed(premium, index)) return;
    if (gift.Type == GiftType::InventoryItem && gift.Item) {
        // Marked only once the storage can take every unit.
        auto* storage = Instance::Find<Inventory>();
        // Lists the item once per unit, so a Count of 3 gives three equal pointers and CanAdd
        // judges the whole reward at once. The max with 0 matters because a negative count cast to
        // size_t would ask for an enormous vector.
        const std::vector<const InventoryItem*> units(static_cast<std::size_t>(std::max(gift.Count, 0)),
                                                      gift.Item);
        if (!storage || !storage->CanAdd(units)) {
            engine::Transcript::Write("pass-claim-refused " + std::to_string(index) + " storage full");
            MenuManager::Popup(PopupMenuType::Text, "Penyimpanan Penuh",
                               "Penyimpananmu Penuh. Kosongkan Dulu, Lalu Klaim Hadiahnya Lagi.");
            return;
        }
    }
    // The manager's answer decides: false means already claimed or no record to save in, and
    // nothing is granted.
    if (!m->Claim(premium, index)) return;
    const engine::Vector3 at = iconAt ? iconAt->position() : engine::Vector3{};
    grant(gift, at);
    engine::Handle<EndYearPassMenu> self(this);
    // UpdateSlots clears the listeners of the very button whose click is running now, so the
    // redraw waits for the next frame.
    Delay::NextFrame(this, [self] {
        if (self) self->UpdateSlots();
    });
}

// Tests neither claims nor points, so it must be called only after the manager has marked the
// reward. The passed position is where the icon and money effects start.
void EndYearPassMenu::grant(const Gift& gift, engine::Vector3 at) {
    auto* burst = Instance::Find<ParticleBurst>();
    const std::string icon = IconOf(gift, MoneyIcon);
    if (burst) burst->ShowFade(at, ParticleBurst::FadeDirection::Up, icon, 50, 1, 1.5f);
    switch (gift.Type) {
    case GiftType::InventoryItem:
        if (!gift.Item) break;
        // One purchase per unit with empty callbacks: Claim has already asked the storage about
        // the full count.
        for (int i = 0; i < gift.Count; ++i)
            gift.Item->PurchaseImmediate([] {}, [](InventoryItem::PurchaseError) {});
        engine::Transcript::Write("pass-grant item " + gift.Item->Key + " " + std::to_string(gift.Count));
        break;
    case GiftType::Money:
        // The result of + is thrown away, so the payment rests on that operator changing the
        // balance itself.
        if (Money::Main) *Money::Main + gift.Count;
        if (burst) burst->Show(at, ParticleBurst::ParticleType::Money, 15, 50, true);
        engine::Transcript::Write("pass-grant money " + std::to_string(gift.Count));
        break;
    case GiftType::Other: {
        const GameProduct* product = gift.Product;
        if (!product) break;
        for (int i = 0; i < gift.Count; ++i) {
            // The callback writes to this local by reference and it is read right after the call,
            // so PurchaseImmediate must report SkinOwned before it returns.
            bool owned = false;
            product->PurchaseImmediate([] {},
                                       [&owned](GameProduct::PurchaseError e) {
                                           owned = e == GameProduct::PurchaseError::SkinOwned;
                                       });
            // Each unit is decided on its own: with Count 2, if only the second reports SkinOwned,
            // the log shows one product and one payout.
            if (!owned) {
                engine::Transcript::Write("pass-grant product " + product->Name);
                continue;
            }
            // Already the player's: its price instead, and the player is told.
            const bool diamonds = product->CurrencyUsage == ItemCurrencyUsage::Diamond;
            if (diamonds && Diamond::Main)
                *Diamond::Main + product->Price;
            else if (Money::Main)
                *Money::Main + product->Price;
            const std::string price = diamonds ? std::to_string(product->Price) + " Berlian"
                                               : InGameCurrencyExtension::ToMoney(product->Price);
            engine::Transcript::Write("pass-grant owned " + product->Name + " paid " + price);
            MenuManager::Popup(PopupMenuType::Icon, "Sudah Punya",
                               "Kamu Sudah Punya " + product->Name + ". Gantinya Kamu Dapat " + price + "!",
                               product->Icon);
        }
        break;
    }
    }
}
