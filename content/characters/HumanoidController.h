#pragma once
// The animator layout every person of the game plays (the player's third-person figure, the
// fishers, the villagers), on the clips of content/data/clips/humanoid.json.
//
// Parameters
//   Speed               float  ground speed in m/s: above 0.1 walks, above 3.5 runs (player)
//   Walking             bool   walks while set (fishers and villagers set it from their agent)
//   Sit                 bool   sits while set, from standing or walking
//   Jump                trigger a jump from standing, walking or running
//   Throw               trigger an overhand throw on the upper body (rock throwing)
//   FishingThrow        trigger the cast from sitting or "Mancing_Idle" (rod fishing)
//   Fishing_Pull_Start  trigger from waiting to pulling
//   Fishing_Pull_End    trigger from pulling back to "Mancing_Idle"
//   WalkDirection, IsFat float  kept for the player rig and its outfits; no state reads them
//   EmoteIdx            int    which emote the trigger Emote plays: 0 waves, 1 dances
//   Emote               trigger an emote from any base state (the other screen's emote buttons)
//   WakeUp              trigger the sleeper's stretch ("WakeUp") from standing, back to "Idle"
//
// Layer 0 "Base", the whole body. States: "Idle" (default) and "Default" (the same standing
// pose), "Walk", "Run", "Jump" (back to "Idle" at its end), "Sit", and the seated fishing poses:
// "Mancing_Idle" and "Mancing_Wait" (holding the rod out), "Mancing_Throw" (the cast, with the
// event "Throw" at its release, 0.6 s in; then "Mancing_Wait"), "Mancing_Pull" (tugging, loops),
// "Mancing_Catch" (lifting the fish) and "Mancing_Empty" (a shrug), both ending in "Sit".
// "Emote_Wave" and "Emote_Dance" (on Emote, by EmoteIdx; back to "Idle" at their end, to "Walk"
// when the body moves). "Sit" stands up when Sit is cleared; the fishing poses leave for "Walk" once Walking
// is set. Layer 1 "Upper" (the spine and all above it): "Idle" (empty: the base shows through, default),
// "Talk" (gestures, loops), "Throw" (from any state on the trigger, back to "Idle" at its end).
// Base also holds the conversation poses "Wave", "Nod", "Laugh" and "Think" (played by name, back to
// "Idle" at their end, to "Walk" once Walking is set).
// Layer 2 "Override", the whole body: "Idle" (empty, default) and "Sit" (seated, for riding).
//
// A fisher cross-fades straight to the "Mancing_" states; the player's rod fishing plays
// "Mancing_Idle" and steps with its triggers; dialogues cross-fade layer 1.
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipLibrary.h"

#include <memory>

namespace content {

inline constexpr const char* HumanoidClipFile = "data/clips/humanoid.json";

// The humanoid clips, read once from the content folder; problems are logged and the clips that
// could not be read are left out (their states then hold the pose).
const engine::ClipLibrary& HumanoidClips();
std::shared_ptr<const engine::AnimatorController> HumanoidController();

} // namespace content
