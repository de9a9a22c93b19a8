#include "engine/render/RenderView.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

// How far a limb may swing between the pose a culled figure was last left in and its pose now.
constexpr float PoseMargin = 1.f;

struct Frustum {
    Matrix4x4 view;
    bool ortho;
    float nearClip, farClip;
    float halfW, halfH; // ortho: half extents; perspective: tangents of the half angles
};

Frustum frustumOf(const Camera& c) {
    Frustum f{c.worldToCameraMatrix(), c.orthographic, c.nearClipPlane, c.farClipPlane, 0, 0};
    f.halfH = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    f.halfW = f.halfH * c.aspect;
    return f;
}

bool sphereInView(const Frustum& f, Vector3 centre, float radius) {
    Vector3 v = f.view.MultiplyPoint3x4(centre);
    if (v.z + radius < f.nearClip || v.z - radius > f.farClip) return false;
    if (f.ortho) return std::fabs(v.x) - radius <= f.halfW && std::fabs(v.y) - radius <= f.halfH;
    // A side plane through the eye with slope t: the signed distance of (a, z) is
    // (|a| - t z) / sqrt(1 + t^2).
    auto inside = [&](float a, float t) {
        return (std::fabs(a) - t * v.z) <= radius * std::sqrt(1.f + t * t);
    };
    return inside(v.x, f.halfW) && inside(v.y, f.halfH);
}

} // namespace

bool InView(const Camera& camera, const Bounds& b) {
    return sphereInView(frustumOf(camera), b.center, b.extents.Magnitude());
}

void CollectView(const Camera& camera, RenderView& view) {
    World& world = camera.world(); // the camera sees its own world only
    view.camera = &camera;
    view.position = camera.transform()->position();
    view.rotation = camera.transform()->rotation();
    view.worldToCamera = camera.worldToCameraMatrix();
    view.fieldOfView = camera.fieldOfView;
    view.nearClip = camera.nearClipPlane;
    view.farClip = camera.farClipPlane;
    view.aspect = camera.aspect;
    view.orthographic = camera.orthographic;
    view.orthographicSize = camera.orthographicSize;
    view.clearFlags = camera.clearFlags;
    view.clearColor = camera.clearColor();
    view.skyTop = view.clearColor;
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        const SkyLook sky = CurrentSky();
        view.clearColor = sky.horizon;
        view.skyTop = sky.top;
    }

    view.hasLight = false;
    if (Light* light = Light::first(world)) {
        view.hasLight = true;
        view.lightDirection = light->direction().Normalized();
        view.lightColor = light->color * light->intensity;
        view.lightColor.a = 1.f;
    }
    view.ambient = RenderSettings::ambientLight;
    view.fog = RenderSettings::fog;
    view.fogColor = RenderSettings::fogColor;
    view.fogStart = RenderSettings::fogStartDistance;
    view.fogEnd = RenderSettings::fogEndDistance;

    view.opaque.clear();
    view.transparent.clear();
    view.lines.clear();
    view.culled = 0;

    // Renderers that belong to a level of detail other than the one chosen stay hidden.
    std::unordered_set<uint32_t> hidden;
    const auto& groups = world.registry<LODGroup>();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        LODGroup* g = groups.at(i);
        if (!g) continue;
        int level = g->SelectLevel(camera);
        for (std::size_t l = 0; l < g->lods.size(); ++l) {
            if (static_cast<int>(l) == level) continue;
            for (const auto& h : g->lods[l].renderers)
                if (h) hidden.insert(h.Id().index);
        }
        // A renderer listed in the chosen level as well is drawn.
        if (level >= 0)
            for (const auto& h : g->lods[static_cast<std::size_t>(level)].renderers)
                if (h) hidden.erase(h.Id().index);
    }

    const Frustum frustum = frustumOf(camera);
    const int64_t frame = world.time().frameCount;
    const auto& meshes = world.registry<MeshRenderer>();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        MeshRenderer* r = meshes.at(i);
        if (!r || (!hidden.empty() && hidden.count(r->Id().index))) continue;
        auto* filter = r->meshFilter();
        const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
        if (!mesh || mesh->triangles().empty()) continue;
        MeshDraw d;
        d.localToWorld = LocalToWorldMatrix(*r->transform());
        Bounds wb = mesh->bounds().Transformed(d.localToWorld);
        if (!sphereInView(frustum, wb.center, wb.extents.Magnitude())) {
            ++view.culled;
            continue;
        }
        r->MarkSeen(frame);
        d.mesh = mesh;
        d.material = r->sharedMaterial().get();
        d.mirrored = d.localToWorld.Determinant3x3() < 0.f;
        d.viewDepth = frustum.view.MultiplyPoint3x4(wb.center).z;
        d.renderer = r->Id();
        (d.material->transparent() ? view.transparent : view.opaque).push_back(d);
    }
    // Skinned meshes draw their shared mesh through their slots' matrices, made once a frame.
    const auto& skinned = world.registry<SkinnedMeshRenderer>();
    for (std::size_t i = 0; i < skinned.size(); ++i) {
        SkinnedMeshRenderer* r = skinned.at(i);
        if (!r || (!hidden.empty() && hidden.count(r->Id().index))) continue;
        const Mesh* mesh = r->sharedMesh().get();
        if (!mesh || mesh->triangles().empty()) continue;
        MeshDraw d;
        // A figure whose animator left its bones behind is tested with the old pose and a
        // margin for the limbs' swing, and posed only when it may be seen.
        Animator* animator = r->animator();
        const bool behind = animator && animator->poseDue();
        const std::vector<Matrix4x4>* skin = &r->SkinMatrices();
        d.localToWorld = skin->empty() ? LocalToWorldMatrix(*r->transform()) : Matrix4x4::identity();
        Bounds wb = skin->empty() ? mesh->bounds().Transformed(d.localToWorld) : r->bounds();
        if (!sphereInView(frustum, wb.center, wb.extents.Magnitude() + (behind ? PoseMargin : 0.f))) {
            ++view.culled;
            continue;
        }
        r->MarkSeen(frame);
        if (behind && animator->UpdatePose()) {
            skin = &r->SkinMatrices(true);
            wb = r->bounds();
        }
        d.mesh = mesh;
        d.material = r->sharedMaterial().get();
        d.mirrored = d.localToWorld.Determinant3x3() < 0.f;
        d.viewDepth = frustum.view.MultiplyPoint3x4(wb.center).z;
        d.renderer = r->Id();
        if (!skin->empty()) {
            d.skin = skin->data();
            d.skinCount = static_cast<int>(skin->size());
        }
        (d.material->transparent() ? view.transparent : view.opaque).push_back(d);
    }
    std::sort(view.opaque.begin(), view.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        const std::string& ta = a.material->mainTexture();
        const std::string& tb = b.material->mainTexture();
        if (ta != tb) return ta < tb;
        if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
        if ((a.skin != nullptr) != (b.skin != nullptr)) return a.skin == nullptr;
        return a.mirrored < b.mirrored;
    });
    std::sort(view.transparent.begin(), view.transparent.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth > b.viewDepth; });

    const auto& lines = world.registry<LineRenderer>();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineRenderer* r = lines.at(i);
        if (!r || r->positions.size() < 2 || (!hidden.empty() && hidden.count(r->Id().index))) continue;
        r->MarkSeen(frame);
        LineDraw d;
        d.points = r->WorldPositions();
        if (r->loop) d.points.push_back(d.points.front());
        d.width = r->width;
        Color m = r->sharedMaterial()->drawnColor();
        d.color = {r->color.r * m.r, r->color.g * m.g, r->color.b * m.b, r->color.a * m.a};
        d.renderer = r->Id();
        view.lines.push_back(std::move(d));
    }
}

int DetailLevelOnScreen(const MeshDraw& d, const RenderView& v, int targetHeight) {
    if (!d.mesh || !Mesh::LowDetailOf(d.mesh, 1)) return 0;
    // A skinned mesh is in world space through its slots' matrices, which all carry the
    // figure's scale.
    const Matrix4x4* toWorld = &d.localToWorld;
    if (d.skin && d.skinCount > 0) {
        const auto& slots = d.mesh->WeightedSlots();
        const int slot = slots.empty() ? 0 : slots.front();
        toWorld = &d.skin[slot < d.skinCount ? slot : 0];
    }
    const Matrix4x4& m = *toWorld;
    float scale = 0.f;
    for (int c = 0; c < 3; ++c)
        scale = std::max(scale, Vector3{m(0, c), m(1, c), m(2, c)}.Magnitude());
    // The coarse copies differ from the full mesh only around the y axis, by a share of the
    // round radius; the length of a capsule or cylinder adds no error. A mesh with copies of
    // its own names the radius of its round pieces. The nearest point of the whole shape sets
    // the depth.
    const Vector3 e = d.mesh->bounds().extents;
    const float round = (d.mesh->hasLowDetail() ? d.mesh->lowDetailRadius() : std::max(e.x, e.z)) * scale;
    const float reach = std::max({e.x, e.y, e.z}) * scale;
    const float halfHeight = 0.5f * static_cast<float>(targetHeight);
    float pixels = 0.f;
    if (v.orthographic) {
        pixels = v.orthographicSize > 0.f ? round / v.orthographicSize * halfHeight : 1e9f;
    } else {
        const float depth = std::max(d.viewDepth - reach, v.nearClip);
        const float tanHalf = std::tan(v.fieldOfView * 0.5f * Mathf::Deg2Rad);
        pixels = depth > 0.f && tanHalf > 0.f ? round / (depth * tanHalf) * halfHeight : 1e9f;
    }
    if (!(pixels >= 0.f)) return 0; // not finite: draw the full mesh
    int level = 0;
    while (level < Mesh::LowDetailLevels && pixels < DetailPixels[level])
        ++level;
    return level;
}

} // namespace engine
