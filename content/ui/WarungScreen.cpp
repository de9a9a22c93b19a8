#include "content/ui/WarungScreen.h"
#include "content/ui/ScreenWidgets.h"

#include "Scripts/UI/WarungMenu.h"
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
using Rivadan::UI::WarungMenu;

namespace {
const Color Paper(0.97f, 0.92f, 0.82f, 1);
const Color Ink(0.22f, 0.14f, 0.08f, 1);
const Color Cell(0.86f, 0.72f, 0.52f, 1);
const Color Tab(0.8f, 0.55f, 0.35f, 1);
const Color CloseRed(0.85f, 0.35f, 0.3f, 1);

Text* label(const std::string& name, engine::Component* parent, const std::string& text, int size,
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

RectTransform* boxed(const char* box, const char* name, engine::Component* parent, int size,
                     engine::Vector2 at) {
    RectTransform* b = CreateNode(box, parent, {180, 28});
    b->SetAnchoredPosition(at);
    label(name, b, "", size, {180, 28}, {0, 0});
    return b;
}
} // namespace

engine::Template FoodSlotTemplate() {
    return {
        "FoodSlot", [](engine::Transform* parent) {
            Image* slot = CreateImage("FoodSlot", parent, {190, 210}, Cell);
            Image* icon = CreateImage("Icon", slot, {80, 80});
            icon->rectTransform()->SetAnchoredPosition({0, 55});
            icon->preserveAspect = true;
            icon->raycastTarget = false;
            RectTransform* menu = CreateNode("MenuPanel", slot, {190, 120});
            menu->SetAnchoredPosition({0, -40});
            label("Name", menu, "", 20, {180, 26}, {0, 45});
            boxed("PriceBox", "Price", menu, 18, {0, 20});
            boxed("TimeBox", "Time", menu, 18, {0, -5});
            CreateButton("Cook", menu, "Masak", {140, 36})->rectTransform()->SetAnchoredPosition({0, -40});
            RectTransform* cooking = CreateNode("CookPanel", slot, {190, 120});
            cooking->SetAnchoredPosition({0, -40});
            label("State", cooking, "", 20, {180, 26}, {0, 40});
            label("Countdown", cooking, "", 24, {180, 30}, {0, 8});
            CreateButton("Collect", cooking, "Ambil", {140, 36})
                ->rectTransform()
                ->SetAnchoredPosition({0, -40});
            cooking->gameObject()->SetActive(false);
            return slot->gameObject();
        }};
}

IndexMap FoodSlotIndexMap() {
    IndexMap map{"FoodSlot", {}};
    map.Add<Image>("", "FoodSlot")
        .Add<Image>("0", "Icon")
        .Add("1", "MenuPanel")
        .Add<Text>("1/0", "Name")
        .Add<Text>("1/1/0", "Price")
        .Add<Text>("1/2/0", "Time")
        .Add<Button>("1/3", "Cook")
        .Add("2", "CookPanel")
        .Add<Text>("2/0", "State")
        .Add<Text>("2/1", "Countdown")
        .Add<Button>("2/2", "Collect");
    return map;
}

IndexMap WarungScreenIndexMap() {
    IndexMap map{"WarungScreen", {}};
    map.Add<WarungMenu>("", "WarungScreen")
        .Add<Velkor::UI::Menu>("0", "Menu")
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add("0/0/2", "Toolbar")
        .Add<Button>("0/0/2/0", "Menu")
        .Add<Button>("0/0/2/1", "Warung")
        .Add("0/0/3", "Panels")
        .Add<GridLayoutGroup>("0/0/3/0/0", "FoodSlots")
        .Add<GridLayoutGroup>("0/0/3/1/0", "SkinSlots")
        .Add<Text>("0/0/3/1/1/0", "Name")
        .Add<Image>("0/0/3/1/1/1", "Icon")
        .Add<Button>("0/0/3/1/1/2", "Use");
    return map;
}

WarungMenu* BuildWarungScreen(engine::Transform* menus) {
    RectTransform* root = CreateNode("WarungScreen", menus);
    root->Stretch();
    auto* screen = root->gameObject()->AddComponent<WarungMenu>();
    engine::Handle<WarungMenu> self(screen);

    RectTransform* menuRoot = CreateNode("Menu", root);
    menuRoot->Stretch();
    menuRoot->gameObject()->AddComponent<Velkor::UI::Menu>()->DarkBG = DarkBackgroundTemplate();
    Image* window = CreateImage("Window", menuRoot, {900, 640}, Paper);
    label("Title", window, "Warung", 30, {600, 50}, {0, 285});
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
    for (const char* tab : {"Menu", "Warung"}) {
        Button* b = CreateButton(tab, toolbar, tab, {200, 50});
        b->GetComponent<Image>()->color = Tab;
        screen->ToolbarButtons.emplace_back(b);
    }
    screen->SetToolbarColors(Color(0.7f, 0.4f, 0.2f, 1), Color(0.6f, 0.6f, 0.6f, 1),
                             Velkor::UI::MultiPanelMenu::ToolbarColorType::Button);

    RectTransform* panels = CreateNode("Panels", window, {860, 500});
    panels->SetAnchoredPosition({0, -50});
    auto panel = [&](const char* name) {
        RectTransform* p = CreateNode(name, panels, {860, 500});
        screen->Panels.emplace_back(p->gameObject());
        p->gameObject()->SetActive(false);
        return p;
    };

    RectTransform* foods = panel("FoodPanel");
    screen->FoodSlotContainer = grid("FoodSlots", foods, {820, 440}, {0, 0}, {190, 210}, 4)->transform();
    screen->FoodSlotPrefab = FoodSlotTemplate();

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
    screen->SkinPicker.SkinSlotPrefab =
        engine::Template{"WarungSkinSlot", [](engine::Transform* parent) {
                             return iconCell("SkinSlot", parent, {96, 96})->gameObject();
                         }};
    screen->SkinPicker.SkinPreviewPanel = preview->transform();

    menuRoot->gameObject()->SetActive(false);
    screen->Menu = menuRoot->gameObject();
    if (engine::Transform* storage = menus->Find("Storage"))
        root->transform()->SetSiblingIndex(storage->GetSiblingIndex());
    return screen;
}

} // namespace content
