#pragma once
// The game's scenes by build index and name.
#include "engine/core/World.h"

namespace content {

inline constexpr int BootSceneIndex = 0;
inline constexpr int LumboSceneIndex = 1;
inline constexpr int KampungSceneIndex = 2;
inline constexpr int KotaSceneIndex = 3;
inline constexpr int CloudSaveTestSceneIndex = 4;
// A developer scene with the people in every pose.
inline constexpr int CharacterShowcaseSceneIndex = 5;

// Registers every scene of the game with the world.
void RegisterScenes(engine::World& world);

void BuildBootScene();
void BuildLumboScene();
void BuildKampungScene();
void BuildKotaScene();
void BuildCloudSaveTestScene();
void BuildCharacterShowcaseScene();

} // namespace content
