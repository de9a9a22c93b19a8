/*
 * Builds the pond shop screen from the asset database. It first fills the shop component with the
 * goods to sell and the slot templates, then creates a window with seven tab panels and two
 * purchase panels beside it, one for chairs and one for roofs. The panels' lists are left empty
 * here and handed to the component as containers for slots. Purchase buttons reach the component
 * through member function pointers, so one builder serves both panels. The index maps name slot
 * nodes by child position and depend on the creation order in the templates.
 */
#include "content/ui/LumboShopScreen.h"

#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/TerpalItem.h"
#include "Scripts/ScriptableObjects/WarungSkinItem.h"
#include "Scripts/UI/LumboShopMenu.h"
#include "content/ui/PopupTemplates.h"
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
const Color DiamondBlue(0.4f, 0.7f, 0.95f, 1);

HorizontalLayoutGroup* row(engine::Component* on, float spacing) {
    auto* layout = on->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = TextAnchor::MiddleCenter;
    return layout;
}
// The image sits inside a cell of its own, so a layout group arranges the cells while the image
// keeps its place at child 0 of each.
void iconCell(engine::Component* parent, float size) {
    RectTransform* cell = CreateNode("Cell", parent, {size, size});
    CreateImage("Image", cell, {size, size})->raycastTarget = false;
}
// The price is child 1, after the unit, and starts empty. The two groups of a slot are 28 high and
// placed at 14 and -14, so they stack exactly, edge to edge.
void priceGroup(const char* name, engine::Component* parent, const char* unit, float y) {
    RectTransform* g = CreateNode(name, parent, {220, 28});
    g->SetAnchoredPosition({0, y});
    Label("Unit", g, unit, 16, {70, 28}, {-70, 0});
    Label("Price", g, "", 18, {140, 28}, {30, 0});
}
// Skins of one kind that cost something; the free ones every player starts with.
template <class T> std::vector<const InventoryItem*> onSale(const engine::AssetDatabase& db) {
    // One price above zero is enough: an item at 0 money and 5 diamonds is listed, one at 0 and 0
    // is not. The database's order is kept.
    std::vector<const InventoryItem*> out;
    for (const T* item : db.All<T>())
        if (item->MoneyPrice > 0 || item->DiamondPrice > 0) out.push_back(item);
    return out;
}
std::vector<const ItemBundle*> bundles(const engine::AssetDatabase& db,
                                       std::initializer_list<const char*> keys) {
    std::vector<const ItemBundle*> out;
    // A bundle that is missing or has no products is logged and left out, so the result can be
    // shorter than the key list but never holds a null.
    for (const char* key : keys) {
        const ItemBundle* b = db.Find<ItemBundle>(key);
        if (!b)
            engine::Log::Error(std::string("LumboShop: the bundle '") + key + "' is not in the catalogue");
        else if (b->Products.empty())
            engine::Log::Error(std::string("LumboShop: the bundle '") + key +
                               "' is not sold: it has no products");
        else
            out.push_back(b);
    }
    return out;
}
} // namespace

engine::Template LumboSingleSlotTemplate() {
    return {"LumboSingleSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("SingleSlot", parent, {250, 250}, Cell);
                RectTransform* box = CreateNode("IconBox", cell, {100, 100});
                box->SetAnchoredPosition({0, 66});
                CreateImage("Icon", box, {96, 96})->raycastTarget = false;
                Label("Name", cell, "", 20, {240, 30}, {0, -2})->alignment = TextAnchor::MiddleCenter;
                // The button is created before the prices, so it is child 2 and the price groups
                // are under child 3. In the bundle slot the products come first and the button is
                // child 3; the two maps differ for this reason.
                PlainButton("Buy", cell, "Beli", {160, 44}, {0, -96}, Go);
                RectTransform* prices = CreateNode("Prices", cell, {240, 60});
                prices->SetAnchoredPosition({0, -46});
                priceGroup("Money", prices, "Uang", 14);
                priceGroup("Diamond", prices, "Berlian", -14);
                return cell->gameObject();
            }};
}

engine::Template LumboBundleSlotTemplate() {
    return {"LumboBundleSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("BundleSlot", parent, {250, 250}, Cell);
                RectTransform* box = CreateNode("IconBox", cell, {100, 100});
                box->SetAnchoredPosition({0, 66});
                CreateImage("Icon", box, {96, 96})->raycastTarget = false;
                Label("Name", cell, "", 20, {240, 30}, {0, -2})->alignment = TextAnchor::MiddleCenter;
                RectTransform* places = CreateNode("Products", cell, {240, 40});
                places->SetAnchoredPosition({0, -44});
                row(places, 4);
                // The count is fixed at six places, and the index map checks the last of them,
                // "2/5/0"; with fewer cells that check fails.
                for (int i = 0; i < 6; ++i)
                    iconCell(places, 34);
                PlainButton("Buy", cell, "Beli", {160, 44}, {0, -96}, Go);
                return cell->gameObject();
            }};
}

IndexMap LumboSingleSlotIndexMap() {
    IndexMap map{"LumboSingleSlot", {}};
    // "2/0" is the label that the button brings with it, and "3/0/1" and "3/1/1" are the money and
    // diamond price texts.
    map.Add<Image>("0/0", "Icon").Add<Text>("1", "Name").Add<Button>("2", "Buy").Add<Text>("2/0", "Text");
    map.Add<Text>("3/0/1", "Price").Add<Text>("3/1/1", "Price");
    return map;
}

IndexMap LumboBundleSlotIndexMap() {
    IndexMap map{"LumboBundleSlot", {}};
    map.Add<Image>("0/0", "Icon").Add<Text>("1", "Name").Add<Image>("2/5/0", "Image").Add<Button>("3", "Buy");
    map.Add<Text>("3/0", "Text");
    return map;
}

namespace {
// A chair or roof purchase panel; the buttons call the shop's count and buy operations.
engine::GameObject* purchasePanel(const char* name, RectTransform* menuRoot, LumboShopMenu* shop,
                                  void (LumboShopMenu::*add)(), void (LumboShopMenu::*min)(),
                                  void (LumboShopMenu::*buy)(bool)) {
    // Guards the count and buy callbacks, which may be called after the shop has been destroyed.
    engine::Handle<LumboShopMenu> self(shop);
    RectTransform* purchase = CreateNode(name, menuRoot, {560, 460});
    purchase->SetAnchoredPosition({0, -45});
    Image* body = CreateImage("Body", purchase, {560, 460}, Paper);
    RectTransform* header = CreateNode("Header", body, {540, 220});
    header->SetAnchoredPosition({0, 110});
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
    RectTransform* area = CreateNode("Area", body, {540, 220});
    area->SetAnchoredPosition({0, -110});
    // Closing needs only the panel, so its callback holds a handle to that object and hides it
    // without calling the shop. The count is therefore not reset by this button.
    engine::Handle<engine::GameObject> panelHandle(purchase->gameObject());
    PlainButton("Close", area, "Tutup", {120, 44}, {-200, 80}, CloseRed)
        ->onClick.AddPersistentListener(shop, [panelHandle] {
            if (panelHandle) panelHandle->SetActive(false);
        });
    RectTransform* countRow = CreateNode("CountRow", area, {300, 60});
    countRow->SetAnchoredPosition({0, 20});
    // The member pointer is copied into the callback, so each panel keeps its own operation: the
    // chair panel's minus calls MinChairBuyCount, the roof panel's MinRoofBuyCount. Applying it
    // takes a raw pointer, hence Get() after the handle test.
    PlainButton("Minus", countRow, "-", {56, 56}, {-100, 0}, Cell)
        ->onClick.AddPersistentListener(shop, [self, min] {
            if (self) (self.Get()->*min)();
        });
    PlainButton("Plus", countRow, "+", {56, 56}, {100, 0}, Cell)
        ->onClick.AddPersistentListener(shop, [self, add] {
            if (self) (self.Get()->*add)();
        });
    // Created after both buttons, so the count is child 2 of the row although it is drawn between
    // them. It shows "1" before any press.
    Label("Count", countRow, "1", 28, {100, 50}, {0, 0})->alignment = TextAnchor::MiddleCenter;
    RectTransform* buttons = CreateNode("Buttons", area, {520, 60});
    buttons->SetAnchoredPosition({0, -60});
    // The flag passed to the buy operation picks the currency: false here for money, true on the
    // other button for diamonds. Both buttons start with an empty label and get a row layout for
    // their content.
    Button* byMoney = PlainButton("MoneyButton", buttons, "", {220, 56}, {-120, 0}, Go);
    row(byMoney, 4);
    byMoney->onClick.AddPersistentListener(shop, [self, buy] {
        if (self) (self.Get()->*buy)(false);
    });
    Button* byDiamond = PlainButton("DiamondButton", buttons, "", {220, 56}, {120, 0}, DiamondBlue);
    row(byDiamond, 4);
    byDiamond->onClick.AddPersistentListener(shop, [self, buy] {
        if (self) (self.Get()->*buy)(true);
    });
    // Built hidden; the caller keeps the returned object in the shop so that it can be shown
    // later.
    purchase->gameObject()->SetActive(false);
    return purchase->gameObject();
}
} // namespace

LumboShopMenu* BuildLumboShopScreen(engine::Transform* menus, const engine::AssetDatabase& db) {
    auto* shop = AddScreen<LumboShopMenu>(menus, "LumboShop");
    engine::Handle<LumboShopMenu> self(shop);
    // The lists hold pointers to the database's own items, so those items must stay alive as long
    // as the shop uses them. All five skin kinds pass through the same price filter, while chairs
    // and roofs are picked by bundle key.
    shop->LumboSkins = onSale<LumboSkinItem>(db);
    shop->TerpalSkins = onSale<TerpalItem>(db);
    shop->LoketSkins = onSale<LoketSkinItem>(db);
    shop->GateSkins = onSale<GateSkinItem>(db);
    shop->WarungSkins = onSale<WarungSkinItem>(db);
    shop->ChairBundles = bundles(db, {"Paket_Kursi"});
    shop->RoofBundles = bundles(db, {"Paket_Atap"});
    shop->SingleProductSlot = LumboSingleSlotTemplate();
    shop->BundleProductSlot = LumboBundleSlotTemplate();
    shop->CurrencyConfirmationMenu = PopupTemplate(Velkor::UI::PopupMenuType::IconButton);

    RectTransform* menuRoot = MenuRoot("LumboShopMenu", shop);
    Image* window = Window(menuRoot, "Toko Lumbo", {1240, 640}, shop);
    // Seven tabs: narrower than the shared toolbar's so they fit the window.
    ToolbarLook seven;
    seven.bar = {1200, 52};
    seven.tab = {160, 48};
    // Seven tabs of 160 with six gaps of 8 take 1168, inside the 1200 wide bar. An eighth would
    // need 1336.
    seven.spacing = 8;
    Tabs(window, shop, {"Tepi Kolam", "Terpal", "Kursi", "Atap", "Loket", "Gerbang", "Warung"}, 230, {},
         seven);
    // Registers the panel in Panels but returns its inner list, because the slots go into the list
    // while switching tabs acts on the whole panel. The position in Panels is simply the order of
    // the calls.
    auto panel = [&](const char* name) {
        RectTransform* p = CreateNode(name, window, {1200, 480});
        p->SetAnchoredPosition({0, -60});
        shop->Panels.emplace_back(p->gameObject());
        RectTransform* list = CreateNode("List", p, {1180, 460});
        auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
        // Four columns of 250 with three gaps of 12 take 1036 of the list's 1180 width.
        grid->cellSize = {250, 250};
        grid->spacing = {12, 12};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 4;
        grid->childAlignment = TextAnchor::UpperCenter;
        return list->transform();
    };
    // These calls must follow the tab labels above: the third label is "Kursi", so the third call
    // makes the chair panel. Swapping two would put goods under the wrong tab.
    shop->LumboSlotList = panel("LumboPanel");
    shop->TerpalSlotList = panel("TerpalPanel");
    shop->ChairSlotList = panel("ChairPanel");
    shop->RoofSlotList = panel("RoofPanel");
    shop->LoketSlotList = panel("LoketPanel");
    shop->GateSlotList = panel("GatePanel");
    shop->WarungSlotList = panel("WarungPanel");
    // No tab panel is left active by the build; one has to be switched on before goods show.
    for (auto& p : shop->Panels)
        p->SetActive(false);

    // Children of the menu node and not of the window, so they follow it as children 1 and 2 and
    // are not part of Panels, which keeps them out of the loop above.
    shop->ChairPurchasePanel =
        purchasePanel("ChairPurchasePanel", menuRoot, shop, &LumboShopMenu::AddChairBuyCount,
                      &LumboShopMenu::MinChairBuyCount, &LumboShopMenu::BuyChair);
    shop->RoofPurchasePanel =
        purchasePanel("RoofPurchasePanel", menuRoot, shop, &LumboShopMenu::AddRoofBuyCount,
                      &LumboShopMenu::MinRoofBuyCount, &LumboShopMenu::BuyRoof);

    HandOver(shop, menuRoot);
    return shop;
}

} // namespace content
