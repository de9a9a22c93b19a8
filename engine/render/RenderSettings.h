#pragma once
// Scene-wide look: fog, ambient light and the sky colour. Plain statics that a scene builder
// sets; nothing resets them on a scene load, so a builder sets every one it cares about.
#include "engine/core/Math.h"

namespace engine {

struct RenderSettings {
    // Linear fog by distance from the camera: none before the start, full at the end.
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    static inline float fogStartDistance = 0.f;
    static inline float fogEndDistance = 300.f;
    // Light that reaches every surface whatever its facing.
    static inline Color ambientLight{0.21f, 0.23f, 0.26f, 1.f};
    // What a camera that clears to the sky shows.
    static inline Color skyboxColor{0.47f, 0.64f, 0.82f, 1.f};

    static void Reset() {
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1.f};
        fogStartDistance = 0.f;
        fogEndDistance = 300.f;
        ambientLight = {0.21f, 0.23f, 0.26f, 1.f};
        skyboxColor = {0.47f, 0.64f, 0.82f, 1.f};
    }
    // How much of a surface's own colour is left at this distance (1 without fog).
    static float FogKeep(float distance) {
        if (!fog) return 1.f;
        if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 0.f : 1.f;
        return Mathf::Clamp01((fogEndDistance - distance) / (fogEndDistance - fogStartDistance));
    }
};

} // namespace engine
