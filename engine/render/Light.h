#pragma once
// A directional light: parallel rays along the object's forward, like the sun.
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

namespace engine {

class Light : public Registered<Light, Component> {
    ENGINE_TYPE(Light)

public:
    Color color = Color::white();
    float intensity = 1.f;

    // Where the light travels (the object's forward).
    Vector3 direction() const;

    // The oldest enabled light of the world, or null: the one the renderer shades with.
    // Without a world: the current one's.
    static Light* first(World& world);
    static Light* first();
};

} // namespace engine
