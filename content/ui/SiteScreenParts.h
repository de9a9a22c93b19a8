#pragma once
// The pieces the site screens (pond, fry pond, food stall) are built from: each site has its own
// palette, and its labels, slot grids, icon cells and tabbed window take their colours from it.
#include "content/ui/ScreenWidgets.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "framework/ui/MultiPanelMenu.h"

#include <string>
#include <vector>

namespace content::site {

struct Palette {
    engine::Color paper;  // the window
    engine::Color ink;    // every label
    engine::Color cell;   // slots and info panels
    engine::Color tab;    // the tabs and the screen's own buttons
    engine::Color chosen; // the open tab
    float gridSpacing = 10;
};

inline const Palette Pond{
    widgets::Paper, widgets::Ink, widgets::Cell, {0.55f, 0.75f, 0.55f, 1}, {0.3f, 0.62f, 0.36f, 1}};
inline const Palette Tank{{0.93f, 0.95f, 0.9f, 1}, {0.15f, 0.18f, 0.12f, 1}, {0.7f, 0.82f, 0.78f, 1},
                          {0.45f, 0.7f, 0.75f, 1}, {0.25f, 0.55f, 0.62f, 1}, 6};
inline const Palette Stall{{0.97f, 0.92f, 0.82f, 1},
                           {0.22f, 0.14f, 0.08f, 1},
                           {0.86f, 0.72f, 0.52f, 1},
                           {0.8f, 0.55f, 0.35f, 1},
                           {0.7f, 0.4f, 0.2f, 1}};

// A centred label in the palette's ink that takes no clicks.
engine::ui::Text* Label(const Palette& look, const std::string& name, engine::Component* parent,
                        const std::string& text, int size, engine::Vector2 box, engine::Vector2 at);
// A grid of fixed cells at the palette's spacing.
engine::ui::RectTransform* Grid(const Palette& look, const char* name, engine::Component* parent,
                                engine::Vector2 size, engine::Vector2 at, engine::Vector2 cell, int columns);
// A pressable cell of the palette's cell colour with an icon child.
engine::ui::Image* IconCell(const Palette& look, const std::string& name, engine::Component* parent,
                            engine::Vector2 size);
// The site window (900 × 640) with its title, close button and toolbar of tabs named by their
// labels, each `tabWidth` wide; returns the window.
engine::ui::Image* TabbedWindow(const Palette& look, engine::Component* menuRoot, const std::string& title,
                                Velkor::UI::MultiPanelMenu* screen, const std::vector<std::string>& tabs,
                                float tabWidth);
// The tab panels of the site window, 860 × 500 below its toolbar.
widgets::PanelMaker Panels(engine::Component* window, Velkor::UI::MultiPanelMenu* screen);

} // namespace content::site
