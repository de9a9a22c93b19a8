#pragma once
// A box of `size` around `center`, scaled by the object's world scale.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider)

public:
    Vector3 size = Vector3::one();

    std::unique_ptr<PhysicsShape> CreateShape(Vector3 scale) const override;
    void ShapeParams(Vector3 scale, ShapeParamSet& params) const override;
};

} // namespace engine
