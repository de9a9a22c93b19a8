#pragma once
// Pieces shared by the tabbed screens (settings, market, shops, missions, the site screens): the
// screen's root and menu node, a window with its title and close button, a toolbar of tabs, the
// tab panels, the skin picker tab, and labelled rows of controls.
//   row:    child 0 Label (Text), child 1 the control
//   slider: child 0 Fill (Image), child 1 Handle (Image)
//   toggle: child 0 Check (Image, the toggle's graphic)
//   switch: child 0 On, child 1 Off (Images, each with its Text), a CustomToggle beside the toggle
//   input:  child 0 Text (the field's label)
#include "content/ui/IndexMap.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include "framework/ui/MultiPanelMenu.h"

#include <functional>
#include <string>
#include <vector>

namespace content::widgets {

// A grid of fixed cells, filled row by row, columns wide.
engine::ui::RectTransform* Grid(const char* name, engine::Component* parent, engine::Vector2 size,
                                engine::Vector2 at, engine::Vector2 cell, int columns, float spacing = 10);
// A pressable cell of the given colour with an icon child.
engine::ui::Image* IconCell(const std::string& name, engine::Component* parent, engine::Vector2 size,
                            engine::Color color);

inline const engine::Color Paper(0.96f, 0.93f, 0.85f, 1);
inline const engine::Color Ink(0.2f, 0.15f, 0.1f, 1);
inline const engine::Color Cell(0.82f, 0.74f, 0.6f, 1);
inline const engine::Color CloseRed(0.85f, 0.35f, 0.3f, 1);
// Dark enough for a white label to read on it (3.7:1).
inline const engine::Color Go(0.3f, 0.58f, 0.3f, 1);
// The tabs not chosen on the tinted toolbars; a white label reads on it (4:1).
inline const engine::Color TabAside(0.5f, 0.5f, 0.5f, 1);
inline const engine::Color TabIdle(0.6f, 0.55f, 0.5f, 1);

// The root of a screen: a node stretched over the menus with the screen's component on it.
template <class Screen> Screen* AddScreen(engine::Transform* menus, const char* name) {
    engine::ui::RectTransform* root = engine::ui::CreateNode(name, menus);
    root->Stretch();
    return root->gameObject()->template AddComponent<Screen>();
}
// The part of a screen that opens and closes: a stretched node whose Menu darkens what is behind.
engine::ui::RectTransform* MenuRoot(const char* name, engine::Component* root);
// Hides the menu node and hands it to its screen, which shows it when opened.
template <class Screen> void HandOver(Screen* screen, engine::ui::RectTransform* menuRoot) {
    menuRoot->gameObject()->SetActive(false);
    screen->Menu = menuRoot->gameObject();
}
// Moves a screen to just before the storage among the menus: the storage opens over it, so it
// must draw in front.
void BelowStorage(engine::Component* screen, engine::Transform* menus);

engine::ui::Text* Label(const char* name, engine::Component* parent, const std::string& text, int size,
                        engine::Vector2 box, engine::Vector2 at);
engine::ui::Button* PlainButton(const char* name, engine::Component* parent, const std::string& label,
                                engine::Vector2 size, engine::Vector2 at, engine::Color color);
// A keyboard key in a button's top left corner (child "Key"), its label moved aside to make room.
engine::ui::Text* KeyCorner(engine::ui::Button* button, const std::string& key);
// How a window is drawn: its paper, the title's ink and how far the title sits below the top edge.
struct WindowLook {
    engine::Color paper = Paper;
    engine::Color ink = Ink;
    float titleDrop = 38;
};
// The window (Image) of a screen with child 0 Title and child 1 Close ("X", top left).
engine::ui::Image* Window(engine::Component* menuRoot, const std::string& title, engine::Vector2 size,
                          engine::ui::Button** close, const WindowLook& look = {});
// The same, its close button closing the screen.
engine::ui::Image* Window(engine::Component* menuRoot, const std::string& title, engine::Vector2 size,
                          Velkor::UI::MenuController* screen, const WindowLook& look = {});

// How a toolbar is laid out. Tabs are named "Tab0", "Tab1"... or, when namedByLabel, by their labels.
struct ToolbarLook {
    engine::Vector2 bar{820, 52};
    engine::Vector2 tab{180, 48};
    float spacing = 10;
    engine::Color color = engine::Color::white();
    bool namedByLabel = false;
};
// A row of tab buttons, named by their labels' order "Tab0", "Tab1"...
std::vector<engine::ui::Button*> Toolbar(engine::Component* window, const std::vector<std::string>& labels,
                                         float y, const ToolbarLook& look = {});
// How the open tab is told apart from the others.
// The chosen tab stands out by its whole button, not by a shade of its label: gold under the
// dark label, the others white.
inline const engine::Color TabChosen(0.95f, 0.72f, 0.3f, 1);
struct TabColors {
    engine::Color active = TabChosen;
    engine::Color inactive = engine::Color::white();
    Velkor::UI::MultiPanelMenu::ToolbarColorType colorFor =
        Velkor::UI::MultiPanelMenu::ToolbarColorType::Button;
};
// The toolbar of a tabbed screen, its buttons the screen's tabs in order.
void Tabs(engine::Component* window, Velkor::UI::MultiPanelMenu* screen,
          const std::vector<std::string>& labels, float y, const TabColors& colors = {},
          const ToolbarLook& look = {});

// Makes the tab panels of a screen: nodes of one size under one parent, listed in the screen's
// Panels in the order made, hidden at once unless the screen hides them itself when built.
class PanelMaker {
public:
    PanelMaker(engine::Component* parent, engine::Vector2 size, engine::Vector2 at,
               Velkor::UI::MultiPanelMenu* screen, bool hide);
    engine::ui::RectTransform* operator()(const char* name) const;

private:
    engine::Component* parent_;
    engine::Vector2 size_;
    engine::Vector2 at_;
    engine::Handle<Velkor::UI::MultiPanelMenu> screen_;
    bool hide_;
};
// A "Panels" node of the window holding hidden panels of its own size.
PanelMaker PanelsNode(engine::Component* window, Velkor::UI::MultiPanelMenu* screen, engine::Vector2 size,
                      engine::Vector2 at);

// How a skin tab is laid out: the slot grid on the left, the preview on the right.
struct SkinPickerLook {
    engine::Vector2 grid{520, 440};
    engine::Vector2 gridAt{-150, 0};
    engine::Vector2 cell{96, 96};
    int columns = 5;
    float spacing = 10;
    engine::Vector2 preview{280, 400};
    engine::Vector2 previewAt{280, 0};
    float nameWidth = 260;
    engine::Color paper = Cell;
    engine::Color ink = Ink;
};
// The parts of a skin tab: the slots (a grid scrolling in its "<slots>View", child 0 of the
// panel), the preview (child 0 Name, 1 Icon, 2 Use) and its "Pakai" button,
// hidden until a skin is picked.
struct SkinPickerParts {
    engine::ui::RectTransform* slots;
    engine::ui::Image* preview;
    engine::ui::Button* use;
};
SkinPickerParts SkinPickerPanel(engine::Component* panel, const char* slotsName, const char* previewName,
                                const SkinPickerLook& look, const engine::Object* owner,
                                std::function<void()> onUse);
// Points a storage skin picker at the slots and the preview of its tab.
template <class Picker> void Bind(Picker& picker, const SkinPickerParts& parts, engine::Template slot) {
    picker.SkinSlotContainer = parts.slots->transform();
    picker.SkinSlotPrefab = std::move(slot);
    picker.SkinPreviewPanel = parts.preview->transform();
}
engine::ui::Slider* SliderRow(const char* name, engine::Component* parent, const std::string& label, float y,
                              float min, float max);
engine::ui::Toggle* ToggleRow(const char* name, engine::Component* parent, const std::string& label, float y);
// A toggle drawn as a switch by its CustomToggle: child 0 On ("Nyala", green) shows while it is on,
// child 1 Off ("Mati", grey) while it is off.
engine::ui::Toggle* SwitchRow(const char* name, engine::Component* parent, const std::string& label, float y);
engine::ui::InputField* InputRow(const char* name, engine::Component* parent, const std::string& label,
                                 float y);

// A vertical scroll area (child 0 "List", a column that grows with its children, which take their
// preferred heights); returns the list.
engine::ui::RectTransform* ScrollList(const char* name, engine::Component* parent, engine::Vector2 size,
                                      engine::Vector2 at, float spacing = 10);

// The index map entries of a tabbed window under its screen's root: the menu node (child 0, named
// `menu`), the window with its Title, Close and Toolbar (one button per tab name) and the Panels node.
IndexMap& AddTabbedWindow(IndexMap& map, const std::string& menu, const std::vector<std::string>& tabs);
// The entries of a skin tab whose panel is at `panel`: the slot grid and the preview's parts.
IndexMap& AddSkinPicker(IndexMap& map, const std::string& panel, const std::string& slots);

} // namespace content::widgets
