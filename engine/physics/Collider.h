#pragma once
// Base of the four collider kinds and of the character controller.
//
// A collider joins the nearest enabled Rigidbody on its own object or above it; one with no
// body is static. A trigger reports overlaps and never pushes. While the collider is enabled
// and its object active, the physics world of its object's World holds it; transform writes
// reach that world before the next physics step or query. The object's layer is the
// collider's layer.
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Registered.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

struct PhysicsShape; // engine/physics/PhysicsShape.h, seen by the physics sources only
class Rigidbody;
class PhysicsWorld;

// What a collider's shape depends on (unused places stay 0): a fixed array, since the world
// compares it with the last one at every sync.
using ShapeParamSet = std::array<float, 5>;

class Collider : public Registered<Collider> {
    ENGINE_TYPE(Collider)
    friend class PhysicsWorld;

public:
    bool isTrigger = false;
    // The shape's centre in the object's local space.
    Vector3 center;

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // The shape for a world scale; null when the collider cannot make one (a mesh collider
    // without a mesh). `params` receives what the shape depends on, so the world rebuilds it
    // only when they change.
    virtual std::unique_ptr<PhysicsShape> CreateShape(Vector3 scale) const = 0;
    virtual void ShapeParams(Vector3 scale, ShapeParamSet& params) const = 0;
    // A kinematic collider that moves itself (the character controller), never part of a body.
    virtual bool SelfMoving() const { return false; }

private:
    void* entry_ = nullptr; // the physics world's record while registered
};

} // namespace engine
