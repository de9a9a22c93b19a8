/*
 * Declares the shop screen with its item lists, scene references and purchase state. Show opens it
 * and a tab's opening fills that tab's list; the public count and buy methods then act on the
 * bundle picked last, while the private methods carry a purchase from question to payment. Chairs
 * and roofs keep separate counts and bundles but share the same private steps.
 */
#pragma once
// The shop for the pond grounds' fittings: edge, tarpaulin, booth, gate and stall skins one at a
// time, chairs and roofs in bundles of 1 to 20 units. Everything goes into storage, and the price
// is taken only once storage has taken the units.
#include "engine/scene/Template.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MultiPanelMenu.h"

#include <functional>
#include <string>
#include <vector>

// Declared only, since this header just passes pointers to them; code that reads their fields
// needs the full definitions.
class ItemBundle;
class InventoryItem;

class LumboShopMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(LumboShopMenu)

public:
    // Upper limit of both counts, applied by the count buttons and again when a bundle purchase is
    // confirmed.
    static constexpr int MaxBuyCount = 20;
    using PurchaseCallback = std::function<void(const InventoryItem*)>;

    engine::Handle<engine::GameObject> Menu;
    // The lists hold bare pointers that the shop never deletes, so the items must outlive it. Null
    // entries are skipped when slots are built.
    std::vector<const InventoryItem*> LumboSkins;
    std::vector<const InventoryItem*> TerpalSkins;
    std::vector<const ItemBundle*> ChairBundles;
    std::vector<const ItemBundle*> RoofBundles;
    std::vector<const InventoryItem*> LoketSkins;
    std::vector<const InventoryItem*> GateSkins;
    std::vector<const InventoryItem*> WarungSkins;
    // Each panel is hidden whenever a tab opens and shown when one of its bundles is picked;
    // without it, picking a bundle does nothing.
    engine::Handle<engine::GameObject> ChairPurchasePanel;
    engine::Handle<engine::GameObject> RoofPurchasePanel;
    engine::Handle<engine::Transform> LumboSlotList, TerpalSlotList, ChairSlotList, RoofSlotList,
        LoketSlotList, GateSlotList, WarungSlotList;
    engine::Template BundleProductSlot;
    engine::Template SingleProductSlot;
    // The chooser between money and diamonds of an item sold for either.
    engine::Template CurrencyConfirmationMenu;
    // Goes back to 1 when its tab opens, but is kept when another bundle is picked within the tab.
    int BuyChairCount = 1;
    int BuyRoofCount = 1;
    // Null until the first pick. Changing tabs hides the panel but does not reset this pointer.
    const ItemBundle* currentChairBundle = nullptr;
    const ItemBundle* currentRoofBundle = nullptr;
    engine::Handle<Velkor::Gameplay::Missions::MissionManager> mission;

    void Awake() override;
    void Start() override;
    void Show();
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }

    // Copies the list into one of base pointers, because a vector of derived pointers does not
    // convert to it. T must be InventoryItem or a complete type derived from it.
    template <class T>
    void SetupSingleProduct(engine::Transform* parent, const std::string& MenuName,
                            const std::vector<const T*>& Items, PurchaseCallback OnPurchased) {
        std::vector<const InventoryItem*> items(Items.begin(), Items.end());
        setupSingle(parent, MenuName, items, std::move(OnPurchased));
    }
    void SetupBundleProduct(engine::Transform* parent, const std::string& MenuName,
                            const std::vector<const ItemBundle*>& Bundles,
                            std::function<void(const ItemBundle*)> OnClick);

    void BuyChairBundle(const ItemBundle* bundle);
    void UpdateChairBuyPanel();
    void AddChairBuyCount();
    void MinChairBuyCount();
    void BuyChair(bool BuyWithDiamond);
    void BuyRoofBundle(const ItemBundle* bundle);
    void UpdateRoofBuyPanel();
    void AddRoofBuyCount();
    void MinRoofBuyCount();
    void BuyRoof(bool BuyWithDiamond);

private:
    // Private steps of a purchase. Call the confirm methods rather than the pay methods from new
    // buttons, since the pay methods charge without asking.
    void onPanelOpened(int idx);
    void setupSingle(engine::Transform* parent, const std::string& menuName,
                     const std::vector<const InventoryItem*>& items, PurchaseCallback onPurchased);
    void buySingle(const InventoryItem* item, const std::string& menuName,
                   const PurchaseCallback& onPurchased);
    void confirmSingle(const InventoryItem* item, const std::string& menuName, bool withDiamond,
                       PurchaseCallback onPurchased);
    void paySingle(const InventoryItem* item, bool withDiamond, PurchaseCallback onPurchased);
    void openBundle(engine::GameObject* panel, const ItemBundle* bundle);
    void updateBundlePanel(engine::GameObject* panel, const ItemBundle* bundle, int count);
    void confirmBundle(const ItemBundle* bundle, int count, bool withDiamond);
    void payBundle(const ItemBundle* bundle, int count, bool withDiamond);
    void topUpPopup(const std::string& text);
    PurchaseCallback missionEvent(const std::string& prefix);
};
