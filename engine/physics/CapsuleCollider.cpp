/*
 * Turns a scaled radius and end-to-end height into a Bullet capsule.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PhysicsShape.h"

namespace engine {

std::unique_ptr<PhysicsShape> CapsuleCollider::MakeCapsule(float r, float h) {
    r = std::max(1e-4f, r);
    // Bullet's height covers only the cylinder between the caps: height 2 with radius 0.5 passes
    // 1. Anything shorter than two radii becomes a sphere.
    return PhysicsShape::Make<btCapsuleShape>(r, std::max(0.f, h - 2.f * r));
}

std::unique_ptr<PhysicsShape> CapsuleCollider::CreateShape(Vector3 scale) const {
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
    return MakeCapsule(r, height * std::fabs(scale.y));
}

void CapsuleCollider::ShapeParams(Vector3 scale, ShapeParamSet& params) const {
    params = {radius * std::max(std::fabs(scale.x), std::fabs(scale.z)), height * std::fabs(scale.y)};
}

} // namespace engine
