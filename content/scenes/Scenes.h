#pragma once
// The game's scenes by build index and name.
#include "engine/core/World.h"

namespace content {

inline constexpr int BootSceneIndex = 0;

// Registers every scene of the game with the world.
void RegisterScenes(engine::World& world);

void BuildBootScene();

} // namespace content
