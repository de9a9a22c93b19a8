#pragma once
// A point of view. Camera space is left-handed like the world: the camera sits at the origin
// looking along +z with +y up and +x to the right. Viewport points run from (0, 0) at the
// bottom left to (1, 1) at the top right; their z is the distance along the camera's forward.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Registered<Camera, Component> {
    ENGINE_TYPE(Camera)

public:
    static constexpr const char* MainCameraTag = "MainCamera";

    float fieldOfView = 60.f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f}; // the clear colour with SolidColor
    float depth = 0.f;                               // cameras draw in rising depth
    bool orthographic = false;
    float orthographicSize = 5.f; // half the visible height when orthographic
    // Width over height of the picture; the renderer sets it from the window every frame.
    float aspect = 16.f / 9.f;

    // The colour the picture is cleared to: the background, or the sky for Skybox.
    Color clearColor() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Pixels of the Screen, from the bottom left.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray through a viewport point: origin on the near plane, unit direction.
    void ViewportPointToRay(Vector2 viewport, Vector3& origin, Vector3& direction) const;

    // The enabled camera of the world tagged MainCamera (the oldest if several), else its oldest
    // enabled camera, else null. Without a world: the current one's.
    static Camera* main(World& world);
    static Camera* main();
    // Every enabled camera of the world, in drawing order (depth, then age).
    static std::vector<Camera*> allCameras(World& world);
    static std::vector<Camera*> allCameras();
};

} // namespace engine
