/*
 * Gives scene objects their shape and look, and works out the world-space boxes around them.
 * Meshes and materials are shared until a caller asks for an object's own, at which point a copy
 * replaces the shared pointer. Bounds start from the object's local-to-world matrix, and a mesh
 * renderer finds its shape through the filter on the same object.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"

namespace engine {

Matrix4x4 LocalToWorldMatrix(const Transform& transform) {
    return transform.localToWorldMatrix();
}

Mesh* MeshFilter::mesh() {
    if (!mesh_) return nullptr;
    // ownMesh_ limits the copying to once per SetSharedMesh; afterwards sharedMesh() returns the
    // copy too.
    if (!ownMesh_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->name = mesh_->name + " (Instance)";
        mesh_ = std::move(copy);
        ownMesh_ = true;
    }
    return mesh_.get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = material ? std::move(material) : Material::Default();
    ownMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownMaterial_) {
        auto copy = std::make_shared<Material>(*material_);
        copy->name = material_->name + " (Instance)";
        material_ = std::move(copy);
        ownMaterial_ = true;
    }
    return *material_;
}

bool Renderer::isVisible() const {
    const int64_t now = world().time().frameCount;
    // The initial seenFrame_ of -2 fails at frame 0, where the lowest accepted mark is -1.
    return seenFrame_ >= now - 1 && seenFrame_ <= now;
}

MeshFilter* MeshRenderer::meshFilter() const {
    // A copied renderer brings the original's handle along: only a filter on this object counts.
    if (MeshFilter* f = filter_.Get(); f && f->gameObject() == gameObject()) return f;
    MeshFilter* f = GetComponent<MeshFilter>();
    filter_ = Handle<MeshFilter>(f);
    return f;
}

Bounds MeshRenderer::bounds() const {
    Matrix4x4 m = LocalToWorldMatrix(*transform());
    auto* filter = meshFilter();
    // Without a mesh the box has no size and sits at the object's origin.
    if (!filter || !filter->sharedMesh()) return Bounds{m.MultiplyPoint3x4({}), {}};
    return filter->sharedMesh()->bounds().Transformed(m);
}

LineRenderer::LineRenderer() {
    // One material serves every LineRenderer until material() gives one its own copy.
    static const auto white = [] {
        auto m = std::make_shared<Material>(Color::white());
        m->name = "Line";
        return m;
    }();
    SetSharedMaterial(white);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    Matrix4x4 m = LocalToWorldMatrix(*transform());
    std::vector<Vector3> out;
    out.reserve(positions.size());
    for (auto p : positions)
        out.push_back(m.MultiplyPoint3x4(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    auto points = WorldPositions();
    if (points.empty()) return Bounds{transform()->position(), {}};
    Bounds b{points[0], {}};
    for (auto p : points)
        b.Encapsulate(p);
    // The band can face any way, so half the width is added on each axis: width 0.1 adds 0.05.
    b.extents += Vector3::one() * (width * 0.5f);
    return b;
}

GameObject* CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    auto* go = GameObject::Create(name.empty() ? PrimitiveName(type) : std::move(name), parent);
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::SharedPrimitive(type));
    go->AddComponent<MeshRenderer>();
    return go;
}

} // namespace engine
