#pragma once
// The market: player outfits and motorbike skins for money or diamonds, and the diamonds-to-money
// exchange. One per map scene, reached by every other screen through Instance; every money
// shortage's "Topup Yuk" lands here through Show(3).
//   tab number 1 -> panel 0 outfits, 3 -> panel 1 exchange, 5 -> panel 2 motorbike skins
#include "engine/scene/Template.h"
#include "framework/ui/MultiPanelMenu.h"

#include <string>
#include <vector>

class PlayerSkin;
class BikeSkin;
class MoneyProduct;
class SkinProduct;

class MarketMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(MarketMenu)

public:
    static constexpr int OutfitTab = 1;
    static constexpr int ExchangeTab = 3;
    static constexpr int BikeTab = 5;

    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::Transform> SkinSlotContainer;
    engine::Template SkinSlotPrefab;
    engine::Handle<engine::Transform> BikeSlotContainer;
    engine::Template BikeSlotPrefab;
    // Its first child is the exchange slot template itself and stays in place.
    engine::Handle<engine::Transform> MoneySlotContainer;
    // Builds the further exchange slots, the same tree as the first child.
    engine::Template MoneySlotPrefab;
    std::vector<const PlayerSkin*> PlayerSkins;
    std::vector<const BikeSkin*> BikeSkins;
    std::vector<const MoneyProduct*> Moneys;

    void Awake() override;

    void Show();
    // Opens the tab with that number; a number that is no tab opens the outfits (tab 1).
    void Show(int tab);
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }

    void UpdateSkinSlot();
    void UpdateBikeSlot();
    void UpdateMoneySlot();

    // The panel index of a tab number (an unknown number gives the outfits' panel).
    static int PanelOf(int tab);
    // The one way every money shortage's "Topup Yuk" reaches the exchange tab.
    static void Topup();

private:
    void onPanelOpened(int idx);
    void buildSkins(engine::Transform* container, const engine::Template& prefab,
                    const std::vector<const SkinProduct*>& products, bool bike);
    void confirmSkin(const SkinProduct* product, bool bike);
    void confirmExchange(int idx);
};
