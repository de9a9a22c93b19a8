/*
 * Takes the light's direction from its transform and finds a world's light with the lowest
 * creation order, whatever order the registry lists them in.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace engine {

Vector3 Light::direction() const {
    return transform()->forward();
}

Light* Light::first() {
    return first(World::Current());
}

Light* Light::first(World& world) {
    Light* best = nullptr;
    const auto& s = world.registry<Light>();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (Light* l = s.at(i); l && (!best || l->creationOrder() < best->creationOrder())) best = l;
    return best;
}

} // namespace engine
