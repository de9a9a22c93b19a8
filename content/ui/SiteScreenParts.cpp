/*
 * Wraps the shared screen widgets so that a site screen passes its palette instead of separate
 * colours. A screen first makes its tabbed window, then the panels inside that window, and fills
 * them with the labels, grids and cells from here.
 */
#include "content/ui/SiteScreenParts.h"

#include "engine/ui/UiFactory.h"

namespace content::site {

using namespace engine::ui;
using engine::Vector2;

Text* Label(const Palette& look, const std::string& name, engine::Component* parent, const std::string& text,
            int size, Vector2 box, Vector2 at) {
    Text* t = CreateText(name, parent, text, size, box);
    t->rectTransform()->SetAnchoredPosition(at);
    t->alignment = TextAnchor::MiddleCenter;
    t->color = look.ink;
    // Lets a press on the text reach whatever lies behind it, such as the cell it labels.
    t->raycastTarget = false;
    return t;
}

// Only the spacing comes from the palette, and it changes the width needed: five 96 wide columns
// take 520 at a spacing of 10 but 504 at Tank's 6.
RectTransform* Grid(const Palette& look, const char* name, engine::Component* parent, Vector2 size,
                    Vector2 at, Vector2 cell, int columns) {
    return widgets::Grid(name, parent, size, at, cell, columns, look.gridSpacing);
}

Image* IconCell(const Palette& look, const std::string& name, engine::Component* parent, Vector2 size) {
    return widgets::IconCell(name, parent, size, look.cell);
}

Image* TabbedWindow(const Palette& look, engine::Component* menuRoot, const std::string& title,
                    Velkor::UI::MultiPanelMenu* screen, const std::vector<std::string>& tabs,
                    float tabWidth) {
    Image* window = widgets::Window(menuRoot, title, {900, 640}, screen, {look.paper, look.ink, 35});
    // The tabs share a bar 860 wide with gaps of 10, so tabWidth must suit their number: four tabs
    // of 200 take 830 and fit, five take 1040 and do not. The final true names each tab node by
    // its label, so changing a label also changes the node's name.
    widgets::Tabs(window, screen, tabs, 230,
                  {look.chosen, widgets::TabAside, Velkor::UI::MultiPanelMenu::ToolbarColorType::Button},
                  {{860, 56}, {tabWidth, 50}, 10, look.tab, true});
    return window;
}

// Centred 50 below the window's middle, a panel reaches from 200 down to -300, just under the
// toolbar, whose lower edge is at 202.
widgets::PanelMaker Panels(engine::Component* window, Velkor::UI::MultiPanelMenu* screen) {
    return widgets::PanelsNode(window, screen, {860, 500}, {0, -50});
}

} // namespace content::site
