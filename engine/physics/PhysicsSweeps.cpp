// The character controller's capsule sweeps, remembered while nothing solid changes near them.
#include "engine/physics/PhysicsInternal.h"

namespace engine {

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

} // namespace engine
