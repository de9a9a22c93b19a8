/*
 * Builds the storage screen: a window with a scrolling grid of item cells, and a separate panel
 * for a clicked item. The builder fills no cells; it hands the Inventory component a slot
 * template, the grid to put cells in, the item references and the nodes to show and hide. Both the
 * menu and the item panel start inactive. The index maps repeat the child order that the builder
 * and the template produce, so they must be changed together.
 */
#include "content/ui/StorageScreen.h"

#include "Scripts/Storage/Inventory.h"
#include "content/ui/DarkBackground.h"
#include "content/ui/HudRegions.h"
#include "content/ui/OpeningAnimation.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Menu.h"

namespace content {

using namespace engine::ui;
using engine::Color;

namespace {
// These repeat the values of the same names in content::widgets, so a change of colour there does
// not reach this screen. A using directive for that namespace here would make the names ambiguous,
// which is why calls into it are written with widgets::.
const Color Paper(0.96f, 0.93f, 0.85f, 1);
const Color Ink(0.2f, 0.15f, 0.1f, 1);
const Color Cell(0.82f, 0.74f, 0.6f, 1);
const Color CloseRed(0.85f, 0.35f, 0.3f, 1);

Button* closeButton(const char* name, engine::Component* parent, const char* label, engine::Vector2 size) {
    Button* b = CreateButton(name, parent, label, size);
    b->GetComponent<Image>()->color = CloseRed;
    return b;
}
} // namespace

// The function inside makes one cell under the given parent and returns its root object. Icon is
// made before Count, which fixes them as children 0 and 1 and draws the count over the icon.
engine::Template StorageSlotTemplate() {
    return {"StorageSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("StorageSlot", parent, {110, 110}, Cell);
                auto* button = cell->gameObject()->AddComponent<Button>();
                button->targetGraphic = cell;
                Image* icon = CreateImage("Icon", cell, {84, 84}, Color::white());
                // Icon and count ignore presses, so a press anywhere on the cell goes to the
                // button on its root.
                icon->raycastTarget = false;
                icon->preserveAspect = true;
                Text* count = CreateText("Count", cell, "", 20, {100, 30});
                count->rectTransform()->SetAnchoredPosition({0, -38});
                count->alignment = TextAnchor::MiddleRight;
                count->color = Ink;
                count->raycastTarget = false;
                return cell->gameObject();
            }};
}

IndexMap StorageSlotIndexMap() {
    IndexMap map{"StorageSlot", {}};
    map.Add<Button>("", "StorageSlot").Add<Image>("0", "Icon").Add<Text>("1", "Count");
    return map;
}

// The entry for "1" gives no component type, only a node name. Under it the close button is child
// 0 and the Info node child 1, so the name is at "1/1/0" and the icon, one group deeper, at
// "1/1/1/0".
IndexMap StorageScreenIndexMap() {
    IndexMap map{"Storage", {}};
    map.Add<Inventory>("", "Storage")
        .Add<Velkor::UI::Menu>("0", "StorageMenu")
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add<ScrollRect>("0/0/2", "Scroll")
        .Add<GridLayoutGroup>("0/0/2/0", "ItemSlotList")
        .Add("1", "ClickedItemMenu")
        .Add<Button>("1/0", "Close")
        .Add<Text>("1/1/0", "Name")
        .Add<Image>("1/1/1/0", "Icon")
        .Add<Text>("1/1/1/1", "Count");
    return map;
}

Inventory* BuildStorageScreen(engine::Transform* menus, std::vector<const InventoryItem*> references) {
    auto* inventory = widgets::AddScreen<Inventory>(menus, "Storage");
    // The list is moved but holds plain pointers: the items belong to someone else and must
    // outlive the screen's use of them.
    inventory->References = std::move(references);
    inventory->SlotPrefab = StorageSlotTemplate();
    engine::Handle<Inventory> self(inventory);

    RectTransform* menuRoot = CreateNode("StorageMenu", inventory);
    menuRoot->Stretch();
    auto* menu = menuRoot->gameObject()->AddComponent<Velkor::UI::Menu>();
    menu->DarkBG = DarkBackgroundTemplate();
    Image* window = CreateImage("Window", menuRoot, {880, 600}, Paper);
    hud::PlaceInWindowRegion(menuRoot, window->rectTransform());
    AddOpeningAnimation(window);
    Text* title = CreateText("Title", window, "Penyimpanan", 30, {600, 50});
    title->rectTransform()->SetAnchoredPosition({0, 262});
    title->alignment = TextAnchor::MiddleCenter;
    title->color = Ink;
    title->raycastTarget = false;
    Button* close = closeButton("Close", window, "X", {52, 52});
    // Half of 52 is 26, so the button ends at -438 and 298, 2 inside the window's edges at -440
    // and 300.
    close->rectTransform()->SetAnchoredPosition({-412, 272}); // top left: the counters sit top right
    close->onClick.AddPersistentListener(inventory, [self] {
        if (self) self->CloseMenu();
    });

    Image* scroll = CreateImage("Scroll", window, {840, 500}, Color(0.9f, 0.86f, 0.76f, 1));
    scroll->rectTransform()->SetAnchoredPosition({0, -30});
    // Clips the cells that scroll past the edges of this area.
    scroll->gameObject()->AddComponent<RectMask2D>();
    auto* scrollRect = scroll->gameObject()->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    RectTransform* list = CreateNode("ItemSlotList", scroll, {820, 500});
    // Anchors and pivot at the top centre keep the first row in place, 8 below the area's top,
    // while the list grows downwards.
    list->SetAnchors({0.5f, 1}, {0.5f, 1});
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition({0, -8});
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {110, 110};
    grid->spacing = {8, 8};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Seven columns take 7 * 110 + 6 * 8 = 818 of the list's 820; an eighth would need 936.
    grid->constraintCount = 7;
    grid->childAlignment = TextAnchor::UpperCenter;
    // Sets the list's height from its rows, which is what gives the scroll area something to
    // scroll. Four rows take 464 and fit in the 500 high area; a 29th item starts a fifth row,
    // making 582.
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    scrollRect->content = list;
    // In place of the grid when nothing of the kind asked for is in storage.
    Text* empty = CreateText("Empty", window, "", 24, {700, 80});
    empty->rectTransform()->SetAnchoredPosition({0, -30});
    empty->alignment = TextAnchor::MiddleCenter;
    empty->color = Ink;
    empty->raycastTarget = false;
    empty->gameObject()->SetActive(false);
    inventory->EmptyText = empty;
    menuRoot->gameObject()->SetActive(false);

    // A child of the screen's root rather than of StorageMenu, so it can show while that menu is
    // hidden, and being made later it draws over it.
    Image* clicked = CreateImage("ClickedItemMenu", inventory, {440, 320}, Paper);
    Button* ok = closeButton("Close", clicked, "Tutup", {160, 48});
    ok->rectTransform()->SetAnchoredPosition({0, -120});
    // The button needs only the panel, so it holds a handle to that and hides it without closing
    // the storage.
    engine::Handle<engine::GameObject> panel(clicked->gameObject());
    ok->onClick.AddPersistentListener(inventory, [panel] {
        if (panel) panel->SetActive(false);
    });
    RectTransform* info = CreateNode("Info", clicked, {400, 240});
    info->SetAnchoredPosition({0, 30});
    Text* name = CreateText("Name", info, "", 26, {380, 40});
    name->rectTransform()->SetAnchoredPosition({0, 90});
    name->alignment = TextAnchor::MiddleCenter;
    name->color = Ink;
    RectTransform* group = CreateNode("Group", info, {200, 140});
    group->SetAnchoredPosition({0, -10});
    Image* icon = CreateImage("Icon", group, {110, 110});
    icon->preserveAspect = true;
    Text* count = CreateText("Count", group, "", 22, {120, 30});
    count->rectTransform()->SetAnchoredPosition({0, -70});
    count->alignment = TextAnchor::MiddleCenter;
    count->color = Ink;
    clicked->gameObject()->SetActive(false);

    inventory->StorageMenu = menuRoot->gameObject();
    AddPanelFade(clicked);
    inventory->ClickedItemMenu = clicked->gameObject();
    // Cells go under the node with the grid layout, not under the Scroll image around it.
    inventory->ItemSlotList = list->transform();
    return inventory;
}

} // namespace content
