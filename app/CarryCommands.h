#pragma once
// Script commands for the fishers carried between maps and the busy pond ground:
//   fishers                 lists the fishers on the pond map with their states
//   busy-ground [QUEUE]     fills the pond grounds to their busiest, QUEUE (default 4) more
//                           fishers queueing at each booth (app/BusyGround.h)
// Map changes themselves are `loadmap MAP`.
#include "SimScript.h"

namespace app {

void RegisterCarryCommands(SimScript& script);

} // namespace app
