/*
 * Takes the component's local box through its object's matrix, either as a blocked area for a bake
 * or as an enclosing world box.
 */
#include "engine/navigation/NavMeshBlockVolume.h"

#include "engine/navigation/NavMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

void NavMeshBlockVolume::Collect(NavMeshGeometry& geometry) const {
    geometry.AddBlockBox(center, size, LocalToWorldMatrix(*transform()));
}

Bounds NavMeshBlockVolume::worldBounds() const {
    Bounds local{center, size * 0.5f};
    return local.Transformed(LocalToWorldMatrix(*transform()));
}

} // namespace engine
