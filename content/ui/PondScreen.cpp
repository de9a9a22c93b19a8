/*
 * Builds the pond screen, a tabbed window for fish stock, digging, the edge skin, chairs and
 * roofs. BuildPondScreen creates the LumboMenu, then the window, then the five panels in the order
 * of PondTabs, and stores each grid's transform on the menu. Chairs and roofs share one seat grid
 * layout. PondScreenIndexMap names selected nodes of the same tree by child index, so both have to
 * change together.
 */
#include "content/ui/PondScreen.h"
#include "content/ui/ScreenWidgets.h"
#include "content/ui/SiteScreenParts.h"

#include "Scripts/UI/LumboMenu.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include <string>

namespace content {

using namespace engine::ui;
using engine::Color;

namespace {
const site::Palette& Site = site::Pond;
// The tabs, named by their labels.
const std::vector<std::string> PondTabs{"Ikan", "Perluas", "Kolam", "Kursi", "Atap"};

// Four columns, one per pond side, with six seat slots each: the widest pond has six spots a side.
RectTransform* seatGrid(const char* name, engine::Component* panel) {
    // Six 64 high seats with five gaps of 6 need 414 units, which fits the 420 of a column. Four
    // columns of 160 with three gaps of 24 take 712 of the 760 width.
    RectTransform* g = CreateNode(name, panel, {760, 420});
    g->SetAnchoredPosition({0, 0});
    auto* row = g->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = TextAnchor::UpperCenter;
    for (int c = 0; c < Rivadan::UI::LumboMenu::ColumnCount; ++c) {
        RectTransform* column = CreateNode("Side" + std::to_string(c), g, {160, 420});
        auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        v->spacing = 6;
        v->childAlignment = TextAnchor::UpperCenter;
        // The row count is asked for each column, so the sides need not have the same number of
        // seats.
        for (int r = 0; r < Rivadan::UI::LumboMenu::RowsOf(c); ++r)
            site::IconCell(Site, "Seat" + std::to_string(r), column, {64, 64});
    }
    return g;
}
} // namespace

// Uses the same icon cell as the fish and seat slots, so its icon is child 0 as the index map
// below says.
engine::Template PondSkinSlotTemplate() {
    return {"PondSkinSlot", [](engine::Transform* parent) {
                return site::IconCell(Site, "SkinSlot", parent, {96, 96})->gameObject();
            }};
}

IndexMap PondSkinSlotIndexMap() {
    IndexMap map{"PondSkinSlot", {}};
    map.Add<Button>("", "SkinSlot").Add<Image>("0", "Icon");
    return map;
}

// The panels share one parent, child 3 of the window, and follow the tab order in it.
// "0/0/3/3/0/3/5" is thus the menu, the window, that parent, panel 3 (ChairPanel), its grid,
// column 3 and seat 5, the last slot of the last side.
IndexMap PondScreenIndexMap() {
    IndexMap map{"PondScreen", {}};
    map.Add<Rivadan::UI::LumboMenu>("", "PondScreen");
    widgets::AddTabbedWindow(map, "Menu", PondTabs)
        .Add<GridLayoutGroup>("0/0/3/0/0", "FishSlots")
        .Add<Button>("0/0/3/0/0/0", "Fish0")
        .Add<Image>("0/0/3/0/0/0/0", "Icon")
        .Add<Text>("0/0/3/0/0/0/1", "Count")
        .Add<GridLayoutGroup>("0/0/3/1/0", "ExpandCells")
        .Add<Button>("0/0/3/1/0/0", "Cell0")
        .Add("0/0/3/1/0/0/0", "Marker")
        .Add<Image>("0/0/3/1/1", "ExpandSkinIcon")
        .Add<Button>("0/0/3/3/0/3/5", "Seat5")
        .Add<Image>("0/0/3/3/0/0/0/0", "Icon")
        .Add<Button>("0/0/3/4/0/3/5", "Seat5")
        .Add<Image>("0/0/3/4/0/0/0/0", "Icon");
    // The skin tab's entries are added by the shared helper, which gets the path of panel 2.
    return widgets::AddSkinPicker(map, "0/0/3/2", "SkinSlots");
}

// The menus transform is the parent of the new screen and is used again at the end for the drawing
// order.
Rivadan::UI::LumboMenu* BuildPondScreen(engine::Transform* menus) {
    auto* screen = widgets::AddScreen<Rivadan::UI::LumboMenu>(menus, "PondScreen");
    // Lets the skin button's listener check that the screen still exists before it calls
    // UseCurrentSkin.
    engine::Handle<Rivadan::UI::LumboMenu> self(screen);

    RectTransform* menuRoot = widgets::MenuRoot("Menu", screen);
    Image* window = site::TabbedWindow(Site, menuRoot, "Lumbo", screen, PondTabs, 150);
    const widgets::PanelMaker panel = site::Panels(window, screen);

    // Tab 0: the stock.
    RectTransform* fish = panel("FishPanel");
    RectTransform* fishSlots = site::Grid(Site, "FishSlots", fish, {820, 260}, {0, 60}, {140, 140}, 5);
    // The slots are made up front, PondFishSlotCount of them, with empty counts.
    for (int i = 0; i < PondFishSlotCount; ++i) {
        Image* cell = site::IconCell(Site, "Fish" + std::to_string(i), fishSlots, {140, 140});
        // Added after the icon, so the count is child 1 of the cell. At y -50 and 30 high it ends
        // 5 units above the bottom edge of the 140 cell.
        Text* count = CreateText("Count", cell, "", 22, {120, 30});
        count->rectTransform()->SetAnchoredPosition({0, -50});
        count->alignment = TextAnchor::MiddleRight;
        count->color = Site.ink;
        count->raycastTarget = false;
    }
    site::Label(Site, "Hint", fish, "Tekan kotak kosong untuk menambah ikan", 20, {700, 30}, {0, -210});
    screen->FishSlots = fishSlots->transform();

    // Tab 1: digging.
    RectTransform* expand = panel("ExpandPanel");
    // Shifted left by 90, the 620 wide grid spans -400 to 220. The skin icon at x 330 starts at
    // 260, so the two stay 40 units apart.
    RectTransform* cells = site::Grid(Site, "ExpandCells", expand, {620, 330}, {-90, 40}, {90, 90}, 6);
    for (int i = 0; i < PondCellSlotCount; ++i) {
        Image* cell = CreateImage("Cell" + std::to_string(i), cells, {90, 90}, Site.cell);
        // The cell's image is both the background and the button's graphic; the marker over it
        // ignores clicks and leaves them to the cell.
        cell->gameObject()->AddComponent<Button>()->targetGraphic = cell;
        Text* marker = CreateText("Marker", cell, "+", 40, {80, 80});
        marker->alignment = TextAnchor::MiddleCenter;
        marker->color = Site.ink;
        marker->raycastTarget = false;
    }
    Image* skinIcon = CreateImage("ExpandSkinIcon", expand, {140, 140});
    skinIcon->rectTransform()->SetAnchoredPosition({330, 60});
    skinIcon->preserveAspect = true;
    site::Label(Site, "Hint", expand, "Tekan kotak kuning untuk memperluas lumbo", 20, {700, 30}, {0, -210});
    screen->ExpandButtonContainer = cells->transform();
    screen->ExpandSkinIcon = skinIcon;

    // Tab 2: the edge skin.
    widgets::SkinPickerParts skin =
        widgets::SkinPickerPanel(panel("SkinPanel"), "SkinSlots", "SkinPreview", {}, screen, [self] {
            if (self) self->UseCurrentSkin();
        });
    // Needs the parts returned by SkinPickerPanel, so the panel has to be built first.
    widgets::Bind(screen->SkinPicker, skin, PondSkinSlotTemplate());

    // Tabs 3 and 4: the seat spots.
    screen->ChairPanelSlots = seatGrid("ChairGrid", panel("ChairPanel"))->transform();
    // Panels are created by these calls, so the chair line must stay before the roof line to keep
    // them at indexes 3 and 4.
    screen->RoofPanelSlots = seatGrid("RoofGrid", panel("RoofPanel"))->transform();

    // Done once the menu's grids and skin picker are filled in.
    widgets::HandOver(screen, menuRoot);
    // The storage opens over this screen (stock, chairs, roofs), so it must draw in front.
    widgets::BelowStorage(screen, menus);
    return screen;
}

} // namespace content
