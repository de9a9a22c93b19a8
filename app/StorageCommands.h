#pragma once
// Script commands of the storage and the missions, and their part of the state hash:
//   give KEY COUNT      adds units through the storage, as a reward would
//   take KEY COUNT      takes units through the storage
//   event KEY           raises a mission event
//   claim MISSIONKEY    claims a finished mission's reward
#include "SimScript.h"
#include "StateHash.h"

namespace app {

void RegisterStorageCommands(SimScript& script);
// The live storage slots and active missions of the current scene.
void HashStorageAndMissions(StateHash& hash);

} // namespace app
