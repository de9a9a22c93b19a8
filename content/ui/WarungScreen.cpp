/*
 * Builds the food stall's window with a tab of food slots and a tab with a skin picker, and
 * describes the resulting tree by index paths. BuildWarungScreen makes the screen and its tabbed
 * window, then gives the menu component a container and a template to make food slots from, and
 * binds the skin picker. The index maps repeat the child order that the builders produce, so a
 * node added, removed or moved in a builder needs the same change in its map.
 */
#include "content/ui/WarungScreen.h"
#include "content/ui/ScreenWidgets.h"
#include "content/ui/SiteScreenParts.h"

#include "Scripts/UI/WarungMenu.h"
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
using Rivadan::UI::WarungMenu;

namespace {
const site::Palette& Site = site::Stall;

RectTransform* boxed(const char* box, const char* name, engine::Component* parent, int size,
                     engine::Vector2 at) {
    // The label sits inside a node of its own, which is why the index map reaches the texts at
    // 1/1/0 and 1/2/0 and not at 1/1 and 1/2.
    RectTransform* b = CreateNode(box, parent, {180, 28});
    b->SetAnchoredPosition(at);
    site::Label(Site, name, b, "", size, {180, 28}, {0, 0});
    return b;
}
} // namespace

engine::Template FoodSlotTemplate() {
    return {"FoodSlot", [](engine::Transform* parent) {
                Image* slot = CreateImage("FoodSlot", parent, {190, 210}, Site.cell);
                Image* icon = CreateImage("Icon", slot, {80, 80});
                icon->rectTransform()->SetAnchoredPosition({0, 55});
                icon->preserveAspect = true;
                icon->raycastTarget = false;
                RectTransform* menu = CreateNode("MenuPanel", slot, {190, 120});
                menu->SetAnchoredPosition({0, -40});
                site::Label(Site, "Name", menu, "", 20, {180, 26}, {0, 45});
                boxed("PriceBox", "Price", menu, 18, {0, 20});
                boxed("TimeBox", "Time", menu, 18, {0, -5});
                // Green like every go button of the screens: the factory's white would hide the white label.
                Button* cook = CreateButton("Cook", menu, "Masak", {140, 36});
                cook->rectTransform()->SetAnchoredPosition({0, -40});
                cook->GetComponent<Image>()->color = widgets::Go;
                RectTransform* cooking = CreateNode("CookPanel", slot, {190, 120});
                cooking->SetAnchoredPosition({0, -40});
                site::Label(Site, "State", cooking, "", 20, {180, 26}, {0, 40});
                site::Label(Site, "Countdown", cooking, "", 24, {180, 30}, {0, 8});
                Button* collect = CreateButton("Collect", cooking, "Ambil", {140, 36});
                collect->rectTransform()->SetAnchoredPosition({0, -40});
                collect->GetComponent<Image>()->color = widgets::Go;
                // Both panels cover the same 190 by 120 area of the slot, so a new slot starts
                // with the menu showing and the cooking panel hidden.
                cooking->gameObject()->SetActive(false);
                return slot->gameObject();
            }};
}

IndexMap FoodSlotIndexMap() {
    // Paths are child positions in creation order: Icon 0, MenuPanel 1, CookPanel 2, and likewise
    // inside the panels. Swapping two create calls in FoodSlotTemplate would make these paths
    // point at other nodes.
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
    map.Add<WarungMenu>("", "WarungScreen");
    widgets::AddTabbedWindow(map, "Menu", {"Menu", "Warung"}).Add<GridLayoutGroup>("0/0/3/0/0", "FoodSlots");
    widgets::AddSkinPicker(map, "0/0/3/1", "SkinSlots");
    return map;
}

WarungMenu* BuildWarungScreen(engine::Transform* menus) {
    auto* screen = widgets::AddScreen<WarungMenu>(menus, "WarungScreen");
    engine::Handle<WarungMenu> self(screen);

    RectTransform* menuRoot = widgets::MenuRoot("Menu", screen);
    Image* window = site::TabbedWindow(Site, menuRoot, "Warung", screen, {"Menu", "Warung"}, 200);
    const widgets::PanelMaker panel = site::Panels(window, screen);

    RectTransform* foods = panel("FoodPanel");
    // Four cells of 190 take 760 of the 820 width, leaving 60 for the three gaps between them.
    screen->FoodSlotContainer =
        site::Grid(Site, "FoodSlots", foods, {820, 440}, {0, 0}, {190, 210}, 4)->transform();
    screen->FoodSlotPrefab = FoodSlotTemplate();

    widgets::SkinPickerLook look;
    look.paper = Site.cell;
    look.ink = Site.ink;
    widgets::SkinPickerParts skin =
        widgets::SkinPickerPanel(panel("SkinPanel"), "SkinSlots", "SkinPreview", look, screen, [self] {
            // Reached through a handle, so a click that outlives the screen is ignored.
            if (self) self->UseCurrentSkin();
        });
    widgets::Bind(
        screen->SkinPicker, skin,
        engine::Template{"WarungSkinSlot", [](engine::Transform* parent) {
                             return site::IconCell(Site, "SkinSlot", parent, {96, 96})->gameObject();
                         }});

    // Handed over once the slot container, the template and the picker are set, and only then
    // placed relative to the storage screen.
    widgets::HandOver(screen, menuRoot);
    widgets::BelowStorage(screen, menus);
    return screen;
}

} // namespace content
