#pragma once
// Script commands of the fry tanks and the food stalls, and their part of the state hash:
//   tank-add TANK FRYKEY       puts one fry from storage into tank TANK (0-based site)
//   tank-feed TANK COUNT       puts up to COUNT pellets from storage into the tank
//   tank-take-grown TANK       moves the tank's grown fish into storage
//   tank-to-pond TANK SITE [N] moves the tank's grown fish (or N of them) into pond SITE
//   tank-unlock SITE           buys tank site SITE (it must be the one for sale)
//   warung-cook SITE FOODKEY   pays and starts a cook at the stall of pond site SITE ("wished":
//                              the dish a hungry fisher asks for that the storage lacks)
//   warung-collect SITE FOODKEY  collects a ready dish into storage ("ready": every ready one)
//   aquarium-set KEY SLOT FISHKEY  shows one FISHKEY from storage in display slot SLOT
#include "SimScript.h"
#include "StateHash.h"

namespace app {

void RegisterTankCommands(SimScript& script);
// The live tanks, stalls and aquariums of the current scene.
void HashTanksAndStalls(StateHash& hash);

} // namespace app
