/*
 * Shared building blocks for the screens: a menu root, a titled window, tabs with their panels, a
 * skin picker, grids, lists and settings rows. A tabbed screen calls MenuRoot, then Window, Tabs
 * and PanelsNode, in that order, because AddTabbedWindow expects Title, Close, Toolbar and Panels
 * as the window's children 0 to 3. Tabs and the PanelMaker add to two lists on the same screen,
 * which pair up by position. Most helpers place a node by its offset from its parent and return
 * the part the caller goes on to fill or wire.
 */
#include "content/ui/ScreenWidgets.h"

#include "Scripts/UI/CustomToggle.h"
#include "content/ui/DarkBackground.h"
#include "content/ui/HudRegions.h"
#include "content/ui/OpeningAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShrinkToFit.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Menu.h"

namespace content::widgets {

using namespace engine::ui;
using engine::Color;
using engine::Vector2;

RectTransform* MenuRoot(const char* name, engine::Component* root) {
    RectTransform* menuRoot = CreateNode(name, root);
    menuRoot->Stretch();
    menuRoot->gameObject()->AddComponent<Velkor::UI::Menu>()->DarkBG = DarkBackgroundTemplate();
    return menuRoot;
}

// Takes over the storage screen's place among the menus and so moves that screen one further on,
// to be drawn later. With storage at 2 and a new screen at 5, the screen ends at 2 and storage at
// 3. It suits a screen that was added after storage; with no "Storage" under the menus the order
// stays as it is.
void BelowStorage(engine::Component* screen, engine::Transform* menus) {
    if (engine::Transform* storage = menus->Find("Storage"))
        screen->transform()->SetSiblingIndex(storage->GetSiblingIndex());
}

Text* Label(const char* name, engine::Component* parent, const std::string& text, int size, Vector2 box,
            Vector2 at) {
    Text* t = CreateText(name, parent, text, size, box);
    t->rectTransform()->SetAnchoredPosition(at);
    t->color = Ink;
    // Lets a press pass through the words to whatever lies beneath, such as the button a label
    // sits on.
    t->raycastTarget = false;
    return t;
}

Button* PlainButton(const char* name, engine::Component* parent, const std::string& label, Vector2 size,
                    Vector2 at, Color color) {
    Button* b = CreateButton(name, parent, label, size);
    b->rectTransform()->SetAnchoredPosition(at);
    b->GetComponent<Image>()->color = color;
    return b;
}

// Adds a small key hint in the button's top left corner. The button must already have a child,
// since child 0 is read without a check; if that child is no text, as with the icon of an
// IconCell, it stays where it is. The hint is added behind it, so child 0 remains the label.
Text* KeyCorner(Button* button, const std::string& key) {
    if (auto* text = button->transform()->GetChild(0)->gameObject()->GetComponent<Text>())
        text->rectTransform()->SetOffsetMin({14, 0});
    Text* corner = engine::ui::CreateText("Key", button, key, 14, {22, 18});
    corner->alignment = engine::ui::TextAnchor::UpperLeft;
    corner->color = engine::Color(1, 1, 1, 1);
    corner->raycastTarget = false;
    engine::ui::RectTransform* at = corner->rectTransform();
    at->SetAnchors({0, 1}, {0, 1});
    at->SetPivot({0, 1});
    at->SetAnchoredPosition({5, -2});
    return corner;
}

// Creates Title and Close first, as children 0 and 1, and the caller's own nodes come after them.
// The close button sits in the top left corner: in a 640 by 380 window its centre is at -292, 162,
// which leaves 2 units to either edge. A menu root that already has a ShrinkToFit isn't placed in
// the window region here. The close pointer may be null if the caller doesn't want the button.
Image* Window(engine::Component* menuRoot, const std::string& title, Vector2 size, Button** close,
              const WindowLook& look) {
    Image* window = CreateImage("Window", menuRoot, size, look.paper);
    Text* t = Label("Title", window, title, 30, {600, 50}, {0, size.y / 2 - look.titleDrop});
    t->alignment = TextAnchor::MiddleCenter;
    t->color = look.ink;
    Button* x = PlainButton("Close", window, "X", {52, 52}, {-size.x / 2 + 28, size.y / 2 - 28}, CloseRed);
    if (close) *close = x;
    AddOpeningAnimation(window);
    // The window keeps to the windows' region, clear of the HUD; one larger than a small or
    // narrow screen is shown whole, smaller.
    if (!menuRoot->gameObject()->GetComponent<ShrinkToFit>())
        hud::PlaceInWindowRegion(RectTransform::Of(menuRoot->gameObject()), window->rectTransform());
    return window;
}

Image* Window(engine::Component* menuRoot, const std::string& title, Vector2 size,
              Velkor::UI::MenuController* screen, const WindowLook& look) {
    Button* close = nullptr;
    Image* window = Window(menuRoot, title, size, &close, look);
    // The handle is tested at each click, so one that has gone empty by then leads to no call.
    close->onClick.AddPersistentListener(screen, [self = engine::Handle<Velkor::UI::MenuController>(screen)] {
        if (self) self->Close();
    });
    return window;
}

// The buttons come back in label order, which is also their child order. Their node names are the
// labels when namedByLabel is set, otherwise Tab0, Tab1 and so on; AddTabbedWindow has to be given
// those names, not the visible text.
std::vector<Button*> Toolbar(engine::Component* window, const std::vector<std::string>& labels, float y,
                             const ToolbarLook& look) {
    RectTransform* bar = CreateNode("Toolbar", window, look.bar);
    bar->SetAnchoredPosition({0, y});
    auto* layout = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = look.spacing;
    layout->childAlignment = TextAnchor::MiddleCenter;
    std::vector<Button*> out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string name = look.namedByLabel ? labels[i] : "Tab" + std::to_string(i);
        Button* b = CreateButton(name, bar, labels[i], look.tab);
        b->GetComponent<Image>()->color = look.color;
        out.push_back(b);
    }
    return out;
}

// Appends to the screen's buttons without clearing them, so a second call for the same screen adds
// more tabs after the first ones.
void Tabs(engine::Component* window, Velkor::UI::MultiPanelMenu* screen,
          const std::vector<std::string>& labels, float y, const TabColors& colors, const ToolbarLook& look) {
    // Labels turn dark only where the button itself is coloured and its active colour is
    // TabChosen; other colour schemes keep the label colour CreateButton gave.
    const bool chosenGold =
        colors.colorFor == Velkor::UI::MultiPanelMenu::ToolbarColorType::Button && colors.active == TabChosen;
    for (Button* tab : Toolbar(window, labels, y, look)) {
        screen->ToolbarButtons.emplace_back(tab);
        // The dark label reads on the gold and on the white alike.
        if (chosenGold && tab->transform()->childCount() > 0)
            if (auto* text = tab->transform()->GetChild(0)->gameObject()->GetComponent<Text>())
                text->color = Ink;
    }
    screen->SetToolbarColors(colors.active, colors.inactive, colors.colorFor);
}

PanelMaker::PanelMaker(engine::Component* parent, Vector2 size, Vector2 at,
                       Velkor::UI::MultiPanelMenu* screen, bool hide)
    : parent_(parent), size_(size), at_(at), screen_(screen), hide_(hide) {}

// Each call adds one panel in the same rectangle, so the order of calls has to follow the order of
// the tab labels. Without a screen the node is still made, but is listed nowhere.
RectTransform* PanelMaker::operator()(const char* name) const {
    RectTransform* p = CreateNode(name, parent_, size_);
    p->SetAnchoredPosition(at_);
    if (Velkor::UI::MultiPanelMenu* screen = screen_.Get()) screen->Panels.emplace_back(p->gameObject());
    if (hide_) p->gameObject()->SetActive(false);
    return p;
}

PanelMaker PanelsNode(engine::Component* window, Velkor::UI::MultiPanelMenu* screen, Vector2 size,
                      Vector2 at) {
    RectTransform* panels = CreateNode("Panels", window, size);
    panels->SetAnchoredPosition(at);
    // The final true makes each panel start inactive, so they don't show on top of one another
    // before one is chosen.
    return PanelMaker(panels, size, {0, 0}, screen, true);
}

// Puts a scrolling slot grid and a preview into the panel. AddSkinPicker looks for the view at
// child 0 and the preview at child 1, so the panel must be empty when this is called. Inside the
// preview the order Name, Icon, Use matters for the same reason.
SkinPickerParts SkinPickerPanel(engine::Component* panel, const char* slotsName, const char* previewName,
                                const SkinPickerLook& look, const engine::Object* owner,
                                std::function<void()> onUse) {
    // The slots scroll: one a stored unit, a player may hold more than the grid shows at once.
    RectTransform* view = CreateNode(std::string(slotsName) + "View", panel, look.grid);
    view->SetAnchoredPosition(look.gridAt);
    // Cuts off the rows that have scrolled out of the view.
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* slots = Grid(slotsName, view, look.grid, {0, 0}, look.cell, look.columns, look.spacing);
    // Grid placed the node by its centre; anchor and pivot now move to the top edge. As the fitter
    // below makes the content taller, the first row stays at the top of the view and the new rows
    // extend downwards.
    slots->SetAnchors({0.5f, 1}, {0.5f, 1});
    slots->SetPivot({0.5f, 1});
    slots->SetAnchoredPosition({0, 0});
    slots->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    scroll->content = slots;
    Image* preview = CreateImage(previewName, panel, look.preview, look.paper);
    preview->rectTransform()->SetAnchoredPosition(look.previewAt);
    Text* name = Label("Name", preview, "", 24, {look.nameWidth, 40}, {0, 150});
    name->alignment = TextAnchor::MiddleCenter;
    name->color = look.ink;
    Image* icon = CreateImage("Icon", preview, {160, 160});
    icon->rectTransform()->SetAnchoredPosition({0, 20});
    icon->preserveAspect = true;
    Button* use = CreateButton("Use", preview, "Pakai", {180, 50});
    use->rectTransform()->SetAnchoredPosition({0, -150});
    use->onClick.AddPersistentListener(owner, std::move(onUse));
    // Hidden at first, while the name is empty and there is no skin to use; the caller shows it
    // through the returned pointer.
    use->gameObject()->SetActive(false);
    return {slots, preview, use};
}

// The layout positions the children, so a position set on a slot doesn't last. With 4 columns, 10
// slots fall into rows of 4, 4 and 2. The node's own size stays as given unless a fitter is added,
// as SkinPickerPanel does.
RectTransform* Grid(const char* name, engine::Component* parent, Vector2 size, Vector2 at, Vector2 cell,
                    int columns, float spacing) {
    RectTransform* g = CreateNode(name, parent, size);
    g->SetAnchoredPosition(at);
    auto* layout = g->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = cell;
    layout->spacing = {spacing, spacing};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    layout->childAlignment = TextAnchor::UpperCenter;
    return g;
}

// The icon takes three quarters of the cell, 60 by 60 in one of 80 by 80, and ignores presses, so
// that they reach the button on the cell itself.
Image* IconCell(const std::string& name, engine::Component* parent, Vector2 size, Color color) {
    Image* cell = CreateImage(name, parent, size, color);
    auto* button = cell->gameObject()->AddComponent<Button>();
    button->targetGraphic = cell;
    Image* icon = CreateImage("Icon", cell, {size.x * 0.75f, size.y * 0.75f});
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    return cell;
}

namespace {
// The common base of the settings rows, 760 wide. The label covers -370 to -70, and the 380 wide
// controls centred on 160 cover -30 to 350, which leaves 40 between them. A wider label or control
// has to keep to that split.
RectTransform* row(const char* name, engine::Component* parent, const std::string& label, float y) {
    RectTransform* r = CreateNode(name, parent, {760, 56});
    r->SetAnchoredPosition({0, y});
    Text* t = Label("Label", r, label, 22, {300, 40}, {-220, 0});
    t->alignment = TextAnchor::MiddleLeft;
    return r;
}
} // namespace

// Fill and handle ignore presses, so a press on either goes to the track, which carries the
// slider. Only the range is set here; the starting value is up to the caller.
Slider* SliderRow(const char* name, engine::Component* parent, const std::string& label, float y, float min,
                  float max) {
    RectTransform* r = row(name, parent, label, y);
    Image* track = CreateImage("Slider", r, {380, 24}, Cell);
    track->rectTransform()->SetAnchoredPosition({160, 0});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    Image* fill = CreateImage("Fill", track, {380, 24}, Go);
    fill->raycastTarget = false;
    // With the pivot on the left edge the fill keeps its start there and grows to the right.
    fill->rectTransform()->SetPivot({0, 0.5f});
    fill->rectTransform()->SetSizeDelta({0, 0}); // its anchors follow the value
    Image* handle = CreateImage("Handle", track, {24, 40}, Ink);
    handle->raycastTarget = false;
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = track;
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    return slider;
}

Toggle* ToggleRow(const char* name, engine::Component* parent, const std::string& label, float y) {
    RectTransform* r = row(name, parent, label, y);
    Image* box = CreateImage("Toggle", r, {44, 44}, Cell);
    box->rectTransform()->SetAnchoredPosition({0, 0});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    Image* check = CreateImage("Check", box, {30, 30}, Go);
    check->raycastTarget = false;
    // The toggle shows and hides this mark with its state, while the box stays visible in both.
    toggle->graphic = check;
    toggle->targetGraphic = box;
    return toggle;
}

// Differs from ToggleRow in having no check graphic: two faces lie in the same place, and
// CustomToggle shows the one that fits the state. The box spans -30 to 90, so its left edge lines
// up with the sliders and input fields. Each face is 8 smaller than the box both ways, which
// leaves a rim of 4.
Toggle* SwitchRow(const char* name, engine::Component* parent, const std::string& label, float y) {
    RectTransform* r = row(name, parent, label, y);
    Image* box = CreateImage("Toggle", r, {120, 44}, Cell);
    box->rectTransform()->SetAnchoredPosition({30, 0});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = box;
    auto side = [&](const char* node, const char* text, Color color) {
        Image* face = CreateImage(node, box, {112, 36}, color);
        face->raycastTarget = false;
        Text* t = Label("Text", face, text, 20, {108, 34}, {0, 0});
        t->alignment = TextAnchor::MiddleCenter;
        t->color = Color::white();
        return face->gameObject();
    };
    auto* looks = box->gameObject()->AddComponent<CustomToggle>();
    looks->OnObj = side("On", "Nyala", Go);
    looks->OffObj = side("Off", "Mati", TabIdle);
    toggle->onValueChanged.AddPersistentListener(looks, [h = engine::Handle<CustomToggle>(looks)](bool on) {
        if (h) h->Toggle(on);
    });
    // The listener runs only when the value changes, so the first look is set by hand. It needs
    // both faces assigned; without this call they would both be showing at the start.
    looks->Toggle(toggle->isOn());
    return toggle;
}

// The text is 20 narrower than the box, which gives a margin of 10 on each side. It starts empty
// and is the component the field writes into, so callers read and set the value through the field.
InputField* InputRow(const char* name, engine::Component* parent, const std::string& label, float y) {
    RectTransform* r = row(name, parent, label, y);
    Image* box = CreateImage("Input", r, {380, 44}, Color(1, 1, 1, 1));
    box->rectTransform()->SetAnchoredPosition({160, 0});
    auto* input = box->gameObject()->AddComponent<InputField>();
    // 18 points: the longest nickname (20 characters, all wide letters) stays inside the field.
    Text* t = Label("Text", box, "", 18, {360, 40}, {0, 0});
    t->alignment = TextAnchor::MiddleLeft;
    input->textComponent = t;
    input->targetGraphic = box;
    return input;
}

// Returns the inner list, not the frame: rows are added to it, while moving or hiding the whole
// thing takes its parent. For a size of 400 by 300 the list is 380 wide, 10 in from either side,
// and starts 8 below the top.
RectTransform* ScrollList(const char* name, engine::Component* parent, Vector2 size, Vector2 at,
                          float spacing) {
    Image* scroll = CreateImage(name, parent, size, Color(0.9f, 0.86f, 0.76f, 1));
    scroll->rectTransform()->SetAnchoredPosition(at);
    scroll->gameObject()->AddComponent<RectMask2D>();
    auto* scrollRect = scroll->gameObject()->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    RectTransform* list = CreateNode("List", scroll, {size.x - 20, size.y});
    list->SetAnchors({0.5f, 1}, {0.5f, 1});
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition({0, -8});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = spacing;
    column->childAlignment = TextAnchor::UpperCenter;
    // The column sets the height of its rows from their layout, so a height given to a row by hand
    // doesn't hold.
    column->childControlHeight = true;
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    // Replaces the starting height with that of the rows, which gives the scroll its range.
    fitter->verticalFit = FitMode::PreferredSize;
    scrollRect->content = list;
    return list;
}

// Describes a window made by Window, Tabs and PanelsNode under a menu root that is child 0. The
// third tab, at index 2, gets the path 0/0/2/2. The panels' contents are left to the caller, who
// can chain on the returned map, which is the one passed in.
IndexMap& AddTabbedWindow(IndexMap& map, const std::string& menu, const std::vector<std::string>& tabs) {
    map.Add<Velkor::UI::Menu>("0", menu)
        .Add<Image>("0/0", "Window")
        .Add<Text>("0/0/0", "Title")
        .Add<Button>("0/0/1", "Close")
        .Add("0/0/2", "Toolbar")
        .Add("0/0/3", "Panels");
    for (std::size_t i = 0; i < tabs.size(); ++i)
        map.Add<Button>("0/0/2/" + std::to_string(i), tabs[i]);
    return map;
}

// Takes the path of the panel that SkinPickerPanel filled. For 0/0/3/2 the slots lie at
// 0/0/3/2/0/0 and the Use button at 0/0/3/2/1/2. The preview node has no entry of its own here,
// only its three children.
IndexMap& AddSkinPicker(IndexMap& map, const std::string& panel, const std::string& slots) {
    return map.Add<ScrollRect>(panel + "/0", slots + "View")
        .Add<GridLayoutGroup>(panel + "/0/0", slots)
        .Add<Text>(panel + "/1/0", "Name")
        .Add<Image>(panel + "/1/1", "Icon")
        .Add<Button>(panel + "/1/2", "Use");
}

} // namespace content::widgets
