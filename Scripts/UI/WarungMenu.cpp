/*
 * Shows one stall's foods and skin, and passes the player's cook, collect and skin choices on to
 * that stall. Show stores the stall, registers onPanelOpened and opens the first tab; the callback
 * fills the tab that was opened. BuildFoodList makes and wires the slots, while showSlot sets just
 * the part that changes with cooking, called by Update each frame and right after a successful
 * button press. The stall is kept in a handle, so methods look it up again on use and must cope
 * with finding none.
 */
#include "Scripts/UI/WarungMenu.h"
#include "Scripts/UI/SlotAccess.h"

#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/UI/ScreenShell.h"
#include "engine/core/Transcript.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/core/VelkorTransformExtension.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ParticleBurst.h"

#include <cmath>

using namespace engine;
using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

namespace Rivadan::UI {

using Slots::child;
using Slots::setText;
using Slots::show;

namespace {
// A null food gets the cooking text, as only an item marked IsDrink is said to be prepared.
std::string cookingText(const FoodItem* food) {
    return food && food->IsDrink ? "Menyiapkan . ." : "Memasak . . .";
}
} // namespace

WarungMenu::~WarungMenu() = default;

void WarungMenu::Awake() {
    Instance::Set(this);
    // The picker offers only items that carry this tag, so it must be set before the first Build.
    SkinPicker.Tag = "warung";
}

void WarungMenu::Show(Warung* warung) {
    if (!warung) return;
    // Stored before anything opens, since onPanelOpened returns without building when there is no
    // stall.
    currentWarung = warung;
    Open();
    Transcript::Write("screen warung " + std::to_string(warung->WarungIdx) + " opened");
    InitToolbar([this](int idx) { onPanelOpened(idx); });
    // The food tab is rebuilt on every opening.
    CurrentPanelIdx = -1;
    OpenPanel(0);
}

void WarungMenu::Close() {
    // Taken before the base class closes, so that the stall that was shown is the one told to
    // Exit, after the screen is down.
    Warung* warung = currentWarung.Get();
    if (warung) Transcript::Write("screen warung " + std::to_string(warung->WarungIdx) + " closed");
    MultiPanelMenu::Close();
    if (warung) warung->Exit();
}

void WarungMenu::onPanelOpened(int idx) {
    Warung* warung = currentWarung.Get();
    if (!warung) return;
    if (idx == 0) BuildFoodList();
    if (idx == 1) SkinPicker.Build(this, warung->Skin);
}

void WarungMenu::BuildFoodList() {
    Transform* container = FoodSlotContainer.Get();
    Warung* warung = currentWarung.Get();
    if (!container || !warung) return;
    const int count = static_cast<int>(warung->Foods.size());
    // Slots are made once per food list and refilled at every opening: a removed slot lingers
    // until the frame ends and would still answer to its place.
    if (container->childCount() != count) {
        VelkorTransformExtension::ClearChild(container);
        for (int i = 0; i < count; ++i)
            if (GameObject* made = engine::Instantiate(FoodSlotPrefab, container))
                made->SetName("FoodSlot" + std::to_string(i)); // named by place for the UI driver
    }
    // Each field is written again, blanks included, because slots are kept by count alone: going
    // from one stall with 4 foods to another with 4 reuses the first one's slots.
    for (int i = 0; i < count && i < container->childCount(); ++i) {
        const FoodItem* food = warung->Foods[static_cast<size_t>(i)];
        Transform* slot = container->GetChild(i);
        if (auto* icon = child(slot, 0) ? child(slot, 0)->GetComponent<ui::Image>() : nullptr)
            icon->sprite = food ? food->Icon : std::string();
        Transform* menu = child(slot, 1);
        setText(child(menu, 0), food ? food->Name : std::string());
        setText(child(child(menu, 1), 0), food ? InGameCurrencyExtension::ToMoney(food->MoneyPrice) : "");
        setText(child(child(menu, 2), 0), food ? std::to_string(food->CookDuration) + "s" : "");
        if (auto* cook = child(menu, 3) ? child(menu, 3)->GetComponent<ui::Button>() : nullptr) {
            // Reused slots still carry the listener of the last opening; without the removal, the
            // second opening would leave two and one click would call CookFood twice.
            cook->onClick.RemoveAllListeners();
            cook->onClick.AddListener(this, [this, i] { CookFood(i); });
        }
        Transform* cooking = child(slot, 2);
        if (auto* collect = child(cooking, 2) ? child(cooking, 2)->GetComponent<ui::Button>() : nullptr) {
            collect->onClick.RemoveAllListeners();
            collect->onClick.AddListener(this, [this, i] { CollectFood(i); });
        }
        showSlot(i);
    }
}

// Menu state, or the cooking state with its countdown and, once ready, "Siap" and the collect
// button; read from the stall's cooks every frame.
void WarungMenu::showSlot(int foodIdx) {
    Warung* warung = currentWarung.Get();
    Transform* slot = child(FoodSlotContainer.Get(), foodIdx);
    // A slot past the end of the stall's food list is left as it is; child already gives null for
    // a negative index.
    if (!warung || !slot || foodIdx >= static_cast<int>(warung->Foods.size())) return;
    const FoodItem* food = warung->Foods[static_cast<size_t>(foodIdx)];
    const Warung::CookInfo* cook = nullptr;
    for (const auto& c : warung->Cooks)
        if (c.FoodIdx == foodIdx) cook = &c;
    show(child(slot, 1), !cook);
    Transform* cooking = child(slot, 2);
    show(cooking, cook != nullptr);
    if (!cook) return;
    const bool ready = cook->CookTime <= 0;
    setText(child(cooking, 0), ready ? "Siap" : cookingText(food));
    // Rounded up, so 4.2 shows 5s and 0.3 shows 1s; 0s can't appear before the food is ready.
    setText(child(cooking, 1),
            ready ? "" : std::to_string(static_cast<int>(std::ceil(cook->CookTime))) + "s");
    show(child(cooking, 2), ready);
}

void WarungMenu::Update() {
    if (!Active() || CurrentPanelIdx != 0 || !currentWarung) return;
    const int n = FoodSlotContainer ? FoodSlotContainer->childCount() : 0;
    for (int i = 0; i < n; ++i)
        showSlot(i);
}

void WarungMenu::CookFood(int foodIdx) {
    Warung* warung = currentWarung.Get();
    if (!warung || foodIdx < 0 || foodIdx >= static_cast<int>(warung->Foods.size())) return;
    const FoodItem* food = warung->Foods[static_cast<size_t>(foodIdx)];
    if (!food) return;
    // A missing main currency counts as too little; having exactly the price is enough.
    if (!Money::Main || *Money::Main < food->MoneyPrice) {
        // The top-up opens the market over the still open stall screen.
        ScreenShell::ShortagePopup("Gagal", "Gagal Memasak " + food->Name + ", Uangmu Tidak Cukup!");
        return;
    }
    warung->TryCook(foodIdx); // a food already cooking charges nothing
    showSlot(foodIdx);
}

void WarungMenu::CollectFood(int foodIdx) {
    Warung* warung = currentWarung.Get();
    if (!warung || !warung->IsReady(foodIdx)) return;
    const FoodItem* food = warung->Foods[static_cast<size_t>(foodIdx)];
    if (!warung->Collect(foodIdx)) {
        // The stall's toast waits until no screen is open; say it here and now.
        MenuManager::Popup(PopupMenuType::Text, "Penuh",
                           "Penyimpanan penuh, " + (food ? food->Name : std::string()) + " tetap di warung");
        return;
    }
    // The dish's icon drifts up from the collect button as it goes into storage.
    Transform* collect = child(child(child(FoodSlotContainer.Get(), foodIdx), 2), 2);
    auto* burst = Instance::Find<Velkor::UI::ParticleBurst>();
    // The effect is optional: with no burst, no collect button or no food it is skipped and the
    // slot is still refreshed.
    if (burst && collect && food)
        burst->ShowFade(collect->position(), Velkor::UI::ParticleBurst::FadeDirection::Up, food->Icon, 50, 1,
                        1.5f);
    showSlot(foodIdx);
}

void WarungMenu::UseCurrentSkin() {
    // Both callbacks keep their own handle, so the skin that is read, set and read again for the
    // rebuild belongs to one stall, and a stall destroyed meanwhile reads as null.
    Handle<Warung> held(currentWarung);
    SkinPicker.Use(
        this, [held]() -> const InventoryItem* { return held ? held->Skin : nullptr; },
        [held](const WarungSkinItem* skin) {
            if (Warung* w = held.Get()) w->SetSkin(skin);
        });
}

} // namespace Rivadan::UI
