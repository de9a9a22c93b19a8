#include "content/ui/LoketScreen.h"

#include "Scripts/UI/LoketMenu.h"
#include "content/ui/DarkBackground.h"
#include "content/ui/ScreenWidgets.h"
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
    RectTransform* row = CreateNode(name, ticket, {480, 40});
    row->SetAnchoredPosition({0, y});
    label("Label", row, caption, size, {220, 40}, {-120, 0}, TextAnchor::MiddleLeft);
    label("Value", row, "", size, {240, 40}, {110, 0}, TextAnchor::MiddleRight);
}

// A skin tab: the slot grid on the left and the preview with its "Pakai" button on the right.
void skinTab(RectTransform* panel, const char* slots, const char* previewName, LoketMenu* screen,
             Rivadan::UI::StorageSkinPicker<LoketSkinItem>* booth,
             Rivadan::UI::StorageSkinPicker<GateSkinItem>* gate) {
    engine::Handle<LoketMenu> self(screen);
    RectTransform* grid = widgets::Grid(slots, panel, {310, 440}, {-140, 0}, {92, 92}, 3);
    Image* preview = CreateImage(previewName, panel, {250, 400}, widgets::Cell);
    preview->rectTransform()->SetAnchoredPosition({165, 0});
    label("Name", preview, "", 24, {240, 40}, {0, 150});
    Image* icon = CreateImage("Icon", preview, {160, 160});
    icon->rectTransform()->SetAnchoredPosition({0, 20});
    icon->preserveAspect = true;
    Button* use = widgets::PlainButton("Use", preview, "Pakai", {180, 50}, {0, -150}, widgets::Go);
    use->gameObject()->SetActive(false);
    if (booth) {
        use->onClick.AddPersistentListener(screen, [self] {
            if (self) self->UseCurrentSkin();
        });
        booth->SkinSlotContainer = grid->transform();
        booth->SkinSlotPrefab = LoketSkinSlotTemplate();
        booth->SkinPreviewPanel = preview->transform();
    } else {
        use->onClick.AddPersistentListener(screen, [self] {
            if (self) self->UseCurrentGateSkin();
        });
        gate->SkinSlotContainer = grid->transform();
        gate->SkinSlotPrefab = GateSkinSlotTemplate();
        gate->SkinPreviewPanel = preview->transform();
    }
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
    map.Add<Button>("", "SkinSlot").Add<Image>("0", "Icon");
    return map;
}

IndexMap LoketScreenIndexMap() {
    IndexMap map{"LoketScreen", {}};
    map.Add<LoketMenu>("", "LoketScreen")
        .Add<Velkor::UI::Menu>("0", "Menu")
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add("0/0/2", "Toolbar")
        .Add<Button>("0/0/2/0", "Tab0")
        .Add<Button>("0/0/2/1", "Tab1")
        .Add<Button>("0/0/2/2", "Tab2")
        .Add("0/0/3", "Panels")
        .Add<Image>("0/0/3/0/0", "QueueInfo")
        .Add<Text>("0/0/3/0/0/0/1", "Value")
        .Add<Text>("0/0/3/0/0/1/1", "Value")
        .Add<Text>("0/0/3/0/0/2/1", "Value")
        .Add<Text>("0/0/3/0/0/3/1", "Value")
        .Add("0/0/3/0/0/4", "Line")
        .Add<Text>("0/0/3/0/0/5/1", "Value")
        .Add<Button>("0/0/3/0/0/6", "CheckIn")
        .Add<Image>("0/0/3/0/1", "QueueNone")
        .Add<Text>("0/0/3/0/1/0/0", "Status")
        .Add<GridLayoutGroup>("0/0/3/1/0", "SkinSlots")
        .Add<Text>("0/0/3/1/1/0", "Name")
        .Add<Image>("0/0/3/1/1/1", "Icon")
        .Add<Button>("0/0/3/1/1/2", "Use")
        .Add<GridLayoutGroup>("0/0/3/2/0", "GateSlots")
        .Add<Text>("0/0/3/2/1/0", "Name")
        .Add<Image>("0/0/3/2/1/1", "Icon")
        .Add<Button>("0/0/3/2/1/2", "Use");
    return map;
}

LoketMenu* BuildLoketScreen(engine::Transform* menus, std::vector<engine::GameObject*> hidden) {
    RectTransform* root = CreateNode("LoketScreen", menus);
    root->Stretch();
    auto* screen = root->gameObject()->AddComponent<LoketMenu>();
    engine::Handle<LoketMenu> self(screen);
    for (engine::GameObject* g : hidden)
        screen->DisabledMenus.emplace_back(g);

    RectTransform* menuRoot = CreateNode("Menu", root);
    menuRoot->Stretch();
    menuRoot->gameObject()->AddComponent<Velkor::UI::Menu>()->DarkBG = DarkBackgroundTemplate();
    Button* close = nullptr;
    // On the left, so the booth's own view shows beside it.
    Image* window = widgets::Window(menuRoot, "Loket", {640, 640}, &close);
    window->rectTransform()->SetAnchoredPosition({-300, 0});
    close->onClick.AddPersistentListener(screen, [self] {
        if (self) self->Close();
    });

    std::vector<Button*> tabs = widgets::Toolbar(window, {"Antrean", "Loket", "Gerbang"}, 230);
    if (!tabs.empty())
        engine::ui::RectTransform::Of(tabs[0]->transform()->parent()->gameObject())->SetSizeDelta({600, 52});
    for (Button* b : tabs) {
        b->GetComponent<Image>()->color = Tab;
        screen->ToolbarButtons.emplace_back(b);
    }
    screen->SetToolbarColors(Color(0.2f, 0.45f, 0.75f, 1), Color(0.6f, 0.6f, 0.6f, 1),
                             Velkor::UI::MultiPanelMenu::ToolbarColorType::Button);

    RectTransform* panels = CreateNode("Panels", window, {600, 500});
    panels->SetAnchoredPosition({0, -50});
    auto panel = [&](const char* name) {
        RectTransform* p = CreateNode(name, panels, {600, 500});
        screen->Panels.emplace_back(p->gameObject());
        p->gameObject()->SetActive(false);
        return p;
    };

    // Tab 0: the fisher at the front, as a ticket to stamp.
    RectTransform* queue = panel("QueuePanel");
    Image* ticket = CreateImage("QueueInfo", queue, {540, 440}, Ticket);
    ticket->raycastTarget = false;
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
    RectTransform* statusBox = CreateNode("StatusBox", none, {500, 120});
    label("Status", statusBox, LoketMenu::EmptyText, 28, {500, 120}, {0, 0});
    screen->QueueNoneMenu = none->transform();
    ticket->gameObject()->SetActive(false);

    // Tabs 1 and 2: the booth's and the gate's skins.
    skinTab(panel("SkinPanel"), "SkinSlots", "SkinPreview", screen, &screen->SkinPicker, nullptr);
    skinTab(panel("GatePanel"), "GateSlots", "GatePreview", screen, nullptr, &screen->GateSkinPicker);

    menuRoot->gameObject()->SetActive(false);
    screen->Menu = menuRoot->gameObject();
    if (engine::Transform* storage = menus->Find("Storage"))
        root->transform()->SetSiblingIndex(storage->GetSiblingIndex());
    return screen;
}

} // namespace content
