#pragma once
// What the physics world's parts share (only its own .cpp files, and its tests, include this): the Bullet
// world, the records it keeps per collider, body and touching pair, and small conversions.
//   PhysicsWorld.cpp  the system and the registration of colliders and bodies
//   PhysicsSync.cpp   transforms and shapes into Bullet, poses back out
//   PhysicsPairs.cpp  the step, and the trigger and contact pairs it delivers
//   PhysicsQueries.cpp  ray casts, sphere casts and overlaps
//   PhysicsSweeps.cpp   the character controller's capsule sweeps
//   PhysicsBroadphase.cpp  Bullet's tree broadphase, taking new objects in batches
//   Physics.cpp       the static facade
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Guarded.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

inline btVector3 bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 ev(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline btQuaternion bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion eq(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}
inline btTransform pose(Vector3 p, Quaternion q) {
    return btTransform(bt(q), bt(p));
}

inline std::pair<uint64_t, uint64_t> orderedKey(uint64_t a, uint64_t b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Position, rotation and scale in the world in one walk up the hierarchy (the transform's own
// reads walk it once each).
inline void worldPose(const Transform* t, Vector3& pos, Quaternion& rot, Vector3& scale) {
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

inline bool layerIn(int32_t mask, int layer) {
    return layer >= 0 && layer < 32 && ((uint32_t(mask) >> layer) & 1u);
}

enum EntryKind { KindCollider = 1, KindBody = 2 };

// One hit of a sweep: the object, its child shape, the fraction of the way, normal and point.
using SweepHit = std::tuple<const btCollisionObject*, int, float, btVector3, btVector3>;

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

// Bullet's hashed pair cache, which also knows each proxy's partners: Bullet finds the pairs of
// a proxy that leaves by a pass over every pair, so with many touching pairs each removal cost
// their number. The pairs still go in the order that pass would take them (by their place in
// the pair list), so the contact manifolds, and the simulation, are Bullet's own.
class IndexedPairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

private:
    // The places in the pair list of the proxy's pairs, first to last.
    std::vector<int> placesOf(btBroadphaseProxy* proxy);
    std::unordered_map<int, std::unordered_set<btBroadphaseProxy*>> partners_; // by proxy id
};

// Bullet's tree broadphase, keeping new proxies out of the tree until the tree is next read (a
// sync's end, a query, a move, a removal, the step). Added one by one in the order they are
// made, rows of objects grow the tree into a list, so each insert costs the tree's depth; a big
// batch goes in spread over space instead. Each new proxy finds the same pairs as it would have
// when made, in the same order across proxies; a small batch goes in as made, so its tree is
// Bullet's own.
class BatchingBroadphase : public btDbvtBroadphase {
public:
    // Below this many waiting proxies, the order they were made is kept.
    static constexpr std::size_t SpreadFrom = 64;

    using btDbvtBroadphase::btDbvtBroadphase;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;

    // Puts the waiting proxies into the tree; with `findPairs` off (a world going away, whose
    // objects may be gone already) they look for no pairs.
    void Flush(bool findPairs = true);
    std::size_t waiting() const { return pending_.size(); }

private:
    std::vector<btDbvtProxy*> pending_; // in the order made
};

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
    IndexedPairCache pairs;
    BatchingBroadphase broadphase{&pairs};
    btSequentialImpulseConstraintSolver solver;
    // Bullet finds a body it removes by a linear search of its moving bodies; this one keeps
    // each body's place in its second user index, so removal is O(1). It removes the same way
    // (the last body moves into the hole), so the bodies' order, and the simulation, are
    // Bullet's own.
    struct DynamicsWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void addRigidBody(btRigidBody* body) override {
            const int before = m_nonStaticRigidBodies.size();
            btDiscreteDynamicsWorld::addRigidBody(body);
            if (m_nonStaticRigidBodies.size() > before) body->setUserIndex2(before);
        }
        void addRigidBody(btRigidBody* body, int group, int mask) override {
            const int before = m_nonStaticRigidBodies.size();
            btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
            if (m_nonStaticRigidBodies.size() > before) body->setUserIndex2(before);
        }
        void removeRigidBody(btRigidBody* body) override {
            const int i = body->getUserIndex2();
            body->setUserIndex2(-1);
            if (i < 0 || i >= m_nonStaticRigidBodies.size() || m_nonStaticRigidBodies[i] != body) {
                btDiscreteDynamicsWorld::removeRigidBody(body);
                return;
            }
            const int last = m_nonStaticRigidBodies.size() - 1;
            if (i != last) {
                m_nonStaticRigidBodies.swap(i, last);
                m_nonStaticRigidBodies[i]->setUserIndex2(i);
            }
            m_nonStaticRigidBodies.pop_back();
            btCollisionWorld::removeCollisionObject(body);
        }
    };
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;
};

} // namespace engine
