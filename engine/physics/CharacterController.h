#pragma once
// An upright capsule that moves only when told: Move(delta) slides it along what it touches
// (walls stop it, floors up to `slopeLimit` carry it, steps up to `stepOffset` are climbed).
// Gravity and jumping are the caller's; `isGrounded` says whether the last Move ended on a
// walkable floor, `velocity` is the last Move's displacement over the frame time.
// A transform write teleports it: the next Move starts where the transform is.
// It is a collider (kinematic, never part of a body) that others bump into and casts can hit.
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

class CharacterController : public Collider {
    ENGINE_TYPE(CharacterController)

public:
    float radius = 0.4f;
    float height = 1.8f;
    float slopeLimit = 45.f; // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.02f;

    // Moves by `delta` (world space) and reports which sides were touched.
    CollisionFlags Move(Vector3 delta);
    bool isGrounded() const { return grounded_; }
    Vector3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

    std::unique_ptr<PhysicsShape> CreateShape(Vector3 scale) const override;
    void ShapeParams(Vector3 scale, ShapeParamSet& params) const override;
    bool SelfMoving() const override { return true; }
    void OnDisable() override;

private:
    bool sweep(Vector3 from, Vector3 to, Vector3& reached, Vector3* normal);
    bool grounded_ = false;
    Vector3 velocity_;
    CollisionFlags flags_ = CollisionFlags::None;
};

} // namespace engine
