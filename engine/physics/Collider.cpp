#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    if (SelfMoving()) return nullptr;
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* body = t->gameObject()->GetComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

// The world's collider registry is what the physics world follows; the first member brings
// the physics world into being.
void Collider::OnEnable() {
    Registered::OnEnable();
    world().GetSystem<PhysicsWorld>();
}

void Collider::OnDisable() {
    Registered::OnDisable();
}

} // namespace engine
