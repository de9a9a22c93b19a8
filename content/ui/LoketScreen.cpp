/*
 * Builds the ticket booth screen in one pass: the component first, then its menu node, the window
 * with its toolbar, and three panels, one holding the ticket and two holding skin pickers. Along
 * the way it stores the nodes the component works with in the component's fields and wires the
 * buttons to its methods. The index maps describe the same tree by child position, so the order of
 * the creation calls and the paths in the maps have to change together.
 */
#include "content/ui/LoketScreen.h"

#include "Scripts/UI/LoketMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include <functional>
#include <string>

namespace content {

using namespace engine::ui;
using engine::Color;
using Rivadan::UI::LoketMenu;

namespace {

const Color Tab(0.45f, 0.62f, 0.82f, 1);
const Color Ticket(0.99f, 0.97f, 0.9f, 1);
const Color Stripe(0.72f, 0.26f, 0.18f, 1);

Text* label(const char* name, engine::Component* parent, const std::string& text, int size,
            engine::Vector2 box, engine::Vector2 at, TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = widgets::Label(name, parent, text, size, box, at);
    t->alignment = align;
    return t;
}

// One line of the ticket: the label on the left, its value on the right.
void ticketRow(const char* name, engine::Component* ticket, const std::string& caption, float y,
               int size = 24) {
    // The label is child 0 and the value child 1, which is what the "/1" at the end of the map's
    // value paths selects. With centred boxes the label covers -230 to -10 and the value -10 to
    // 230, so they meet without overlapping inside the 480 wide row. The value stays empty at
    // build time.
    RectTransform* row = CreateNode(name, ticket, {480, 40});
    row->SetAnchoredPosition({0, y});
    label("Label", row, caption, size, {220, 40}, {-120, 0}, TextAnchor::MiddleLeft);
    label("Value", row, "", size, {240, 40}, {110, 0}, TextAnchor::MiddleRight);
}

// A skin tab: the slot grid on the left and the preview with its "Pakai" button on the right.
widgets::SkinPickerParts skinTab(RectTransform* panel, const char* slots, const char* previewName,
                                 LoketMenu* screen, std::function<void()> onUse) {
    widgets::SkinPickerLook look;
    look.grid = {310, 440};
    look.gridAt = {-140, 0};
    look.cell = {92, 92};
    look.columns = 3;
    look.preview = {250, 400};
    look.previewAt = {165, 0};
    look.nameWidth = 240;
    widgets::SkinPickerParts parts =
        widgets::SkinPickerPanel(panel, slots, previewName, look, screen, std::move(onUse));
    // The shared picker sets up the button, so its colour is changed afterwards on the Image
    // beside it.
    parts.use->GetComponent<Image>()->color = widgets::Go;
    return parts;
}

} // namespace

engine::Template LoketSkinSlotTemplate() {
    return {"LoketSkinSlot", [](engine::Transform* parent) {
                return widgets::IconCell("SkinSlot", parent, {92, 92}, widgets::Cell)->gameObject();
            }};
}

engine::Template GateSkinSlotTemplate() {
    return {"GateSkinSlot", [](engine::Transform* parent) {
                return widgets::IconCell("GateSlot", parent, {92, 92}, widgets::Cell)->gameObject();
            }};
}

IndexMap LoketSkinSlotIndexMap() {
    IndexMap map{"LoketSkinSlot", {}};
    // This fits the booth slot only: the gate slot has the same shape, but its root is called
    // "GateSlot" and Check would report the name.
    map.Add<Button>("", "SkinSlot").Add<Image>("0", "Icon");
    return map;
}

IndexMap LoketScreenIndexMap() {
    IndexMap map{"LoketScreen", {}};
    map.Add<LoketMenu>("", "LoketScreen");
    // Each path runs menu, window, panels node, panel, then the panel's content. The ticket's
    // children count in creation order, so the line takes index 4 and pushes the total row to 5
    // and the button to 6.
    widgets::AddTabbedWindow(map, "Menu", {"Tab0", "Tab1", "Tab2"})
        .Add<Image>("0/0/3/0/0", "QueueInfo")
        .Add<Text>("0/0/3/0/0/0/1", "Value")
        .Add<Text>("0/0/3/0/0/1/1", "Value")
        .Add<Text>("0/0/3/0/0/2/1", "Value")
        .Add<Text>("0/0/3/0/0/3/1", "Value")
        .Add("0/0/3/0/0/4", "Line")
        .Add<Text>("0/0/3/0/0/5/1", "Value")
        .Add<Button>("0/0/3/0/0/6", "CheckIn")
        .Add<Image>("0/0/3/0/1", "QueueNone")
        .Add<Text>("0/0/3/0/1/0/0", "Status");
    widgets::AddSkinPicker(map, "0/0/3/1", "SkinSlots");
    widgets::AddSkinPicker(map, "0/0/3/2", "GateSlots");
    return map;
}

LoketMenu* BuildLoketScreen(engine::Transform* menus, std::vector<engine::GameObject*> hidden) {
    auto* screen = widgets::AddScreen<LoketMenu>(menus, "LoketScreen");
    // The button callbacks capture this handle instead of the raw pointer and test it before each
    // call, so a click after the screen is gone does nothing.
    engine::Handle<LoketMenu> self(screen);
    for (engine::GameObject* g : hidden)
        screen->DisabledMenus.emplace_back(g);

    RectTransform* menuRoot = widgets::MenuRoot("Menu", screen);
    // On the left, so the booth's own view shows beside it.
    Image* window = widgets::Window(menuRoot, "Loket", {640, 640}, screen);
    window->rectTransform()->SetAnchoredPosition({-300, 0});
    widgets::Tabs(window, screen, {"Antrean", "Loket", "Gerbang"}, 230,
                  {Color(0.2f, 0.45f, 0.75f, 1), widgets::TabAside,
                   Velkor::UI::MultiPanelMenu::ToolbarColorType::Button},
                  {{600, 52}, {180, 48}, 10, Tab, false});
    // Panels get their index from the order of the calls below: queue 0, booth skins 1, gate skins
    // 2. That must match the tab labels Antrean, Loket, Gerbang.
    const widgets::PanelMaker panel = widgets::PanelsNode(window, screen, {600, 500}, {0, -50});

    // Tab 0: the fisher at the front, as a ticket to stamp.
    RectTransform* queue = panel("QueuePanel");
    Image* ticket = CreateImage("QueueInfo", queue, {540, 440}, Ticket);
    ticket->raycastTarget = false;
    // Rows are 40 high and 50 apart. The price row at 20 ends at 0 and the total row at -60 starts
    // at -40, which leaves the gap where the line sits at -18.
    ticketRow("NameRow", ticket, "Nama", 170);
    ticketRow("JobRow", ticket, "Pekerjaan", 120);
    ticketRow("HoursRow", ticket, "Lama Mancing", 70);
    ticketRow("PriceRow", ticket, "Harga / Jam", 20);
    CreateImage("Line", ticket, {480, 4}, Stripe)->rectTransform()->SetAnchoredPosition({0, -18});
    ticketRow("TotalRow", ticket, "Total", -60, 30);
    Button* checkIn = widgets::PlainButton("CheckIn", ticket, "Check In", {240, 60}, {0, -160}, widgets::Go);
    checkIn->onClick.AddPersistentListener(screen, [self] {
        if (self) self->ConfirmQueue();
    });
    screen->CheckInBtn = checkIn;
    screen->QueueInfoMenu = ticket->transform();

    Image* none = CreateImage("QueueNone", queue, {540, 200}, Ticket);
    none->raycastTarget = false;
    // This box adds a level to the tree, which is why the status text is found at "0/0" below
    // QueueNone.
    RectTransform* statusBox = CreateNode("StatusBox", none, {500, 120});
    label("Status", statusBox, LoketMenu::EmptyText, 28, {500, 120}, {0, 0});
    screen->QueueNoneMenu = none->transform();
    // The screen starts in its empty state: the ticket is hidden and the message with EmptyText
    // shows.
    ticket->gameObject()->SetActive(false);

    // Tabs 1 and 2: the booth's and the gate's skins.
    widgets::Bind(screen->SkinPicker,
                  skinTab(panel("SkinPanel"), "SkinSlots", "SkinPreview", screen,
                          [self] {
                              if (self) self->UseCurrentSkin();
                          }),
                  LoketSkinSlotTemplate());
    widgets::Bind(screen->GateSkinPicker,
                  skinTab(panel("GatePanel"), "GateSlots", "GatePreview", screen,
                          [self] {
                              if (self) self->UseCurrentGateSkin();
                          }),
                  GateSkinSlotTemplate());

    widgets::HandOver(screen, menuRoot);
    widgets::BelowStorage(screen, menus);
    return screen;
}

} // namespace content
