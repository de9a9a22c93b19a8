#pragma once
// The third-person body with its orbit camera: the look input turns the orbit (yaw wrapped
// into plus or minus 360 degrees, pitch clamped), not while any screen is shown; the body turns
// toward where it walks, relative to the orbit's yaw; the camera sits `CameraDistance` behind
// the target point on the body, pulled in when something stands between (a sphere cast).
// With an aim target the body faces it instead.
#include "Scripts/Controller/BodyMotor.h"

namespace engine {
class Animator;
}

class ThirdPersonMotor : public BodyMotor {
    ENGINE_TYPE(ThirdPersonMotor)

public:
    engine::Handle<engine::Transform> CameraTarget; // on the body, about head height
    engine::Handle<engine::Transform> OrbitCamera;  // the camera's object, outside the body
    engine::Handle<engine::Transform> AimTarget;
    // The figure's animator: "Speed" follows the ground speed, "Jump" fires as a jump starts,
    // "WalkDirection" eases toward the sideways input while an aim target is set.
    engine::Handle<engine::Animator> Animator;
    float CameraDistance = 4.f;
    float TopClamp = 70.f;
    float BottomClamp = -30.f;
    float RotationSmoothTime = 0.12f;

    void Update() override;
    void LateUpdate() override;
    void Turn(float yawDegrees, float pitchDegrees) override;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    // Points the orbit along a world rotation (after a switch of view or a teleport).
    void SetOrbit(engine::Quaternion rotation);

protected:
    float SettingSensitivity(const Velkor::Data::OtherData& settings) const override;
    void Look(engine::Vector2 degrees) override;
    engine::Vector3 MoveDirection(engine::Vector2 move, float dt) override;
    bool CanLook() const override;

private:
    float yaw_ = 0;
    float pitch_ = 12.f;
};
