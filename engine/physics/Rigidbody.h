#pragma once
// A body that moves its object and the colliders on and below it (those not under a nearer
// body). Dynamic bodies fall under gravity and are pushed; kinematic ones follow their
// transform and push others. The physics world writes a dynamic body's pose back to its
// transform after each step; a transform write in between teleports it.
#include "engine/core/Math.h"
#include "engine/scene/Registered.h"

namespace engine {

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Registered<Rigidbody> {
    ENGINE_TYPE(Rigidbody)
    friend class PhysicsWorld;

public:
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 v);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    void* entry_ = nullptr;
    // Held while not in a world, handed over when it joins one.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_;   // per second, applied over the next step
    Vector3 pendingImpulse_; // velocity change at the next step
};

} // namespace engine
