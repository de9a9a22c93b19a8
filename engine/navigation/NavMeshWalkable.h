#pragma once
// Marks a static object as ground the navigation mesh is baked from: the mesh of its own mesh
// filter, or else the shape of its static box or mesh collider (and the same of its
// descendants with `includeChildren`), in world space as the object stands at bake time.
// Faces steeper than the slope limit still block.
#include "engine/scene/Component.h"

namespace engine {

struct NavMeshGeometry;

class NavMeshWalkable : public Component {
    ENGINE_TYPE(NavMeshWalkable)

public:
    bool includeChildren = false;

    void Awake() override;
    // Adds this object's walkable triangles to a bake's input.
    void Collect(NavMeshGeometry& geometry) const;
};

} // namespace engine
