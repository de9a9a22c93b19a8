#pragma once
// The user-interface root every game scene carries, for the scene builders to call:
//   root  UI              Canvas, GameMenuManager (popup templates wired, PopupParent set)
//   0     MobileControls  the touch controls (MobileControlMenu); shown on Android
//   1     Menus           the scene's screens go here; list them in the manager's Menus
//   2     Popups          PopupParent: popups are made here, over the screens
//   3     ToastBar        InGameNotif (see ToastBar.h)
// Built in a build scope of its own, so the manager's Init runs once every field is set.
#include "content/ui/IndexMap.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
namespace ui {
class Canvas;
}
} // namespace engine
namespace Rivadan::Gameplay {
class GameMenuManager;
}
class InGameNotif;

namespace content {

struct SceneUi {
    engine::ui::Canvas* canvas = nullptr;
    Rivadan::Gameplay::GameMenuManager* menuManager = nullptr;
    InGameNotif* toast = nullptr;
    engine::Transform* mobileControls = nullptr;
    engine::Transform* menus = nullptr;
    engine::Transform* popups = nullptr;
};

SceneUi BuildSceneUi();
IndexMap SceneUiIndexMap();

// Every UI template checked against its index map; each error is logged and handed back.
std::vector<std::string> ValidateUiTemplates();

} // namespace content
