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
    PhysicsWorld::Ensure(World::Current()).Register(this);
}

void Collider::OnDisable() {
    if (auto* world = World::Current().GetSystem<PhysicsWorld>()) world->Unregister(this);
}

} // namespace engine
