#pragma once
#include "SimScript.h"

namespace app {

// throw-rock X Y Z   throw the player's rock from the active view's throw point at the world
// throw-rock thief   point (X, Y, Z), or at the thief, on the arc that lands there, at the
//                    throw button's speed (scripts need not have learnt the skill)
// thief              one "thief STATE TANK SPAWNTIME" line: none|walking|leaving|caught
// thief-visit        one spawn attempt of the thief's manager now
// mission-action W   raise the mission action word W, as a mission's start or end would
// walkers            one "walkers-count N" line for the walkers of the map
void RegisterThiefCommands(SimScript& script);

class StateHash;
// The thief's state and timer and the walkers' count into the state hash.
void HashThiefAndWalkers(StateHash& h);

} // namespace app
