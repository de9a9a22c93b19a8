#pragma once
// The dialogue panel as the game's scenes carry it; found as "DialogueManager".
#include "framework/dialogue/DialogueManager.h"

namespace Rivadan::Gameplay {

class DialogueMenu : public Velkor::Gameplay::Dialogue::DialogueManager {
    ENGINE_TYPE(DialogueMenu)
    ~DialogueMenu() override;
};

} // namespace Rivadan::Gameplay
