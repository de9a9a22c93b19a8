#pragma once
// The probe on the player rig: every 0.25 s of physics time (not while riding) it offers the
// first usable object within `RayRadius` of the view, else the one a sphere cast along the
// view hits within `RayDistance`. Objects on the layer "MotorWay" are never found. While any
// screen is shown it offers nothing, so the last offer goes within a quarter second.
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class PlayerController;
namespace Rivadan::Interaction {
class InteractionManager;
}
namespace Velkor::UI {
class MenuManager;
}

class PlayerInteractionController : public engine::Component {
    ENGINE_TYPE(PlayerInteractionController)

public:
    float RayDistance = 3.f;
    float RayRadius = 1.f;
    engine::Handle<engine::Transform> Cam;
    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::GameObject> LastCol;
    float detectTime = 0.f;
    engine::Handle<Rivadan::Interaction::InteractionManager> interactionManager;
    engine::Handle<Velkor::UI::MenuManager> menuManager;

    static constexpr float DetectInterval = 0.25f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void CheckInteraction(engine::Vector3 position, engine::Vector3 direction);
    bool OnHitStart(engine::GameObject* other);
    void OnHitEnd(engine::GameObject* other);

    // Every layer but "MotorWay".
    static int32_t ProbeMask();
};
