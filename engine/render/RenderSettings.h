#pragma once
// Scene-wide look: fog, ambient light and the sky. Plain statics that a scene builder
// sets; nothing resets them on a scene load, so a builder sets every one it cares about.
//
// The sky is the colour `skyboxColor`, or the sky material `skybox` when one is set: a plain
// sky reads its picture "_Tex", a blend sky its pictures "_Sky1" and "_Sky2" mixed by the float
// "_Interpolation". A sky picture is drawn as a gradient from its top row (the zenith) to its
// bottom row (the horizon). A slot without a registered picture shows `skyboxColor` in its
// place, quietly: a look made without a sky picture is simply drawn without one.
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>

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
    static inline std::shared_ptr<Material> skybox;

    static void Reset() {
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1.f};
        fogStartDistance = 0.f;
        fogEndDistance = 300.f;
        ambientLight = {0.21f, 0.23f, 0.26f, 1.f};
        skyboxColor = {0.47f, 0.64f, 0.82f, 1.f};
        skybox.reset();
    }
    // How much of a surface's own colour is left at this distance (1 without fog).
    static float FogKeep(float distance) {
        if (!fog) return 1.f;
        if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 0.f : 1.f;
        return Mathf::Clamp01((fogEndDistance - distance) / (fogEndDistance - fogStartDistance));
    }
};

// What the sky shows now: the zenith and horizon colours.
struct SkyLook {
    Color top;
    Color horizon;
};
SkyLook CurrentSky();

} // namespace engine
