// Ray casts, sphere casts and overlap queries.
#include "engine/physics/PhysicsInternal.h"

namespace engine {

// The three accessors return null while the collider is unset, as in a default-constructed hit.
// The casts fill a hit only when they return true, so after a miss it keeps whatever it held
// before.
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::acceptsQuery(const ColliderEntry* e, int32_t mask, bool triggers) const {
    // The casts pass the result of resolve straight in, so a null entry has to be turned down
    // here.
    if (!e || !e->collider) return false;
    if (e->collider->isTrigger && !triggers) return false;
    return layerIn(mask, e->collider->gameObject()->layer());
}

// Puts a temporary object at the point, gathers each touching entry once with its smallest contact
// distance, and sorts nearest first. Mask and trigger rules apply after the sort and keep its
// order. It does not sync transforms, so callers must do that first.
std::vector<PhysicsWorld::ColliderEntry*> PhysicsWorld::overlapping(btCollisionShape& shape, Vector3 at,
                                                                    int32_t mask, bool triggers,
                                                                    const ColliderEntry* skip) {
    struct Collect : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld* owner = nullptr;
        const btCollisionObject* probe = nullptr;
        std::vector<std::pair<ColliderEntry*, float>> found;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            // Bullet can report points that are still apart, with a positive distance; those
            // beyond the tolerance are no overlap.
            if (cp.getDistance() > TouchDistance) return 0;
            // The probe can arrive as either object. The other one is the collider found, and its
            // own index must go with it so that resolve can pick the right child of a body.
            bool first = w0->getCollisionObject() != probe;
            ColliderEntry* e =
                owner->resolve(first ? w0->getCollisionObject() : w1->getCollisionObject(), first ? i0 : i1);
            if (!e) return 0;
            for (auto& f : found)
                if (f.first == e) {
                    // One collider can give several points: with -0.1 and then -0.3 it stays one
                    // entry, at -0.3.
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
        // Equal distances fall back to creation order, so the result does not depend on the order
        // Bullet reports contacts in.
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
    // A zero or negative radius becomes a tiny sphere, so the query acts as a point test.
    btSphereShape sphere(std::max(1e-4f, radius));
    std::vector<Collider*> out;
    for (ColliderEntry* e : overlapping(sphere, center, mask, wantTriggers(q), nullptr))
        out.push_back(e->collider);
    return out;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit,
                           int32_t mask, QueryTriggerInteraction q) {
    Vector3 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is refused too.
    if (dir == Vector3{} || !(maxDistance > 0)) return false;
    SyncTransforms();
    bool triggers = wantTriggers(q);
    btSphereShape point(1e-4f);
    // Every layer and trigger is gathered because this list only excludes; acceptsQuery applies
    // the caller's mask to the hits later.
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
            // Returning 1 keeps the ray at full length. Clipping it to this hit could lose a
            // farther one that is needed when this one is filtered out.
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
            // The fraction is of the capped length, not of maxDistance: with 1e9 asked for, dist
            // is 1e6, and a fraction of 0.00002 gives 20.
            hit->distance = fraction * dist;
            hit->point = origin + dir * hit->distance;
            hit->normal = ev(normal).Normalized();
        }
        return true;
    }
    return false;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              RaycastHit* hit, int32_t mask, QueryTriggerInteraction q) {
    Vector3 dir = direction.Normalized();
    if (dir == Vector3{} || !(maxDistance > 0)) return false;
    SyncTransforms();
    bool triggers = wantTriggers(q);
    btSphereShape sphere(std::max(1e-4f, radius));
    // Tested with the full sphere, so a collider that touches it anywhere at the start is passed
    // over for the whole cast.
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
            // This is how far the centre travelled, not the distance to the point: a sphere of
            // radius 0.5 cast straight at a wall 10 away reports about 9.5.
            hit->distance = fraction * dist;
            hit->point = ev(point);
            hit->normal = ev(normal).Normalized();
        }
        return true;
    }
    return false;
}

} // namespace engine
