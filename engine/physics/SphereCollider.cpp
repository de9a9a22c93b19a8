/*
 * Builds a Bullet sphere, or the matching shape parameter, from the radius times the scale axis of
 * largest absolute value.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsShape.h"

namespace engine {

namespace {
float largest(Vector3 s) {
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}
} // namespace

std::unique_ptr<PhysicsShape> SphereCollider::CreateShape(Vector3 scale) const {
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; the floor keeps a zero scale from making a
    // zero-size sphere.
    return PhysicsShape::Make<btSphereShape>(std::max(1e-4f, radius * largest(scale)));
}

void SphereCollider::ShapeParams(Vector3 scale, ShapeParamSet& params) const {
    params = {radius * largest(scale)};
}

} // namespace engine
