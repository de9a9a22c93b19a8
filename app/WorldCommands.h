#pragma once
// Script commands of the map's clock and weather, and their state in the state hash:
//   hour H                 sets the game hour (0 to 24); the looks turn at the next frame
//   clock-speed FACTOR SECONDS
//                          runs the clock FACTOR times faster for SECONDS of game time
//   rain start|stop        ends the dry spell or the shower now (with rain switched on)
//   firework [N]           lights one rocket of launcher N (0 by default), as "Nyalakan" does
//   world-show             writes the hour, the period, the day and the weather
#include "SimScript.h"
#include "StateHash.h"

namespace engine {
class World;
}

namespace app {

void RegisterWorldCommands(SimScript& script, engine::World& world);
// The hour (to the game minute), the period, the day and the rain's state.
void HashWorld(StateHash& hash);

} // namespace app
