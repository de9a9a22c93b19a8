#pragma once
#include "SimScript.h"

namespace app {

// talk NAME        talk to a mission villager (Abah, Adik, Bewok, PakDayat, TukangDaurUlang) as the
//                  interaction button would: refused while it is walking or hidden
// talk-walk NAME   put the player in front of the villager, so the probe offers it for `interact`
// villagers        one "villager NAME MISSION|- arrived|walking" line per villager of the map
// trash SLOT       throw away the whole stack in storage slot SLOT through the trash can's confirmation
void RegisterVillagerCommands(SimScript& script);

class StateHash;
// The villagers' missions and arrival, and the pickables left, into the state hash.
void HashVillagers(StateHash& h);

} // namespace app
