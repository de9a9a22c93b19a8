#pragma once
// The physics of one World: a Bullet discrete dynamics world, stepped once per fixed step
// (frame step 2, after the fixed updates), single-threaded so runs repeat exactly.
//
// What the game can count on:
// - Transform writes reach Bullet before the next step or query (every registered collider
//   and body is compared with its transform then).
// - A collider joins the nearest enabled Rigidbody on or above it; one with no body is static.
//   Triggers are never part of a body's shape; they follow their own transform.
// - Queries (ray cast, sphere cast, overlap sphere) take a layer mask, report the nearest hit
//   first, and ignore colliders that already overlap the start of a cast.
// - After each step, trigger enter/stay/exit and contact enter/stay/exit go to every component
//   of both objects involved (and of the body's object, when the collider sits below it).
//   A collider that leaves the world (disabled, deactivated, destroyed) gets its exit calls at
//   once, and no call after. A body that passes through a trigger within one step gets the
//   enter and the exit in that step.
#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;
    Collider* collider = nullptr;
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    // Adds it and hooks the world's bodies and colliders (World::GetSystem calls it).
    static PhysicsWorld& AddTo(World& world);
    int order() const override { return SystemOrder::Physics; }

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;

    void FixedStep(float dt) override;
    void OnSceneUnloading(Scene& scene) override;
    void OnSceneLoaded(Scene& scene) override;

    // Brings Bullet up to date with the transforms (done before every step and query).
    void SyncTransforms();

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit, int32_t layerMask,
                 QueryTriggerInteraction triggers);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, RaycastHit* hit,
                    int32_t layerMask, QueryTriggerInteraction triggers);
    // Nearest first (by the distance from the centre to the collider's surface).
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                         QueryTriggerInteraction triggers);
    // An upright capsule (centre `from`) swept to `to`, against solid colliders other than
    // `self` and those it ignores. Hits the capsule moves away from do not count.
    bool SweepCapsule(const Collider* self, float radius, float height, Vector3 from, Vector3 to,
                      RaycastHit& hit);

    // No contacts, trigger calls or character sweeps between the two.
    void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
    bool Ignored(const Collider* a, const Collider* b) const;

    std::size_t colliderCount() const { return colliders_.size() - colliderHoles_; }
    std::size_t bodyCount() const { return bodies_.size() - bodyHoles_; }
    // What Bullet itself holds: its collision objects and the touching pairs its broadphase keeps.
    std::size_t bulletObjectCount() const;
    std::size_t bulletPairCount() const;

    // Used by the components.
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void RegisterBody(Rigidbody* body);
    void UnregisterBody(Rigidbody* body);
    Vector3 BodyVelocity(const Rigidbody* body) const;
    void SetBodyVelocity(Rigidbody* body, Vector3 v);
    Vector3 BodyAngularVelocity(const Rigidbody* body) const;
    void SetBodyAngularVelocity(Rigidbody* body, Vector3 v);

    struct ColliderEntry;
    struct BodyEntry;
    struct SweepMemo;

private:
    struct Bullet;
    struct Pair;
    enum class Call { Enter, Stay, Exit };
    ColliderEntry* resolve(const btCollisionObject* object, int childIndex) const;
    void syncCollider(ColliderEntry& e);
    void syncBody(BodyEntry& b);
    void detach(ColliderEntry& e);
    void touch(const btCollisionObject* o, const ColliderEntry* mover);
    void rebuildBody(BodyEntry& b);
    void addObject(ColliderEntry& e);
    void writeBack();
    void sweepTriggers(std::map<std::pair<uint64_t, uint64_t>, Pair>& now);
    void collectPairs(std::map<std::pair<uint64_t, uint64_t>, Pair>& now);
    void deliver(Pair& pair, Call call);
    std::vector<ColliderEntry*> overlapping(btCollisionShape& shape, Vector3 at, int32_t mask, bool triggers,
                                            const ColliderEntry* skip);
    Rigidbody* bodyAbove(Transform* t) const;
    int layerOf(const btCollisionObject* o) const;
    void compactEntries();
    void indexPairs();
    bool acceptsQuery(const ColliderEntry* e, int32_t mask, bool triggers) const;
    bool wantTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }

    std::unique_ptr<Bullet> bt_;
    // In registration order; a member that leaves leaves a hole (null) until the holes make up
    // half the list, so joining and leaving cost O(1) and the order the step sees is kept.
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::size_t colliderHoles_ = 0, bodyHoles_ = 0;
    using PairMap = std::map<std::pair<uint64_t, uint64_t>, Pair>;
    std::unique_ptr<PairMap> pairs_;
    // The keys of the pairs each collider (by creation order) is in, as of the last step.
    std::unordered_map<uint64_t, std::vector<std::pair<uint64_t, uint64_t>>> pairsOf_;
    std::set<std::pair<uint64_t, uint64_t>> ignored_;
    // Characters with remembered sweeps.
    std::vector<ColliderEntry*> watchers_;
    // The body of each object that has one (the first registered when there are several).
    std::unordered_map<const GameObject*, Rigidbody*> bodyObjects_;
    bool unloading_ = false;
    Subscription hooks_[4]; // bodies and colliders joining and leaving the world's registries
    uint64_t topology_ = 1; // moves on whenever a body joins or leaves
};

// Queries on the current World's physics.
struct Physics {
    static constexpr int32_t AllLayers = -1;
    // Every layer but "Ignore Raycast": what casts use when no mask is given.
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e9f,
                        int32_t layerMask = ~(1 << 2),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e9f,
                        int32_t layerMask = ~(1 << 2),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = 1e9f, int32_t layerMask = ~(1 << 2),
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*>
    OverlapSphere(Vector3 position, float radius, int32_t layerMask = -1,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
    static void SyncTransforms();
};

} // namespace engine
