/*
 * Builds the fry pond screen: a tabbed window for the fish, the tarpaulin skin and the capacity,
 * all driven by one FishTankMenu component. The builder creates the nodes and stores in that
 * component the ones it has to update or hide. Button clicks go back through handles to the
 * component's methods, apart from the two that just hide a panel. The index maps repeat the tree
 * as child positions, so nodes must be created in the order the maps list them.
 */
#include "content/ui/FishTankScreen.h"
#include "content/ui/OpeningAnimation.h"
#include "content/ui/ScreenWidgets.h"
#include "content/ui/SiteScreenParts.h"

#include "Scripts/UI/FishTankMenu.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include <functional>
#include <string>

namespace content {

using namespace engine::ui;
using engine::Color;
using Rivadan::UI::FishTankMenu;

namespace {
const site::Palette& Site = site::Tank;
// The tabs, named by their labels.
const std::vector<std::string> TankTabs{"Ikan", "Terpal", "Kapasitas"};

// The screen's buttons write their labels in its ink.
void inked(Button* b) {
    // A button without a child named Text is left as it is.
    if (auto* t = b->transform()->Find("Text")) t->GetComponent<Text>()->color = Site.ink;
}

// Makes a button in the screen's colours whose click passes the live screen to the given action.
// The listener copies both the handle and the action, because the parameters are gone by the time
// of a click. It resolves the handle first, so an action always receives a non-null screen.
Button* button(const std::string& name, engine::Component* parent, const std::string& text,
               engine::Vector2 size, engine::Vector2 at, FishTankMenu* screen,
               std::function<void(FishTankMenu*)> action) {
    Button* b = CreateButton(name, parent, text, size);
    b->rectTransform()->SetAnchoredPosition(at);
    b->GetComponent<Image>()->color = Site.tab;
    inked(b);
    engine::Handle<FishTankMenu> self(screen);
    b->onClick.AddPersistentListener(screen, [self, action] {
        if (FishTankMenu* s = self.Get()) action(s);
    });
    return b;
}
} // namespace

engine::Template TankSkinSlotTemplate() {
    return {"TankSkinSlot", [](engine::Transform* parent) {
                return site::IconCell(Site, "SkinSlot", parent, {96, 96})->gameObject();
            }};
}

// The empty path stands for the slot's root, which is itself the button.
IndexMap TankSkinSlotIndexMap() {
    IndexMap map{"TankSkinSlot", {}};
    map.Add<Button>("", "SkinSlot").Add<Image>("0", "Icon");
    return map;
}

// Under the window, 0/0/3 holds the panels and the next number is the tab, so 0/0/3/0 is the fish
// tab and 0/0/3/2 the capacity tab. Only the first slot of each fish grid is entered, as a sample
// for its siblings: Fry0 is 0/0/3/0/2/0, and its Fill lies one level deeper, inside the bar.
IndexMap FishTankScreenIndexMap() {
    IndexMap map{"FishTankScreen", {}};
    map.Add<FishTankMenu>("", "FishTankScreen");
    widgets::AddTabbedWindow(map, "Menu", TankTabs)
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
        .Add<Text>("0/0/3/0/7", "FryCaption")
        .Add<Text>("0/0/3/0/8", "GrownCaption");
    // The picker's own nodes take positions 0 and 1 of the skin tab, so the extra icon comes at 2.
    widgets::AddSkinPicker(map, "0/0/3/1", "SkinSlots")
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
    return map;
}

FishTankMenu* BuildFishTankScreen(engine::Transform* menus) {
    auto* screen = widgets::AddScreen<FishTankMenu>(menus, "FishTankScreen");

    RectTransform* menuRoot = widgets::MenuRoot("Menu", screen);
    // The window and the index map take their tabs from the same list, so a renamed or reordered
    // tab changes in both. The order of the panel calls below has to match that list as well.
    Image* window = site::TabbedWindow(Site, menuRoot, "Kolam Bibit", screen, TankTabs, 200);
    // The window brings its own close button, which does not pass through button() and needs its
    // ink set here.
    inked(window->transform()->Find("Close")->GetComponent<Button>());
    const widgets::PanelMaker panel = site::Panels(window, screen);

    // Tab 0: the fish.
    RectTransform* fish = panel("FishPanel");
    screen->CapacityText = site::Label(Site, "CapacityText", fish, "0/0", 26, {200, 36}, {-320, 225});
    RectTransform* peletBox = CreateNode("PeletBox", fish, {200, 36});
    peletBox->SetAnchoredPosition({320, 225});
    // The warning pulse while fry starve; the screen starts and stops it.
    auto* pulse = peletBox->gameObject()->AddComponent<engine::TweenAnimation>();
    // The scale goes from 1 to 1.2 in 0.4 seconds and back in the next 0.4, without end. With
    // autoplay off, the box rests at its normal size until the pulse is started.
    pulse->type = engine::TweenAnimationType::Scale;
    pulse->from = engine::Vector3::one();
    pulse->to = engine::Vector3::one() * 1.2f;
    pulse->duration = 0.4f;
    pulse->loops = -1;
    pulse->loopType = engine::LoopType::Yoyo;
    pulse->autoplay = false;
    screen->FoodCountText = site::Label(Site, "FoodCountText", peletBox, "0/0", 26, {200, 36}, {0, 0});
    RectTransform* fry = site::Grid(Site, "SmallFishSlots", fish, {520, 130}, {-150, 130}, {46, 58}, 10);
    for (int i = 0; i < TankFrySlotCount; ++i) {
        Image* cell = site::IconCell(Site, "Fry" + std::to_string(i), fry, {46, 58});
        Image* bar = CreateImage("Bar", cell, {40, 6}, Color(0.3f, 0.3f, 0.3f, 1));
        // The cell is 58 high, so its lower edge is at -29; the bar, 6 high and centred at -24,
        // ends two units above it.
        bar->rectTransform()->SetAnchoredPosition({0, -24});
        bar->raycastTarget = false;
        Image* fill = CreateImage("Fill", bar, {40, 6}, Color(0.35f, 0.8f, 0.35f, 1));
        // A filled image shows only a share of its width. It starts at 0, so a new slot has an
        // empty bar.
        fill->type = ImageType::Filled;
        fill->fillMethod = FillMethod::Horizontal;
        fill->SetFillAmount(0);
        // Neither the bar nor its fill catches the pointer, so a tap on them still reaches the
        // slot's button.
        fill->raycastTarget = false;
    }
    screen->SmallFishSlots = fry->transform();
    // The grown-fish cells have no bar, which is why their map entries stop at the icon.
    RectTransform* grown = site::Grid(Site, "BigFishSlots", fish, {520, 110}, {-150, -60}, {46, 46}, 10);
    for (int i = 0; i < TankGrownSlotCount; ++i)
        site::IconCell(Site, "Grown" + std::to_string(i), grown, {46, 46});
    screen->BigFishSlots = grown->transform();
    button("TakeAll", fish, "Ambil Semua", {220, 50}, {-300, -225}, screen,
           [](FishTankMenu* s) { s->TakeAllBigFish(); });
    button("AddPelet", fish, "Tambah Pelet", {220, 50}, {0, -225}, screen,
           [](FishTankMenu* s) { s->AddPelet(); });
    Image* info = CreateImage("FryInfo", fish, {280, 400}, Site.cell);
    AddPanelFade(info);
    // The panel covers x 140 to 420, while both grids end at 110 (-150 plus half of 520), so
    // opening it hides no slot.
    info->rectTransform()->SetAnchoredPosition({280, 0});
    Image* infoIcon = CreateImage("Icon", info, {120, 120});
    infoIcon->rectTransform()->SetAnchoredPosition({0, 110});
    infoIcon->preserveAspect = true;
    site::Label(Site, "Name", info, "", 24, {260, 36}, {0, 25});
    site::Label(Site, "Time", info, "", 26, {260, 36}, {0, -15});
    button("Boost", info, "Boost", {120, 46}, {-65, -75}, screen,
           [](FishTankMenu* s) { s->AskBoostSelectedSmallFish(); });
    button("Take", info, "Ambil", {120, 46}, {65, -75}, screen,
           [](FishTankMenu* s) { s->TakeSelectedSmallFish(); });
    button("Help", info, "?", {46, 46}, {0, -135}, screen,
           [](FishTankMenu* s) { s->ShowSmallFishInfoPanel(); });
    // This hides the panel directly and calls no method of the screen, so whatever fry is selected
    // there stays as it was.
    button("Hide", info, "X", {40, 40}, {115, 175}, screen, [](FishTankMenu* s) {
        if (s->SmallFishInfoMenu) s->SmallFishInfoMenu->SetActive(false);
    });
    // Hidden from the start, as it has no name, time or icon to show yet.
    info->gameObject()->SetActive(false);
    screen->SmallFishInfoMenu = info->gameObject();
    // What each grid holds: the fry growing, and the fish grown and ready for a pond.
    site::Label(Site, "FryCaption", fish, "Bibit", 22, {160, 30}, {-150, 225});
    // The captions are created after the info panel, though they belong to the grids above it, so
    // that positions 0 to 6 of this tab stay as mapped.
    site::Label(Site, "GrownCaption", fish, "Ikan Besar", 22, {160, 30}, {-150, 30});

    // Tab 1: the tarpaulin skin.
    RectTransform* skin = panel("SkinPanel");
    widgets::SkinPickerLook look;
    look.spacing = 6;
    look.paper = Site.cell;
    look.ink = Site.ink;
    engine::Handle<FishTankMenu> self(screen);
    // The picker must be built before the extra icon below, which relies on being the third child
    // of this tab.
    widgets::SkinPickerParts picker =
        widgets::SkinPickerPanel(skin, "SkinSlots", "SkinPreview", look, screen, [self] {
            if (self) self->UseCurrentSkin();
        });
    picker.use->GetComponent<Image>()->color = Site.tab;
    inked(picker.use);
    Image* skinNow = CreateImage("SkinPreviewIcon", skin, {60, 60});
    skinNow->rectTransform()->SetAnchoredPosition({380, 215});
    skinNow->preserveAspect = true;
    // Connects the finished parts and the slot template with the screen's picker, so it can only
    // come after the panel is built.
    widgets::Bind(screen->SkinPicker, picker, TankSkinSlotTemplate());
    screen->SkinPreviewIcon = skinNow;

    // Tab 2: the capacity.
    RectTransform* up = panel("UpgradePanel");
    Image* upIcon = CreateImage("PreviewIcon", up, {180, 180});
    upIcon->rectTransform()->SetAnchoredPosition({-250, 80});
    upIcon->preserveAspect = true;
    screen->UpgradePreviewIcon = upIcon;
    screen->UpgradeSkinNameText = site::Label(Site, "SkinName", up, "", 24, {300, 36}, {-250, -40});
    screen->UpgradeCurrentLumboCapacityText = site::Label(Site, "Current", up, "", 28, {200, 40}, {150, 150});
    // The screen keeps the GameObject rather than the Button, which lets it switch the whole
    // control on or off.
    screen->MinCapacityButton = button("Min", up, "-", {60, 60}, {50, 60}, screen, [](FishTankMenu* s) {
                                    s->MinUpgradeCapacity();
                                })->gameObject();
    screen->UpgradeCapacityText = site::Label(Site, "Target", up, "", 32, {120, 60}, {150, 60});
    screen->AddCapacityButton = button("Add", up, "+", {60, 60}, {250, 60}, screen, [](FishTankMenu* s) {
                                    s->AddUpgradeCapacity();
                                })->gameObject();
    screen->UpgradePriceText = site::Label(Site, "Price", up, "", 26, {300, 40}, {150, -20});
    // Upgrading takes two steps: this button calls TryUpgrade, and only Yes in the panel below
    // calls ConfirmUpdate.
    screen->UpgradeBtn = button("Upgrade", up, "Tambah", {200, 54}, {150, -100}, screen, [](FishTankMenu* s) {
                             s->TryUpgrade();
                         })->gameObject();
    // Created last in the tab, so that it draws over the controls it covers.
    Image* confirm = CreateImage("Confirm", up, {420, 260}, Site.paper);
    AddPanelFade(confirm);
    confirm->rectTransform()->SetAnchoredPosition({0, 0});
    site::Label(Site, "Plus", confirm, "", 30, {300, 40}, {0, 70});
    site::Label(Site, "Price", confirm, "", 26, {300, 40}, {0, 20});
    button("Yes", confirm, "Beli", {150, 50}, {-90, -70}, screen,
           [](FishTankMenu* s) { s->ConfirmUpdate(); });
    // Cancelling only hides the panel; the target capacity chosen before is not touched here.
    button("No", confirm, "Batal", {150, 50}, {90, -70}, screen, [](FishTankMenu* s) {
        if (s->ConfirmUpgradeMenu) s->ConfirmUpgradeMenu->SetActive(false);
    });
    confirm->gameObject()->SetActive(false);
    screen->ConfirmUpgradeMenu = confirm->gameObject();

    // Runs once all three tabs exist and the fields above are filled.
    widgets::HandOver(screen, menuRoot);
    // The storage opens over this screen (fry, pellets), so it must draw in front.
    widgets::BelowStorage(screen, menus);
    return screen;
}

} // namespace content
