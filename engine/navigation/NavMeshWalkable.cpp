/*
 * Feeds the triangles of marked objects into a bake's geometry, picking one source per object: the
 * drawn mesh first, then a box collider, then a mesh collider. Waking one also makes sure the
 * world has a navigation system.
 */
#include "engine/navigation/NavMeshWalkable.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"

namespace engine {

void NavMeshWalkable::Awake() {
    // A scene with walkable ground gets its navigation baked when it has loaded.
    world().GetSystem<NavigationSystem>();
}

void NavMeshWalkable::Collect(NavMeshGeometry& geometry) const {
    // An object's drawn mesh, else its static collider's shape.
    auto add = [&](const GameObject* g) {
        const Matrix4x4 m = LocalToWorldMatrix(*g->transform());
        if (auto* f = g->GetComponent<MeshFilter>(); f && f->sharedMesh()) {
            geometry.AddMesh(*f->sharedMesh(), m);
        } else if (auto* box = g->GetComponent<BoxCollider>(); box && !box->attachedRigidbody()) {
            // The unit cube is scaled to the box's size and moved to its centre first, then the
            // object's matrix takes it to world space, so scaling there stretches the offset too.
            geometry.AddMesh(*Mesh::SharedPrimitive(PrimitiveType::Cube),
                             m * Matrix4x4::TRS(box->center, Quaternion::identity(), box->size));
        } else if (auto* mc = g->GetComponent<MeshCollider>();
                   mc && mc->sharedMesh && !mc->attachedRigidbody()) {
            geometry.AddMesh(*mc->sharedMesh, m);
        }
    };
    if (!includeChildren) {
        add(gameObject());
        return;
    }
    for (const Transform* t : GetComponentsInChildren<Transform>())
        add(t->gameObject());
}

} // namespace engine
