#include "content/ui/PondScreen.h"
#include "content/ui/ScreenWidgets.h"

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
const Color Paper(0.96f, 0.93f, 0.85f, 1);
const Color Ink(0.2f, 0.15f, 0.1f, 1);
const Color Cell(0.82f, 0.74f, 0.6f, 1);
const Color Tab(0.55f, 0.75f, 0.55f, 1);
// The tabs, named by their labels.
const std::vector<std::string> PondTabs{"Ikan", "Perluas", "Kolam", "Kursi", "Atap"};

Text* label(const char* name, engine::Component* parent, const std::string& text, int size,
            engine::Vector2 box, engine::Vector2 at) {
    Text* t = CreateText(name, parent, text, size, box);
    t->rectTransform()->SetAnchoredPosition(at);
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Ink;
    t->raycastTarget = false;
    return t;
}

RectTransform* grid(const char* name, engine::Component* parent, engine::Vector2 size, engine::Vector2 at,
                    engine::Vector2 cell, int columns) {
    return widgets::Grid(name, parent, size, at, cell, columns, 10);
}

Image* iconCell(const std::string& name, engine::Component* parent, engine::Vector2 size) {
    return widgets::IconCell(name, parent, size, Cell);
}

// Four columns, one per pond side, with six seat slots each: the widest pond has six spots a side.
RectTransform* seatGrid(const char* name, engine::Component* panel) {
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
        for (int r = 0; r < Rivadan::UI::LumboMenu::RowsOf(c); ++r)
            iconCell("Seat" + std::to_string(r), column, {64, 64});
    }
    return g;
}
} // namespace

engine::Template PondSkinSlotTemplate() {
    return {"PondSkinSlot", [](engine::Transform* parent) {
                return iconCell("SkinSlot", parent, {96, 96})->gameObject();
            }};
}

IndexMap PondSkinSlotIndexMap() {
    IndexMap map{"PondSkinSlot", {}};
    map.Add<Button>("", "SkinSlot").Add<Image>("0", "Icon");
    return map;
}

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
    return widgets::AddSkinPicker(map, "0/0/3/2", "SkinSlots");
}

Rivadan::UI::LumboMenu* BuildPondScreen(engine::Transform* menus) {
    auto* screen = widgets::AddScreen<Rivadan::UI::LumboMenu>(menus, "PondScreen");
    engine::Handle<Rivadan::UI::LumboMenu> self(screen);

    RectTransform* menuRoot = widgets::MenuRoot("Menu", screen);
    Image* window = widgets::Window(menuRoot, "Lumbo", {900, 640}, screen, {Paper, Ink, 35});
    widgets::Tabs(window, screen, PondTabs, 230,
                  {Color(0.3f, 0.62f, 0.36f, 1), Color(0.6f, 0.6f, 0.6f, 1),
                   Velkor::UI::MultiPanelMenu::ToolbarColorType::Button},
                  {{860, 56}, {150, 50}, 10, Tab, true});
    const widgets::PanelMaker panel = widgets::PanelsNode(window, screen, {860, 500}, {0, -50});

    // Tab 0: the stock.
    RectTransform* fish = panel("FishPanel");
    RectTransform* fishSlots = grid("FishSlots", fish, {820, 260}, {0, 60}, {140, 140}, 5);
    for (int i = 0; i < PondFishSlotCount; ++i) {
        Image* cell = iconCell("Fish" + std::to_string(i), fishSlots, {140, 140});
        Text* count = CreateText("Count", cell, "", 22, {120, 30});
        count->rectTransform()->SetAnchoredPosition({0, -50});
        count->alignment = TextAnchor::MiddleRight;
        count->color = Ink;
        count->raycastTarget = false;
    }
    label("Hint", fish, "Tekan kotak kosong untuk menambah ikan", 20, {700, 30}, {0, -210});
    screen->FishSlots = fishSlots->transform();

    // Tab 1: digging.
    RectTransform* expand = panel("ExpandPanel");
    RectTransform* cells = grid("ExpandCells", expand, {620, 330}, {-90, 40}, {90, 90}, 6);
    for (int i = 0; i < PondCellSlotCount; ++i) {
        Image* cell = CreateImage("Cell" + std::to_string(i), cells, {90, 90}, Cell);
        cell->gameObject()->AddComponent<Button>()->targetGraphic = cell;
        Text* marker = CreateText("Marker", cell, "+", 40, {80, 80});
        marker->alignment = TextAnchor::MiddleCenter;
        marker->color = Ink;
        marker->raycastTarget = false;
    }
    Image* skinIcon = CreateImage("ExpandSkinIcon", expand, {140, 140});
    skinIcon->rectTransform()->SetAnchoredPosition({330, 60});
    skinIcon->preserveAspect = true;
    label("Hint", expand, "Tekan kotak kuning untuk memperluas lumbo", 20, {700, 30}, {0, -210});
    screen->ExpandButtonContainer = cells->transform();
    screen->ExpandSkinIcon = skinIcon;

    // Tab 2: the edge skin.
    widgets::SkinPickerParts skin =
        widgets::SkinPickerPanel(panel("SkinPanel"), "SkinSlots", "SkinPreview", {}, screen, [self] {
            if (self) self->UseCurrentSkin();
        });
    widgets::Bind(screen->SkinPicker, skin, PondSkinSlotTemplate());

    // Tabs 3 and 4: the seat spots.
    screen->ChairPanelSlots = seatGrid("ChairGrid", panel("ChairPanel"))->transform();
    screen->RoofPanelSlots = seatGrid("RoofGrid", panel("RoofPanel"))->transform();

    widgets::HandOver(screen, menuRoot);
    // The storage opens over this screen (stock, chairs, roofs), so it must draw in front.
    widgets::BelowStorage(screen, menus);
    return screen;
}

} // namespace content
