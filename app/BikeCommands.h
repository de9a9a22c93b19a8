#pragma once
// Script commands of the motorbike and its road exits, and their state in the hash:
//   unlock FEATURE          adds FEATURE (e.g. Bike) to OtherData.UnlockedFeatures and saves,
//                           as Abah's mission end does, and shows the map's bike by its rules
//   bike-on                 uses the bike's "Naik" offer (the player is put beside it first)
//   bike-off                presses "Turun" on the interaction button
//   ride THROTTLE STEER S   holds the throttle (W/S) and steering (A/D) keys for S seconds
//   take-exit               presses the road exit's map name on the interaction button
//   ghost-chance P          the night ghost's chance per ride on this map (0.1 as built)
#include "SimScript.h"
#include "StateHash.h"

namespace engine {
class World;
}

namespace app {

void RegisterBikeCommands(SimScript& script, engine::World& world);
// The bike (shown, ridden, place, skin) and the carried record.
void HashBike(StateHash& hash);

} // namespace app
