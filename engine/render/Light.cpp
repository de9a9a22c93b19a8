#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace engine {

EnabledSet<Light>& Light::set() {
    return World::Current().registry<Light>();
}

Vector3 Light::direction() const {
    return transform()->forward();
}

Light* Light::first() {
    Light* best = nullptr;
    const auto& s = set();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (Light* l = s.at(i); l && (!best || l->creationOrder() < best->creationOrder())) best = l;
    return best;
}

} // namespace engine
