#include "content/ui/PondScreen.h"
#include "content/ui/ScreenWidgets.h"

#include "Scripts/UI/LumboMenu.h"
#include "content/ui/DarkBackground.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Menu.h"

#include <string>

namespace content {

using namespace engine::ui;
using engine::Color;

namespace {
const Color Paper(0.96f, 0.93f, 0.85f, 1);
const Color Ink(0.2f, 0.15f, 0.1f, 1);
const Color Cell(0.82f, 0.74f, 0.6f, 1);
const Color Tab(0.55f, 0.75f, 0.55f, 1);
const Color CloseRed(0.85f, 0.35f, 0.3f, 1);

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

// Four columns, one per pond side, with 4, 4, 6 and 6 seat slots.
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
    map.Add<Rivadan::UI::LumboMenu>("", "PondScreen")
        .Add<Velkor::UI::Menu>("0", "Menu")
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add("0/0/2", "Toolbar")
        .Add("0/0/3", "Panels")
        .Add<GridLayoutGroup>("0/0/3/0/0", "FishSlots")
        .Add<Button>("0/0/3/0/0/0", "Fish0")
        .Add<Image>("0/0/3/0/0/0/0", "Icon")
        .Add<Text>("0/0/3/0/0/0/1", "Count")
        .Add<GridLayoutGroup>("0/0/3/1/0", "ExpandCells")
        .Add<Button>("0/0/3/1/0/0", "Cell0")
        .Add("0/0/3/1/0/0/0", "Marker")
        .Add<Image>("0/0/3/1/1", "ExpandSkinIcon")
        .Add<GridLayoutGroup>("0/0/3/2/0", "SkinSlots")
        .Add<Text>("0/0/3/2/1/0", "Name")
        .Add<Image>("0/0/3/2/1/1", "Icon")
        .Add<Button>("0/0/3/2/1/2", "Use")
        .Add<Button>("0/0/3/3/0/3/5", "Seat5")
        .Add<Image>("0/0/3/3/0/0/0/0", "Icon")
        .Add<Button>("0/0/3/4/0/3/5", "Seat5")
        .Add<Image>("0/0/3/4/0/0/0/0", "Icon");
    int t = 0;
    for (const char* tab : {"Ikan", "Perluas", "Kolam", "Kursi", "Atap"})
        map.Add<Button>("0/0/2/" + std::to_string(t++), tab);
    return map;
}

Rivadan::UI::LumboMenu* BuildPondScreen(engine::Transform* menus) {
    RectTransform* root = CreateNode("PondScreen", menus);
    root->Stretch();
    auto* screen = root->gameObject()->AddComponent<Rivadan::UI::LumboMenu>();
    engine::Handle<Rivadan::UI::LumboMenu> self(screen);

    RectTransform* menuRoot = CreateNode("Menu", root);
    menuRoot->Stretch();
    menuRoot->gameObject()->AddComponent<Velkor::UI::Menu>()->DarkBG = DarkBackgroundTemplate();
    Image* window = CreateImage("Window", menuRoot, {900, 640}, Paper);
    label("Title", window, "Lumbo", 30, {600, 50}, {0, 285});
    Button* close = CreateButton("Close", window, "X", {52, 52});
    close->GetComponent<Image>()->color = CloseRed;
    close->rectTransform()->SetAnchoredPosition({-422, 292});
    close->onClick.AddPersistentListener(screen, [self] {
        if (self) self->Close();
    });

    RectTransform* toolbar = CreateNode("Toolbar", window, {860, 56});
    toolbar->SetAnchoredPosition({0, 230});
    auto* row = toolbar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = TextAnchor::MiddleCenter;
    for (const char* tab : {"Ikan", "Perluas", "Kolam", "Kursi", "Atap"}) {
        Button* b = CreateButton(tab, toolbar, tab, {150, 50});
        b->GetComponent<Image>()->color = Tab;
        screen->ToolbarButtons.emplace_back(b);
    }
    screen->SetToolbarColors(Color(0.3f, 0.62f, 0.36f, 1), Color(0.6f, 0.6f, 0.6f, 1),
                             Velkor::UI::MultiPanelMenu::ToolbarColorType::Button);

    RectTransform* panels = CreateNode("Panels", window, {860, 500});
    panels->SetAnchoredPosition({0, -50});
    auto panel = [&](const char* name) {
        RectTransform* p = CreateNode(name, panels, {860, 500});
        screen->Panels.emplace_back(p->gameObject());
        p->gameObject()->SetActive(false);
        return p;
    };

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
    RectTransform* skin = panel("SkinPanel");
    RectTransform* skinSlots = grid("SkinSlots", skin, {520, 440}, {-150, 0}, {96, 96}, 5);
    Image* preview = CreateImage("SkinPreview", skin, {280, 400}, Cell);
    preview->rectTransform()->SetAnchoredPosition({280, 0});
    label("Name", preview, "", 24, {260, 40}, {0, 150});
    Image* previewIcon = CreateImage("Icon", preview, {160, 160});
    previewIcon->rectTransform()->SetAnchoredPosition({0, 20});
    previewIcon->preserveAspect = true;
    Button* use = CreateButton("Use", preview, "Pakai", {180, 50});
    use->rectTransform()->SetAnchoredPosition({0, -150});
    use->onClick.AddPersistentListener(screen, [self] {
        if (self) self->UseCurrentSkin();
    });
    use->gameObject()->SetActive(false);
    screen->SkinPicker.SkinSlotContainer = skinSlots->transform();
    screen->SkinPicker.SkinSlotPrefab = PondSkinSlotTemplate();
    screen->SkinPicker.SkinPreviewPanel = preview->transform();

    // Tabs 3 and 4: the seat spots.
    screen->ChairPanelSlots = seatGrid("ChairGrid", panel("ChairPanel"))->transform();
    screen->RoofPanelSlots = seatGrid("RoofGrid", panel("RoofPanel"))->transform();

    menuRoot->gameObject()->SetActive(false);
    screen->Menu = menuRoot->gameObject();
    // The storage opens over this screen (stock, chairs, roofs), so it must draw in front.
    if (engine::Transform* storage = menus->Find("Storage"))
        root->transform()->SetSiblingIndex(storage->GetSiblingIndex());
    return screen;
}

} // namespace content
