#pragma once
// Life on the maps besides the villagers, kept apart from the maps' own builders: the
// run-long listener for "Enable_KidStealer" (every map), the fish thief's manager with its
// spawn point on the pond grounds (`ThiefManager`, `ThiefSpawnPoint`, thieves under `Thieves`),
// and the ambient walkers of the village and the town (`Walkers` with `WalkerManager`, walk
// points under `WalkPoints`, the walkers under `People`).
#include "content/ui/SceneUi.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"

#include <memory>

namespace content {

void BuildLumboLife(SceneUi& ui);
void BuildKampungLife(SceneUi& ui);
void BuildKotaLife(SceneUi& ui);

// The thief: a small villager figure with a navigation agent, a body that rocks hit, and two
// fish bags (`FishBag1`, `FishBag2`).
const engine::Template& KidStealerTemplate();
// The humanoid layout with the thief's bools "Leaving" (runs) and "Caught" (runs faster).
std::shared_ptr<const engine::AnimatorController> KidStealerController();
// A walker: a villager figure (child 0, its animator) with a navigation agent.
const engine::Template& WalkerTemplate(bool female);

} // namespace content
