#pragma once
// The fry pond screen, opened by a fry tank when the player uses it. Three tabs: the fish (fry
// slots with growth bars, grown-fish slots, pellets, the chosen fry's panel with its remaining
// time, boost and take), the tarpaulin skin (storage skin picker) and the capacity upgrade.
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/ScriptableObjects/TerpalItem.h"
#include "Scripts/UI/StorageSkinPicker.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ui/MultiPanelMenu.h"

#include <string>

namespace Rivadan::UI {

class FishTankMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(FishTankMenu)

public:
    static constexpr float BOOST_SECONDS = 180.f;

    ~FishTankMenu() override;

    engine::Handle<engine::GameObject> Menu;
    engine::Handle<FishTank> currentTank;
    engine::Handle<engine::ui::Text> CapacityText;
    engine::Handle<engine::ui::Text> FoodCountText;
    engine::Handle<engine::Transform> SmallFishSlots; // slot: Button; 0 Icon, 1 Bar (0 Fill)
    engine::Handle<engine::Transform> BigFishSlots;   // slot: Button; 0 Icon
    // 0 Icon, 1 Name, 2 Time (remaining growth).
    engine::Handle<engine::GameObject> SmallFishInfoMenu;
    engine::Color FoodCountNormalColor{0.2f, 0.15f, 0.1f, 1};
    engine::Color FoodCountEmptyColor{0.85f, 0.2f, 0.15f, 1};
    engine::Handle<engine::ui::Text> UpgradeCapacityText;
    engine::Handle<engine::ui::Text> UpgradePriceText;
    engine::Handle<engine::ui::Text> UpgradeCurrentLumboCapacityText;
    engine::Handle<engine::ui::Text> UpgradeSkinNameText;
    engine::Handle<engine::GameObject> AddCapacityButton;
    engine::Handle<engine::GameObject> MinCapacityButton;
    engine::Handle<engine::GameObject> UpgradeBtn;
    // 0 "+n" text, 1 price text.
    engine::Handle<engine::GameObject> ConfirmUpgradeMenu;
    engine::Handle<engine::ui::Image> UpgradePreviewIcon;
    StorageSkinPicker<TerpalItem> SkinPicker; // SkinSlotContainer, SkinSlotPrefab, SkinPreviewPanel
    engine::Handle<engine::ui::Image> SkinPreviewIcon;
    int TargetUpgradeCount = 0;
    int CurrentPanel = 0;
    int SelectedSmallFish = -1; // where the chosen fry stands in the tank's list now, -1: none
    int SelectedFryId = 0;      // the chosen fry itself (FishTank::FishInfo::Id), 0: none
    engine::Handle<engine::GameObject> TakeSmallFishConfirmationMenu;
    engine::Handle<engine::GameObject> SmallFishProgressInformationMenu;
    engine::Handle<engine::GameObject> BoostSmallFishConfirmationMenu;

    void Awake() override;
    void Update() override;

    void Show(FishTank* tank);
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }

    void UpdateFishSlot();
    // The pellet counter's text and colour; while fry starve its box pulses.
    void UpdatePeletCount(int count);
    // The pulse on the pellet counter's box (FoodCountText's parent), or null.
    engine::TweenAnimation* PeletPulse() const;
    void SelectSmallFish(int index);

    // Remaining-time text: "{s}d" under a minute, else "{m}m {s}d". A time already up reads "0d".
    static std::string Counter(int second);
    // A fry's growth bar, always within 0 .. 1.
    static float GrowthFill(const FishTank::FishInfo& fry);

    void AddFish();
    void TakeAllBigFish();
    void AddPelet();
    // The "Boost Bibit" popup; its "Boost" runs BoostSelectedSmallFish.
    void AskBoostSelectedSmallFish();
    // Asks for a rewarded ad; the reward adds 3 minutes of growth (up to the target) to the fry
    // selected when it arrives. With ads off the request is inert and nothing happens.
    void BoostSelectedSmallFish();
    void TakeSelectedSmallFish();
    void ShowSmallFishInfoPanel();

    void AddUpgradeCapacity();
    void MinUpgradeCapacity();
    void UpdateUpgradeInfo();
    void TryUpgrade();
    // Pays TargetUpgradeCount points; false (and the top-up offer) when money is short.
    bool ConfirmUpdate();
    void UseCurrentSkin();

private:
    void onPanelOpened(int idx);
    void openBigTake(int index);
    void hideFryPanel();
    void clearSelection();
    // The chosen fry, wherever it stands by now; null once it has left the tank.
    FishTank::FishInfo* selectedFry();
    void unlisten();
    bool starving() const;
    void pausePulse();
    const SmallFishItem* selectedItem_ = nullptr;
    engine::Subscription fishUpdated_, peletUpdated_;
};

} // namespace Rivadan::UI
