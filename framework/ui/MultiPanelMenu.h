#pragma once
// A screen with a toolbar of tabs, one panel per tab. InitToolbar wires the tab buttons once;
// OpenPanel shows one panel, tints the tabs and raises OnPanelOpened, and does nothing when the
// tab asked for is already open (screens that must rebuild their first tab on every opening
// reset CurrentPanelIdx first).
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/MenuController.h"

#include <functional>
#include <vector>

namespace Velkor::UI {

class MultiPanelMenu : public MenuController {
    ENGINE_TYPE(MultiPanelMenu)

public:
    enum class ToolbarColorType { Icon = 0, Button = 1 };

    ~MultiPanelMenu() override = 0;

    // Editor data, set by the content builders.
    std::vector<engine::Handle<engine::ui::Button>> ToolbarButtons;
    std::vector<engine::Handle<engine::GameObject>> Panels;
    void SetToolbarColors(engine::Color active, engine::Color inactive, ToolbarColorType colorFor);

protected:
    // First call only: adds the listener, and makes each toolbar button (its code listeners
    // removed) open the tab of its index. Later calls change nothing.
    void InitToolbar(std::function<void(int)> onPanelOpened);
    void OpenPanel(int idx);
    // The panel's index in Panels; a panel that is not listed changes nothing (logged).
    void OpenPanel(const engine::GameObject* panel);

    int CurrentPanelIdx = -1;

private:
    void tint(engine::ui::Button* button, engine::Color color) const;

    engine::Color ToolbarButton_ActiveColor = engine::Color::white();
    engine::Color ToolbarButton_InactiveColor = engine::Color::gray();
    ToolbarColorType ColorFor = ToolbarColorType::Icon;
    engine::Event<int> OnPanelOpened;
    bool Initialized = false;
};

} // namespace Velkor::UI
