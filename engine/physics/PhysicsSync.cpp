// Transforms and shapes into Bullet before every step and query, and the step's poses back out.
#include "engine/physics/PhysicsInternal.h"

namespace engine {

// ---------------------------------------------------------------- transforms into Bullet

void PhysicsWorld::SyncTransforms() {
    // Colliders go before bodies: syncCollider marks a body dirty when its children change, and
    // syncBody then rebuilds it in the same pass. Null slots are the holes left by members that
    // were removed.
    for (auto& e : colliders_)
        if (e) syncCollider(*e);
    for (auto& b : bodies_)
        if (b) syncBody(*b);
    bt_->broadphase.Flush();
}

// Starts at the transform itself and climbs to the root, so the nearest registered body wins. Null
// means that no body is above.
Rigidbody* PhysicsWorld::bodyAbove(Transform* t) const {
    if (bodies_.empty()) return nullptr;
    for (; t; t = t->parent()) {
        auto it = bodyObjects_.find(t->gameObject());
        if (it != bodyObjects_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::addObject(ColliderEntry& e) {
    Collider* c = e.collider;
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(e.shape.get());
    obj->setUserPointer(&e);
    // The index tells what the user pointer refers to: a ColliderEntry here, a BodyEntry under
    // KindBody in rebuildBody.
    obj->setUserIndex(KindCollider);
    obj->setActivationState(DISABLE_DEACTIVATION);
    // The defaults suit a fixed solid. Its mask names no fixed group, so two fixed objects never
    // form a pair.
    int flags = 0, group = StaticG, mask = DynamicG | KinematicG | TriggerMovingG | QueryG;
    // A trigger never joins a body's shape, but one below a body still travels with it and so
    // counts as moving.
    bool moving = c->SelfMoving() || bodyAbove(c->transform());
    if (c->isTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        group = moving ? TriggerMovingG : TriggerStaticG;
        // A moving trigger also pairs with fixed solids, while a fixed one pairs only with what
        // can come to it. Neither mask names a trigger group, so triggers do not pair with each
        // other.
        mask = moving ? (StaticG | DynamicG | KinematicG | QueryG) : (DynamicG | KinematicG | QueryG);
    } else if (c->SelfMoving()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        group = KinematicG;
        mask = DynamicG | TriggerStaticG | TriggerMovingG | QueryG;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    obj->setCollisionFlags(flags);
    // Fixed objects sleep, so the step leaves their bounds alone (the sync updates them when
    // they are moved); everything they can touch is kept awake, so no contact is lost.
    if (group == StaticG || group == TriggerStaticG) obj->forceActivationState(ISLAND_SLEEPING);
    obj->setWorldTransform(pose(e.pos, e.rot));
    e.group = group;
    bt_->world.addCollisionObject(obj.get(), group, mask);
    // Must follow the add: touch reads the bounds from the broadphase handle, which the object has
    // only once it is in the world.
    touch(obj.get(), &e);
    e.object = std::move(obj);
}

void PhysicsWorld::syncCollider(ColliderEntry& e) {
    Collider* c = e.collider;
    Transform* t = e.transform;
    const uint64_t version = t->version();
    // The quick way out for a collider with nothing changed. The last clause sends on an entry
    // that has a shape but is in neither an object nor a body, as after its body was unregistered.
    if (e.posed && e.shapeTried && version == e.version && e.topology == topology_ &&
        c->isTrigger == e.trigger && c->center == e.center && (e.object || e.body || !e.shape)) {
        // The stored scale still holds because the transform's version is the same, so only the
        // collider's own size settings can differ here.
        c->ShapeParams(e.scale, e.scratch);
        if (e.scratch == e.params) return;
    }
    e.version = version;
    e.topology = topology_;
    e.trigger = c->isTrigger;
    e.center = c->center;
    Vector3 origin, scale;
    Quaternion rot;
    worldPose(t, origin, rot, scale);
    e.scale = scale;
    c->ShapeParams(scale, e.scratch);
    if (!e.shapeTried || e.scratch != e.params) {
        // Detach comes before the old shape is freed, since the Bullet object holds a plain
        // pointer to it. If the collider was in a body, this also marks that body for a rebuild.
        detach(e);
        e.params = e.scratch;
        auto made = c->CreateShape(scale);
        e.shape = made ? std::move(made->shape) : nullptr;
        // Set even when no shape came out, so creation is not tried again until the parameters
        // change.
        e.shapeTried = true;
    }
    if (!e.shape) return;

    Rigidbody* rb = c->isTrigger || c->SelfMoving() ? nullptr : bodyAbove(t);
    if (rb && e.mesh) {
        if (!e.warned)
            Log::Warning("MeshCollider on '" + c->name() + "' is static only; left out of its body");
        e.warned = true;
        rb = nullptr;
    }
    BodyEntry* body = rb ? static_cast<BodyEntry*>(rb->entry_) : nullptr;
    bool wantMoving = c->isTrigger && (c->SelfMoving() || bodyAbove(t));
    bool objectMoving = e.object && (e.group == TriggerMovingG);
    // Re-homes the collider when its body changed, when it is in nothing yet, or when its group no
    // longer fits. For example, a fixed solid switched to a trigger still has StaticG, so the last
    // clause detaches it and addObject below gives it the trigger flags.
    if (body != e.body || (!body && !e.object) || (e.object && c->isTrigger && wantMoving != objectMoving) ||
        (e.object && !c->isTrigger && e.group != StaticG && e.group != KinematicG) ||
        (e.object && c->isTrigger && e.group != TriggerMovingG && e.group != TriggerStaticG)) {
        detach(e);
        if (body) {
            e.body = body;
            body->children.push_back(&e);
            body->dirty = true;
        }
    }

    // The centre is scaled, then rotated, then offset: centre (0,1,0) with scale (1,2,1), no
    // rotation and origin (5,0,0) gives (5,2,0).
    Vector3 pos = origin + rot * Vector3::Scale(c->center, scale);
    bool moved = !e.posed || pos != e.pos || rot != e.rot;
    // An entry that was just attached starts with its previous pose equal to the current one, so
    // it shows no travel.
    if (!e.posed) {
        e.prevPos = pos;
        e.prevRot = rot;
    }
    e.pos = pos;
    e.rot = rot;
    e.posed = true;
    if (e.body) {
        // The compound stores child poses relative to the body, so a moved child calls for a
        // rebuild.
        if (moved) e.body->dirty = true;
        return;
    }
    if (!e.object) {
        addObject(e);
    } else if (moved) {
        // Called before and after the move: remembered sweeps are dropped around the old bounds as
        // well as the new ones.
        touch(e.object.get(), &e);
        e.object->setWorldTransform(pose(pos, rot));
        bt_->world.updateSingleAabb(e.object.get());
        touch(e.object.get(), &e);
    }
}

// Builds a new compound from the children and takes the body out of the world and back in, which
// also renews its group and mask. The btRigidBody itself is reused, so its velocity can be carried
// over.
void PhysicsWorld::rebuildBody(BodyEntry& b) {
    Rigidbody* rb = b.rb;
    Transform* t = rb->transform();
    Vector3 bodyPos = t->position();
    Quaternion bodyRot = t->rotation();
    Quaternion inv = Quaternion::Inverse(bodyRot);
    Vector3 linear, angular;
    if (b.body) {
        linear = ev(b.body->getLinearVelocity());
        angular = ev(b.body->getAngularVelocity());
    } else {
        linear = rb->velocity_;
        angular = rb->angularVelocity_;
    }
    if (b.inWorld) {
        // Has to come before the removal, while the broadphase still holds the old bounds.
        touch(b.body.get(), nullptr);
        bt_->world.removeRigidBody(b.body.get());
    }
    b.inWorld = false;
    b.compound = std::make_unique<btCompoundShape>(false, int(b.children.size()));
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        ColliderEntry* child = b.children[i];
        // The index matches the order in the compound, which is how a hit on a child leads back to
        // its collider.
        child->childIndex = int(i);
        // Brings the child into the body's space: a body at (10,0,0) without rotation and a child
        // at (12,1,0) give (2,1,0).
        b.compound->addChildShape(pose(inv * (child->pos - bodyPos), (inv * child->rot).Normalized()),
                                  child->shape.get());
    }
    // Bullet takes zero mass as not dynamic, so a dynamic body with zero or negative mass is
    // raised to a tiny one.
    float mass = rb->isKinematic ? 0.f : std::max(1e-4f, rb->mass);
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && !b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
    if (!b.body) {
        b.body = std::make_unique<btRigidBody>(mass, nullptr, b.compound.get(), inertia);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(KindBody);
    } else {
        b.body->setCollisionShape(b.compound.get());
        b.body->setMassProps(mass, inertia);
    }
    b.body->setActivationState(DISABLE_DEACTIVATION);
    b.body->setCollisionFlags(rb->isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    // Both calls are needed: for a kinematic body the second copies the current world pose into
    // the interpolation pose, so the world pose must already be the new one or Bullet would see a
    // jump.
    b.body->setWorldTransform(pose(bodyPos, bodyRot));
    b.body->setCenterOfMassTransform(pose(bodyPos, bodyRot));
    b.body->setDamping(std::max(0.f, rb->drag), std::max(0.f, rb->angularDrag));
    int group = rb->isKinematic ? KinematicG : DynamicG;
    int mask = b.children.empty()
                   ? 0
                   : (rb->isKinematic ? (DynamicG | TriggerStaticG | TriggerMovingG | QueryG) : AllG);
    // A kinematic body with no shape touches nothing and moves only when told: it stays out of
    // Bullet's world, which would only recompute its bounds every step (its velocity is kept as
    // the world would, in FixedStep).
    const bool idle = rb->isKinematic && b.children.empty();
    if (!idle) {
        bt_->world.addRigidBody(b.body.get(), group, mask);
        touch(b.body.get(), nullptr);
    }
    // Gravity after adding: Bullet hands the world's gravity to every body it adds.
    b.body->setGravity(rb->useGravity ? bt(gravity) : btVector3(0, 0, 0));
    int c = int(rb->constraints);
    // A frozen axis gets factor 0: FreezePositionY alone gives a linear factor of (1,0,1).
    auto on = [&](RigidbodyConstraints f) { return (c & int(f)) ? 0.f : 1.f; };
    b.body->setLinearFactor(btVector3(on(RigidbodyConstraints::FreezePositionX),
                                      on(RigidbodyConstraints::FreezePositionY),
                                      on(RigidbodyConstraints::FreezePositionZ)));
    b.body->setAngularFactor(btVector3(on(RigidbodyConstraints::FreezeRotationX),
                                       on(RigidbodyConstraints::FreezeRotationY),
                                       on(RigidbodyConstraints::FreezeRotationZ)));
    if (!rb->isKinematic) {
        b.body->setLinearVelocity(bt(linear));
        b.body->setAngularVelocity(bt(angular));
    }
    b.inWorld = !idle;
    b.dirty = false;
    // From here on the values that syncBody compares against are recorded; one left out would mean
    // a rebuild every sync or a change that goes unnoticed.
    b.written = bodyPos;
    b.writtenRot = bodyRot;
    b.version = t->version();
    b.posed = true;
    b.mass = rb->mass;
    b.drag = rb->drag;
    b.angularDrag = rb->angularDrag;
    b.kinematic = rb->isKinematic;
    b.gravity = rb->useGravity;
    b.constraints = c;
}

void PhysicsWorld::syncBody(BodyEntry& b) {
    Rigidbody* rb = b.rb;
    if (b.mass != rb->mass || b.drag != rb->drag || b.angularDrag != rb->angularDrag ||
        b.kinematic != rb->isKinematic || b.gravity != rb->useGravity ||
        b.constraints != int(rb->constraints))
        b.dirty = true;
    Transform* t = b.transform;
    // The pose last written was read at this version: unchanged, so is the pose.
    const uint64_t version = t->version();
    if (!b.dirty && b.body && version == b.version) return;
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    if (b.dirty || !b.body) {
        rebuildBody(b);
        return;
    }
    // The version can move on without a new pose, so the pose itself is compared. A real move
    // places the body there and leaves its velocity as it was.
    if (p != b.written || q != b.writtenRot) {
        touch(b.body.get(), nullptr);
        b.body->setWorldTransform(pose(p, q));
        b.body->setCenterOfMassTransform(pose(p, q));
        if (b.inWorld) {
            bt_->world.updateSingleAabb(b.body.get());
            touch(b.body.get(), nullptr);
        }
        b.written = p;
        b.writtenRot = q;
    }
    b.version = version;
}

void PhysicsWorld::writeBack() {
    for (auto& b : bodies_) {
        // Kinematic bodies are skipped because their transform drives them, not the other way
        // round.
        if (!b || !b->body || b->kinematic || !b->inWorld) continue;
        const btTransform& tr = b->body->getWorldTransform();
        Transform* t = b->transform;
        t->SetPosition(ev(tr.getOrigin()));
        t->SetRotation(eq(tr.getRotation()));
        // Read back from the transform instead of reusing Bullet's values: going through a parent
        // can round them, and syncBody would take the difference for a move by the game.
        b->written = t->position();
        b->writtenRot = t->rotation();
        b->version = t->version();
    }
    // Children follow their body without a rebuild: their local poses did not change.
    for (auto& e : colliders_) {
        if (!e || !e->body) continue;
        Vector3 origin, scale;
        worldPose(e->transform, origin, e->rot, scale);
        // Uses the same formula as syncCollider, so the next sync finds the pose equal and does
        // not mark the body dirty after every step.
        e->pos = origin + e->rot * Vector3::Scale(e->collider->center, scale);
    }
}

} // namespace engine
