#pragma once
// Pieces shared by the tabbed screens (settings, market, shops, missions): a window with its
// title and close button, a toolbar of tabs, and labelled rows of controls.
//   row:    child 0 Label (Text), child 1 the control
//   slider: child 0 Fill (Image), child 1 Handle (Image)
//   toggle: child 0 Check (Image, the toggle's graphic)
//   input:  child 0 Text (the field's label)
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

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
inline const engine::Color Go(0.35f, 0.65f, 0.35f, 1);
inline const engine::Color TabIdle(0.6f, 0.55f, 0.5f, 1);

engine::ui::Text* Label(const char* name, engine::Component* parent, const std::string& text, int size,
                        engine::Vector2 box, engine::Vector2 at);
engine::ui::Button* PlainButton(const char* name, engine::Component* parent, const std::string& label,
                                engine::Vector2 size, engine::Vector2 at, engine::Color color);
// The window (Image) of a screen with child 0 Title and child 1 Close ("X", top left).
engine::ui::Image* Window(engine::Component* menuRoot, const std::string& title, engine::Vector2 size,
                          engine::ui::Button** close);
// A row of tab buttons, named by their labels' order "Tab0", "Tab1"...
std::vector<engine::ui::Button*> Toolbar(engine::Component* window, const std::vector<std::string>& labels,
                                         float y);
engine::ui::Slider* SliderRow(const char* name, engine::Component* parent, const std::string& label, float y,
                              float min, float max);
engine::ui::Toggle* ToggleRow(const char* name, engine::Component* parent, const std::string& label, float y);
engine::ui::InputField* InputRow(const char* name, engine::Component* parent, const std::string& label,
                                 float y);

// A vertical scroll area (child 0 "List", a column that grows with its children, which take their
// preferred heights); returns the list.
engine::ui::RectTransform* ScrollList(const char* name, engine::Component* parent, engine::Vector2 size,
                                      engine::Vector2 at, float spacing = 10);

} // namespace content::widgets
