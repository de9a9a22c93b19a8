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

void Collider::OnEnable() {
    PhysicsWorld::Ensure(world()).Register(this);
}

void Collider::OnDisable() {
    if (auto* physics = world().GetSystem<PhysicsWorld>()) physics->Unregister(this);
}

} // namespace engine
