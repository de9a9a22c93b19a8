/*
 * Drives the pond screen, with a tab each for stock, expansion, skin, chairs and roofs. Show()
 * binds the screen to a pond and subscribes to its fish events; OnPanelOpened() then redraws the
 * tab that comes to the front from the pond's own data. Actions go through popups or the storage
 * screen, whose callbacks run later, so they hold handles and look up the menu or pond again
 * before acting. Close() unsubscribes and empties currentLumbo, after which the stock, expansion
 * and chair redraws return at once.
 */
#include "Scripts/UI/LumboMenu.h"
#include "Scripts/UI/SlotAccess.h"

#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/ScreenShell.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/data/SaveBatch.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuManager.h"

using namespace engine;
using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

namespace Rivadan::UI {

using Slots::buttonAt;
using Slots::child;
using Slots::show;

LumboMenu::~LumboMenu() = default;

Lumbo* LumboMenu::CurrentLumbo() const {
    return currentLumbo.Get();
}

void LumboMenu::Awake() {
    Instance::Set(this);
    SkinPicker.Tag = "lumbo";
}

void LumboMenu::Start() {
    inventory = Instance::Find<Inventory>();
    mission = Instance::Find<Velkor::Gameplay::Missions::MissionManager>();
}

int64_t LumboMenu::ExpandPrice(int n) {
    // Widened to 64 bits before the multiplication, so the product is not computed in int. With n
    // cells unlocked the price is the base plus n increments: none at 0, three at 3.
    return Economy::LUMBO_UNLOCK_PRICE + static_cast<int64_t>(Economy::LUMBO_UNLOCK_PRICE_INCREMENT) * n;
}

void LumboMenu::Show(Lumbo* lumbo) {
    if (!lumbo) return;
    // The old pond must be released before currentLumbo changes, or its events would go on
    // redrawing this screen.
    unlisten();
    currentLumbo = lumbo;
    fishUpdated_ = lumbo->OnFishUpdated.Add(this, [this] { UpdateFishs(); });
    fishCatched_ = lumbo->OnFishCatched.Add(this, [this](int i) { OnFishCatched(i); });
    Open();
    Transcript::Write("screen pond " + std::to_string(lumbo->LumboIdx) + " opened");
    InitToolbar([this](int idx) { OnPanelOpened(idx); });
    OpenPanel(0);
    UpdateFishs();
}

void LumboMenu::unlisten() {
    // If the old pond is already destroyed there is nothing to remove from, and only the
    // subscriptions are cleared.
    if (Lumbo* old = currentLumbo.Get()) {
        old->OnFishUpdated.Remove(fishUpdated_);
        old->OnFishCatched.Remove(fishCatched_);
    }
    fishUpdated_ = {};
    fishCatched_ = {};
}

void LumboMenu::Close() {
    if (Lumbo* lumbo = currentLumbo.Get())
        Transcript::Write("screen pond " + std::to_string(lumbo->LumboIdx) + " closed");
    if (currentLumbo) {
        unlisten();
        currentLumbo.Reset();
    }
    MultiPanelMenu::Close();
}

void LumboMenu::OnPanelOpened(int idx) {
    Lumbo* lumbo = currentLumbo.Get();
    switch (idx) {
    case 0:
        UpdateFishs();
        break;
    case 1:
        if (ExpandSkinIcon && lumbo && lumbo->Skin) ExpandSkinIcon->sprite = lumbo->Skin->Icon;
        GenerateUnlockSlot();
        break;
    case 2:
        GenerateSkinSlot();
        break;
    case 3:
        SetChairRoofGrid(true);
        break;
    case 4:
        SetChairRoofGrid(false);
        break;
    default:
        break;
    }
}

// --- stock ---------------------------------------------------------------------------------

void LumboMenu::UpdateFishs() {
    Transform* slots = FishSlots.Get();
    Lumbo* lumbo = currentLumbo.Get();
    if (!slots || !lumbo) return;
    // Slots below this number show stock and open the take question; the rest hide their icon and
    // count and open the storage instead. With 3 entries and 5 slots, slots 0 to 2 hold fish,
    // while 3 and 4 add some. Entries beyond the last slot are not drawn.
    const int entries = static_cast<int>(lumbo->Fishs.size());
    for (int i = 0; i < slots->childCount(); ++i) {
        Transform* slot = slots->GetChild(i);
        Transform* icon = child(slot, 0);
        Transform* count = child(slot, 1);
        const bool has = i < entries;
        show(icon, has);
        show(count, has);
        ui::Button* button = buttonAt(slot);
        // This runs on each fish update; without the removal a slot would collect listeners and
        // one click would act several times.
        if (button) button->onClick.RemoveAllListeners();
        if (has) {
            const auto& entry = lumbo->Fishs[static_cast<size_t>(i)];
            const int n = entry ? entry->Count : 0;
            // A single fish shows no number; this overrides the visibility set above.
            show(count, n > 1);
            if (auto* text = count ? count->GetComponent<ui::Text>() : nullptr)
                text->text = std::to_string(n);
            if (auto* image = icon ? icon->GetComponent<ui::Image>() : nullptr)
                image->sprite = entry && entry->Fish ? entry->Fish->Icon : std::string();
            if (button) button->onClick.AddListener(this, [this, i] { openTake(i); });
        } else if (button) {
            button->onClick.AddListener(this, [this] { AddFish(); });
        }
    }
}

void LumboMenu::openTake(int index) {
    Lumbo* lumbo = currentLumbo.Get();
    if (!lumbo || index < 0 || index >= static_cast<int>(lumbo->Fishs.size())) return;
    // Shared ownership keeps the entry alive while the popup is open, even if the pond drops it
    // from the list.
    std::shared_ptr<Lumbo::FishInfo> entry = lumbo->Fishs[static_cast<size_t>(index)];
    if (!entry || !entry->Fish) return;
    // Remembered for OnFishCatched(), which takes the popup away if this slot's fish is caught
    // meanwhile.
    currentFishTakeIdx = index;
    const std::string name = entry->Fish->Name;
    Handle<Lumbo> pond(lumbo);
    fishTakeMenu = MenuManager::Popup(
        PopupMenuType::IconButton, name, "Ambil " + name + " ke penyimpanan?", entry->Fish->Icon, "Ambil",
        "Batal",
        [pond, entry] {
            Lumbo* l = pond.Get();
            if (!l) return;
            // The entry itself, wherever it stands by now; gone (caught empty) gives nothing.
            if (l->ReturnToStorage(entry) == StorageMove::Result::StorageRefused)
                MenuManager::Popup(PopupMenuType::Text, "Penuh", "Penyimpanan penuh!");
        },
        {}, {}, true, true, true);
}

void LumboMenu::OnFishCatched(int fishSlotIdx) {
    if (fishSlotIdx != currentFishTakeIdx) return;
    GameObject* popup = fishTakeMenu.Get();
    // The player may have answered already; a popup that is gone or marked for destruction needs
    // no second closing.
    if (!popup || popup->markedForDestroy()) return;
    // Gone without its actions: the entry it asked about has changed under it.
    if (auto* manager = Instance::Find<MenuManager>()) manager->OnMenuClosed();
    engine::Destroy(popup);
    fishTakeMenu.Reset();
}

void LumboMenu::AddFish() {
    Handle<LumboMenu> self(this);
    Inventory::Show(
        [](const InventoryItem* item) {
            // The tag and the type must both fit, since the callback needs a real BigFishItem to
            // stock.
            return item && item->HasTag("bigfish") && dynamic_cast<const BigFishItem*>(item) != nullptr;
        },
        [self](StorageClickedItemInfo info) {
            LumboMenu* menu = self.Get();
            Lumbo* lumbo = menu ? menu->currentLumbo.Get() : nullptr;
            const auto* fish = dynamic_cast<const BigFishItem*>(info.Item);
            if (!lumbo || !fish) return; // a wrong kind is never put in
            const auto result = lumbo->StockFromStorage(info.SlotIndex, fish, info.Count);
            // Only a refusal by the pond is announced; the storage view is refreshed whatever the
            // result.
            if (result == StorageMove::Result::OtherRefused)
                MenuManager::Popup(PopupMenuType::Text, "Penuh", "Kapasitas Lumbo Sudah Penuh!!");
            Inventory::Refresh();
        });
}

// --- expansion -----------------------------------------------------------------------------

void LumboMenu::GenerateUnlockSlot() {
    Transform* cells = ExpandButtonContainer.Get();
    Lumbo* lumbo = currentLumbo.Get();
    if (!cells || !lumbo) return;
    // Cell n is the next to dig. With 4 unlocked in a grid of 9, cells 0 to 3 get the unlocked
    // colour, 4 the current one and 5 to 8 the locked one; children from 9 on are hidden.
    const int n = lumbo->UnlockedCount;
    const int cellCount = lumbo->CellCount();
    for (int i = 0; i < cells->childCount(); ++i) {
        Transform* slot = cells->GetChild(i);
        // Slots past this pond's grid stand for nothing.
        show(slot, i < cellCount);
        const bool next = i == n && lumbo->CanExpand();
        show(child(slot, 0), next);
        if (ui::Button* button = buttonAt(slot)) {
            button->interactable = next;
            if (next) {
                // Replaced rather than added to, because the grid is redrawn each time the tab
                // opens and after a dig.
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener(this, [this] { ExpandOne(); });
            }
        }
        if (auto* image = slot->GetComponent<ui::Image>())
            image->color = i < n    ? ExpandSlotUnlockedColor
                           : i == n ? ExpandSlotCurrentColor
                                    : ExpandSlotLockedColor;
    }
}

void LumboMenu::ExpandOne() {
    Lumbo* lumbo = currentLumbo.Get();
    if (!lumbo || !lumbo->CanExpand()) return; // a full grid is never offered, nor charged
    // Fixed here and captured, so the sum asked in the popup is the sum charged.
    const int64_t price = ExpandPrice(lumbo->UnlockedCount);
    Handle<LumboMenu> self(this);
    Handle<Lumbo> pond(lumbo);
    MenuManager::Popup(
        PopupMenuType::TextButton, "Perluas Lumbo",
        "Perluas Lumbo Seharga " + InGameCurrencyExtension::ToMoney(price), "", "Perluas", "Batal",
        [self, pond, price] {
            Lumbo* l = pond.Get();
            // Checked again because the pond may have gone or filled up while the question was
            // open.
            if (!l || !l->CanExpand()) return;
            if (Money::Main && Money::Main->value() >= price) {
                // The dug cell and its price land in one commit.
                Velkor::Data::SaveBatch together;
                // Digging comes first: if Expand() fails, nothing is paid. The balance was tested
                // just above.
                if (l->Expand())
                    ScreenShell::TryPay(price);
                else
                    MenuManager::Popup(PopupMenuType::Text, "Gagal Menggali",
                                       "Tidak bisa melakukan penggalian lumbo, geser dulu ya!!");
                if (LumboMenu* m = self.Get()) m->GenerateUnlockSlot();
            } else {
                ScreenShell::ShortagePopup(
                    "Gagal Menggali", "Tidak bisa melakukan penggalian lumbo, uangmu tidak cukup!!", [self] {
                        if (LumboMenu* m = self.Get()) m->Close();
                    });
            }
        },
        [] {});
}

// --- skin ----------------------------------------------------------------------------------

void LumboMenu::GenerateSkinSlot() {
    Lumbo* lumbo = currentLumbo.Get();
    SkinPicker.Build(this, lumbo ? lumbo->Skin : nullptr);
}

void LumboMenu::UseCurrentSkin() {
    Handle<Lumbo> pond(currentLumbo);
    Handle<LumboMenu> self(this);
    // The first callback reads the worn skin when it is called, not now, so it follows a change of
    // skin.
    SkinPicker.Use(
        this, [pond]() -> const InventoryItem* { return pond ? pond->Skin : nullptr; },
        [pond](const LumboSkinItem* skin) {
            if (Lumbo* l = pond.Get()) l->SetSkin(skin);
        },
        [self] {
            // The mission event is left out if Start() found no MissionManager; there is no second
            // lookup.
            if (LumboMenu* m = self.Get())
                if (auto* missions = m->mission.Get()) missions->RegisterEvent("Lumbo_ChangeSkin");
        });
}

// --- chairs and roofs ----------------------------------------------------------------------

void LumboMenu::SetChairRoofGrid(bool isChair) {
    Transform* grid = (isChair ? ChairPanelSlots : RoofPanelSlots).Get();
    // The column is the outer child and the row the inner one; RowsOf() is asked per column, so
    // columns may differ in length.
    for (int c = 0; c < ColumnCount; ++c)
        for (int r = 0; r < RowsOf(c); ++r)
            SetChairRoofSlot(grid, isChair, c, r);
}

void LumboMenu::SetChairRoofSlot(Transform* slotParent, bool isChair, int colIdx, int rowIdx) {
    Transform* slot = child(child(slotParent, colIdx), rowIdx);
    Lumbo* lumbo = currentLumbo.Get();
    if (!slot || !lumbo) return;
    ui::Button* button = buttonAt(slot);
    // Cleared before the lookup, so a spot that turns out locked is left with no action.
    if (button) button->onClick.RemoveAllListeners();
    auto* image = child(slot, 0) ? child(slot, 0)->GetComponent<ui::Image>() : nullptr;
    const Vector2Int spot{colIdx, rowIdx};
    // Having an entry in Chair_Roofs is what makes a spot usable. An entry with a null item shows
    // an empty picture but can still be clicked; no entry means the lock.
    auto it = lumbo->Chair_Roofs.find(spot);
    if (it != lumbo->Chair_Roofs.end()) {
        const InventoryItem* item = isChair ? static_cast<const InventoryItem*>(it->second.Chair_Item)
                                            : static_cast<const InventoryItem*>(it->second.Roof_Item);
        if (image) {
            image->sprite = item ? item->Icon : std::string();
            // Takes off the lock tint an earlier draw may have left.
            image->color = Color::white();
        }
        if (button) button->onClick.AddListener(this, [this, spot, isChair] { swap(spot, isChair); });
    } else if (image) {
        image->sprite = LockIcon;
        image->color = isChair ? ChairSlotLockColor : RoofSlotLockColor;
    }
}

void LumboMenu::swap(Vector2Int spot, bool isChair) {
    Handle<LumboMenu> self(this);
    const std::string tag = isChair ? "chair" : "roof";
    Inventory::Show(
        [tag, isChair](const InventoryItem* item) {
            if (!item || !item->HasTag(tag)) return false;
            return isChair ? dynamic_cast<const ChairSkinItem*>(item) != nullptr
                           : dynamic_cast<const RoofSkinItem*>(item) != nullptr;
        },
        [self, spot, isChair](StorageClickedItemInfo info) {
            LumboMenu* menu = self.Get();
            Lumbo* lumbo = menu ? menu->currentLumbo.Get() : nullptr;
            if (!lumbo) return;
            lumbo->SwapFromStorage(spot, info.Item, info.SlotIndex);
            // Resolved again, since the swap ran code outside this menu. The grid is redrawn
            // before the storage closes.
            if (LumboMenu* m = self.Get()) m->SetChairRoofGrid(isChair);
            Inventory::CloseStorage();
        });
}

} // namespace Rivadan::UI
