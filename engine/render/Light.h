#pragma once
// A directional light: parallel rays along the object's forward, like the sun.
#include "engine/core/Math.h"
#include "engine/render/EnabledSet.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
    ENGINE_TYPE(Light)
    template <class> friend class EnabledSet;

public:
    Color color = Color::white();
    float intensity = 1.f;

    // Where the light travels (the object's forward).
    Vector3 direction() const;

    void OnEnable() final;
    void OnDisable() final;

    // The oldest enabled light, or null: the one the renderer shades with.
    static Light* first();

private:
    static EnabledSet<Light>& set();
    int enabledIndex_ = -1;
};

} // namespace engine
