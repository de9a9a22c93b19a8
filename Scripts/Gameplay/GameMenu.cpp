#include "Scripts/Gameplay/GameMenu.h"

namespace Rivadan::Gameplay {

GameMenu::~GameMenu() = default;

} // namespace Rivadan::Gameplay
