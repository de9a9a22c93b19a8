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
// A developer scene with the player's outfits side by side.
inline constexpr int OutfitShowcaseSceneIndex = 6;

// Registers every scene of the game with the world.
void RegisterScenes(engine::World& world);
// The game's named layers beside the engine's: 8 "MotorWay" (road exits, which the interaction
// probe never finds), 9 "Player" (the player's bodies, which the cameras see through).
void NameLayers(engine::World& world);

void BuildBootScene();
void BuildLumboScene();
void BuildKampungScene();
void BuildKotaScene();
void BuildCloudSaveTestScene();
void BuildCharacterShowcaseScene();
void BuildOutfitShowcaseScene();

} // namespace content
