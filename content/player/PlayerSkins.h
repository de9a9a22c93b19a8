#pragma once
// Dresses the player rig: the scene's PlayerSkinController with every outfit of the catalogue,
// the third-person figure's outfit holder ("Outfit", beside the skeleton; the figure's own
// clothes and bare-skin parts are hidden, its head, face and hair stay), and the first-person
// body ("FPArms" under the first-person body: a skeleton with its animator and an outfit holder).
#include "engine/scene/GameObject.h"

class PlayerSkinController;
class PlayerDoll;

namespace content {

PlayerSkinController* DressPlayerRig(engine::Transform* firstPersonBody, engine::GameObject* figure);

// A seated copy of the player for a vehicle or a bed: a humanoid figure with an outfit holder
// and a PlayerDoll, built under `parent`.
PlayerDoll* BuildPlayerDoll(const char* name, engine::Transform* parent);

} // namespace content
