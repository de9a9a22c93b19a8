#pragma once
// The popup component of the game's popup templates.
#include "framework/ui/PopupMenu.h"

namespace Rivadan::Gameplay {

class GamePopup : public PopupMenu {
    ENGINE_TYPE(GamePopup)
    ~GamePopup() override;
};

} // namespace Rivadan::Gameplay
