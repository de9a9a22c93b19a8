#pragma once
// The player as every map carries it (see PlacePlayerRig):
//   PlayerSetup                 made by PlayerController at creation, at the origin
//     Player                    PlayerController, PlayerInteractionController, PlayerAttackController
//     PlayerFirstPerson         FirstPersonObject
//       FPBody                  CharacterController, BodyInput, BodyInputReceiver, FirstPersonMotor,
//                               PlayerFirstPersonFootstepController (layer "Player")
//         CameraRoot/FPCamera   the first-person view (MainCamera); CameraRoot/ThrowPoint
//     PlayerThirdPerson         ThirdPersonObject
//       TPBody                  CharacterController, BodyInput, BodyInputReceiver, ThirdPersonMotor
//         Character             the figure; CameraTarget; ThrowPoint
//       TPCamera                the orbit camera (MainCamera)
// and on the scene's canvas: "Hud/InteractButton" (child 0 the icon, child 1 the label; "Hud" is
// the `InteractionMenu` of the scene's dialogue panel, when one is built first) and, under
// MobileControls, "ControlMenu" with 0 Movement (joystick, look area), 1 Vehicle, 2 Actions
// (jump, sprint), 3 Extras (throw, view switch).
#include "content/ui/SceneUi.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

class PlayerController;
namespace Rivadan::Interaction {
class InteractionManager;
}
namespace Rivadan::Gameplay {
class PlayerSpawnPosition;
}

namespace content {

struct PlayerRig {
    PlayerController* player = nullptr;
    Rivadan::Interaction::InteractionManager* interaction = nullptr;
    Rivadan::Gameplay::PlayerSpawnPosition* spawn = nullptr;
};

// Builds the rig standing at `position` facing `yawDegrees`, its interaction manager and its
// controls on `ui`, and the map's spawn position (with its village-side and town-side points,
// both at the rig's place unless moved). The map's own overview camera, if any, is switched off.
PlayerRig PlacePlayerRig(const SceneUi& ui, engine::Vector3 position, float yawDegrees);

// The rig at the map's "Points/PlayerStart" (the origin without one); the spawn position's
// sides at "Points/KampungSpawnPos" and "Points/KotaSpawnPos" where the map has them.
PlayerRig PlacePlayerRigAtPoints(const SceneUi& ui);

// The thrown rock and its impact puff.
const engine::Template& RockTemplate();
const engine::Template& RockHitTemplate();

} // namespace content
