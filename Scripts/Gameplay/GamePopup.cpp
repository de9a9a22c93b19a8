#include "Scripts/Gameplay/GamePopup.h"

namespace Rivadan::Gameplay {

GamePopup::~GamePopup() = default;

} // namespace Rivadan::Gameplay
