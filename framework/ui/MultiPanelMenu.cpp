/*
 * Runs a tabbed screen in which the button and the panel at the same index belong together. A
 * click on a tab reaches OpenPanel through the listener set by InitToolbar, and OpenPanel updates
 * the tabs and panels before it raises OnPanelOpened. Listeners therefore see the new panel
 * already shown.
 */
#include "framework/ui/MultiPanelMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <string>

namespace Velkor::UI {

MultiPanelMenu::~MultiPanelMenu() = default;

void MultiPanelMenu::SetToolbarColors(engine::Color active, engine::Color inactive,
                                      ToolbarColorType colorFor) {
    ToolbarButton_ActiveColor = active;
    ToolbarButton_InactiveColor = inactive;
    ColorFor = colorFor;
}

void MultiPanelMenu::InitToolbar(std::function<void(int)> onPanelOpened) {
    if (Initialized) return;
    if (onPanelOpened) OnPanelOpened.Add(this, std::move(onPanelOpened));
    Initialized = true;
    for (std::size_t i = 0; i < ToolbarButtons.size(); ++i) {
        engine::ui::Button* button = ToolbarButtons[i].Get();
        // An empty slot is skipped but keeps its index, so the tabs after it still match their
        // panels.
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        // The lambda copies this index, so each button keeps its own number after the loop has
        // moved on.
        const int idx = static_cast<int>(i);
        button->onClick.AddListener(this, [this, idx] { OpenPanel(idx); });
    }
}

void MultiPanelMenu::OpenPanel(int idx) {
    if (idx == CurrentPanelIdx) return;
    // Stored before the event is raised, so a listener that asks for the same tab again returns at
    // once instead of recursing. The starting value of -1 lets the first request for tab 0
    // through.
    CurrentPanelIdx = idx;
    for (std::size_t i = 0; i < ToolbarButtons.size(); ++i)
        if (engine::ui::Button* button = ToolbarButtons[i].Get())
            tint(button,
                 static_cast<int>(i) == idx ? ToolbarButton_ActiveColor : ToolbarButton_InactiveColor);
    for (std::size_t i = 0; i < Panels.size(); ++i)
        if (engine::GameObject* panel = Panels[i].Get()) panel->SetActive(static_cast<int>(i) == idx);
    OnPanelOpened.Invoke(idx);
}

void MultiPanelMenu::OpenPanel(const engine::GameObject* panel) {
    for (std::size_t i = 0; i < Panels.size(); ++i)
        if (panel && Panels[i].Get() == panel) {
            OpenPanel(static_cast<int>(i));
            return;
        }
    engine::Log::Error(std::string(TypeName()) + ".OpenPanel: '" + (panel ? panel->name() : "null") +
                       "' is not one of its panels; nothing changes");
}

void MultiPanelMenu::tint(engine::ui::Button* button, engine::Color color) const {
    if (ColorFor == ToolbarColorType::Button) {
        if (auto* image = button->GetComponent<engine::ui::Image>()) image->color = color;
        return;
    }
    // In Icon mode the colour goes to the first child, to its Image if it has one, else to its
    // Text. The order of the button's children therefore matters, and a button without children
    // keeps its colours.
    engine::Transform* t = button->transform();
    if (t->childCount() == 0) return;
    engine::GameObject* icon = t->GetChild(0)->gameObject();
    if (auto* image = icon->GetComponent<engine::ui::Image>())
        image->color = color;
    else if (auto* text = icon->GetComponent<engine::ui::Text>())
        text->color = color;
}

} // namespace Velkor::UI
