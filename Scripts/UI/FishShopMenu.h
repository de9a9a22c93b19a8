#pragma once
// The fish seller's shop: tab 0 sells fry in bundles of 1 to 20 units (all units of one
// purchase are one fry kind drawn from the bundle), tab 1 sells feed pellet packs. Everything
// goes into storage, and the price is taken only once storage has taken the units.
#include "engine/scene/Template.h"
#include "framework/ui/MultiPanelMenu.h"

#include <string>
#include <vector>

class ItemBundle;
class InventoryItem;

class FishShopMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(FishShopMenu)

public:
    struct FoodBundle {
        std::string Name;
        int Price = 0;
        int FoodCount = 0;
        std::string Icon;
        const InventoryItem* FoodItem = nullptr;
    };
    static constexpr int MaxBuyCount = 20;

    engine::Handle<engine::GameObject> Menu;
    std::vector<const ItemBundle*> FishBundles;
    engine::Template FishBundleBuySlot;
    engine::Handle<engine::Transform> FishBuyBundleParent;
    engine::Handle<engine::GameObject> FishPurchasePanel;
    int BuyFishCount = 1;
    std::vector<FoodBundle> Foods;
    // Its child 0 is the feed slot template and is reused.
    engine::Handle<engine::Transform> FoodSlots;
    engine::Template FoodSlotPrefab;
    const ItemBundle* currentFishBundle = nullptr;

    void Awake() override;
    void Show();
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }

    void UpdateFishBundles();
    void UpdateFoodSlots();
    void BuyBundle(const ItemBundle* bundle);
    void UpdateFishBuyPanel();
    void AddFishBuyCount();
    void MinFishBuyCount();
    void BuyFish(bool BuyWithDiamond);
    void BuyFood(int idx);

    // Whether the bundle can be sold here: at least one product, every one a fry with its grown fish.
    static bool IsFryBundle(const ItemBundle& bundle, std::string* why = nullptr);

private:
    void onPanelOpened(int idx);
    void buyFishNow(bool withDiamond, const ItemBundle* bundle, int count);
    void buyFoodNow(int idx);
    void topUpPopup(const std::string& text);
};
