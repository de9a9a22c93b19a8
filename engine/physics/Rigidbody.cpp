/*
 * Velocity reads and writes go to the physics world when there is one and the body holds an entry
 * in it; otherwise they use the body's own fields. AddForce does not call that world: it adds to
 * two pending vectors, scaled by mass where the mode asks for it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Rigidbody::velocity() const {
    if (auto* w = world().FindSystem<PhysicsWorld>(); w && entry_) return w->BodyVelocity(this);
    return velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    velocity_ = v;
    if (auto* w = world().FindSystem<PhysicsWorld>(); w && entry_) w->SetBodyVelocity(this, v);
}

Vector3 Rigidbody::angularVelocity() const {
    if (auto* w = world().FindSystem<PhysicsWorld>(); w && entry_) return w->BodyAngularVelocity(this);
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 v) {
    angularVelocity_ = v;
    if (auto* w = world().FindSystem<PhysicsWorld>(); w && entry_) w->SetBodyAngularVelocity(this, v);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A mass of 1e-6 or less, zero and negatives included, counts as 1, so the divisions stay
    // finite: a force of 10 adds 5 at mass 2 and 10 at mass 0.
    float m = mass > 1e-6f ? mass : 1.f;
    switch (mode) {
    case ForceMode::Force:
        pendingForce_ += force / m;
        break;
    case ForceMode::Acceleration:
        pendingForce_ += force;
        break;
    case ForceMode::Impulse:
        pendingImpulse_ += force / m;
        break;
    case ForceMode::VelocityChange:
        pendingImpulse_ += force;
        break;
    }
}

void Rigidbody::OnEnable() {
    Registered::OnEnable();
    world().GetSystem<PhysicsWorld>();
}

void Rigidbody::OnDisable() {
    Registered::OnDisable();
}

} // namespace engine
