#pragma once
// Script commands of the ticket booths and their cashiers, and their part of the state hash:
//   loket-open SITE     uses booth SITE as the player does: its screen opens in the booth's view
//                       (refused while another screen is open)
//   loket-confirm       the screen's "Check In": lets the fisher at the front in for the offer
//   loket-close         closes the booth screen (the player's view comes back)
//   loket-show SITE     writes the booth's queue, skins and cashier to the transcript
//   cashier-hire SITE   hires the cashier of site SITE: the record says so, is saved, and the
//                       cashier starts work as a sync would show it (stands in for the villager
//                       who hires cashiers in the game)
#include "SimScript.h"
#include "StateHash.h"

namespace app {

void RegisterBoothCommands(SimScript& script);
// The booths' screens and cashiers of the current scene.
void HashBooths(StateHash& hash);

} // namespace app
