#pragma once
// What draws: a mesh filter holds the shape, a renderer says how it looks. A renderer draws
// while it is enabled and its object is active in the hierarchy.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The transform's whole local-to-world matrix (its parents' included).
Matrix4x4 LocalToWorldMatrix(const Transform& transform);

class MeshFilter : public Component {
    ENGINE_TYPE(MeshFilter)

public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownMesh_ = false;
    }
    // This object's own mesh: copied from the shared one the first time it is asked for, so
    // edits reach only this object. Null when there is no mesh.
    Mesh* mesh();

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownMesh_ = false;
};

class Renderer : public Component {
    ENGINE_TYPE(Renderer)

public:
    // Never null: an empty material set falls back to Material::Default().
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one the first time it is asked for,
    // so a colour change reaches only this renderer.
    Material& material();

    // The world-space box around what it draws.
    virtual Bounds bounds() const = 0;

    // Whether a camera's view took it in (in view, not hidden by a level of detail) in this
    // frame or the one before: code that only changes its looks can skip it otherwise.
    // Never true headless.
    bool isVisible() const;
    // The same for many renderers, given the frame count once.
    bool SeenSince(int64_t frame) const { return seenFrame_ >= frame; }
    // Called by the view gathering for each renderer it takes in.
    void MarkSeen(int64_t frame) { seenFrame_ = frame; }

private:
    std::shared_ptr<Material> material_ = Material::Default();
    bool ownMaterial_ = false;
    int64_t seenFrame_ = -2;
};

class MeshRenderer : public Registered<MeshRenderer, Renderer> {
    ENGINE_TYPE(MeshRenderer)

public:
    Bounds bounds() const override;
    // Its object's mesh filter (GetComponent<MeshFilter>), remembered between frames.
    MeshFilter* meshFilter() const;

private:
    mutable Handle<MeshFilter> filter_;
};

// A strip through points, drawn as a flat band of `width` turned toward the camera, unlit,
// in `color` times the material colour (white unless given one).
class LineRenderer : public Registered<LineRenderer, Renderer> {
    ENGINE_TYPE(LineRenderer)

public:
    LineRenderer();

    std::vector<Vector3> positions;
    bool useWorldSpace = true; // else the points are in the object's local space
    bool loop = false;         // joins the last point back to the first
    float width = 0.1f;
    Color color = Color::white();

    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    Bounds bounds() const override;
};

// A new object with a mesh filter holding the shared primitive mesh and a mesh renderer with
// the default material. The name defaults to the primitive's ("Cube").
GameObject* CreatePrimitive(PrimitiveType type, std::string name = {}, Transform* parent = nullptr);

} // namespace engine
