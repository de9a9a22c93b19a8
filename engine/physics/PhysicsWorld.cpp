#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Guarded.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {

// Broadphase groups: statics never pair with statics; every proxy accepts queries.
constexpr int StaticG = 1 << 1;
constexpr int DynamicG = 1 << 2;
constexpr int KinematicG = 1 << 3;
constexpr int TriggerStaticG = 1 << 4;
constexpr int TriggerMovingG = 1 << 5;
constexpr int QueryG = 1 << 6;
constexpr int AllG = StaticG | DynamicG | KinematicG | TriggerStaticG | TriggerMovingG | QueryG;
// What a character's capsule sweep can hit.
constexpr int SolidG = StaticG | DynamicG | KinematicG;

// A point counts as touching within this distance (Bullet keeps points a little apart).
constexpr float TouchDistance = 1e-3f;

btVector3 bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 ev(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
btQuaternion bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion eq(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}
btTransform pose(Vector3 p, Quaternion q) {
    return btTransform(bt(q), bt(p));
}

std::pair<uint64_t, uint64_t> orderedKey(uint64_t a, uint64_t b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Position, rotation and scale in the world in one walk up the hierarchy (the transform's own
// reads walk it once each).
void worldPose(const Transform* t, Vector3& pos, Quaternion& rot, Vector3& scale) {
    pos = t->localPosition();
    rot = t->localRotation();
    scale = t->localScale();
    for (const Transform* a = t->parent(); a; a = a->parent()) {
        Quaternion ar = a->localRotation();
        Vector3 as = a->localScale();
        pos = ar * Vector3::Scale(as, pos) + a->localPosition();
        rot = ar * rot;
        scale = Vector3::Scale(as, scale);
    }
    rot = rot.Normalized();
}

bool layerIn(int32_t mask, int layer) {
    return layer >= 0 && layer < 32 && ((uint32_t(mask) >> layer) & 1u);
}

enum EntryKind { KindCollider = 1, KindBody = 2 };

// One hit of a sweep: the object, its child shape, the fraction of the way, normal and point.
using SweepHit = std::tuple<const btCollisionObject*, int, float, btVector3, btVector3>;

} // namespace

// What Bullet found for one capsule sweep (all hits, nearest first, before the filters that
// read the game's state), and the box it searched.
struct PhysicsWorld::SweepMemo {
    bool valid = false;
    float radius = 0, height = 0;
    Vector3 from, to;
    btVector3 min, max;
    std::vector<SweepHit> hits;
};

struct PhysicsWorld::ColliderEntry {
    Collider* collider = nullptr;
    std::size_t slot = 0; // in colliders_
    Handle<Collider> handle;
    uint64_t order = 0;
    std::unique_ptr<btCollisionShape> shape;
    ShapeParamSet params{};
    bool shapeTried = false;
    std::unique_ptr<btCollisionObject> object; // when on its own (static, trigger, self-moving)
    BodyEntry* body = nullptr;                 // when part of a body's shape
    int childIndex = -1;
    Vector3 pos;
    Quaternion rot;
    Vector3 prevPos; // pose at the last step, for triggers passed through
    Quaternion prevRot;
    bool posed = false;
    bool warned = false;
    bool mesh = false;
    int group = 0;
    ShapeParamSet scratch{};
    // What the last full sync saw, so an unchanged collider costs one version read.
    uint64_t version = 0;
    uint64_t topology = 0;
    bool trigger = false;
    Transform* transform = nullptr; // the collider's own, for as long as it is registered
    Vector3 center;
    Vector3 scale;
    // A character's last capsule sweeps, reused while nothing solid changed near them.
    std::vector<SweepMemo> memos;
    int nextMemo = 0;
};

struct PhysicsWorld::BodyEntry {
    Rigidbody* rb = nullptr;
    std::size_t slot = 0; // in bodies_
    Handle<Rigidbody> handle;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderEntry*> children;
    std::vector<btTransform> childPoses;
    bool dirty = true;
    bool inWorld = false;
    Vector3 written;
    Quaternion writtenRot;
    bool posed = false;
    float mass = -1, drag = -1, angularDrag = -1;
    bool kinematic = false, gravity = true;
    int constraints = -1;
    Transform* transform = nullptr; // the body's own, for as long as it is registered
    uint64_t version = 0;           // of the transform when `written` was read
};

struct PhysicsWorld::Pair {
    Handle<Collider> a, b;
    uint64_t aOrder = 0, bOrder = 0;
    bool trigger = false;
    bool entered = false;
    bool passedThrough = false; // entered and left within one step
};

struct PhysicsWorld::Bullet {
    struct Filter : btOverlapFilterCallback {
        PhysicsWorld* owner = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if (!((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
                  (p1->m_collisionFilterGroup & p0->m_collisionFilterMask)))
                return false;
            auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
            auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
            if (!o0 || !o1) return true;
            if (!owner->world().layers().Collide(owner->layerOf(o0), owner->layerOf(o1))) return false;
            if (owner->ignored_.empty()) return true;
            if (o0->getUserIndex() != KindCollider || o1->getUserIndex() != KindCollider) return true;
            auto* a = static_cast<ColliderEntry*>(o0->getUserPointer());
            auto* b = static_cast<ColliderEntry*>(o1->getUserPointer());
            return !owner->Ignored(a->collider, b->collider);
        }
    };
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Bullet finds a body it removes by a linear search of its moving bodies; this one keeps
    // each body's place, so removal is O(1). It removes the same way (the last body moves into
    // the hole), so the bodies' order, and the simulation, are Bullet's own.
    struct DynamicsWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        std::unordered_map<const btRigidBody*, int> place;
        void addRigidBody(btRigidBody* body) override {
            const int before = m_nonStaticRigidBodies.size();
            btDiscreteDynamicsWorld::addRigidBody(body);
            if (m_nonStaticRigidBodies.size() > before) place[body] = before;
        }
        void addRigidBody(btRigidBody* body, int group, int mask) override {
            const int before = m_nonStaticRigidBodies.size();
            btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
            if (m_nonStaticRigidBodies.size() > before) place[body] = before;
        }
        void removeRigidBody(btRigidBody* body) override {
            auto it = place.find(body);
            if (it == place.end() || it->second >= m_nonStaticRigidBodies.size() ||
                m_nonStaticRigidBodies[it->second] != body) {
                if (it != place.end()) place.erase(it);
                btDiscreteDynamicsWorld::removeRigidBody(body);
                return;
            }
            const int i = it->second;
            place.erase(it);
            const int last = m_nonStaticRigidBodies.size() - 1;
            if (i != last) {
                m_nonStaticRigidBodies.swap(i, last);
                place[m_nonStaticRigidBodies[i]] = i;
            }
            m_nonStaticRigidBodies.pop_back();
            btCollisionWorld::removeCollisionObject(body);
        }
    };
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;
};

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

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
    for (auto& b : bodies_)
        if (b && b->inWorld) bt_->world.removeRigidBody(b->body.get());
    for (auto& c : colliders_)
        if (c && c->object) bt_->world.removeCollisionObject(c->object.get());
    for (auto& c : colliders_)
        if (c && c->collider && c->handle) c->collider->entry_ = nullptr;
    for (auto& b : bodies_)
        if (b && b->rb && b->handle) b->rb->entry_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Ensure(World& world) {
    if (auto* s = world.GetSystem<PhysicsWorld>()) return *s;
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
    colliders_.push_back(std::move(e));
    syncCollider(*colliders_.back());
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

// ---------------------------------------------------------------- transforms into Bullet

void PhysicsWorld::SyncTransforms() {
    for (auto& e : colliders_)
        if (e) syncCollider(*e);
    for (auto& b : bodies_)
        if (b) syncBody(*b);
}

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
    obj->setUserIndex(KindCollider);
    obj->setActivationState(DISABLE_DEACTIVATION);
    int flags = 0, group = StaticG, mask = DynamicG | KinematicG | TriggerMovingG | QueryG;
    bool moving = c->SelfMoving() || bodyAbove(c->transform());
    if (c->isTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        group = moving ? TriggerMovingG : TriggerStaticG;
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
    touch(obj.get(), &e);
    e.object = std::move(obj);
}

void PhysicsWorld::syncCollider(ColliderEntry& e) {
    Collider* c = e.collider;
    Transform* t = e.transform;
    const uint64_t version = t->version();
    if (e.posed && e.shapeTried && version == e.version && e.topology == topology_ &&
        c->isTrigger == e.trigger && c->center == e.center && (e.object || e.body || !e.shape)) {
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
        detach(e);
        e.params = e.scratch;
        e.shape = c->CreateShape(scale);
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

    Vector3 pos = origin + rot * Vector3::Scale(c->center, scale);
    bool moved = !e.posed || pos != e.pos || rot != e.rot;
    if (!e.posed) {
        e.prevPos = pos;
        e.prevRot = rot;
    }
    e.pos = pos;
    e.rot = rot;
    e.posed = true;
    if (e.body) {
        if (moved) e.body->dirty = true;
        return;
    }
    if (!e.object) {
        addObject(e);
    } else if (moved) {
        touch(e.object.get(), &e);
        e.object->setWorldTransform(pose(pos, rot));
        bt_->world.updateSingleAabb(e.object.get());
        touch(e.object.get(), &e);
    }
}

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
        touch(b.body.get(), nullptr);
        bt_->world.removeRigidBody(b.body.get());
    }
    b.inWorld = false;
    b.compound = std::make_unique<btCompoundShape>(false, int(b.children.size()));
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        ColliderEntry* child = b.children[i];
        child->childIndex = int(i);
        b.compound->addChildShape(pose(inv * (child->pos - bodyPos), (inv * child->rot).Normalized()),
                                  child->shape.get());
    }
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
        if (!b || !b->body || b->kinematic || !b->inWorld) continue;
        const btTransform& tr = b->body->getWorldTransform();
        Transform* t = b->transform;
        t->SetPosition(ev(tr.getOrigin()));
        t->SetRotation(eq(tr.getRotation()));
        b->written = t->position();
        b->writtenRot = t->rotation();
        b->version = t->version();
    }
    // Children follow their body without a rebuild: their local poses did not change.
    for (auto& e : colliders_) {
        if (!e || !e->body) continue;
        Vector3 origin, scale;
        worldPose(e->transform, origin, e->rot, scale);
        e->pos = origin + e->rot * Vector3::Scale(e->collider->center, scale);
    }
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::FixedStep(float dt) {
    bt_->world.setGravity(bt(gravity));
    SyncTransforms();
    for (auto& b : bodies_) {
        if (!b) continue;
        Rigidbody* rb = b->rb;
        if (!b->body || rb->isKinematic) {
            rb->pendingForce_ = rb->pendingImpulse_ = {};
            continue;
        }
        if (rb->pendingImpulse_ != Vector3{})
            b->body->setLinearVelocity(b->body->getLinearVelocity() + bt(rb->pendingImpulse_));
        if (rb->pendingForce_ != Vector3{})
            b->body->applyCentralForce(bt(rb->pendingForce_ * std::max(1e-4f, rb->mass)));
        rb->pendingForce_ = rb->pendingImpulse_ = {};
    }
    // Bodies the step moves (dynamic ones with a shape) change the world around characters.
    auto touchMoving = [this] {
        if (watchers_.empty()) return;
        for (auto& b : bodies_)
            if (b && b->inWorld && !b->kinematic && !b->children.empty()) touch(b->body.get(), nullptr);
    };
    touchMoving();
    // What the step does for a kinematic body: its velocity from its last two poses.
    if (!btFuzzyZero(dt))
        for (auto& b : bodies_)
            if (b && b->body && !b->inWorld && b->kinematic) b->body->saveKinematicState(dt);
    bt_->world.stepSimulation(dt, 0, dt);
    touchMoving();
    writeBack();

    std::map<std::pair<uint64_t, uint64_t>, Pair> now;
    collectPairs(now);
    sweepTriggers(now);
    for (auto& e : colliders_) {
        if (!e) continue;
        e->prevPos = e->pos;
        e->prevRot = e->rot;
    }

    // Calls in pair order; an exit for a pair that no longer touches, an enter for a new one.
    struct Due {
        std::pair<uint64_t, uint64_t> key;
        Call call;
    };
    std::vector<Due> due;
    std::map<std::pair<uint64_t, uint64_t>, Pair> next;
    for (auto& [key, p] : *pairs_)
        if (!now.count(key) && p.entered) due.push_back({key, Call::Exit});
    for (auto& [key, p] : now) {
        auto old = pairs_->find(key);
        Pair merged = p;
        if (old != pairs_->end()) {
            merged.entered = old->second.entered;
            due.push_back({key, merged.entered ? Call::Stay : Call::Enter});
        } else {
            due.push_back({key, Call::Enter});
        }
        if (!p.passedThrough) next.emplace(key, merged);
    }
    std::map<std::pair<uint64_t, uint64_t>, Pair> previous = std::move(*pairs_);
    *pairs_ = std::move(next);
    indexPairs();
    for (const Due& d : due) {
        if (d.call == Call::Exit) {
            auto it = previous.find(d.key);
            if (it != previous.end()) deliver(it->second, Call::Exit);
            continue;
        }
        Pair& p = now[d.key];
        // A collider that left during these calls gets nothing more.
        auto live = [](const Handle<Collider>& h) { return h && h->entry_; };
        if (!live(p.a) || !live(p.b)) continue;
        if (d.call == Call::Enter) {
            auto it = pairs_->find(d.key);
            if (it != pairs_->end()) it->second.entered = true;
            deliver(p, Call::Enter);
            if (p.passedThrough && live(p.a) && live(p.b)) deliver(p, Call::Exit);
        } else {
            deliver(p, Call::Stay);
        }
    }
}

PhysicsWorld::ColliderEntry* PhysicsWorld::resolve(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == KindCollider) return static_cast<ColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() == KindBody) {
        auto* b = static_cast<BodyEntry*>(o->getUserPointer());
        if (b->children.empty()) return nullptr;
        if (childIndex >= 0 && childIndex < int(b->children.size())) return b->children[childIndex];
        return b->children.front();
    }
    return nullptr;
}

int PhysicsWorld::layerOf(const btCollisionObject* o) const {
    if (o->getUserIndex() == KindCollider)
        return static_cast<ColliderEntry*>(o->getUserPointer())->collider->gameObject()->layer();
    if (o->getUserIndex() == KindBody)
        return static_cast<BodyEntry*>(o->getUserPointer())->rb->gameObject()->layer();
    return 0;
}

void PhysicsWorld::collectPairs(std::map<std::pair<uint64_t, uint64_t>, Pair>& now) {
    btDispatcher& d = bt_->dispatcher;
    for (int i = 0, n = d.getNumManifolds(); i < n; ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > TouchDistance) continue;
            ColliderEntry* a = resolve(m->getBody0(), pt.m_index0);
            ColliderEntry* b = resolve(m->getBody1(), pt.m_index1);
            if (!a || !b || a == b) continue;
            if (a->body && a->body == b->body) continue;
            if (Ignored(a->collider, b->collider)) continue;
            if (!world().layers().Collide(a->collider->gameObject()->layer(),
                                          b->collider->gameObject()->layer()))
                continue;
            if (a->order > b->order) std::swap(a, b);
            auto key = std::make_pair(a->order, b->order);
            if (now.count(key)) continue;
            Pair p;
            p.a = a->collider;
            p.b = b->collider;
            p.aOrder = a->order;
            p.bOrder = b->order;
            p.trigger = a->collider->isTrigger || b->collider->isTrigger;
            now.emplace(key, p);
        }
    }
}

// Triggers that a moving collider crossed between two steps without ending inside: the sweep
// from its last pose to this one finds them.
void PhysicsWorld::sweepTriggers(std::map<std::pair<uint64_t, uint64_t>, Pair>& now) {
    struct AllTriggers : btCollisionWorld::ConvexResultCallback {
        std::vector<std::pair<const btCollisionObject*, int>> hits;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            hits.push_back(
                {r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1});
            return 1.f;
        }
    };
    for (auto& e : colliders_) {
        if (!e || e->collider->isTrigger || !e->shape || !e->shape->isConvex()) continue;
        bool moving = e->body ? !e->body->kinematic : e->collider->SelfMoving();
        if (!moving) continue;
        if ((e->pos - e->prevPos).SqrMagnitude() < 1e-8f) continue;
        AllTriggers cb;
        cb.m_collisionFilterGroup = QueryG;
        cb.m_collisionFilterMask = TriggerStaticG | TriggerMovingG;
        bt_->world.convexSweepTest(static_cast<btConvexShape*>(e->shape.get()), pose(e->prevPos, e->prevRot),
                                   pose(e->pos, e->rot), cb);
        for (auto& [obj, index] : cb.hits) {
            ColliderEntry* t = resolve(obj, index);
            if (!t || t == e.get() || Ignored(t->collider, e->collider)) continue;
            ColliderEntry* a = e.get();
            ColliderEntry* b = t;
            if (a->order > b->order) std::swap(a, b);
            auto key = std::make_pair(a->order, b->order);
            if (now.count(key) || pairs_->count(key)) continue;
            Pair p;
            p.a = a->collider;
            p.b = b->collider;
            p.aOrder = a->order;
            p.bOrder = b->order;
            p.trigger = true;
            p.passedThrough = true;
            now.emplace(key, p);
        }
    }
}

namespace {
void callSide(GameObject* self, Rigidbody* body, Collider* other, bool trigger, int call) {
    std::vector<GameObject*> objects{self};
    if (body && body->gameObject() != self) objects.push_back(body->gameObject());
    for (GameObject* g : objects) {
        std::vector<Handle<Component>> targets;
        for (auto& c : g->components())
            targets.emplace_back(c.get());
        for (auto& h : targets) {
            Component* c = h.Get();
            if (!c || !c->awakeCalled() || !other || !Alive(other->Id())) continue;
            if (trigger) {
                if (call == 0) GuardedCall(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
                if (call == 1) GuardedCall(c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
                if (call == 2) GuardedCall(c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
            } else {
                Collision col{other, other->gameObject()};
                if (call == 0) GuardedCall(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
                if (call == 1) GuardedCall(c, "OnCollisionStay", [&] { c->OnCollisionStay(col); });
                if (call == 2) GuardedCall(c, "OnCollisionExit", [&] { c->OnCollisionExit(col); });
            }
        }
    }
}
} // namespace

void PhysicsWorld::deliver(Pair& p, Call call) {
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    if (!a || !b) return;
    int kind = call == Call::Enter ? 0 : (call == Call::Stay ? 1 : 2);
    Rigidbody* bodyA = a->attachedRigidbody();
    Rigidbody* bodyB = b->attachedRigidbody();
    callSide(a->gameObject(), bodyA, b, p.trigger, kind);
    if (!p.b || !p.a) return;
    callSide(b->gameObject(), bodyB, a, p.trigger, kind);
}

void PhysicsWorld::OnSceneUnloading(Scene&) {
    unloading_ = true;
}

void PhysicsWorld::OnSceneLoaded(Scene&) {
    unloading_ = false;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::acceptsQuery(const ColliderEntry* e, int32_t mask, bool triggers) const {
    if (!e || !e->collider) return false;
    if (e->collider->isTrigger && !triggers) return false;
    return layerIn(mask, e->collider->gameObject()->layer());
}

std::vector<PhysicsWorld::ColliderEntry*> PhysicsWorld::overlapping(btCollisionShape& shape, Vector3 at,
                                                                    int32_t mask, bool triggers,
                                                                    const ColliderEntry* skip) {
    struct Collect : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld* owner = nullptr;
        const btCollisionObject* probe = nullptr;
        std::vector<std::pair<ColliderEntry*, float>> found;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            if (cp.getDistance() > TouchDistance) return 0;
            bool first = w0->getCollisionObject() != probe;
            ColliderEntry* e =
                owner->resolve(first ? w0->getCollisionObject() : w1->getCollisionObject(), first ? i0 : i1);
            if (!e) return 0;
            for (auto& f : found)
                if (f.first == e) {
                    f.second = std::min(f.second, float(cp.getDistance()));
                    return 0;
                }
            found.push_back({e, float(cp.getDistance())});
            return 0;
        }
    };
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose(at, {}));
    Collect cb;
    cb.owner = this;
    cb.probe = &probe;
    cb.m_collisionFilterGroup = QueryG;
    cb.m_collisionFilterMask = AllG;
    bt_->world.contactTest(&probe, cb);
    std::stable_sort(cb.found.begin(), cb.found.end(), [](auto& x, auto& y) {
        if (x.second != y.second) return x.second < y.second;
        return x.first->order < y.first->order;
    });
    std::vector<ColliderEntry*> out;
    for (auto& [e, dist] : cb.found)
        if (e != skip && acceptsQuery(e, mask, triggers)) out.push_back(e);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int32_t mask,
                                                   QueryTriggerInteraction q) {
    SyncTransforms();
    btSphereShape sphere(std::max(1e-4f, radius));
    std::vector<Collider*> out;
    for (ColliderEntry* e : overlapping(sphere, center, mask, wantTriggers(q), nullptr))
        out.push_back(e->collider);
    return out;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit,
                           int32_t mask, QueryTriggerInteraction q) {
    Vector3 dir = direction.Normalized();
    if (dir == Vector3{} || !(maxDistance > 0)) return false;
    SyncTransforms();
    bool triggers = wantTriggers(q);
    btSphereShape point(1e-4f);
    std::vector<ColliderEntry*> atStart = overlapping(point, origin, Physics::AllLayers, true, nullptr);
    struct All : btCollisionWorld::RayResultCallback {
        std::vector<std::tuple<const btCollisionObject*, int, float, btVector3>> hits;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            btVector3 n = normalInWorld
                              ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            hits.emplace_back(r.m_collisionObject,
                              r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                              float(r.m_hitFraction), n);
            return 1.f;
        }
    };
    float dist = std::min(maxDistance, 1e6f);
    All cb;
    cb.m_collisionFilterGroup = QueryG;
    cb.m_collisionFilterMask = AllG;
    bt_->world.rayTest(bt(origin), bt(origin + dir * dist), cb);
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](auto& x, auto& y) { return std::get<2>(x) < std::get<2>(y); });
    for (auto& [obj, index, fraction, normal] : cb.hits) {
        ColliderEntry* e = resolve(obj, index);
        if (!acceptsQuery(e, mask, triggers)) continue;
        if (std::find(atStart.begin(), atStart.end(), e) != atStart.end()) continue;
        if (hit) {
            hit->collider = e->collider;
            hit->distance = fraction * dist;
            hit->point = origin + dir * hit->distance;
            hit->normal = ev(normal).Normalized();
        }
        return true;
    }
    return false;
}

namespace {
// Sweeps remembered per character: a move makes up to three kinds of sweep (lift, across, down).
constexpr int MemosPerCharacter = 3;
constexpr float MemoSpare = 0.05f;

struct AllSweepHits : btCollisionWorld::ConvexResultCallback {
    std::vector<SweepHit> hits;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.emplace_back(r.m_hitCollisionObject,
                          r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                          float(r.m_hitFraction), n, r.m_hitPointLocal);
        return 1.f;
    }
};
} // namespace

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              RaycastHit* hit, int32_t mask, QueryTriggerInteraction q) {
    Vector3 dir = direction.Normalized();
    if (dir == Vector3{} || !(maxDistance > 0)) return false;
    SyncTransforms();
    bool triggers = wantTriggers(q);
    btSphereShape sphere(std::max(1e-4f, radius));
    std::vector<ColliderEntry*> atStart = overlapping(sphere, origin, Physics::AllLayers, true, nullptr);
    float dist = std::min(maxDistance, 1e6f);
    AllSweepHits cb;
    cb.m_collisionFilterGroup = QueryG;
    cb.m_collisionFilterMask = AllG;
    bt_->world.convexSweepTest(&sphere, pose(origin, {}), pose(origin + dir * dist, {}), cb);
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](auto& x, auto& y) { return std::get<2>(x) < std::get<2>(y); });
    for (auto& [obj, index, fraction, normal, point] : cb.hits) {
        ColliderEntry* e = resolve(obj, index);
        if (!acceptsQuery(e, mask, triggers)) continue;
        if (std::find(atStart.begin(), atStart.end(), e) != atStart.end()) continue;
        if (hit) {
            hit->collider = e->collider;
            hit->distance = fraction * dist;
            hit->point = ev(point);
            hit->normal = ev(normal).Normalized();
        }
        return true;
    }
    return false;
}

bool PhysicsWorld::SweepCapsule(const Collider* self, float radius, float height, Vector3 from, Vector3 to,
                                RaycastHit& hit) {
    Vector3 delta = to - from;
    float len = delta.Magnitude();
    if (len < 1e-6f) return false;
    Vector3 dir = delta / len;
    btCapsuleShape capsule(std::max(1e-3f, radius), std::max(0.f, height - 2 * radius));
    // The mover's own collision object is left out of the sweep itself, not only of its results:
    // a capsule swept from inside its own copy is a deep penetration at every step of the cast,
    // which made a character at rest cost far more than everything else in a frame.
    struct SweepHitsButSelf : AllSweepHits {
        const btCollisionObject* self = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (self && proxy->m_clientObject == self) return false;
            return AllSweepHits::needsCollision(proxy);
        }
    };
    auto* own = self ? static_cast<ColliderEntry*>(self->entry_) : nullptr;
    // A character standing still sweeps the same way every frame: while nothing solid changed
    // within the searched box, Bullet would find the same hits again.
    const std::vector<SweepHit>* hits = nullptr;
    std::vector<SweepHit> unremembered;
    if (own)
        for (const SweepMemo& m : own->memos)
            if (m.valid && m.radius == radius && m.height == height && m.from == from && m.to == to) {
                hits = &m.hits;
                break;
            }
    if (!hits) {
        SweepHitsButSelf cb;
        if (own && own->object) cb.self = own->object.get();
        cb.m_collisionFilterGroup = QueryG;
        cb.m_collisionFilterMask = SolidG;
        bt_->world.convexSweepTest(&capsule, pose(from, {}), pose(to, {}), cb);
        std::sort(cb.hits.begin(), cb.hits.end(),
                  [](auto& x, auto& y) { return std::get<2>(x) < std::get<2>(y); });
        if (own) {
            if (own->memos.empty()) {
                own->memos.resize(MemosPerCharacter);
                watchers_.push_back(own);
            }
            SweepMemo& m = own->memos[own->nextMemo];
            own->nextMemo = (own->nextMemo + 1) % MemosPerCharacter;
            m.valid = true;
            m.radius = radius;
            m.height = height;
            m.from = from;
            m.to = to;
            // The box Bullet searched, with room to spare.
            btVector3 aMin, aMax, bMin, bMax;
            capsule.getAabb(pose(from, {}), aMin, aMax);
            capsule.getAabb(pose(to, {}), bMin, bMax);
            const btVector3 spare(MemoSpare, MemoSpare, MemoSpare);
            m.min = aMin;
            m.min.setMin(bMin);
            m.min -= spare;
            m.max = aMax;
            m.max.setMax(bMax);
            m.max += spare;
            m.hits = std::move(cb.hits);
            hits = &m.hits;
        } else {
            unremembered = std::move(cb.hits);
            hits = &unremembered;
        }
    }
    for (auto& [obj, index, fraction, normal, point] : *hits) {
        ColliderEntry* e = resolve(obj, index);
        if (!e || e->collider == self || e->collider->isTrigger || Ignored(self, e->collider)) continue;
        if (self &&
            !world().layers().Collide(self->gameObject()->layer(), e->collider->gameObject()->layer()))
            continue;
        Vector3 n = ev(normal).Normalized();
        if (Vector3::Dot(n, dir) > -1e-4f) continue; // moving away from it
        hit.collider = e->collider;
        hit.distance = fraction * len;
        hit.point = ev(point);
        hit.normal = n;
        return true;
    }
    return false;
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

// ---------------------------------------------------------------- static facade

namespace {
PhysicsWorld* current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<PhysicsWorld>() : nullptr;
}
} // namespace

bool Physics::Raycast(Vector3 o, Vector3 d, RaycastHit& hit, float maxDistance, int32_t mask,
                      QueryTriggerInteraction q) {
    auto* w = current();
    return w && w->Raycast(o, d, maxDistance, &hit, mask, q);
}
bool Physics::Raycast(Vector3 o, Vector3 d, float maxDistance, int32_t mask, QueryTriggerInteraction q) {
    auto* w = current();
    return w && w->Raycast(o, d, maxDistance, nullptr, mask, q);
}
bool Physics::SphereCast(Vector3 o, float r, Vector3 d, RaycastHit& hit, float maxDistance, int32_t mask,
                         QueryTriggerInteraction q) {
    auto* w = current();
    return w && w->SphereCast(o, r, d, maxDistance, &hit, mask, q);
}
std::vector<Collider*> Physics::OverlapSphere(Vector3 p, float r, int32_t mask, QueryTriggerInteraction q) {
    auto* w = current();
    return w ? w->OverlapSphere(p, r, mask, q) : std::vector<Collider*>{};
}
void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (auto* w = current())
        w->IgnoreCollision(a, b, ignore);
    else if (World* world = World::CurrentOrNull())
        PhysicsWorld::Ensure(*world).IgnoreCollision(a, b, ignore);
}
void Physics::SyncTransforms() {
    if (auto* w = current()) w->SyncTransforms();
}

} // namespace engine
