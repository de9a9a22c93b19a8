#pragma once
#include "SimScript.h"

namespace app {

// dialogue NAME [NODE]   start a conversation on the current map's dialogue panel
// choose N               pick the offered option in slot N (0 to 3)
// skip                   skip the typing, the hold or the pause, as a tap on the panel does
void RegisterDialogueCommands(SimScript& script);

} // namespace app
