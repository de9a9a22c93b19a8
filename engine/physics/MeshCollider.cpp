/*
 * Builds a static Bullet triangle shape from a mesh, with the world scale baked into the vertices.
 * The shape owns its triangle data, so both are released together.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include "engine/physics/PhysicsShape.h"

namespace engine {

namespace {
// The triangle data Bullet reads stays with the shape that reads it.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    // The base keeps only a raw pointer; moving the unique_ptr afterwards leaves the pointed-to
    // data in place, so that pointer stays valid.
    OwnedMeshShape(std::unique_ptr<btTriangleMesh> data)
        : btBvhTriangleMeshShape(data.get(), true, true), data_(std::move(data)) {}

private:
    std::unique_ptr<btTriangleMesh> data_;
};
} // namespace

const Mesh* MeshCollider::mesh() const {
    if (sharedMesh) return sharedMesh.get();
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

std::unique_ptr<PhysicsShape> MeshCollider::CreateShape(Vector3 scale) const {
    const Mesh* m = mesh();
    if (!m || m->triangleCount() == 0 || !m->IsValid()) return nullptr;
    auto data = std::make_unique<btTriangleMesh>();
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    auto at = [&](uint32_t i) { return btVector3(v[i].x * scale.x, v[i].y * scale.y, v[i].z * scale.z); };
    // Three indices make a triangle, and a trailing one or two are ignored. The last argument
    // makes Bullet merge equal vertices.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        data->addTriangle(at(t[i]), at(t[i + 1]), at(t[i + 2]), true);
    return PhysicsShape::Make<OwnedMeshShape>(std::move(data));
}

void MeshCollider::ShapeParams(Vector3 scale, ShapeParamSet& params) const {
    const Mesh* m = mesh();
    params = {scale.x, scale.y, scale.z, m ? float(m->id()) : 0.f, m ? float(m->version()) : 0.f};
}

} // namespace engine
