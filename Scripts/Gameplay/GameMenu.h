#pragma once
// A screen root's Menu as the game's scenes carry it.
#include "framework/ui/Menu.h"

namespace Rivadan::Gameplay {

class GameMenu : public Velkor::UI::Menu {
    ENGINE_TYPE(GameMenu)
    ~GameMenu() override;
};

} // namespace Rivadan::Gameplay
