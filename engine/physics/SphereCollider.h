#pragma once
// A sphere of `radius` around `center`; the radius grows with the largest world scale axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider)

public:
    float radius = 0.5f;

    std::unique_ptr<PhysicsShape> CreateShape(Vector3 scale) const override;
    void ShapeParams(Vector3 scale, ShapeParamSet& params) const override;
};

} // namespace engine
