#pragma once
// A capsule along the object's y axis: `height` end to end (at least two radii), `radius`
// scaled by the larger of the x and z world scales, the height by y.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider)

public:
    float radius = 0.5f;
    float height = 2.f;

    std::unique_ptr<PhysicsShape> CreateShape(Vector3 scale) const override;
    void ShapeParams(Vector3 scale, ShapeParamSet& params) const override;

    // The Bullet capsule for a radius and an end-to-end height.
    static std::unique_ptr<PhysicsShape> MakeCapsule(float radius, float height);
};

} // namespace engine
