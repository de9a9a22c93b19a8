#pragma once
// A box, in its object's local space, whose ground the navigation mesh leaves out: a pond's
// grid, a house, a fence. The box defaults to the unit cube round the object's origin, which
// is the cube primitive's shape. Read at bake time and by `NavigationSystem::RebuildArea`.
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

struct NavMeshGeometry;

class NavMeshBlockVolume : public Component {
    ENGINE_TYPE(NavMeshBlockVolume)

public:
    Vector3 center;
    Vector3 size = Vector3::one();

    void Collect(NavMeshGeometry& geometry) const;
    // The box around the volume in world space.
    Bounds worldBounds() const;
};

} // namespace engine
