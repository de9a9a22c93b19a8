#pragma once
// The pond grounds at their busiest, for the busy-ground benchmark and its screenshot (a
// developer's shortcut, not a way to play): every site owned with its pond fully dug and
// stocked to capacity and a cashier hired, a fisher fishing on every seat, full queues at the
// booths, every pond's swimmers switched on, every tank of the map owned with five growing
// fry, and two cooks running at each stall. It writes the pond and tank records as if the
// player had done all that.
//
// The ponds are rebuilt a frame after the records are applied, so the fishers come two frames
// after FillBusyGround returns.
#include <string>

namespace app {

// False (with the reason) when the current scene is not the pond map.
bool FillBusyGround(int queuePerBooth, std::string& error);
// Lets the front fisher in at each booth without a cashier at work whose fisher stands at the
// window and whose pond has a free seat, as the player does at the booth screen; returns how
// many were let in.
int CheckInWhereSeatsAreFree(int hours);
// Puts the dish each open food wish asks for in the storage when it holds none, as if the
// player had cooked it (the benches then serve it as the player would).
void StockWishedFoods();

} // namespace app
