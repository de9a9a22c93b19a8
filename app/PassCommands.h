#pragma once
// Script commands of the apartments and the season pass, and their state in the state hash:
//   money N                   sets the balance to N (a purchase tried with exactly enough or short)
//   gift-open                 opens the first box lying on this map, as its "Buka" does
//   pass-points N             sets the gift points of the pass (no box opened)
//   pass-claim premium|free I claims checkpoint I on that track, as its "Klaim" does
// A purchase, a box or a door is reached with `teleport NAME` and `interact` (the sign is
// "ApartmentUnlock", the doorway "Pintu").
#include "SimScript.h"
#include "StateHash.h"

namespace app {

void RegisterPassCommands(SimScript& script);
// The owned apartments, who is inside which, the pass's points and claims, and the boxes per map.
void HashPass(StateHash& hash);

} // namespace app
