/*
 * Turns a body's input state into movement once a frame. Update handles the look first, then the
 * field of view, then jump, fall and walk, and hands the motion to the character controller in a
 * single Move. Derived bodies supply what differs: how a look turns the view, where a move input
 * points and which sensitivity setting applies.
 */
#include "Scripts/Controller/BodyMotor.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/UI/SettingsMenu.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "framework/instance/Instance.h"

using namespace engine;

void BodyMotor::Awake() {
    if (auto* cam = ViewCamera.Get()) baseFov_ = cam->fieldOfView;
}

void BodyMotor::Start() {
    if (auto* settings = Instance::Find<Velkor::Data::OtherData>())
        Sensitivity = SettingSensitivity(*settings);
    // A slider moved on the settings screen acts at once, not from the next map on.
    if (auto* menu = Instance::Find<SettingsMenu>()) {
        auto reread = [this](float) {
            if (auto* settings = Instance::Find<Velkor::Data::OtherData>())
                Sensitivity = SettingSensitivity(*settings);
        };
        menu->OnFPSensChanged.Add(this, reread);
        menu->OnTPSensChanged.Add(this, reread);
    }
}

CharacterController* BodyMotor::controller() const {
    return GetComponent<CharacterController>();
}

bool BodyMotor::grounded() const {
    auto* cc = controller();
    return cc && cc->isGrounded();
}

void BodyMotor::Update() {
    const float dt = Time::deltaTime();
    BodyInput* in = Input.Get();
    Vector2 move = in && in->isActiveAndEnabled() ? in->move : Vector2{};
    Vector2 look = in && in->isActiveAndEnabled() ? in->look : Vector2{};
    bool sprint = in && in->isActiveAndEnabled() && in->sprint;
    jumped_ = false;

    if (look.SqrMagnitude() >= 0.01f && CanLook()) Look(look * (dt * Sensitivity * 60.f * LookScale()));

    if (auto* cam = ViewCamera.Get()) {
        float target = sprint && move != Vector2{} ? baseFov_ * 1.2f : baseFov_;
        cam->fieldOfView = Mathf::Lerp(cam->fieldOfView, target, dt * 5.f);
    }

    auto* cc = controller();
    if (!CanMove || !cc || !cc->isActiveAndEnabled()) {
        speed_ = 0;
        if (in) in->jump = false;
        return;
    }
    if (cc->isGrounded()) {
        // A small steady push keeps the body in contact with the ground; a fall speed left to grow
        // would make it drop fast off the next ledge.
        if (verticalVelocity_ < 0) verticalVelocity_ = -2.f;
        if (in && in->jump) {
            // The launch speed that just reaches JumpHeight, the root of 2 * g * h: 1.1 and -15
            // give the root of 33, about 5.7. Gravity must be negative.
            verticalVelocity_ = std::sqrt(JumpHeight * -2.f * Gravity);
            jumped_ = true;
        }
    }
    // Cleared in the air too, so a press made while falling is not saved for the landing.
    if (in) in->jump = false;
    verticalVelocity_ += Gravity * dt;
    verticalVelocity_ = std::max(verticalVelocity_, -50.f);

    float m = std::min(1.f, move.Magnitude());
    speed_ = m > 0 ? (sprint ? SprintSpeed : MoveSpeed) * m : 0.f;
    Vector3 dir = m > 0 ? MoveDirection(move, dt) : Vector3{};
    cc->Move(dir * (speed_ * dt) + Vector3{0, verticalVelocity_ * dt, 0});
    if (cc->isGrounded() && verticalVelocity_ < 0) verticalVelocity_ = -2.f;
    if ((int(cc->collisionFlags()) & int(CollisionFlags::Above)) && verticalVelocity_ > 0)
        verticalVelocity_ = 0;
}
