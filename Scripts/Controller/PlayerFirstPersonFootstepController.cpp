/*
 * Looks up, on waking, the CharacterController among the component's parents.
 */
#include "Scripts/Controller/PlayerFirstPersonFootstepController.h"

#include "engine/physics/CharacterController.h"

void PlayerFirstPersonFootstepController::Awake() {
    _controller = GetComponentInParent<engine::CharacterController>(true);
}
