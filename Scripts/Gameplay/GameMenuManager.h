#pragma once
// The scene's menu manager as the game's scenes carry it; found as "MenuManager" as well.
// Screen locking on the missions' "menu_disable_" / "menu_enable_" actions joins with the
// mission manager.
#include "framework/ui/MenuManager.h"

namespace Rivadan::Gameplay {

class GameMenuManager : public Velkor::UI::MenuManager {
    ENGINE_TYPE(GameMenuManager)

public:
    void Awake() override;
};

} // namespace Rivadan::Gameplay
