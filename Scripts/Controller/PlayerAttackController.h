#pragma once
// Rock throwing, a skill that a mission unlocks (OtherData.CanThrowRock). A throw leaves the
// active view's throw point with that point's forward times ThrowForce; throws closer than
// ThrowRate seconds apart are ignored.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class PlayerController;
namespace engine {
class Animator;
}
namespace Velkor::Data {
class OtherData;
}

class PlayerAttackController : public engine::Component {
    ENGINE_TYPE(PlayerAttackController)

public:
    float ThrowForce = 15.f;
    float ThrowRate = 0.5f;
    engine::Handle<PlayerController> Player;
    engine::Handle<engine::Transform> FirstPersonThrowPoint;
    engine::Handle<engine::Transform> ThirdPersonThrowPoint;
    engine::Handle<engine::Animator> ThirdPersonAnimator;
    engine::Handle<engine::GameObject> ThrowButton;
    engine::Template Rock;
    engine::Handle<Velkor::Data::OtherData> otherData;
    float ThrowTime = 0.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ThrowRock();
};
