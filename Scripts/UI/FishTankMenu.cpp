/*
 * Runs the screen of one fish tank, held in currentTank from Show until Close, with its fish, skin
 * and capacity tabs. Show subscribes to the tank's fish and pellet events, so changes in the tank
 * redraw the slots and the counter, while Update refreshes growth bars and the remaining time
 * every frame. The chosen fry is tracked by id and looked up again through selectedFry, because
 * its place in the list can shift while a popup is open. Actions that finish later, in popups, the
 * storage picker or an ad, capture handles and ids and check them again when they run. Capacity is
 * first counted up in TargetUpgradeCount and bought only in ConfirmUpdate.
 */
#include "Scripts/UI/FishTankMenu.h"
#include "Scripts/UI/SlotAccess.h"

#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/ScreenShell.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/tween/TweenAnimation.h"
#include "framework/ads/AdmobManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

namespace Rivadan::UI {

using Slots::child;
using Slots::setSprite;
using Slots::setText;
using Slots::show;

namespace {
// Takes the handle by reference and empties it before anything else, so the owning field no longer
// names the popup while it is being torn down. A popup that is already gone or marked for
// destruction is left alone, which keeps the menu manager from being told twice about one closing.
void removePopup(Handle<GameObject>& popup) {
    GameObject* p = popup.Get();
    popup.Reset();
    if (!p || p->markedForDestroy()) return;
    // Gone without its actions: the fry it asked about has left the tank.
    if (auto* manager = Instance::Find<MenuManager>()) manager->OnMenuClosed();
    engine::Destroy(p);
}
int capacityOf(const FishTank* t) {
    return t ? t->Capacity : FishTank::MAX_CAPACITY;
}
} // namespace

FishTankMenu::~FishTankMenu() = default;

void FishTankMenu::Awake() {
    Instance::Set(this);
    SkinPicker.Tag = "terpal";
}

// Points the screen at a tank and opens it; a null tank leaves the screen as it was. Calling it
// while another tank is shown switches over without a Close in between, so whatever belonged to
// the earlier tank (listeners, selection, pending upgrade, fry popups) is cleared here as well.
void FishTankMenu::Show(FishTank* tank) {
    if (!tank) return;
    // Must come before currentTank is replaced: unlisten removes the subscriptions from the tank
    // that currentTank names, and the earlier tank would otherwise keep calling this menu.
    unlisten();
    currentTank = tank;
    clearSelection();
    TargetUpgradeCount = 0;
    fishUpdated_ = tank->OnFishUpdated.Add(this, [this] { UpdateFishSlot(); });
    peletUpdated_ = tank->OnPeletUpdated.Add(this, [this](int n) { UpdatePeletCount(n); });
    Open();
    pausePulse();
    hideFryPanel();
    if (GameObject* confirm = ConfirmUpgradeMenu.Get()) confirm->SetActive(false);
    Transcript::Write("screen tank " + std::to_string(tank->Index()) + " opened");
    // The fish tab is rebuilt on every opening.
    CurrentPanelIdx = -1;
    // The tab callback is handed over before the first tab is opened, so that onPanelOpened is in
    // place by then.
    InitToolbar([this](int idx) { onPanelOpened(idx); });
    OpenPanel(0);
    UpdateFishSlot();
    UpdatePeletCount(tank->FoodCount);
}

// Drops both subscriptions from the current tank. If that tank has been destroyed the handle
// yields null and the stored subscriptions are simply forgotten.
void FishTankMenu::unlisten() {
    if (FishTank* old = currentTank.Get()) {
        old->OnFishUpdated.Remove(fishUpdated_);
        old->OnPeletUpdated.Remove(peletUpdated_);
    }
    fishUpdated_ = {};
    peletUpdated_ = {};
}

// The order matters: the transcript line and unlisten both read currentTank, so the handle is
// reset after them. With the handle empty, late callbacks that look the tank up through the menu
// find none and do nothing.
void FishTankMenu::Close() {
    if (FishTank* tank = currentTank.Get())
        Transcript::Write("screen tank " + std::to_string(tank->Index()) + " closed");
    unlisten();
    currentTank.Reset();
    clearSelection();
    MultiPanelMenu::Close();
}

// Fills the tab that has just been opened from the tank's present state. CurrentPanel is recorded
// even when there is no tank, and Update uses it to skip its work on tabs other than the fish tab.
void FishTankMenu::onPanelOpened(int idx) {
    CurrentPanel = idx;
    FishTank* tank = currentTank.Get();
    if (!tank) return;
    switch (idx) {
    case 0:
        UpdateFishSlot();
        UpdatePeletCount(tank->FoodCount);
        break;
    case 1:
        if (SkinPreviewIcon) SkinPreviewIcon->sprite = tank->Skin ? tank->Skin->Icon : std::string();
        SkinPicker.Build(this, tank->Skin);
        break;
    case 2:
        if (UpgradeSkinNameText) UpgradeSkinNameText->text = tank->Skin ? tank->Skin->Name : std::string();
        if (UpgradePreviewIcon) UpgradePreviewIcon->sprite = tank->Skin ? tank->Skin->Icon : std::string();
        // An upgrade that was counted up but not bought is dropped on entering the tab, and its
        // confirmation is hidden, so the prices start again from zero points.
        TargetUpgradeCount = 0;
        if (GameObject* confirm = ConfirmUpgradeMenu.Get()) confirm->SetActive(false);
        UpdateUpgradeInfo();
        break;
    default:
        break;
    }
}

// --- fish tab ------------------------------------------------------------------------------

void FishTankMenu::UpdateFishSlot() {
    // Redraws the capacity text and both slot rows from the tank's lists. It also runs as the
    // tank's fish event handler, so it has to cope with a chosen fry that has just left.
    FishTank* tank = currentTank.Get();
    if (!tank) return;
    if (CapacityText)
        CapacityText->text = std::to_string(tank->FishCount()) + "/" + std::to_string(tank->Capacity);
    const int fry = static_cast<int>(tank->SmallFishs.size());
    // The chosen fry has left (grown up, taken, stolen): its panel goes with it.
    if (SelectedSmallFish >= 0 || SelectedFryId != 0) {
        // selectedFry also corrects SelectedSmallFish when the fry is still there but has moved.
        // When the fry is gone it sets the index to -1 but keeps the id, which is why the
        // surrounding test looks at both fields.
        if (!selectedFry()) {
            clearSelection();
            hideFryPanel();
        }
    }
    const int grownCount = static_cast<int>(tank->BigFishs.size());
    // Places beyond the capacity fade out, so the free ones read as free.
    auto fade = [](Transform* slot, bool beyond) {
        if (auto* image = slot->gameObject()->GetComponent<ui::Image>()) image->color.a = beyond ? 0.3f : 1.f;
    };
    if (Transform* slots = SmallFishSlots.Get()) {
        for (int i = 0; i < slots->childCount(); ++i) {
            Transform* slot = slots->GetChild(i);
            const bool has = i < fry;
            // Fry and grown fish share one capacity, so the places free for fry are what the grown
            // fish leave. With capacity 10, 4 fry and 3 grown fish, fry slots 0 to 3 are filled, 4
            // to 6 are free and those from 7 on fade (10 - 3 = 7); in the other row slots 0 to 2
            // are filled, 3 to 5 are free and those from 6 on fade (10 - 4 = 6).
            fade(slot, !has && i >= tank->Capacity - grownCount);
            const SmallFishItem* item = has ? tank->SmallFishs[static_cast<size_t>(i)].Fish : nullptr;
            setSprite(child(slot, 0), item ? item->FishIcon : std::string());
            show(child(slot, 0), has);
            show(child(slot, 1), has);
            if (auto* button = slot->GetComponent<ui::Button>()) {
                // The slots are reused on every redraw, so old listeners go first; otherwise one
                // click would run several actions, some with outdated indices. A filled place
                // selects its fry, an empty one opens the storage to add a fry.
                button->onClick.RemoveAllListeners();
                if (has)
                    button->onClick.AddListener(this, [this, i] { SelectSmallFish(i); });
                else
                    button->onClick.AddListener(this, [this] { AddFish(); });
            }
        }
    }
    const int grown = static_cast<int>(tank->BigFishs.size());
    if (Transform* slots = BigFishSlots.Get()) {
        for (int i = 0; i < slots->childCount(); ++i) {
            Transform* slot = slots->GetChild(i);
            const bool has = i < grown;
            fade(slot, !has && i >= tank->Capacity - fry);
            const BigFishItem* item = has ? tank->BigFishs[static_cast<size_t>(i)] : nullptr;
            setSprite(child(slot, 0), item ? item->Icon : std::string());
            show(child(slot, 0), has);
            if (auto* button = slot->GetComponent<ui::Button>()) {
                button->onClick.RemoveAllListeners();
                // Empty grown-fish places get no listener: grown fish can be taken out here but
                // not put in.
                if (has) button->onClick.AddListener(this, [this, i] { openBigTake(i); });
            }
        }
    }
}

// Hides the chosen fry's panel together with the three popups that belong to it, so no question
// about a fry stays open after that fry or its tank has gone from the screen.
void FishTankMenu::hideFryPanel() {
    if (GameObject* panel = SmallFishInfoMenu.Get()) panel->SetActive(false);
    removePopup(TakeSmallFishConfirmationMenu);
    removePopup(SmallFishProgressInformationMenu);
    removePopup(BoostSmallFishConfirmationMenu);
}

void FishTankMenu::clearSelection() {
    SelectedSmallFish = -1;
    SelectedFryId = 0;
    selectedItem_ = nullptr;
}

// Finds the chosen fry by id and brings SelectedSmallFish up to date. If the fry with id 7 stood
// at place 2 and the one at place 0 leaves, the lookup returns the element now at place 1, and the
// pointer difference stores 1. The pointer leads into the tank's own list, so use it at once and
// keep the id, not the pointer, for anything that runs later.
FishTank::FishInfo* FishTankMenu::selectedFry() {
    FishTank* tank = currentTank.Get();
    if (!tank) return nullptr;
    if (SelectedFryId == 0 && SelectedSmallFish >= 0 &&
        SelectedSmallFish < static_cast<int>(tank->SmallFishs.size())) {
        // Chosen by place: from now on it is held by its id (one put in without an id gets one).
        FishTank::FishInfo& fry = tank->SmallFishs[static_cast<size_t>(SelectedSmallFish)];
        if (fry.Id == 0) tank->Identify(fry);
        SelectedFryId = fry.Id;
    }
    FishTank::FishInfo* fry = tank->FryById(SelectedFryId);
    SelectedSmallFish = fry ? static_cast<int>(fry - tank->SmallFishs.data()) : -1;
    return fry;
}

void FishTankMenu::SelectSmallFish(int index) {
    FishTank* tank = currentTank.Get();
    if (!tank || index < 0 || index >= static_cast<int>(tank->SmallFishs.size())) return;
    SelectedSmallFish = index;
    // Clearing the id makes selectedFry resolve the new index; with the old id still set it would
    // return to the previously chosen fry.
    SelectedFryId = 0;
    selectedFry(); // holds it by its id
    selectedItem_ = tank->SmallFishs[static_cast<size_t>(index)].Fish;
    if (GameObject* panel = SmallFishInfoMenu.Get()) {
        panel->SetActive(true);
        setSprite(child(panel->transform(), 0), selectedItem_ ? selectedItem_->FishIcon : std::string());
        setText(child(panel->transform(), 1), selectedItem_ ? selectedItem_->Name : std::string());
    }
    // Fills the remaining time and the bars right away instead of leaving the panel with old text
    // until the next frame.
    Update();
}

void FishTankMenu::Update() {
    FishTank* tank = currentTank.Get();
    if (!Active() || CurrentPanel != 0 || !tank) return;
    if (Transform* slots = SmallFishSlots.Get()) {
        const int fry = static_cast<int>(tank->SmallFishs.size());
        // Bounded by both counts, since the tank may hold more fry than there are slots, or fewer.
        for (int i = 0; i < slots->childCount() && i < fry; ++i)
            if (Transform* bar = child(slots->GetChild(i), 1))
                if (auto* fill = child(bar, 0) ? child(bar, 0)->GetComponent<ui::Image>() : nullptr)
                    fill->SetFillAmount(GrowthFill(tank->SmallFishs[static_cast<size_t>(i)]));
    }
    GameObject* panel = SmallFishInfoMenu.Get();
    if (panel && panel->activeSelf()) {
        const FishTank::FishInfo* chosen = selectedFry();
        // The fry can be missing here too, so the panel is closed before any of its data is read.
        if (!chosen) {
            clearSelection();
            hideFryPanel();
            return;
        }
        const auto& f = *chosen;
        const float left = f.TargetGrowTime - f.GrowTime;
        // Converting NaN or infinity to int is undefined in C++, so a remainder of that kind is
        // shown as 0. The fraction is cut off: 61.8 seconds left reads "1m 1d".
        setText(child(panel->transform(), 2), Counter(std::isfinite(left) ? static_cast<int>(left) : 0));
    }
}

// Negative input counts as 0, and there is no unit above minutes: 59 gives "59d", 60 gives "1m 0d"
// and 3725 gives "62m 5d".
std::string FishTankMenu::Counter(int second) {
    const int s = std::max(second, 0);
    if (s < 60) return std::to_string(s) + "d";
    return std::to_string(s / 60) + "m " + std::to_string(s % 60) + "d";
}

float FishTankMenu::GrowthFill(const FishTank::FishInfo& fry) {
    // Written as !(x > 0) so that a NaN target is caught along with zero and negative ones. In
    // these cases, and when the grown time is not finite, the bar is full if the grown time is
    // above 0 and empty otherwise, with NaN counting as empty. In the normal case 90 of 360
    // seconds gives 0.25.
    if (!(fry.TargetGrowTime > 0) || !std::isfinite(fry.GrowTime)) return fry.GrowTime > 0 ? 1.f : 0.f;
    return std::clamp(fry.GrowTime / fry.TargetGrowTime, 0.f, 1.f);
}

TweenAnimation* FishTankMenu::PeletPulse() const {
    Transform* box = FoodCountText ? FoodCountText->transform()->parent() : nullptr;
    return box ? box->GetComponent<TweenAnimation>() : nullptr;
}

// Needs at least one fry as well as an empty food count; a tank holding only grown fish, or
// nothing, does not count as starving.
bool FishTankMenu::starving() const {
    const FishTank* tank = currentTank.Get();
    return tank && !tank->SmallFishs.empty() && tank->FoodCount == 0;
}

void FishTankMenu::pausePulse() {
    if (TweenAnimation* pulse = PeletPulse()) {
        pulse->Pause();
        // A tween paused midway would leave the box at whatever size it had reached, so the scale
        // is put back to one.
        pulse->transform()->SetLocalScale(Vector3::one());
    }
}

// The number comes from the argument, but colour and pulse follow the tank's own FoodCount through
// starving. Any running pulse is stopped first, so a fed tank goes back to a still counter.
void FishTankMenu::UpdatePeletCount(int count) {
    FishTank* tank = currentTank.Get();
    if (!FoodCountText || !tank) return;
    FoodCountText->text = std::to_string(count) + "/" + std::to_string(tank->PeletRoom());
    const bool empty = starving();
    FoodCountText->color = empty ? FoodCountEmptyColor : FoodCountNormalColor;
    pausePulse();
    if (!empty) return;
    // Fry starving: the counter pulses, from its start, a frame later (unless fed by then).
    Delay::NextFrame(this, [self = Handle<FishTankMenu>(this)] {
        // By the next frame the menu may be destroyed, closed or showing another tank, so all
        // three conditions are asked again rather than carried over from the call.
        FishTankMenu* m = self.Get();
        if (!m || !m->Active() || !m->starving()) return;
        if (TweenAnimation* pulse = m->PeletPulse()) pulse->Restart();
    });
}

// Opens the storage with a filter for fry and moves the clicked one into the tank. The tank is
// looked up at the click, not captured here, so a click after this menu has closed changes
// nothing.
void FishTankMenu::AddFish() {
    Handle<FishTankMenu> self(this);
    Inventory::Show(
        [](const InventoryItem* item) {
            return item && item->HasTag("babyfish") && dynamic_cast<const SmallFishItem*>(item) != nullptr;
        },
        [self](StorageClickedItemInfo info) {
            FishTankMenu* menu = self.Get();
            FishTank* tank = menu ? menu->currentTank.Get() : nullptr;
            const auto* fry = dynamic_cast<const SmallFishItem*>(info.Item);
            if (!tank || !fry) return; // a wrong kind is never put in
            if (tank->FryFromStorage(info.SlotIndex, fry) == StorageMove::Result::OtherRefused)
                MenuManager::Popup(PopupMenuType::Text, "Penuh", "Kolam Pemebesaran Ikan Sudah Penuh!!");
            Inventory::Refresh();
        });
}

// Asks before moving one grown fish to storage. The popup keeps both the index and the fish
// itself, because the list may have changed by the time the player agrees and the index alone
// could then mean a different fish.
void FishTankMenu::openBigTake(int index) {
    FishTank* tank = currentTank.Get();
    if (!tank || index < 0 || index >= static_cast<int>(tank->BigFishs.size())) return;
    const BigFishItem* fish = tank->BigFishs[static_cast<size_t>(index)];
    if (!fish) return;
    Handle<FishTank> held(tank);
    MenuManager::Popup(
        PopupMenuType::IconButton, fish->Name, "Ambil " + fish->Name + " ke penyimpanan?", fish->Icon,
        "Ambil", "Batal",
        [held, index, fish] {
            FishTank* t = held.Get();
            // Into storage with the tank's change in one move: a fish the storage cannot take
            // stays in the tank, one already gone gives nothing.
            if (t && t->GrownToStorage(index, fish) == StorageMove::Result::StorageRefused)
                MenuManager::Popup(PopupMenuType::Text, "Penuh", "Penyimpanan penuh!");
        },
        {}, {}, true, true, true);
}

// With no grown fish there is no question to ask. The handle is to the tank, not the menu, so the
// answer still reaches this tank if the screen has moved on, and a destroyed tank is skipped.
void FishTankMenu::TakeAllBigFish() {
    FishTank* tank = currentTank.Get();
    if (!tank || tank->BigFishs.empty()) return;
    Handle<FishTank> held(tank);
    MenuManager::Popup(
        PopupMenuType::TextButton, "Ambil Ikan", "Ambil semua ikan besar ke penyimpanan?", "", "Ambil",
        "Batal",
        [held] {
            if (FishTank* t = held.Get()) t->MoveBigFishToStorage();
        },
        {}, {}, true, true, true);
}

void FishTankMenu::AddPelet() {
    Handle<FishTankMenu> self(this);
    Inventory::Show([](const InventoryItem* item) { return item && item->HasTag("pelet"); },
                    [self](StorageClickedItemInfo info) {
                        FishTankMenu* menu = self.Get();
                        FishTank* tank = menu ? menu->currentTank.Get() : nullptr;
                        if (!tank || !info.Item) return;
                        // Offers the tank the whole count reported for the clicked slot. The
                        // full-tank message appears only when the tank is the side that refused;
                        // the storage view is refreshed whatever the result.
                        if (tank->PeletFromStorage(info.SlotIndex, info.Item, info.Count) ==
                            StorageMove::Result::OtherRefused)
                            MenuManager::Popup(PopupMenuType::Text, "Pelet Penuh",
                                               "Pelet di kolam ini sudah penuh!");
                        Inventory::Refresh();
                    });
}

void FishTankMenu::AskBoostSelectedSmallFish() {
    FishTank* tank = currentTank.Get();
    if (!tank || SelectedSmallFish < 0 || !selectedItem_) return;
    Handle<FishTankMenu> self(this);
    // The popup handle is kept so that hideFryPanel can remove the question once the fry has left.
    // Agreeing runs BoostSelectedSmallFish, which looks the selection up again at that moment.
    BoostSmallFishConfirmationMenu = MenuManager::Popup(
        PopupMenuType::IconButton, "Boost Bibit",
        "Percepat Pertumbuhan " + selectedItem_->Name + " Selama 3 Menit?", selectedItem_->Icon, "Boost",
        "Batal",
        [self] {
            if (FishTankMenu* m = self.Get()) m->BoostSelectedSmallFish();
        },
        [] {}, {}, true, true, true);
}

// Requests a rewarded ad and, if the reward comes, advances the growth of the fry that was chosen
// at the request. Selecting another fry while the ad plays does not redirect the reward, because
// the id was captured beforehand.
void FishTankMenu::BoostSelectedSmallFish() {
    const FishTank::FishInfo* chosen = selectedFry();
    if (!currentTank || !chosen) return;
    // The reward goes to the fry chosen now, whenever it arrives; gone by then, it goes nowhere.
    const int fryId = chosen->Id;
    Handle<FishTank> held(currentTank);
    auto* ads = Instance::Find<Velkor::Sauce::AdmobManager>();
    std::shared_ptr<Velkor::Sauce::AdShowInfo> request =
        ads ? ads->ShowRewardedAd() : Velkor::Sauce::AdShowInfo::Inert();
    // The record is never null; an inert one keeps nothing, so the chain below is always safe.
    request->TiedTo(this).OnRewarded([held, fryId](engine::AdReward) {
        FishTank* tank = held.Get();
        FishTank::FishInfo* fry = tank ? tank->FryById(fryId) : nullptr;
        if (!fry) return;
        // The gain stops at the target: 100 of 600 seconds becomes 280, while 500 of 600 becomes
        // 600 and not 680. Only the time is changed here; turning the fry into a grown fish is
        // left to the tank.
        fry->GrowTime = std::min(fry->GrowTime + BOOST_SECONDS, fry->TargetGrowTime);
        engine::Transcript::Write("tank-boost " + std::to_string(tank->Index()) + " fry " +
                                  std::to_string(fry - tank->SmallFishs.data()));
    });
    if (request->inert()) engine::Transcript::Write("tank-boost-no-ad");
}

void FishTankMenu::TakeSelectedSmallFish() {
    FishTank* tank = currentTank.Get();
    const FishTank::FishInfo* chosen = selectedFry();
    if (!tank || !chosen || !selectedItem_) return;
    // Item and id are copied out because the selection may change or be cleared while the question
    // is open.
    const SmallFishItem* item = selectedItem_;
    const int fryId = chosen->Id;
    Handle<FishTank> held(tank);
    TakeSmallFishConfirmationMenu = MenuManager::Popup(
        PopupMenuType::IconButton, item->Name,
        "Ambil " + item->Name + " ini? Progress perkembangan ikan ini akan hilang.", item->FishIcon, "Ambil",
        "Batal",
        [held, fryId] {
            FishTank* t = held.Get();
            // The fry itself, wherever it stands by now; grown up or gone, nothing is taken.
            if (!t || !t->FryById(fryId)) return;
            // A fry the storage cannot take brings up the message; the move is asked for by id, so
            // a shift in the list cannot make it take a neighbour.
            if (t->FryToStorage(fryId) == StorageMove::Result::StorageRefused)
                MenuManager::Popup(PopupMenuType::Text, "Penuh", "Penyimpanan penuh!");
        },
        {}, {}, true, true, true);
}

void FishTankMenu::ShowSmallFishInfoPanel() {
    // Kept in a field like the other two fry popups, so hideFryPanel can close it. The pellet
    // number comes from the tank's constant, so the text follows a change to that value.
    SmallFishProgressInformationMenu = MenuManager::Popup(
        PopupMenuType::Text, "Perkembangan Bibit",
        "Bibit ikan akan menjadi ikan dewasa setelah sisa waktu perkembangan selesai. Bibit ikan "
        "memerlukan " +
            std::to_string(FishTank::FISH_FOOD_COUNT) + " pelet untuk menjadi ikan dewasa.");
}

// --- skin tab ------------------------------------------------------------------------------

void FishTankMenu::UseCurrentSkin() {
    // The tank is fixed when the button is pressed, so the skin is read from and applied to that
    // tank even if the menu shows another by then. The last callback redraws the preview from the
    // tank shown at that time.
    Handle<FishTank> held(currentTank);
    SkinPicker.Use(
        this, [held]() -> const InventoryItem* { return held ? held->Skin : nullptr; },
        [held](const TerpalItem* skin) {
            if (FishTank* t = held.Get()) t->SetSkin(skin, true);
        },
        [this] {
            if (FishTank* t = currentTank.Get())
                if (SkinPreviewIcon) SkinPreviewIcon->sprite = t->Skin ? t->Skin->Icon : std::string();
        });
}

// --- capacity tab --------------------------------------------------------------------------

void FishTankMenu::AddUpgradeCapacity() {
    // Raises the number of places to buy, limited to what is left below the maximum: with 3 places
    // left, a fourth press stays at 3. The inner max keeps the upper bound from going below 0,
    // since std::clamp requires its lower bound not to exceed the upper one.
    if (FishTank* t = currentTank.Get())
        TargetUpgradeCount =
            std::clamp(TargetUpgradeCount + 1, 0, std::max(FishTank::MAX_CAPACITY - t->Capacity, 0));
    UpdateUpgradeInfo();
}

void FishTankMenu::MinUpgradeCapacity() {
    if (FishTank* t = currentTank.Get())
        TargetUpgradeCount =
            std::clamp(TargetUpgradeCount - 1, 0, std::max(FishTank::MAX_CAPACITY - t->Capacity, 0));
    UpdateUpgradeInfo();
}

// Recomputes the upgrade tab from Capacity and TargetUpgradeCount, so call it after either
// changes. With 2 places left, a count of 0 shows only the add button, 1 shows all three buttons,
// and 2 hides the add button and reads "MAX".
void FishTankMenu::UpdateUpgradeInfo() {
    FishTank* tank = currentTank.Get();
    if (!tank) return;
    const int after = capacityOf(tank) + TargetUpgradeCount;
    if (UpgradeCapacityText)
        UpgradeCapacityText->text = after >= FishTank::MAX_CAPACITY ? "MAX" : std::to_string(after);
    // The count is widened to 64 bits before the multiplication, so the product shown is not
    // limited to the range of int.
    if (UpgradePriceText)
        UpgradePriceText->text = InGameCurrencyExtension::ToMoney(static_cast<int64_t>(TargetUpgradeCount) *
                                                                  Economy::TERPAL_SLOT_UNLOCK_PRICE);
    if (UpgradeCurrentLumboCapacityText)
        UpgradeCurrentLumboCapacityText->text = std::to_string(tank->Capacity);
    const bool can = TargetUpgradeCount > 0 && tank->Capacity < FishTank::MAX_CAPACITY;
    if (GameObject* b = UpgradeBtn.Get()) b->SetActive(can);
    if (GameObject* b = MinCapacityButton.Get()) b->SetActive(can);
    if (GameObject* b = AddCapacityButton.Get()) b->SetActive(after < FishTank::MAX_CAPACITY);
}

// Opens the confirmation with the number of places and the price, but takes no money and changes
// no capacity; that happens in ConfirmUpdate, which works from the same TargetUpgradeCount.
void FishTankMenu::TryUpgrade() {
    GameObject* confirm = ConfirmUpgradeMenu.Get();
    if (!confirm || TargetUpgradeCount <= 0) return;
    confirm->SetActive(true);
    setText(child(confirm->transform(), 0), "+" + std::to_string(TargetUpgradeCount));
    setText(child(confirm->transform(), 1),
            InGameCurrencyExtension::ToMoney(static_cast<int64_t>(TargetUpgradeCount) *
                                             Economy::TERPAL_SLOT_UNLOCK_PRICE));
}

bool FishTankMenu::ConfirmUpdate() {
    FishTank* tank = currentTank.Get();
    if (!tank || TargetUpgradeCount <= 0) return false;
    const int price = TargetUpgradeCount * Economy::TERPAL_SLOT_UNLOCK_PRICE;
    // Payment comes before any change to the tank. On failure the capacity and the chosen count
    // both stay as they were, and the caller gets false.
    if (!ScreenShell::TryPay(price)) {
        ScreenShell::ShortagePopup("Gagal",
                                   "Gagal Menambah Kapasitas Kolam Pembesaran Ikan, Uangmu Tidak Cukup",
                                   [self = engine::Handle<FishTankMenu>(this)] {
                                       if (FishTankMenu* m = self.Get()) m->Close();
                                   });
        return false;
    }
    tank->Capacity += TargetUpgradeCount;
    // Reset before the refresh below, which adds this count to the new capacity. Going from 10 by
    // 2, a leftover count would show 14 instead of 12 and offer the same points again.
    TargetUpgradeCount = 0;
    UpdateUpgradeInfo();
    if (GameObject* confirm = ConfirmUpgradeMenu.Get()) confirm->SetActive(false);
    // Saved after the capacity has been raised, so the stored tank includes the places just paid
    // for.
    if (auto* m = Instance::Find<FishTankManager>()) m->SaveTank(tank, true);
    // The event name carries the capacity reached, not the number bought: going from 10 to 12 in
    // one purchase registers "FishTank_Upgrade_12" once.
    if (auto* mission = Instance::Find<Velkor::Gameplay::Missions::MissionManager>())
        mission->RegisterEvent("FishTank_Upgrade_" + std::to_string(tank->Capacity));
    AudioManager::Play("Terpal_Upgrade");
    engine::Transcript::Write("tank-upgrade " + std::to_string(tank->Index()) + " capacity " +
                              std::to_string(tank->Capacity));
    // The capacity text and the faded places on the fish tab depend on Capacity, so they are
    // redrawn although another tab is open.
    UpdateFishSlot();
    return true;
}

} // namespace Rivadan::UI
