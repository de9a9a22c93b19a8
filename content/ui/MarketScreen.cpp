/*
 * Builds the market screen with three tabs for player skins, money exchange and bikes. The builder
 * copies the goods from the asset database into the market component, gives it the slot templates,
 * then creates the window and a panel with a list for each tab, whose containers the component
 * receives for its slots. Player skins and bikes share one slot layout, and money products use a
 * wide row of their own. The index maps address nodes inside a slot by position, so they rely on
 * the order in which the templates create children.
 */
#include "content/ui/MarketScreen.h"

#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/ScriptableObjects/MoneyProduct.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "Scripts/UI/MarketMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/data/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine::ui;
using namespace content::widgets;
using engine::Color;

engine::Template MarketSkinSlotTemplate() {
    return {"MarketSkinSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("SkinSlot", parent, {190, 200}, Cell);
                RectTransform* info = CreateNode("Info", cell, {180, 140});
                info->SetAnchoredPosition({0, 28});
                Image* icon = CreateImage("Icon", info, {100, 100});
                // The icon's lower edge is at 16 - 50 = -34 and the name's upper edge at -52 + 15
                // = -37, so the two stay just clear of each other.
                icon->rectTransform()->SetAnchoredPosition({0, 16});
                icon->preserveAspect = true;
                icon->raycastTarget = false;
                Text* name = Label("Name", info, "", 18, {180, 30}, {0, -52});
                name->alignment = TextAnchor::MiddleCenter;
                Button* buy = CreateButton("Buy", cell, "", {170, 44});
                buy->rectTransform()->SetAnchoredPosition({0, -70});
                buy->GetComponent<Image>()->color = Go;
                auto* row = buy->gameObject()->AddComponent<HorizontalLayoutGroup>();
                row->spacing = 6;
                row->childAlignment = TextAnchor::MiddleCenter;
                // Spare width is not shared out among the children, so the price and its icons
                // stay together in the middle.
                row->childForceExpandWidth = false;
                // The button's own label is stretched over it: centre it first, or the row's size
                // would be added to the button's and push the icons out of the slot.
                Text* price = buy->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
                price->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                price->rectTransform()->SetSizeDelta({100, 40});
                price->alignment = TextAnchor::MiddleRight;
                // Both currency icons are always created, after the label, which makes them
                // children 1 and 2 as the index map expects. With the label the row takes 100 + 26
                // + 26 + 2 x 6 = 164 of the button's 170, so a wider label would not fit.
                CreateImage("MoneyIcon", buy, {26, 26}, Color(0.95f, 0.8f, 0.2f, 1), "Icon_Money")
                    ->raycastTarget = false;
                CreateImage("DiamondIcon", buy, {26, 26}, Color(0.4f, 0.8f, 1, 1), "Icon_Diamond")
                    ->raycastTarget = false;
                return cell->gameObject();
            }};
}

engine::Template MarketMoneySlotTemplate() {
    return {"MarketMoneySlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("MoneySlot", parent, {800, 90}, Cell);
                RectTransform* box = CreateNode("IconBox", cell, {80, 80});
                // Across the 800 wide row, measured from its centre, the icon box covers -390 to
                // -310, the name -290 to -30, the gain 90 ± 100 and the button 210 to 390. That
                // leaves 20 between neighbours, so widening one means moving the next.
                box->SetAnchoredPosition({-350, 0});
                Image* icon = CreateImage("Icon", box, {72, 72});
                icon->preserveAspect = true;
                icon->raycastTarget = false;
                Text* name = Label("Name", cell, "", 22, {260, 40}, {-160, 0});
                name->alignment = TextAnchor::MiddleLeft;
                Button* exchange = CreateButton("Exchange", cell, "", {180, 52});
                exchange->rectTransform()->SetAnchoredPosition({300, 0});
                exchange->GetComponent<Image>()->color = Go;
                auto* row = exchange->gameObject()->AddComponent<HorizontalLayoutGroup>();
                row->spacing = 6;
                row->childAlignment = TextAnchor::MiddleCenter;
                row->childForceExpandWidth = false;
                // Child 0 is the button's own label; it carries the diamond mark.
                Text* mark = exchange->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
                mark->text = "Berlian";
                mark->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); // not stretched: see above
                mark->rectTransform()->SetSizeDelta({80, 40});
                // Added after the button's own label, so the price is child 1 and stands to the
                // right of the word. The pair takes 80 + 6 + 80 = 166 of the button's 180.
                Text* price = CreateText("Price", exchange, "", 22, {80, 40});
                price->alignment = TextAnchor::MiddleLeft;
                price->raycastTarget = false;
                // Created last although it is drawn before the button, so it is child 3; with the
                // box inside it the amount is found at "3/0/0".
                RectTransform* gain = CreateNode("Gain", cell, {200, 60});
                gain->SetAnchoredPosition({90, 0});
                RectTransform* gainBox = CreateNode("Box", gain, {200, 60});
                Text* amount = Label("Text", gainBox, "", 24, {200, 40}, {0, 0});
                amount->alignment = TextAnchor::MiddleCenter;
                amount->color = Color(0.15f, 0.45f, 0.15f, 1);
                return cell->gameObject();
            }};
}

IndexMap MarketSkinSlotIndexMap() {
    IndexMap map{"MarketSkinSlot", {}};
    // "1/0" is the button's own label, which shows the price here; the template creates no
    // separate price node in this slot.
    map.Add<Image>("0/0", "Icon").Add<Text>("0/1", "Name").Add<Button>("1", "Buy").Add<Text>("1/0", "Text");
    map.Add<Image>("1/1", "MoneyIcon").Add<Image>("1/2", "DiamondIcon");
    return map;
}

IndexMap MarketMoneySlotIndexMap() {
    IndexMap map{"MarketMoneySlot", {}};
    // In this slot the price is "2/1", since the button's own label at "2/0" holds the currency
    // word. That label is not checked.
    map.Add<Image>("0/0", "Icon")
        .Add<Text>("1", "Name")
        .Add<Button>("2", "Exchange")
        .Add<Text>("2/1", "Price");
    map.Add<Text>("3/0/0", "Text");
    return map;
}

MarketMenu* BuildMarketScreen(engine::Transform* menus, const engine::AssetDatabase& db) {
    auto* market = AddScreen<MarketMenu>(menus, "Market");
    // Player skins and money products are taken over whole; only the bikes are filtered, by key.
    market->PlayerSkins = db.All<PlayerSkin>();
    // The restored bike is Abah's gift, never on sale.
    for (const BikeSkin* s : db.All<BikeSkin>())
        if (s->Key != "Default_Fix") market->BikeSkins.push_back(s);
    market->Moneys = db.All<MoneyProduct>();
    market->SkinSlotPrefab = MarketSkinSlotTemplate();
    // The same template as for player skins, so both kinds of slot have the same child paths and a
    // change to it affects both tabs.
    market->BikeSlotPrefab = MarketSkinSlotTemplate();
    market->MoneySlotPrefab = MarketMoneySlotTemplate();

    RectTransform* menuRoot = MenuRoot("MarketMenu", market);
    Image* window = Window(menuRoot, "Pasar", {880, 620}, market);
    Tabs(window, market, {"Baju", "Tukar Uang", "Motor"}, 220);

    // The panels are made in the order of the tab labels: skins for "Baju", money for "Tukar
    // Uang", bikes for "Motor". The money panel must therefore stay between the two grids.
    const PanelMaker panel(window, {840, 460}, {0, -60}, market, false);
    auto grid = [](const char* name, RectTransform* p) {
        RectTransform* list = CreateNode(name, p, {820, 440});
        auto* g = list->gameObject()->AddComponent<GridLayoutGroup>();
        // Four columns take 4 x 190 + 3 x 10 = 790 of the 820 width, and two rows take 410 of the
        // 440 height.
        g->cellSize = {190, 200};
        g->spacing = {10, 10};
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 4;
        g->childAlignment = TextAnchor::UpperCenter;
        return list;
    };
    market->SkinSlotContainer = grid("SkinSlotList", panel("SkinPanel"))->transform();
    RectTransform* money = panel("MoneyPanel");
    RectTransform* moneyList = CreateNode("MoneySlotList", money, {820, 440});
    auto* column = moneyList->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->childAlignment = TextAnchor::UpperCenter;
    // Keeps the rows at their own height at the top of the list; four of them with gaps take 4 x
    // 90 + 3 x 10 = 390 of 440.
    column->childForceExpandHeight = false;
    // The container already has one slot as child 0 when the market receives it, unlike the two
    // grids, which start empty.
    engine::Instantiate(market->MoneySlotPrefab, moneyList->transform());
    market->MoneySlotContainer = moneyList->transform();
    market->BikeSlotContainer = grid("BikeSlotList", panel("BikePanel"))->transform();
    // Runs after the last panel call, so that the bike panel is switched off as well.
    for (auto& p : market->Panels)
        p->SetActive(false);

    HandOver(market, menuRoot);
    return market;
}

} // namespace content
