/*
 * Measures how tall a group of renderers looks to a camera and turns that share into a level
 * index. Size and reference point are kept in the object's own space and scaled back at each
 * query, so moving or scaling the object needs no new RecalculateBounds.
 */
#include "engine/render/LODGroup.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

namespace {
float largestScale(const Transform& t) {
    Vector3 s = t.lossyScale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}
} // namespace

void LODGroup::RecalculateBounds() {
    bool any = false;
    Bounds all;
    for (const auto& level : lods)
        for (const auto& h : level.renderers)
            if (Renderer* r = h.Get()) {
                Bounds b = r->bounds();
                if (!any)
                    all = b;
                else
                    all.Encapsulate(b);
                any = true;
            }
    // Without a live renderer the earlier size and reference point stay.
    if (!any) return;
    Vector3 s = all.size();
    float scale = largestScale(*transform());
    // Takes out the scale that RelativeHeight multiplies back in: a box 6 across at scale 2 stores
    // 3.
    size = std::max({s.x, s.y, s.z}) / (scale > 1e-6f ? scale : 1.f);
    localReferencePoint = transform()->InverseTransformPoint(all.center);
}

float LODGroup::RelativeHeight(const Camera& camera) const {
    float worldSize = size * largestScale(*transform());
    if (camera.orthographic) return worldSize / (2.f * std::max(camera.orthographicSize, 1e-6f));
    float distance =
        Vector3::Distance(transform()->TransformPoint(localReferencePoint), camera.transform()->position());
    float visible = 2.f * distance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return visible < 1e-6f ? 1e6f : worldSize / visible;
}

int LODGroup::SelectLevel(const Camera& camera) const {
    if (lods.empty()) return -1;
    if (forcedLevel >= 0) return std::min(forcedLevel, static_cast<int>(lods.size()) - 1);
    float h = RelativeHeight(camera);
    // The first match wins: with thresholds 0.6 and 0.2, a share of 0.3 gives level 1 and 0.1
    // gives -1.
    for (std::size_t i = 0; i < lods.size(); ++i)
        if (h >= lods[i].screenRelativeTransitionHeight) return static_cast<int>(i);
    return -1;
}

} // namespace engine
