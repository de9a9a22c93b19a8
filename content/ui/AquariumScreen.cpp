/*
 * Builds the aquarium screen's widgets and describes the same tree as index paths. The builder
 * stores the widgets in the `AquariumMenu` fields, and clicks on the capacity buttons go back to
 * the menu's `Try...` methods, so no capacity or price rule lives here. Paths are child positions,
 * which makes the order of creation matter: a widget added before another shifts its index, and
 * the map has to change with it.
 */
#include "content/ui/AquariumScreen.h"

#include "Scripts/UI/AquariumMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include <functional>
#include <string>

namespace content {

using namespace engine::ui;
using namespace content::widgets;
using engine::Color;
using Rivadan::UI::AquariumMenu;

namespace {
const Color Glass(0.62f, 0.82f, 0.9f, 1);
const Color Deep(0.2f, 0.45f, 0.6f, 1);

// Makes a button whose click runs `action` on the screen. The menu is passed in as an argument, so
// the callers' lambdas need no captures of their own.
Button* bound(const char* name, engine::Component* parent, const std::string& text, engine::Vector2 size,
              engine::Vector2 at, AquariumMenu* screen, std::function<void(AquariumMenu*)> action) {
    Button* b = PlainButton(name, parent, text, size, at, Go);
    // The listener keeps a handle, not the raw pointer, so a click that arrives after the screen
    // is gone does nothing.
    engine::Handle<AquariumMenu> self(screen);
    b->onClick.AddPersistentListener(screen, [self, action] {
        if (AquariumMenu* s = self.Get()) action(s);
    });
    return b;
}

Text* centred(const char* name, engine::Component* parent, const std::string& text, int size,
              engine::Vector2 box, engine::Vector2 at) {
    Text* t = Label(name, parent, text, size, box, at);
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

// A display slot: glass with a "+" when empty, the fish's picture when filled.
Image* displaySlot(int i, engine::Component* parent) {
    Image* cell = CreateImage("Slot" + std::to_string(i), parent, {200, 150}, Glass);
    auto* button = cell->gameObject()->AddComponent<Button>();
    button->targetGraphic = cell;
    // Created before the picture: the index map expects "Empty" as child 0 and "Fish" as child 1.
    centred("Empty", cell, "+", 48, {200, 150}, {0, 0})->color = Deep;
    Image* fish = CreateImage("Fish", cell, {130, 110});
    fish->preserveAspect = true;
    // Lets clicks on the picture through to the slot's button beneath it.
    fish->raycastTarget = false;
    // A slot starts out empty, so the picture stays hidden until there is a fish to show.
    fish->gameObject()->SetActive(false);
    return cell;
}
} // namespace

IndexMap AquariumScreenIndexMap() {
    IndexMap map{"AquariumScreen", {}};
    map.Add<AquariumMenu>("", "AquariumScreen");
    // Read a path from the screen's root down: "0/0/3/1/4" is the menu, its window, the panels
    // node, the second panel and that panel's fifth child, the price.
    AddTabbedWindow(map, "Menu", {"Tab0", "Tab1"})
        .Add("0/0/3/0/0", "Slots")
        .Add<Text>("0/0/3/1/0", "Label")
        .Add<Button>("0/0/3/1/1", "Min")
        .Add<Text>("0/0/3/1/2", "Capacity")
        .Add<Button>("0/0/3/1/3", "Add")
        .Add<Text>("0/0/3/1/4", "Price")
        .Add<Button>("0/0/3/1/5", "Upgrade");
    // For i = 2 this gives "0/0/3/0/0/2" for Slot2, then "/0" and "/1" below it for its label and
    // picture.
    for (int i = 0; i < AquariumSlotCount; ++i) {
        const std::string at = "0/0/3/0/0/" + std::to_string(i);
        map.Add<Button>(at, "Slot" + std::to_string(i))
            .Add<Text>(at + "/0", "Empty")
            .Add<Image>(at + "/1", "Fish");
    }
    return map;
}

AquariumMenu* BuildAquariumScreen(engine::Transform* menus) {
    auto* screen = AddScreen<AquariumMenu>(menus, "AquariumScreen");

    RectTransform* menuRoot = MenuRoot("Menu", screen);
    Image* window = Window(menuRoot, "Aquarium", {880, 620}, screen);
    // The toolbar has to be made before the panels node, as the paths count on the panels being
    // the window's child 3.
    Tabs(window, screen, {"Ikan", "Kapasitas"}, 220);
    const PanelMaker panel = PanelsNode(window, screen, {840, 440}, {0, -60});

    // Tab 0: the display slots, three by two.
    RectTransform* fish = panel("SlotPanel");
    // Three columns of 200 with two gaps of 20 take 640 of the 660 width; two rows of 150 and one
    // gap fill the height of 320 exactly.
    RectTransform* slots = Grid("Slots", fish, {660, 320}, {0, 20}, {200, 150}, 3, 20);
    for (int i = 0; i < AquariumSlotCount; ++i)
        screen->Slots.emplace_back(displaySlot(i, slots)->gameObject());

    // Tab 1: more slots for money.
    RectTransform* up = panel("UpgradePanel");
    // From here the order label, minus, capacity, plus, price, upgrade gives the panel's children
    // 0 to 5.
    centred("Label", up, "Kapasitas Aquarium", 28, {500, 44}, {0, 140});
    screen->MinBtn = bound("Min", up, "-", {70, 70}, {-150, 50}, screen, [](AquariumMenu* s) {
                         s->TryMinCapacity();
                     })->gameObject();
    // This text and the price start blank; the menu receives pointers to both.
    screen->CapacityText = centred("Capacity", up, "", 40, {180, 70}, {0, 50});
    screen->AddBtn = bound("Add", up, "+", {70, 70}, {150, 50}, screen, [](AquariumMenu* s) {
                         s->TryAddCapacity();
                     })->gameObject();
    screen->PriceText = centred("Price", up, "", 28, {400, 44}, {0, -40});
    screen->UpgradeBtn = bound("Upgrade", up, "Upgrade", {220, 60}, {0, -130}, screen, [](AquariumMenu* s) {
                             s->TryUpgrade();
                         })->gameObject();

    HandOver(screen, menuRoot);
    // The storage opens over this screen (the fish choice), so it must draw in front.
    BelowStorage(screen, menus);
    return screen;
}

} // namespace content
