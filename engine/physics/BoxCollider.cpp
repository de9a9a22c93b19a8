/*
 * Builds a Bullet box from the scaled size and reports that size as its shape parameters.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsShape.h"

namespace engine {

std::unique_ptr<PhysicsShape> BoxCollider::CreateShape(Vector3 scale) const {
    // Bullet takes half extents, and a mirrored scale must not make them negative: size 2 at scale
    // -3 gives 3.
    Vector3 half = Vector3::Scale(size, scale) * 0.5f;
    return PhysicsShape::Make<btBoxShape>(btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
}

void BoxCollider::ShapeParams(Vector3 scale, ShapeParamSet& params) const {
    params = {size.x * scale.x, size.y * scale.y, size.z * scale.z};
}

} // namespace engine
