#pragma once
// People: a figure of boxes and capsules on the humanoid skeleton (HumanoidSkeleton.h), wearing
// palette colours (HumanoidPalette.h), animated by the humanoid layout (HumanoidController.h,
// which lists its parameters, layers and states).
//
// Every person template has this tree (child indexes from the root):
//   root         Animator (the humanoid controller); villagers add an NPCSkinController
//   0            "mixamorig:Hips", the skeleton (the left hand "mixamorig:LeftHand" holds a rod,
//                the head "mixamorig:Head" a speech bubble)
//   1 "Head"     skin: head, ears, nose and neck        7  "Arm"       bare arms
//   2 "Expression" the face                             8  "Hand"      hands
//   3 "Hair"                                            9  "Body"      bare belly
//   4 "Shirt"                                           10 "LowerLeg"  bare shins
//   5 "Pants"                                           11 "Foot"      bare feet
//   6 "Shoes"                                           12 "Accessories" (empty)
// Children 1 to 11 each carry one skinned mesh bound to all 19 bones, so any part mesh fits
// any of them. The player's figure ("Humanoid") wears a fixed look in the first colour variant.
// The villager looks ("Villager_Male", "Villager_Female") pick a random look when created, from
// lists that the female one fills with long hair, buns and headscarves, blouses and tunics.
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

namespace content {

engine::Template HumanoidTemplate();
engine::Template VillagerTemplate(bool female);
// The tree above, for the validator.
IndexMap HumanoidIndexMap(const std::string& templateName, bool villager);

} // namespace content
