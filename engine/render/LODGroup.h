#pragma once
// Levels of detail: several sets of renderers for one thing, of which the camera draws the one
// that suits how tall the thing looks on screen.
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class Camera;

struct LOD {
    // The level is drawn while the group's height on screen, as a share of the picture's
    // height, is at least this. Levels are listed from the most detailed, thresholds falling.
    float screenRelativeTransitionHeight = 0.f;
    std::vector<Handle<Renderer>> renderers;
};

class LODGroup : public Registered<LODGroup, Component> {
    ENGINE_TYPE(LODGroup)

public:
    std::vector<LOD> lods;
    float size = 1.f; // world size of the group before the object's scale
    Vector3 localReferencePoint;
    int forcedLevel = -1; // a level index to always draw, or -1

    void SetLODs(std::vector<LOD> levels) { lods = std::move(levels); }
    // Size and reference point from the box around every listed renderer.
    void RecalculateBounds();

    // The group's height on the camera's picture as a share of the picture's height.
    float RelativeHeight(const Camera& camera) const;
    // The level to draw for this camera, or -1 when the group is too small for any.
    int SelectLevel(const Camera& camera) const;
};

} // namespace engine
