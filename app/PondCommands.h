#pragma once
// Script commands of the ponds, going the same way as the pond screen, and their part of the
// state hash:
//   pond-stock SITE FISHKEY COUNT   puts up to COUNT fish from storage into the pond (as many as fit)
//   pond-expand SITE                digs the next cell and pays for it
//   pond-chair SITE SIDE ROW KEY    swaps a seat's chair for one from storage (the old one goes back)
//   pond-roof SITE SIDE ROW KEY     the same for the roof
//   loket-checkin SITE HOURS        lets the fisher standing at the booth in for HOURS (1 to 4) of fishing
//   pond-show SITE                  writes the pond's state to the transcript
#include "SimScript.h"
#include "StateHash.h"

namespace app {

void RegisterPondCommands(SimScript& script);
// The live ponds of the current scene.
void HashPonds(StateHash& hash);

} // namespace app
