#pragma once
// What both player bodies share: walking, sprinting, jumping and falling on a character
// controller from a BodyInput, the movement gate, and the view camera's field of view.
//
// While CanMove is false the body does not move at all (no walking, no falling), cannot start a
// jump and does not turn. The field of view moves toward 1.2 times its value at creation while
// sprinting with a move input, else back to it, by a fraction of frame time times 5.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BodyInput;
namespace Velkor::Data {
class OtherData;
}
namespace engine {
class Camera;
class CharacterController;
} // namespace engine

class BodyMotor : public engine::Component {
    ENGINE_TYPE(BodyMotor)

public:
    engine::Handle<BodyInput> Input;
    engine::Handle<engine::Camera> ViewCamera;
    float MoveSpeed = 3.f;
    float SprintSpeed = 6.f;
    float JumpHeight = 1.1f;
    float Gravity = -15.f;
    float Sensitivity = 1.f;
    bool CanMove = true;

    void Awake() override;
    // Takes the camera sensitivity from the settings record (OtherData) when there is one.
    void Start() override;
    void Update() override;

    // Turns the view by degrees at once (the simulator's look, and tests).
    virtual void Turn(float yawDegrees, float pitchDegrees) = 0;
    // Forgets the fall speed (after a teleport).
    void ResetMotion() { verticalVelocity_ = 0; }
    float speed() const { return speed_; }
    float verticalVelocity() const { return verticalVelocity_; }
    bool grounded() const;
    bool jumpedThisFrame() const { return jumped_; }
    engine::CharacterController* controller() const;

protected:
    // Look input for this frame, already past the dead zone and scaled to degrees.
    virtual void Look(engine::Vector2 degrees) = 0;
    // World direction of a move input; may turn the body.
    virtual engine::Vector3 MoveDirection(engine::Vector2 move, float dt) = 0;
    virtual bool CanLook() const { return CanMove; }
    virtual float LookScale() const { return 1.f; }
    // This body's sensitivity setting.
    virtual float SettingSensitivity(const Velkor::Data::OtherData& settings) const = 0;

    float baseFov_ = 60.f;

private:
    float verticalVelocity_ = 0.f;
    float speed_ = 0.f;
    bool jumped_ = false;
};
