/*
 * Swells its object from scale 0.3 by one unit per second, then destroys it.
 */
#include "content/player/ImpactPuff.h"

#include "engine/core/World.h"

namespace content {

void ImpactPuff::Update() {
    age_ += engine::Time::deltaTime();
    transform()->SetLocalScale(engine::Vector3::one() * (0.3f + age_));
    if (age_ >= Duration) engine::Destroy(gameObject());
}

} // namespace content
