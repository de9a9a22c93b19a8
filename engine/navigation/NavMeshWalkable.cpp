#include "engine/navigation/NavMeshWalkable.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

void NavMeshWalkable::Awake() {
    // A scene with walkable ground gets its navigation baked when it has loaded.
    NavigationSystem::Of(World::Current());
}

void NavMeshWalkable::Collect(NavMeshGeometry& geometry) const {
    auto add = [&](const MeshFilter* filter) {
        if (filter && filter->sharedMesh())
            geometry.AddMesh(*filter->sharedMesh(), LocalToWorldMatrix(*filter->transform()));
    };
    if (includeChildren)
        for (const MeshFilter* f : GetComponentsInChildren<MeshFilter>())
            add(f);
    else
        add(GetComponent<MeshFilter>());
}

} // namespace engine
