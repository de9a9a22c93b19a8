#pragma once
// The fisher and what it brings along:
//   "Fisher"        root: NavMeshAgent, Fisher (the look is put on when it starts)
//     "RodHolder"   moved into the look's left hand; holds "FishRod" (hidden until fishing) with
//                   "Pole", "RodRoot", "RodTip", "Rope" (the line, drawn through the rod root, the
//                   tip and the float) and "Float" (a rigid body, thrown off the tip)
//     "StateLabel"  the word over the head ("Label_" + word pictures), facing the camera
//   "FoodBubble"    the speech bubble of a food wish: child 0 "Icon" shows the food's icon
//   "RequestFood"   the "Layani" offer made under a hungry fisher (a trigger the probe finds)
//   "FishCatchFX"   a splash of droplets on a catch and on a served meal
#include "engine/scene/Template.h"

namespace content {

engine::Template FisherTemplate();
engine::Template FoodBubbleTemplate();
engine::Template FishCatchFXTemplate();
// The label pictures ("Label_ANTRI", ...), drawn once into the texture library.
void RegisterFisherLabelPictures();

} // namespace content
