#pragma once
// The first-person body: the body turns with the yaw, the camera root with the pitch
// (clamped), and the view camera shakes gently by the gait (standing, walking, sprinting),
// its amplitude and frequency easing toward the gait's by a fraction of frame time times 10.
#include "Scripts/Controller/BodyMotor.h"
#include "engine/tween/Tween.h"

class FirstPersonMotor : public BodyMotor {
    ENGINE_TYPE(FirstPersonMotor)

public:
    struct Shake {
        float amplitude = 0;
        float frequency = 0;
    };
    engine::Handle<engine::Transform> CameraRoot;
    float RotationSpeed = 1.f;
    float TopClamp = -85.f;   // pitch looking up
    float BottomClamp = 85.f; // pitch looking down
    Shake Standing{0.005f, 1.2f}, Walking{0.025f, 7.f}, Sprinting{0.045f, 10.f};

    void Awake() override;
    void Update() override;
    void Turn(float yawDegrees, float pitchDegrees) override;

    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // Eases the pitch from its value now to `targetPitch` over 1 s.
    void NormalizeRotation(float targetPitch);
    Shake shake() const { return shake_; }

protected:
    float SettingSensitivity(const Velkor::Data::OtherData& settings) const override;
    void Look(engine::Vector2 degrees) override;
    engine::Vector3 MoveDirection(engine::Vector2 move, float dt) override;
    float LookScale() const override { return RotationSpeed; }

private:
    float pitch_ = 0;
    Shake shake_;
    engine::Vector3 cameraHome_;
    double shakeClock_ = 0;
};
