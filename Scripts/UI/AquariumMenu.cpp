/*
 * Draws the aquarium held in MainAquarium and turns button presses into changes on it. Show sets
 * that handle before anything is drawn, since both tabs read it. The slot tab redraws from the
 * aquarium after a successful change. The capacity tab works on TargetCapacity, a wish that
 * touches the aquarium only in ConfirmUpgrade, after payment. Popup and storage callbacks answer
 * later, so they hold a handle to the screen and check it before use.
 */
#include "Scripts/UI/AquariumMenu.h"

#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/ScreenShell.h"
#include "Scripts/UI/SlotAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>

using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;
namespace parts = Rivadan::UI::Slots;

namespace Rivadan::UI {

using Slots::show;

namespace {
// Both fish classes count, so a small fish can be displayed as well as a big one. A null item
// gives false, because dynamic_cast of null is null.
bool isFish(const InventoryItem* item) {
    return dynamic_cast<const BigFishItem*>(item) || dynamic_cast<const SmallFishItem*>(item);
}
// Gives null for a missing aquarium, an index outside the list and an empty place alike, so
// callers need one test only. The list may be shorter than the capacity: with two entries and a
// capacity of 4, slots 2 and 3 read as empty.
const InventoryItem* fishAt(const Aquarium* a, int idx) {
    return a && idx >= 0 && idx < static_cast<int>(a->Fishs.size()) ? a->Fishs[static_cast<size_t>(idx)]
                                                                    : nullptr;
}
std::string capacityText(int capacity) {
    return capacity >= Aquarium::MAX_CAPACITY ? "MAX" : std::to_string(capacity);
}
} // namespace

AquariumMenu::~AquariumMenu() = default;

void AquariumMenu::Awake() {
    Instance::Set(this);
}

// The Menu handle wins; when it is unset or its object is gone, the base class decides.
engine::GameObject* AquariumMenu::MenuObject() const {
    if (engine::GameObject* m = Menu.Get()) return m;
    return MultiPanelMenu::MenuObject();
}

// A null aquarium leaves the screen and the aquarium it last showed as they were.
void AquariumMenu::Show(Aquarium* aquarium) {
    if (!aquarium) return;
    MainAquarium = aquarium;
    Open();
    engine::Transcript::Write("screen aquarium " + aquarium->Key + " opened");
    InitToolbar([this](int idx) { onPanelOpened(idx); });
    // The slot tab shows this aquarium at every opening, also when it was the last tab open.
    CurrentPanelIdx = -1;
    OpenPanel(0);
    // Tab 1 starts from the current capacity whenever it opens; ready it now as well.
    SetupUpgrade();
}

void AquariumMenu::Close() {
    // The aquarium may be gone by the time the screen closes, so its key is read only through a
    // live handle.
    if (Aquarium* a = MainAquarium.Get()) engine::Transcript::Write("screen aquarium " + a->Key + " closed");
    MultiPanelMenu::Close();
}

// Each tab is rebuilt when it opens, so a capacity bought on tab 1 appears as new slots on the
// return to tab 0.
void AquariumMenu::onPanelOpened(int idx) {
    if (idx == 0) GenerateSlots();
    if (idx == 1) SetupUpgrade();
}

// --- display slots -------------------------------------------------------------------------

void AquariumMenu::GenerateSlots() {
    const Aquarium* a = MainAquarium.Get();
    const int capacity = a ? a->Capacity : 0;
    // Runs over the authored slots, not the capacity, so that slots past the capacity are switched
    // off too. With a capacity of 3, slots 0 to 2 show and the rest are hidden and get no press
    // listener.
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
        engine::GameObject* slot = Slots[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        slot->SetActive(i < capacity);
        const InventoryItem* fish = fishAt(a, i);
        // Image and marker are opposites: exactly one of them is on for a slot that has both.
        if (engine::GameObject* image = parts::child(slot, {1})) {
            image->SetActive(fish != nullptr);
            parts::setSprite(image, fish ? fish->Icon : std::string());
        }
        if (engine::GameObject* marker = parts::child(slot, {0})) marker->SetActive(fish == nullptr);
        if (engine::ui::Button* button = parts::buttonAt(slot)) {
            // The same slot objects are reused at every redraw; without this, one press would run
            // a listener for each redraw so far.
            button->onClick.RemoveAllListeners();
            if (i < capacity) button->onClick.AddListener(this, [this, i] { pressSlot(i); });
        }
    }
}

// An empty slot goes straight to the storage choice; a filled one asks first whether to swap or
// take back.
void AquariumMenu::pressSlot(int idx) {
    const InventoryItem* fish = fishAt(MainAquarium.Get(), idx);
    if (!fish) {
        ChangeFish(idx);
        return;
    }
    engine::Handle<AquariumMenu> self(this);
    MenuManager::Popup(
        PopupMenuType::IconButton, fish->Name, "Ganti Atau Ambil Ikan Ini?", fish->Icon, "Ganti", "Ambil",
        [self, idx] {
            if (AquariumMenu* m = self.Get()) m->ChangeFish(idx);
        },
        [self, idx] {
            if (AquariumMenu* m = self.Get()) m->takeBack(idx);
        });
}

void AquariumMenu::takeBack(int idx) {
    Aquarium* a = MainAquarium.Get();
    if (!a || !fishAt(a, idx)) return; // already empty: nothing into storage
    // On failure the slots are not redrawn, as the fish is still on display; the player is told
    // that the storage is full.
    if (!a->TakeBack(idx)) {
        MenuManager::Popup(PopupMenuType::Text, "Penuh", "Penyimpanan penuh!");
        return;
    }
    GenerateSlots();
}

// Serves both an empty slot and a swap. The filter limits what the storage offers, and the click
// handler tests the item again before using it. Screen and aquarium are looked up at the click,
// since either may have gone while the storage was open.
void AquariumMenu::ChangeFish(int idx) {
    engine::Handle<AquariumMenu> self(this);
    Inventory::Show([](const InventoryItem* item) { return isFish(item); },
                    [self, idx](StorageClickedItemInfo info) {
                        AquariumMenu* m = self.Get();
                        Aquarium* a = m ? m->MainAquarium.Get() : nullptr;
                        if (!a || !isFish(info.Item)) return;
                        // The aquarium takes the unit first; when that fails nothing changes and
                        // the storage stays open.
                        if (!a->PutFromStorage(idx, info.SlotIndex)) {
                            Inventory::Refresh();
                            return;
                        }
                        Inventory::CloseStorage();
                        m->GenerateSlots();
                    });
}

// --- capacity ------------------------------------------------------------------------------

void AquariumMenu::SetupUpgrade() {
    const Aquarium* a = MainAquarium.Get();
    TargetCapacity = a ? a->Capacity : 0;
    refresh();
    if (CapacityText) CapacityText->text = capacityText(TargetCapacity);
    // Comes after refresh, which writes a formatted price of its own into the same text.
    setPrice("0");
}

// Derives the buttons, capacity text and price from the target and the current capacity. Any
// change to TargetCapacity must be followed by this call, or the screen shows the old choice.
void AquariumMenu::refresh() {
    const Aquarium* a = MainAquarium.Get();
    const int capacity = a ? a->Capacity : 0;
    MinShown = TargetCapacity > capacity;
    AddShown = TargetCapacity < Aquarium::MAX_CAPACITY;
    UpgradeShown = TargetCapacity > capacity;
    show(MinBtn, MinShown);
    show(AddBtn, AddShown);
    show(UpgradeBtn, UpgradeShown);
    if (CapacityText) CapacityText->text = capacityText(TargetCapacity);
    setPrice(InGameCurrencyExtension::ToMoney(Price()));
}

void AquariumMenu::setPrice(const std::string& text) {
    if (PriceText) PriceText->text = text;
}

// Charges only for the slots added: going from 3 to 5 costs twice AQUARIUM_CAPACITY_PRICE. A
// target at or below the capacity costs 0, never a negative sum.
int AquariumMenu::Price() const {
    const Aquarium* a = MainAquarium.Get();
    return a ? Economy::AQUARIUM_CAPACITY_PRICE * std::max(TargetCapacity - a->Capacity, 0) : 0;
}

// Stops at the maximum, so a further press there changes nothing.
void AquariumMenu::TryAddCapacity() {
    TargetCapacity = std::min(TargetCapacity + 1, Aquarium::MAX_CAPACITY);
    refresh();
}

// The current capacity is the floor, as bought slots are not given back: at capacity 3, a target
// of 4 drops to 3 and stays there.
void AquariumMenu::TryMinCapacity() {
    const Aquarium* a = MainAquarium.Get();
    TargetCapacity = std::max(TargetCapacity - 1, a ? a->Capacity : 0);
    refresh();
}

// Only asks; no money or capacity changes until the confirm button runs ConfirmUpgrade.
void AquariumMenu::TryUpgrade() {
    const Aquarium* a = MainAquarium.Get();
    if (!a || TargetCapacity <= a->Capacity) return;
    const int added = TargetCapacity - a->Capacity;
    engine::Handle<AquariumMenu> self(this);
    MenuManager::Popup(
        PopupMenuType::TextButton, "Upgrade",
        "Tambah kapasitas aquarium sebanyak " + std::to_string(added) + " slot seharga " +
            std::to_string(Price()) + "?",
        "", "Upgrade", "Batal",
        [self] {
            if (AquariumMenu* m = self.Get()) m->ConfirmUpgrade();
        },
        [] {});
}

// Tests the target again because it runs after the question, when the aquarium may be gone or
// already at that capacity.
bool AquariumMenu::ConfirmUpgrade() {
    Aquarium* a = MainAquarium.Get();
    if (!a || TargetCapacity <= a->Capacity) return false;
    // Payment precedes the change, so a refusal leaves the capacity as it was and saves nothing.
    if (!ScreenShell::TryPay(Price())) {
        // The top-up closes this screen before the market opens.
        ScreenShell::ShortagePopup("Gagal", "Gagal Meningkatkan Kapasitas Aquarium, Uangmu Tidak Cukup!!",
                                   [self = engine::Handle<AquariumMenu>(this)] {
                                       if (AquariumMenu* m = self.Get()) m->Close();
                                   });
        return false;
    }
    a->Capacity = TargetCapacity;
    a->Save();
    // Capacity and target are equal now, so this hides the minus and upgrade buttons; the price it
    // writes is then blanked by the next line.
    refresh();
    setPrice("");
    AudioManager::Play("Terpal_Unlock");
    MenuManager::Popup(PopupMenuType::Text, "Berhasil", "Berhasil menambah kapasitas aquarium!!");
    // Brings the aquarium itself in line with the new capacity; the calls above changed only its
    // data and this screen.
    a->SyncVisual();
    a->UpdateFishs();
    engine::Transcript::Write("aquarium-upgrade " + a->Key + " capacity " + std::to_string(a->Capacity));
    return true;
}

} // namespace Rivadan::UI
