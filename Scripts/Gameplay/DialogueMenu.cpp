/*
 * Defines the destructor of the scenes' dialogue panel, which adds no behaviour.
 */
#include "Scripts/Gameplay/DialogueMenu.h"

namespace Rivadan::Gameplay {

DialogueMenu::~DialogueMenu() = default;

} // namespace Rivadan::Gameplay
