#pragma once
#include "SimScript.h"

namespace app {

// throw-rock X Y Z   throw a rock at the world point (X, Y, Z) as the player's throw button
//                    would, aimed on the arc that lands there (needs the skill, as in play)
// thief              one "thief STATE TANK SPAWNTIME" line: none|walking|leaving|caught
// thief-visit        one spawn attempt of the thief's manager now
// mission-action W   raise the mission action word W, as a mission's start or end would
// walkers            one "walkers-count N" line for the walkers of the map
void RegisterThiefCommands(SimScript& script);

class StateHash;
// The thief's state and timer and the walkers' count into the state hash.
void HashThiefAndWalkers(StateHash& h);

} // namespace app
