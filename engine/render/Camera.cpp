/*
 * Converts points between world, viewport and screen space, and picks cameras out of a world's
 * registry. The screen conversions only scale by the Screen's size and leave the rest to the
 * viewport ones, which work from the half-height of the picture at the point's depth. Nothing is
 * cached: a call reads the transform and the public fields afresh, so a result holds only until
 * the camera moves or its lens changes.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

Color Camera::clearColor() const {
    return clearFlags == CameraClearFlags::Skybox ? CurrentSky().horizon : backgroundColor;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale plays no part in a view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Undoes the camera's placement in reverse order: first shift by minus the position, then turn
    // by the inverse rotation.
    Quaternion inv = Quaternion::Inverse(transform()->rotation());
    return Matrix4x4::Rotate(inv) * Matrix4x4::Translate(-transform()->position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    // In perspective the half-height grows with depth: 60 degrees at z = 10 gives tan(30 degrees)
    // * 10, about 5.77. Behind the camera it turns negative and mirrors x and y, so check the sign
    // of the returned z.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * v.z;
    // A point level with the camera has no half-height to divide by.
    if (std::fabs(halfH) < 1e-12f) halfH = 1e-12f;
    float halfW = halfH * aspect;
    return {0.5f + 0.5f * v.x / halfW, 0.5f + 0.5f * v.y / halfH, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * vp.z;
    float halfW = halfH * aspect;
    Vector3 local{(vp.x - 0.5f) * 2.f * halfW, (vp.y - 0.5f) * 2.f * halfH, vp.z};
    return cameraToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(
        {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z});
}

void Camera::ViewportPointToRay(Vector2 vp, Vector3& origin, Vector3& direction) const {
    origin = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    if (orthographic) {
        direction = transform()->forward();
    } else {
        // Perspective rays all leave the camera's position, so the near-plane point also gives the
        // direction; this needs a near plane above zero.
        direction = (origin - transform()->position()).Normalized();
    }
}

Camera* Camera::main() {
    return main(World::Current());
}

std::vector<Camera*> Camera::allCameras() {
    return allCameras(World::Current());
}

Camera* Camera::main(World& world) {
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    const auto& s = world.registry<Camera>();
    for (std::size_t i = 0; i < s.size(); ++i) {
        Camera* c = s.at(i);
        if (!c) continue;
        if (!any || c->creationOrder() < any->creationOrder()) any = c;
        if (c->CompareTag(MainCameraTag) && (!tagged || c->creationOrder() < tagged->creationOrder()))
            tagged = c;
    }
    return tagged ? tagged : any;
}

std::vector<Camera*> Camera::allCameras(World& world) {
    auto all = world.registry<Camera>().Live();
    // Age settles equal depths, since std::sort alone may order ties either way.
    std::sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->creationOrder() < b->creationOrder();
    });
    return all;
}

} // namespace engine
