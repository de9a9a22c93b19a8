#include "content/ui/FishTankScreen.h"
#include "content/ui/ScreenWidgets.h"

#include "Scripts/UI/FishTankMenu.h"
#include "content/ui/DarkBackground.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Menu.h"

#include <functional>
#include <string>

namespace content {

using namespace engine::ui;
using engine::Color;
using Rivadan::UI::FishTankMenu;

namespace {
const Color Paper(0.93f, 0.95f, 0.9f, 1);
const Color Ink(0.15f, 0.18f, 0.12f, 1);
const Color Cell(0.7f, 0.82f, 0.78f, 1);
const Color Tab(0.45f, 0.7f, 0.75f, 1);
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
    return widgets::Grid(name, parent, size, at, cell, columns, 6);
}

Image* iconCell(const std::string& name, engine::Component* parent, engine::Vector2 size) {
    return widgets::IconCell(name, parent, size, Cell);
}

Button* button(const std::string& name, engine::Component* parent, const std::string& text,
               engine::Vector2 size, engine::Vector2 at, FishTankMenu* screen,
               std::function<void(FishTankMenu*)> action) {
    Button* b = CreateButton(name, parent, text, size);
    b->rectTransform()->SetAnchoredPosition(at);
    b->GetComponent<Image>()->color = Tab;
    if (auto* t = b->transform()->Find("Text")) t->GetComponent<Text>()->color = Ink;
    engine::Handle<FishTankMenu> self(screen);
    b->onClick.AddPersistentListener(screen, [self, action] {
        if (FishTankMenu* s = self.Get()) action(s);
    });
    return b;
}
} // namespace

engine::Template TankSkinSlotTemplate() {
    return {"TankSkinSlot", [](engine::Transform* parent) {
                return iconCell("SkinSlot", parent, {96, 96})->gameObject();
            }};
}

IndexMap TankSkinSlotIndexMap() {
    IndexMap map{"TankSkinSlot", {}};
    map.Add<Button>("", "SkinSlot").Add<Image>("0", "Icon");
    return map;
}

IndexMap FishTankScreenIndexMap() {
    IndexMap map{"FishTankScreen", {}};
    map.Add<FishTankMenu>("", "FishTankScreen")
        .Add<Velkor::UI::Menu>("0", "Menu")
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add("0/0/2", "Toolbar")
        .Add("0/0/3", "Panels")
        .Add<Text>("0/0/3/0/0", "CapacityText")
        .Add<engine::TweenAnimation>("0/0/3/0/1", "PeletBox")
        .Add<Text>("0/0/3/0/1/0", "FoodCountText")
        .Add<GridLayoutGroup>("0/0/3/0/2", "SmallFishSlots")
        .Add<Button>("0/0/3/0/2/0", "Fry0")
        .Add<Image>("0/0/3/0/2/0/0", "Icon")
        .Add<Image>("0/0/3/0/2/0/1/0", "Fill")
        .Add<GridLayoutGroup>("0/0/3/0/3", "BigFishSlots")
        .Add<Button>("0/0/3/0/3/0", "Grown0")
        .Add<Image>("0/0/3/0/3/0/0", "Icon")
        .Add<Button>("0/0/3/0/4", "TakeAll")
        .Add<Button>("0/0/3/0/5", "AddPelet")
        .Add<Image>("0/0/3/0/6", "FryInfo")
        .Add<Image>("0/0/3/0/6/0", "Icon")
        .Add<Text>("0/0/3/0/6/1", "Name")
        .Add<Text>("0/0/3/0/6/2", "Time")
        .Add<Button>("0/0/3/0/6/3", "Boost")
        .Add<Button>("0/0/3/0/6/4", "Take")
        .Add<Button>("0/0/3/0/6/5", "Help")
        .Add<Button>("0/0/3/0/6/6", "Hide")
        .Add<GridLayoutGroup>("0/0/3/1/0", "SkinSlots")
        .Add<Text>("0/0/3/1/1/0", "Name")
        .Add<Image>("0/0/3/1/1/1", "Icon")
        .Add<Button>("0/0/3/1/1/2", "Use")
        .Add<Image>("0/0/3/1/2", "SkinPreviewIcon")
        .Add<Image>("0/0/3/2/0", "PreviewIcon")
        .Add<Text>("0/0/3/2/1", "SkinName")
        .Add<Text>("0/0/3/2/2", "Current")
        .Add<Button>("0/0/3/2/3", "Min")
        .Add<Text>("0/0/3/2/4", "Target")
        .Add<Button>("0/0/3/2/5", "Add")
        .Add<Text>("0/0/3/2/6", "Price")
        .Add<Button>("0/0/3/2/7", "Upgrade")
        .Add<Image>("0/0/3/2/8", "Confirm")
        .Add<Text>("0/0/3/2/8/0", "Plus")
        .Add<Text>("0/0/3/2/8/1", "Price")
        .Add<Button>("0/0/3/2/8/2", "Yes")
        .Add<Button>("0/0/3/2/8/3", "No");
    int t = 0;
    for (const char* tab : {"Ikan", "Terpal", "Kapasitas"})
        map.Add<Button>("0/0/2/" + std::to_string(t++), tab);
    return map;
}

FishTankMenu* BuildFishTankScreen(engine::Transform* menus) {
    RectTransform* root = CreateNode("FishTankScreen", menus);
    root->Stretch();
    auto* screen = root->gameObject()->AddComponent<FishTankMenu>();
    engine::Handle<FishTankMenu> self(screen);

    RectTransform* menuRoot = CreateNode("Menu", root);
    menuRoot->Stretch();
    menuRoot->gameObject()->AddComponent<Velkor::UI::Menu>()->DarkBG = DarkBackgroundTemplate();
    Image* window = CreateImage("Window", menuRoot, {900, 640}, Paper);
    label("Title", window, "Kolam Bibit", 30, {600, 50}, {0, 285});
    Button* close =
        button("Close", window, "X", {52, 52}, {-422, 292}, screen, [](FishTankMenu* s) { s->Close(); });
    close->GetComponent<Image>()->color = CloseRed;

    RectTransform* toolbar = CreateNode("Toolbar", window, {860, 56});
    toolbar->SetAnchoredPosition({0, 230});
    auto* row = toolbar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = TextAnchor::MiddleCenter;
    for (const char* tab : {"Ikan", "Terpal", "Kapasitas"}) {
        Button* b = CreateButton(tab, toolbar, tab, {200, 50});
        b->GetComponent<Image>()->color = Tab;
        screen->ToolbarButtons.emplace_back(b);
    }
    screen->SetToolbarColors(Color(0.25f, 0.55f, 0.62f, 1), Color(0.6f, 0.6f, 0.6f, 1),
                             Velkor::UI::MultiPanelMenu::ToolbarColorType::Button);

    RectTransform* panels = CreateNode("Panels", window, {860, 500});
    panels->SetAnchoredPosition({0, -50});
    auto panel = [&](const char* name) {
        RectTransform* p = CreateNode(name, panels, {860, 500});
        screen->Panels.emplace_back(p->gameObject());
        p->gameObject()->SetActive(false);
        return p;
    };

    // Tab 0: the fish.
    RectTransform* fish = panel("FishPanel");
    screen->CapacityText = label("CapacityText", fish, "0/0", 26, {200, 36}, {-320, 225});
    RectTransform* peletBox = CreateNode("PeletBox", fish, {200, 36});
    peletBox->SetAnchoredPosition({320, 225});
    // The warning pulse while fry starve; the screen starts and stops it.
    auto* pulse = peletBox->gameObject()->AddComponent<engine::TweenAnimation>();
    pulse->type = engine::TweenAnimationType::Scale;
    pulse->from = engine::Vector3::one();
    pulse->to = engine::Vector3::one() * 1.2f;
    pulse->duration = 0.4f;
    pulse->loops = -1;
    pulse->loopType = engine::LoopType::Yoyo;
    pulse->autoplay = false;
    screen->FoodCountText = label("FoodCountText", peletBox, "0/0", 26, {200, 36}, {0, 0});
    RectTransform* fry = grid("SmallFishSlots", fish, {520, 130}, {-150, 130}, {46, 58}, 10);
    for (int i = 0; i < TankFrySlotCount; ++i) {
        Image* cell = iconCell("Fry" + std::to_string(i), fry, {46, 58});
        Image* bar = CreateImage("Bar", cell, {40, 6}, Color(0.3f, 0.3f, 0.3f, 1));
        bar->rectTransform()->SetAnchoredPosition({0, -24});
        bar->raycastTarget = false;
        Image* fill = CreateImage("Fill", bar, {40, 6}, Color(0.35f, 0.8f, 0.35f, 1));
        fill->type = ImageType::Filled;
        fill->fillMethod = FillMethod::Horizontal;
        fill->SetFillAmount(0);
        fill->raycastTarget = false;
    }
    screen->SmallFishSlots = fry->transform();
    RectTransform* grown = grid("BigFishSlots", fish, {520, 110}, {-150, -60}, {46, 46}, 10);
    for (int i = 0; i < TankGrownSlotCount; ++i)
        iconCell("Grown" + std::to_string(i), grown, {46, 46});
    screen->BigFishSlots = grown->transform();
    button("TakeAll", fish, "Ambil Semua", {220, 50}, {-300, -225}, screen,
           [](FishTankMenu* s) { s->TakeAllBigFish(); });
    button("AddPelet", fish, "Tambah Pelet", {220, 50}, {0, -225}, screen,
           [](FishTankMenu* s) { s->AddPelet(); });
    Image* info = CreateImage("FryInfo", fish, {280, 400}, Cell);
    info->rectTransform()->SetAnchoredPosition({280, 0});
    Image* infoIcon = CreateImage("Icon", info, {120, 120});
    infoIcon->rectTransform()->SetAnchoredPosition({0, 110});
    infoIcon->preserveAspect = true;
    label("Name", info, "", 24, {260, 36}, {0, 25});
    label("Time", info, "", 26, {260, 36}, {0, -15});
    button("Boost", info, "Boost", {120, 46}, {-65, -75}, screen,
           [](FishTankMenu* s) { s->AskBoostSelectedSmallFish(); });
    button("Take", info, "Ambil", {120, 46}, {65, -75}, screen,
           [](FishTankMenu* s) { s->TakeSelectedSmallFish(); });
    button("Help", info, "?", {46, 46}, {0, -135}, screen,
           [](FishTankMenu* s) { s->ShowSmallFishInfoPanel(); });
    button("Hide", info, "X", {40, 40}, {115, 175}, screen, [](FishTankMenu* s) {
        if (s->SmallFishInfoMenu) s->SmallFishInfoMenu->SetActive(false);
    });
    info->gameObject()->SetActive(false);
    screen->SmallFishInfoMenu = info->gameObject();

    // Tab 1: the tarpaulin skin.
    RectTransform* skin = panel("SkinPanel");
    RectTransform* skinSlots = grid("SkinSlots", skin, {520, 440}, {-150, 0}, {96, 96}, 5);
    Image* preview = CreateImage("SkinPreview", skin, {280, 400}, Cell);
    preview->rectTransform()->SetAnchoredPosition({280, 0});
    label("Name", preview, "", 24, {260, 40}, {0, 150});
    Image* previewIcon = CreateImage("Icon", preview, {160, 160});
    previewIcon->rectTransform()->SetAnchoredPosition({0, 20});
    previewIcon->preserveAspect = true;
    Button* use = button("Use", preview, "Pakai", {180, 50}, {0, -150}, screen,
                         [](FishTankMenu* s) { s->UseCurrentSkin(); });
    use->gameObject()->SetActive(false);
    Image* skinNow = CreateImage("SkinPreviewIcon", skin, {60, 60});
    skinNow->rectTransform()->SetAnchoredPosition({380, 215});
    skinNow->preserveAspect = true;
    screen->SkinPicker.SkinSlotContainer = skinSlots->transform();
    screen->SkinPicker.SkinSlotPrefab = TankSkinSlotTemplate();
    screen->SkinPicker.SkinPreviewPanel = preview->transform();
    screen->SkinPreviewIcon = skinNow;

    // Tab 2: the capacity.
    RectTransform* up = panel("UpgradePanel");
    Image* upIcon = CreateImage("PreviewIcon", up, {180, 180});
    upIcon->rectTransform()->SetAnchoredPosition({-250, 80});
    upIcon->preserveAspect = true;
    screen->UpgradePreviewIcon = upIcon;
    screen->UpgradeSkinNameText = label("SkinName", up, "", 24, {300, 36}, {-250, -40});
    screen->UpgradeCurrentLumboCapacityText = label("Current", up, "", 28, {200, 40}, {150, 150});
    screen->MinCapacityButton = button("Min", up, "-", {60, 60}, {50, 60}, screen, [](FishTankMenu* s) {
                                    s->MinUpgradeCapacity();
                                })->gameObject();
    screen->UpgradeCapacityText = label("Target", up, "", 32, {120, 60}, {150, 60});
    screen->AddCapacityButton = button("Add", up, "+", {60, 60}, {250, 60}, screen, [](FishTankMenu* s) {
                                    s->AddUpgradeCapacity();
                                })->gameObject();
    screen->UpgradePriceText = label("Price", up, "", 26, {300, 40}, {150, -20});
    screen->UpgradeBtn = button("Upgrade", up, "Tambah", {200, 54}, {150, -100}, screen, [](FishTankMenu* s) {
                             s->TryUpgrade();
                         })->gameObject();
    Image* confirm = CreateImage("Confirm", up, {420, 260}, Paper);
    confirm->rectTransform()->SetAnchoredPosition({0, 0});
    label("Plus", confirm, "", 30, {300, 40}, {0, 70});
    label("Price", confirm, "", 26, {300, 40}, {0, 20});
    button("Yes", confirm, "Beli", {150, 50}, {-90, -70}, screen,
           [](FishTankMenu* s) { s->ConfirmUpdate(); });
    button("No", confirm, "Batal", {150, 50}, {90, -70}, screen, [](FishTankMenu* s) {
        if (s->ConfirmUpgradeMenu) s->ConfirmUpgradeMenu->SetActive(false);
    });
    confirm->gameObject()->SetActive(false);
    screen->ConfirmUpgradeMenu = confirm->gameObject();

    menuRoot->gameObject()->SetActive(false);
    screen->Menu = menuRoot->gameObject();
    // The storage opens over this screen (fry, pellets), so it must draw in front.
    if (engine::Transform* storage = menus->Find("Storage"))
        root->transform()->SetSiblingIndex(storage->GetSiblingIndex());
    return screen;
}

} // namespace content
