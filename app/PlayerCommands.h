#pragma once
// Replay-script commands that drive the player on foot:
//   walk DX DZ SECONDS    hold the move input (DX to the right, DZ forward) for that long
//   look DYAW DPITCH      turn the active view by degrees
//   jump                  press Space
//   sprint on|off         hold or release Shift
//   teleport NAME         snap next to the named scene object, facing it
//   interact              press the interaction button
//   view first|third      switch the player's view
#include "SimScript.h"

namespace engine {
class World;
}

namespace app {

void RegisterPlayerCommands(SimScript& script, engine::World& world);

// The longest hold of an input a script may ask for.
inline constexpr double MaxHoldSeconds = 3600;

// Holds the move axes (x to the right, y forward, each clamped to -1 .. 1) for that long, then
// lets go: walking, steering the boat and riding the bike share it.
void HoldMoveInput(engine::World& world, float x, float y, double seconds);

} // namespace app
