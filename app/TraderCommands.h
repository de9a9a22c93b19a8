#pragma once
#include "SimScript.h"

namespace app {

// trade-slot SLOT   click storage slot SLOT while a trader's storage picker is open (Mariadi's
//                   trash, the waiter's dish), as a click on its cell would
// traders           one "trader NAME LABEL offered|not-offered PENDING" line per trader of the map
// The trades themselves: `teleport NAME` then `interact`, `choose N`, `skip`, `back`.
void RegisterTraderCommands(SimScript& script);

class StateHash;
// The traders, what each has pending, and the catfish waiter's saved day, into the state hash.
void HashTraders(StateHash& h);

} // namespace app
