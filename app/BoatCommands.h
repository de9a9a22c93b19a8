#pragma once
// Script commands of the boat and rod fishing, and their state in the hash:
//   board                 uses the boat's "Naik" offer (the player rig must be near: it is
//                         put on the jetty's end first, as walking there would)
//   leave                 presses "TURUN" on the interaction button
//   steer X Y SECONDS     holds the steering (X) and throttle (Y) keys for that long
//   cast                  presses the fishing screen's "LEMPAR"
//   tap                   presses Space (a pull tap, a cast or a reel-in, whichever shows)
//   pull N                plays the next pull game with N good taps: taps on the good centre N
//                         times, then misses (none when N is the step count)
//   outfit KEY            wears the outfit of that key, as the wardrobe does
#include "SimScript.h"
#include "StateHash.h"

namespace engine {
class World;
}

namespace app {

void RegisterBoatCommands(SimScript& script, engine::World& world);
// The boat (aboard, place), the worn outfit and the fishing trip.
void HashBoatAndOutfit(StateHash& hash);

} // namespace app
