/*
 * Drives a body and its orbit camera from one pair of angles: look input changes yaw_ and pitch_,
 * MoveDirection turns the walking input by yaw_, and LateUpdate places the camera from both. With
 * an aim target MoveDirection leaves the facing to LateUpdate, so the body can walk sideways or
 * backwards while it faces the target.
 */
#include "Scripts/Controller/ThirdPersonMotor.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Data/OtherData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <cmath>

using namespace engine;

float ThirdPersonMotor::SettingSensitivity(const Velkor::Data::OtherData& settings) const {
    return settings.TPCamSens;
}

bool ThirdPersonMotor::CanLook() const {
    auto* menus = Instance::Find<Velkor::UI::MenuManager>();
    return !(menus && menus->HasMenuShowed());
}

void ThirdPersonMotor::Look(Vector2 d) {
    Turn(d.x, d.y);
}

void ThirdPersonMotor::Turn(float yaw, float p) {
    if (!std::isfinite(yaw) || !std::isfinite(p)) return; // a broken input never spoils the view
    // In one step whatever the size of the turn (subtracting 360 at a time never ends for 1e10).
    yaw_ = std::fmod(yaw_ + yaw, 360.f);
    pitch_ = Mathf::Clamp(pitch_ + p, BottomClamp, TopClamp);
}

void ThirdPersonMotor::SetOrbit(Quaternion rotation) {
    yaw_ = rotation.EulerAngles().y;
    // A heading of 350 becomes -10; pitch_ is left as it was.
    if (yaw_ > 180.f) yaw_ -= 360.f;
}

Vector3 ThirdPersonMotor::MoveDirection(Vector2 move, float dt) {
    // x goes first in atan2, so forward input (0, 1) gives 0 degrees and right (1, 0) gives 90,
    // both counted from the orbit's yaw.
    float target = std::atan2(move.x, move.y) * Mathf::Rad2Deg + yaw_;
    if (!AimTarget) {
        float current = transform()->eulerAngles().y;
        // The share of the remaining angle turned in this step: 0.03 s with a smoothing time of
        // 0.12 gives a quarter. The cap at 1 keeps a long frame from overshooting, and a smoothing
        // time of 0 snaps.
        float k = RotationSmoothTime > 0 ? std::min(1.f, dt / RotationSmoothTime) : 1.f;
        transform()->SetRotation(Quaternion::Euler(0, current + Mathf::DeltaAngle(current, target) * k, 0));
    }
    return Quaternion::Euler(0, target, 0) * Vector3::forward();
}

void ThirdPersonMotor::Update() {
    BodyMotor::Update();
    engine::Animator* animator = Animator.Get();
    if (!animator) return;
    if (animator->HasParameter("Speed")) animator->SetFloat("Speed", speed());
    if (jumpedThisFrame() && animator->HasParameter("Jump")) animator->SetTrigger("Jump");
    if (AimTarget && animator->HasParameter("WalkDirection")) {
        BodyInput* in = Input.Get();
        float side = in && in->isActiveAndEnabled() ? in->move.x : 0.f;
        float now = animator->GetFloat("WalkDirection");
        animator->SetFloat("WalkDirection", now + (side - now) * std::min(1.f, Time::deltaTime() * 2.f));
    }
}

void ThirdPersonMotor::LateUpdate() {
    if (auto* aim = AimTarget.Get()) {
        Vector3 to = aim->position() - transform()->position();
        to.y = 0;
        // A target straight above or below leaves no flat direction to face, so the old rotation
        // stays.
        if (to.SqrMagnitude() > 1e-6f) transform()->SetRotation(Quaternion::LookRotation(to));
    }
    Transform* target = CameraTarget.Get();
    Transform* cam = OrbitCamera.Get();
    if (!target || !cam) return;
    Quaternion orbit = Quaternion::Euler(pitch_, yaw_, 0);
    target->SetRotation(orbit);
    Vector3 pivot = target->position();
    Vector3 back = orbit * Vector3::back();
    float distance = CameraDistance;
    RaycastHit hit;
    // Without the Player layer, so colliders on it cannot pull the camera in.
    int32_t mask = Physics::DefaultRaycastLayers & ~int32_t(LayerMask::GetMask({"Player"}));
    // A hit at 1.5 m puts the camera there; one at 0.2 m is held at 0.5, off the pivot.
    if (Physics::SphereCast(pivot, 0.2f, back, hit, CameraDistance, mask, QueryTriggerInteraction::Ignore))
        distance = std::max(0.5f, hit.distance);
    cam->SetPosition(pivot + back * distance);
    cam->SetRotation(orbit);
}
