#include "engine/physics/CharacterController.h"

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

#include <btBulletCollisionCommon.h>

namespace engine {

std::unique_ptr<PhysicsShape> CharacterController::CreateShape(Vector3) const {
    return CapsuleCollider::MakeCapsule(radius, height);
}

void CharacterController::ShapeParams(Vector3, ShapeParamSet& params) const {
    params = {radius, height};
}

void CharacterController::OnDisable() {
    grounded_ = false;
    velocity_ = {};
    Collider::OnDisable();
}

// Moves the capsule centre from `from` toward `to`, stopping a skin short of the first thing
// in the way. True when something was hit.
bool CharacterController::sweep(Vector3 from, Vector3 to, Vector3& reached, Vector3* normal) {
    auto* physics = world().FindSystem<PhysicsWorld>();
    Vector3 delta = to - from;
    float len = delta.Magnitude();
    if (!physics || len < 1e-6f) {
        reached = to;
        return false;
    }
    RaycastHit hit;
    if (!physics->SweepCapsule(this, radius, height, from, to + delta / len * skinWidth, hit)) {
        reached = to;
        return false;
    }
    float travel = std::max(0.f, std::min(len, hit.distance - skinWidth));
    reached = from + delta / len * travel;
    if (normal) *normal = hit.normal;
    return true;
}

CollisionFlags CharacterController::Move(Vector3 delta) {
    Transform* t = transform();
    auto* physics = world().FindSystem<PhysicsWorld>();
    if (!isActiveAndEnabled() || !physics) {
        t->SetPosition(t->position() + delta);
        return CollisionFlags::None;
    }
    physics->SyncTransforms();
    const Vector3 start = t->position();
    Vector3 pos = start + center;
    const float minFloorY = std::cos(slopeLimit * Mathf::Deg2Rad);
    int flags = 0;
    bool grounded = false;

    Vector3 horizontal{delta.x, 0, delta.z};
    float up = delta.y > 0 ? delta.y : 0.f;
    float down = delta.y < 0 ? -delta.y : 0.f;

    // Up: a jump, or the step lift before walking.
    float lift = 0;
    if (up > 0) {
        Vector3 n;
        Vector3 reached;
        if (sweep(pos, pos + Vector3::up() * up, reached, &n)) flags |= int(CollisionFlags::Above);
        pos = reached;
    } else if (horizontal.SqrMagnitude() > 1e-10f && stepOffset > 0) {
        Vector3 reached;
        sweep(pos, pos + Vector3::up() * stepOffset, reached, nullptr);
        lift = reached.y - pos.y;
        pos = reached;
    }

    // Across: slide along walls; a walkable slope carries the move along its plane.
    Vector3 remaining = horizontal;
    for (int i = 0; i < 4 && remaining.SqrMagnitude() > 1e-10f; ++i) {
        Vector3 n;
        Vector3 reached;
        bool hit = sweep(pos, pos + remaining, reached, &n);
        Vector3 moved = reached - pos;
        pos = reached;
        if (!hit) break;
        remaining = remaining - moved;
        if (n.y >= minFloorY) {
            grounded = true;
            remaining = Vector3::ProjectOnPlane(remaining, n);
        } else {
            flags |= int(CollisionFlags::Sides);
            Vector3 wall = Vector3{n.x, 0, n.z}.Normalized();
            remaining = Vector3::ProjectOnPlane(remaining, wall);
            remaining.y = 0;
        }
    }

    // Down: undo the lift, then fall by what was asked; a floor under the capsule stops it.
    float drop = lift + down;
    if (drop > 0 || up == 0) {
        // Standing still still probes the floor a skin below, so isGrounded holds at rest.
        float probe = std::max(drop, skinWidth * 2);
        Vector3 n;
        Vector3 reached;
        if (sweep(pos, pos - Vector3::up() * probe, reached, &n)) {
            if (n.y >= minFloorY) {
                grounded = true;
                flags |= int(CollisionFlags::Below);
                pos = reached;
            } else {
                // A steep face: slide off it instead of standing on it.
                flags |= int(CollisionFlags::Sides);
                pos = reached;
            }
        } else {
            pos = pos - Vector3::up() * drop;
        }
    }

    Vector3 end = pos - center;
    // No sync of the whole world here: every query and the physics step sync first, so the new
    // pose reaches them anyway, and a character at rest no longer pays for a second pass over
    // every collider each frame.
    t->SetPosition(end);
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (end - start) / dt : Vector3{};
    grounded_ = grounded;
    flags_ = CollisionFlags(flags);
    return flags_;
}

} // namespace engine
