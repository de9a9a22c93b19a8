// The physics system: its Bullet world, and colliders and bodies joining and leaving it.
#include "engine/physics/PhysicsInternal.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Bullet>()) {
    bt_->filter.owner = this;
    bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
    bt_->world.setGravity(bt(gravity));
    // Only awake objects have their bounds recomputed by a step.
    bt_->world.setForceUpdateAllAabbs(false);
    pairs_ = std::make_unique<PairMap>();
}

PhysicsWorld::~PhysicsWorld() {
    // The world outlives its systems (they go first in its teardown), its registries too.
    World& w = world();
    w.registry<Rigidbody>().onAdded.Remove(hooks_[0]);
    w.registry<Rigidbody>().onRemoved.Remove(hooks_[1]);
    w.registry<Collider>().onAdded.Remove(hooks_[2]);
    w.registry<Collider>().onRemoved.Remove(hooks_[3]);
    bt_->broadphase.Flush(false);
    for (auto& b : bodies_)
        if (b && b->inWorld) bt_->world.removeRigidBody(b->body.get());
    for (auto& c : colliders_)
        if (c && c->object) bt_->world.removeCollisionObject(c->object.get());
    for (auto& c : colliders_)
        if (c && c->collider && c->handle) c->collider->entry_ = nullptr;
    for (auto& b : bodies_)
        if (b && b->rb && b->handle) b->rb->entry_ = nullptr;
}

PhysicsWorld& PhysicsWorld::AddTo(World& world) {
    PhysicsWorld* s = world.AddSystem<PhysicsWorld>();
    // Bodies first, so the colliders already there find theirs.
    auto& bodies = world.registry<Rigidbody>();
    auto& colliders = world.registry<Collider>();
    s->hooks_[0] = bodies.onAdded.Add([s](Rigidbody* b) { s->RegisterBody(b); });
    s->hooks_[1] = bodies.onRemoved.Add([s](Rigidbody* b) { s->UnregisterBody(b); });
    s->hooks_[2] = colliders.onAdded.Add([s](Collider* c) { s->Register(c); });
    s->hooks_[3] = colliders.onRemoved.Add([s](Collider* c) { s->Unregister(c); });
    for (Rigidbody* b : bodies.Live())
        s->RegisterBody(b);
    for (Collider* c : colliders.Live())
        s->Register(c);
    return *s;
}

std::size_t PhysicsWorld::bulletObjectCount() const {
    return std::size_t(bt_->world.getNumCollisionObjects());
}

std::size_t PhysicsWorld::bulletPairCount() const {
    return std::size_t(bt_->broadphase.getOverlappingPairCache()->getNumOverlappingPairs());
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider* c) {
    if (c->entry_) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = c;
    e->handle = c;
    e->transform = c->transform();
    e->order = c->creationOrder();
    e->mesh = dynamic_cast<MeshCollider*>(c) != nullptr;
    c->entry_ = e.get();
    e->slot = colliders_.size();
    ColliderEntry& added = *e;
    colliders_.push_back(std::move(e));
    // A body about to join (enabled, its own enable call still to come, as in a build) takes
    // the collider in at the next sync: adding it to Bullet as a static first would only be
    // undone then.
    if (!c->isTrigger && !c->SelfMoving() && !added.mesh)
        if (Rigidbody* rb = c->attachedRigidbody(); rb && !rb->entry_) return;
    syncCollider(added);
}

void PhysicsWorld::Unregister(Collider* c) {
    auto* e = static_cast<ColliderEntry*>(c->entry_);
    if (!e) return;
    // Its exits now, while both objects still exist; none after.
    std::vector<std::pair<uint64_t, uint64_t>> gone;
    if (auto found = pairsOf_.find(e->order); found != pairsOf_.end()) {
        gone = std::move(found->second);
        pairsOf_.erase(found);
    }
    for (auto& key : gone) {
        auto it = pairs_->find(key);
        if (it == pairs_->end()) continue;
        Pair p = it->second;
        pairs_->erase(it);
        if (p.entered && !unloading_) deliver(p, Call::Exit);
    }
    e = static_cast<ColliderEntry*>(c->entry_);
    if (!e) return;
    detach(*e);
    std::erase(watchers_, e);
    c->entry_ = nullptr;
    colliders_[e->slot].reset();
    ++colliderHoles_;
    compactEntries();
}

void PhysicsWorld::RegisterBody(Rigidbody* rb) {
    if (rb->entry_) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = rb;
    b->handle = rb;
    b->transform = rb->transform();
    rb->entry_ = b.get();
    b->slot = bodies_.size();
    bodies_.push_back(std::move(b));
    ++topology_;
    // The nearest enabled body on an object counts; the first registered one when there are two.
    bodyObjects_.emplace(rb->gameObject(), rb);
}

void PhysicsWorld::compactEntries() {
    auto compact = [](auto& list, std::size_t& holes) {
        if (holes < 32 || holes * 2 < list.size()) return;
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->slot = i;
        holes = 0;
    };
    compact(colliders_, colliderHoles_);
    compact(bodies_, bodyHoles_);
}

void PhysicsWorld::indexPairs() {
    pairsOf_.clear();
    for (const auto& [key, pair] : *pairs_) {
        pairsOf_[key.first].push_back(key);
        pairsOf_[key.second].push_back(key);
    }
}

void PhysicsWorld::UnregisterBody(Rigidbody* rb) {
    auto* b = static_cast<BodyEntry*>(rb->entry_);
    if (!b) return;
    if (b->body) {
        rb->velocity_ = ev(b->body->getLinearVelocity());
        rb->angularVelocity_ = ev(b->body->getAngularVelocity());
    }
    if (b->inWorld) {
        touch(b->body.get(), nullptr);
        bt_->world.removeRigidBody(b->body.get());
    }
    for (ColliderEntry* child : b->children) {
        child->body = nullptr;
        child->childIndex = -1;
        child->posed = false;
    }
    rb->entry_ = nullptr;
    ++topology_;
    GameObject* object = rb->gameObject();
    if (auto it = bodyObjects_.find(object); it != bodyObjects_.end() && it->second == rb) {
        // Another body on the same object, the first registered, takes its place.
        bodyObjects_.erase(it);
        BodyEntry* next = nullptr;
        for (auto* other : object->GetComponents<Rigidbody>())
            if (auto* o = static_cast<BodyEntry*>(other->entry_);
                o && o != b && (!next || o->slot < next->slot))
                next = o;
        if (next) bodyObjects_.emplace(object, next->rb);
    }
    bodies_[b->slot].reset();
    ++bodyHoles_;
    compactEntries();
}

void PhysicsWorld::detach(ColliderEntry& e) {
    if (e.object) {
        touch(e.object.get(), &e);
        bt_->world.removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (e.body) {
        std::erase(e.body->children, &e);
        e.body->dirty = true;
        e.body = nullptr;
        e.childIndex = -1;
    }
    e.posed = false;
}

void PhysicsWorld::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    auto key = orderedKey(a->creationOrder(), b->creationOrder());
    if (ignore)
        ignored_.insert(key);
    else
        ignored_.erase(key);
}

// Something solid that sweeps can hit is about to change or just changed its place, shape or
// presence: the sweeps remembered around its bounds no longer hold.
void PhysicsWorld::touch(const btCollisionObject* o, const ColliderEntry* mover) {
    if (watchers_.empty() || !o) return;
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if (!proxy || !(proxy->m_collisionFilterGroup & SolidG) || !(proxy->m_collisionFilterMask & QueryG))
        return;
    for (ColliderEntry* w : watchers_) {
        if (w == mover) continue; // a character's sweeps leave its own capsule out
        for (SweepMemo& m : w->memos)
            if (m.valid && TestAabbAgainstAabb2(m.min, m.max, proxy->m_aabbMin, proxy->m_aabbMax))
                m.valid = false;
    }
}

bool PhysicsWorld::Ignored(const Collider* a, const Collider* b) const {
    if (!a || !b || ignored_.empty()) return false;
    return ignored_.count(orderedKey(a->creationOrder(), b->creationOrder())) > 0;
}

// ---------------------------------------------------------------- body state

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody* rb) const {
    auto* b = static_cast<BodyEntry*>(rb->entry_);
    return b && b->body ? ev(b->body->getLinearVelocity()) : rb->velocity_;
}
void PhysicsWorld::SetBodyVelocity(Rigidbody* rb, Vector3 v) {
    auto* b = static_cast<BodyEntry*>(rb->entry_);
    if (b && b->body) b->body->setLinearVelocity(bt(v));
}
Vector3 PhysicsWorld::BodyAngularVelocity(const Rigidbody* rb) const {
    auto* b = static_cast<BodyEntry*>(rb->entry_);
    return b && b->body ? ev(b->body->getAngularVelocity()) : rb->angularVelocity_;
}
void PhysicsWorld::SetBodyAngularVelocity(Rigidbody* rb, Vector3 v) {
    auto* b = static_cast<BodyEntry*>(rb->entry_);
    if (b && b->body) b->body->setAngularVelocity(bt(v));
}

} // namespace engine
