#pragma once
// A triangle mesh, static only: the mesh given, else the MeshFilter's on the same object.
// Under a body it is left out of the body (logged once) and stays where it was registered.
#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
    ENGINE_TYPE(MeshCollider)

public:
    std::shared_ptr<Mesh> sharedMesh;

    std::unique_ptr<PhysicsShape> CreateShape(Vector3 scale) const override;
    void ShapeParams(Vector3 scale, ShapeParamSet& params) const override;

private:
    const Mesh* mesh() const;
};

} // namespace engine
