/*
 * Builds the fish shop's widget tree in code and records the paths by which its nodes are found.
 * The slot templates make one slot per call; the builder gives them to the FishShopMenu component
 * together with the stock, the parents of the slots and the purchase panel. Clicks run the other
 * way, as the listeners for the count and the two ways to pay call back into that component. The
 * index maps address nodes by child position, so the creation order here is a contract: a child
 * inserted before its siblings shifts their paths, while one appended last leaves them alone.
 */
#include "content/ui/FishShopScreen.h"

#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/UI/FishShopMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine::ui;
using namespace content::widgets;
using engine::Color;

namespace {
// The fry bundles of the shop, in display order, by asset key.
const char* const FryBundleKeys[] = {"Bibit_Lele", "Bibit_Nila", "Bibit_Murah", "Bibit_Mahal",
                                     "Bibit_Langka"};

HorizontalLayoutGroup* row(engine::Component* on, float spacing) {
    auto* layout = on->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = TextAnchor::MiddleCenter;
    return layout;
}
// The picture gets a node of its own inside the cell, so a row arranges the cells while each image
// stays put within its cell. That nesting is the extra step in paths such as 2/0/0.
void iconCell(engine::Component* parent, float size) {
    RectTransform* cell = CreateNode("Cell", parent, {size, size});
    CreateImage("Image", cell, {size, size})->raycastTarget = false;
}
} // namespace

// The slot is 250 by 230, the same as the bundle grid's cellSize, and its children sit at fixed
// offsets from its centre, so the two sizes have to change together. For example, the icon box is
// 100 high at y 60 and so reaches 110, just under the slot's top edge at 115.
engine::Template FishBundleSlotTemplate() {
    return {"FishBundleSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("BundleSlot", parent, {250, 230}, Cell);
                RectTransform* box = CreateNode("IconBox", cell, {100, 100});
                box->SetAnchoredPosition({0, 60});
                CreateImage("Icon", box, {96, 96})->raycastTarget = false;
                Label("Name", cell, "", 20, {240, 30}, {0, -8})->alignment = TextAnchor::MiddleCenter;
                RectTransform* fish = CreateNode("FishIcons", cell, {240, 44});
                fish->SetAnchoredPosition({0, -46});
                row(fish, 4);
                // One cell is made with the slot, so that the mapped path 2/0/0 exists from the
                // start.
                iconCell(fish, 40);
                PlainButton("Buy", cell, "Beli", {160, 44}, {0, -92}, Go);
                // The unit price in the top right corner, beside the bundle's icon.
                Label("Price", cell, "", 15, {72, 22}, {85, 100})->alignment = TextAnchor::MiddleRight;
                return cell->gameObject();
            }};
}

// The texts start empty except for the button's label, so a fresh slot shows no name, count or
// price until they are written.
engine::Template FishFoodSlotTemplate() {
    return {"FishFoodSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("FoodSlot", parent, {800, 100}, Cell);
                RectTransform* box = CreateNode("IconBox", cell, {90, 90});
                box->SetAnchoredPosition({-340, 0});
                // The pack over its size, each in its own band of the box.
                Image* icon = CreateImage("Icon", box, {64, 64});
                icon->raycastTarget = false;
                // The pack now spans -22 to 42 and the count below it -48 to -24, which leaves two
                // units between them.
                icon->rectTransform()->SetAnchoredPosition({0, 10});
                Label("Count", box, "", 16, {90, 24}, {0, -36})->alignment = TextAnchor::MiddleCenter;
                Label("Name", cell, "", 22, {300, 40}, {-120, 0})->alignment = TextAnchor::MiddleLeft;
                PlainButton("Buy", cell, "Beli", {140, 52}, {310, 0}, Go);
                RectTransform* price = CreateNode("PriceGroup", cell, {180, 40});
                price->SetAnchoredPosition({120, 0});
                // The layout group places the price label, which is why that label is given no
                // offset of its own.
                row(price, 4);
                Label("Price", price, "", 22, {180, 40}, {0, 0});
                return cell->gameObject();
            }};
}

// A path is a chain of child positions counted from zero: 2/0/0 is the slot's third child
// (FishIcons), its first cell, and the image in that cell. Price is created after Buy and
// therefore has position 4.
IndexMap FishBundleSlotIndexMap() {
    IndexMap map{"FishBundleSlot", {}};
    map.Add<Image>("0/0", "Icon")
        .Add<Text>("1", "Name")
        .Add<Image>("2/0/0", "Image")
        .Add<Button>("3", "Buy")
        .Add<Text>("4", "Price");
    return map;
}

IndexMap FishFoodSlotIndexMap() {
    IndexMap map{"FishFoodSlot", {}};
    map.Add<Image>("0/0", "Icon").Add<Text>("0/1", "Count").Add<Text>("1", "Name").Add<Button>("2", "Buy");
    // PriceGroup is entered under its layout component, so that component has to stay on the group
    // node itself.
    map.Add<HorizontalLayoutGroup>("3", "PriceGroup").Add<Text>("3/0", "Price");
    return map;
}

// These paths start at the purchase panel, not at the screen: 0 is Body, 0/0 its Header and 0/1
// its Area. Both buy buttons have a label called Text, so only the path tells the two apart.
// Body's third child, Title, has no entry.
IndexMap FishPurchasePanelIndexMap() {
    IndexMap map{"FishPurchasePanel", {}};
    map.Add<Image>("0/0/0/0", "Icon")
        .Add<Text>("0/0/1", "Name")
        .Add<Image>("0/0/2/0/0/0/0", "Image")
        .Add<Button>("0/1/0", "Close")
        .Add<Button>("0/1/1/0", "Minus")
        .Add<Button>("0/1/1/1", "Plus")
        .Add<Text>("0/1/1/2", "Count")
        .Add<Button>("0/1/2/0", "MoneyButton")
        .Add<Text>("0/1/2/0/0", "Text")
        .Add<Button>("0/1/2/1", "DiamondButton")
        .Add<Text>("0/1/2/1/0", "Text");
    return map;
}

FishShopMenu* BuildFishShopScreen(engine::Transform* menus, const engine::AssetDatabase& db) {
    auto* shop = AddScreen<FishShopMenu>(menus, "FishShop");
    engine::Handle<FishShopMenu> self(shop);
    // A bundle that is absent or refused is logged and skipped, and the rest keep their order. If
    // Bibit_Murah were absent, FishBundles would hold four entries and Bibit_Mahal would move up
    // to index 2. The null test has to come first, because the check after it dereferences the
    // bundle.
    for (const char* key : FryBundleKeys) {
        const ItemBundle* bundle = db.Find<ItemBundle>(key);
        std::string why;
        if (!bundle)
            engine::Log::Error(std::string("FishShop: the fry bundle '") + key + "' is not in the catalogue");
        else if (!FishShopMenu::IsFryBundle(*bundle, &why))
            engine::Log::Error(std::string("FishShop: the bundle '") + key + "' is not sold: " + why);
        else
            shop->FishBundles.push_back(bundle);
    }
    // The first two foods below share one item and differ in their name and numbers. A lookup that
    // fails is logged, but the three entries are still made, so an entry's item can be null.
    const InventoryItem* pellet = db.Find<InventoryItem>("Pelet");
    const InventoryItem* premium = db.Find<InventoryItem>("PeletPremium");
    if (!pellet || !premium) engine::Log::Error("FishShop: the pellet items are not in the catalogue");
    shop->Foods = {{"Pelet Kecil", 1000, 10, "Icon_Pelet", pellet},
                   {"Pelet Besar", 4000, 50, "Icon_Pelet", pellet},
                   {"Pelet Premium", 3000, 10, "Icon_PeletPremium", premium}};
    shop->FishBundleBuySlot = FishBundleSlotTemplate();
    shop->FoodSlotPrefab = FishFoodSlotTemplate();

    // The window is made before the purchase panel: it takes position 0 under the menu root and
    // the panel position 1, which also lets the panel draw over it.
    RectTransform* menuRoot = MenuRoot("FishShopMenu", shop);
    Image* window = Window(menuRoot, "Toko Ikan", {880, 620}, shop);
    Tabs(window, shop, {"Bibit Ikan", "Pelet"}, 220);
    const PanelMaker panel(window, {840, 460}, {0, -60}, shop, false);
    // Two rows of three fit inside the window (the five fry bundles above need no third).
    RectTransform* bundles = CreateNode("BundleList", panel("FishPanel"), {820, 468});
    auto* grid = bundles->gameObject()->AddComponent<GridLayoutGroup>();
    // Three columns take 3 * 250 + 2 * 12 = 774 of the 820 units of width, and two rows take 2 *
    // 230 + 8 = 468, exactly the list's height. A sixth bundle would still fit; a seventh would
    // start a third row.
    grid->cellSize = {250, 230};
    grid->spacing = {12, 8};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
    shop->FishBuyBundleParent = bundles->transform();
    RectTransform* foods = CreateNode("FoodSlots", panel("FoodPanel"), {820, 440});
    auto* column = foods->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->childAlignment = TextAnchor::UpperCenter;
    // One feed slot is put in place now as child 0 of the column, whereas the bundle list is left
    // empty.
    engine::Instantiate(shop->FoodSlotPrefab, foods->transform());
    shop->FoodSlots = foods->transform();
    // This has to follow both panel calls above, since the loop reaches only the panels already
    // listed in the shop.
    for (auto& p : shop->Panels)
        p->SetActive(false);

    // The purchase panel of the open bundle, over the window.
    // Below the toolbar, so the tabs stay in reach while it is open.
    RectTransform* purchase = CreateNode("FishPurchasePanel", menuRoot, {560, 460});
    purchase->SetAnchoredPosition({0, -45});
    Image* body = CreateImage("Body", purchase, {560, 460}, Paper);
    RectTransform* header = CreateNode("Header", body, {540, 220});
    header->SetAnchoredPosition({0, 95});
    RectTransform* iconBox = CreateNode("IconBox", header, {110, 110});
    iconBox->SetAnchoredPosition({0, 40});
    CreateImage("Icon", iconBox, {104, 104})->raycastTarget = false;
    Label("Name", header, "", 24, {500, 36}, {0, -40})->alignment = TextAnchor::MiddleCenter;
    RectTransform* products = CreateNode("Products", header, {500, 50});
    products->SetAnchoredPosition({0, -86});
    RectTransform* productBox = CreateNode("Box", products, {500, 50});
    RectTransform* list = CreateNode("List", productBox, {500, 50});
    row(list, 6);
    iconCell(list, 44);
    // Area's centre lies 110 below Body's, so the Close button at 308 inside it ends up at 198 in
    // Body, whose top edge is at 230. Moving Area moves that button too.
    RectTransform* area = CreateNode("Area", body, {540, 220});
    area->SetAnchoredPosition({0, -110});
    engine::Handle<engine::GameObject> panelHandle(purchase->gameObject());
    // "Tutup" in the panel's top right corner, where every window keeps its close.
    PlainButton("Close", area, "Tutup", {120, 44}, {200, 308}, CloseRed)
        ->onClick.AddPersistentListener(shop, [panelHandle] {
            if (panelHandle) panelHandle->SetActive(false);
        });
    RectTransform* countRow = CreateNode("CountRow", area, {300, 60});
    countRow->SetAnchoredPosition({0, 20});
    // Ink on the pale buttons: the factory's white label would not read on them.
    Button* minus = PlainButton("Minus", countRow, "-", {56, 56}, {-100, 0}, Cell);
    minus->transform()->GetChild(0)->GetComponent<Text>()->color = Ink;
    // The listener captures a handle and tests it at click time, so no raw shop pointer is kept in
    // the lambda.
    minus->onClick.AddPersistentListener(shop, [self] {
        if (self) self->MinFishBuyCount();
    });
    Button* plus = PlainButton("Plus", countRow, "+", {56, 56}, {100, 0}, Cell);
    plus->transform()->GetChild(0)->GetComponent<Text>()->color = Ink;
    plus->onClick.AddPersistentListener(shop, [self] {
        if (self) self->AddFishBuyCount();
    });
    Label("Count", countRow, "1", 28, {100, 50}, {0, 0})->alignment = TextAnchor::MiddleCenter;
    RectTransform* buttons = CreateNode("Buttons", area, {520, 60});
    buttons->SetAnchoredPosition({0, -60});
    // The label starts empty and is child 0 of the button, where the index map expects it.
    Button* byMoney = PlainButton("MoneyButton", buttons, "", {220, 56}, {-120, 0}, Go);
    row(byMoney, 4);
    // The flag selects the currency: false pays with money, true with diamonds.
    byMoney->onClick.AddPersistentListener(shop, [self] {
        if (self) self->BuyFish(false);
    });
    Button* byDiamond =
        PlainButton("DiamondButton", buttons, "", {220, 56}, {120, 0}, Color(0.25f, 0.5f, 0.8f, 1));
    row(byDiamond, 4);
    byDiamond->onClick.AddPersistentListener(shop, [self] {
        if (self) self->BuyFish(true);
    });
    Text* title = Label("Title", body, "Beli Bibit Ikan", 24, {300, 34}, {0, 208});
    title->alignment = TextAnchor::MiddleCenter;
    purchase->gameObject()->SetActive(false);
    shop->FishPurchasePanel = purchase->gameObject();

    HandOver(shop, menuRoot);
    return shop;
}

} // namespace content
