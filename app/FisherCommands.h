#pragma once
// Script commands of the fishers' food wishes, and the fishers' fishing in the state hash:
//   fisher-food-rate RATE     the chance (0 to 1) of a food wish after an attempt, for the fishers
//                             to come and those already here (a dev setting for scripted runs)
//   fisher-foods KEY...       the foods fishers may wish for, from the storage's requestable foods
//   fisher-show               writes each fisher's state, fishing phase, attempts left, wish and place
//   fisher-serve N|any        uses the "Layani" offer of fisher #N (or of the first hungry one)
//                             and picks its food in the storage screen, as the player would
#include "SimScript.h"
#include "StateHash.h"

namespace app {

// The food the first hungry fisher wishes for while the storage holds none of it, or "".
std::string WishedFoodNotInStorage();

void RegisterFisherCommands(SimScript& script);
// Every fisher's open food wish served as the player does: the fisher's "Layani" offer, then the
// offered food in the storage screen. Fishers whose food the storage lacks are left waiting.
// Returns the number served.
int ServeFoodWishes();
// Each fisher's fishing phase, attempts left and open wish.
void HashFishers(StateHash& hash);

} // namespace app
