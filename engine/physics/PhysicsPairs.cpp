// The fixed step, and the trigger and contact pairs it finds and delivers.
#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/ComponentLifecycle.h"

namespace engine {

// ---------------------------------------------------------------- stepping

void PhysicsWorld::FixedStep(float dt) {
    bt_->world.setGravity(bt(gravity));
    // Runs before the loop below, so the queued pushes go to bodies already synced with their
    // transforms.
    SyncTransforms();
    for (auto& b : bodies_) {
        if (!b) continue;
        Rigidbody* rb = b->rb;
        // A kinematic body, or one with no Bullet body yet, loses what was queued for it. Kept,
        // the pushes of many steps would pile up and go off at once when the body turned dynamic.
        if (!b->body || rb->isKinematic) {
            rb->pendingForce_ = rb->pendingImpulse_ = {};
            continue;
        }
        // Added to the velocity as it is, with no division by mass: (0, 5, 0) raises the upward
        // speed by 5 for a light body and a heavy one alike.
        if (rb->pendingImpulse_ != Vector3{})
            b->body->setLinearVelocity(b->body->getLinearVelocity() + bt(rb->pendingImpulse_));
        // pendingForce_ is an acceleration by this point: it is multiplied by the mass here and
        // Bullet divides by the mass again. With mass 2, a pending 10 becomes a force of 20 and
        // speeds the body up by 10 per second. The floor keeps the factor above zero for a tiny or
        // zero mass.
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
    // Called on both sides of the step, once with the poses the bodies leave and once with those
    // they reach.
    touchMoving();
    // What the step does for a kinematic body: its velocity from its last two poses.
    if (!btFuzzyZero(dt))
        for (auto& b : bodies_)
            if (b && b->body && !b->inWorld && b->kinematic) b->body->saveKinematicState(dt);
    // With 0 as the most substeps, Bullet takes one step of exactly dt and keeps no leftover time
    // or interpolated poses. A dt near zero steps nothing.
    bt_->world.stepSimulation(dt, 0, dt);
    touchMoving();
    writeBack();

    std::map<std::pair<uint64_t, uint64_t>, Pair> now;
    // Contacts first: sweepTriggers skips keys already in `now`. The other way round, a trigger
    // the collider is still inside could be taken for one it passed through, and get Enter and
    // Exit in the same step.
    collectPairs(now);
    sweepTriggers(now);
    // Only after sweepTriggers, which sweeps from prevPos to pos. Moved up, start and end would be
    // equal and it would find nothing.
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
    // All calls are listed before the first is made, because callbacks run game code that may
    // change the pairs. Exits come first, then enters and stays, each group in key order.
    std::vector<Due> due;
    std::map<std::pair<uint64_t, uint64_t>, Pair> next;
    // A pair whose Enter was never delivered ends without an Exit.
    for (auto& [key, p] : *pairs_)
        if (!now.count(key) && p.entered) due.push_back({key, Call::Exit});
    for (auto& [key, p] : now) {
        auto old = pairs_->find(key);
        Pair merged = p;
        if (old != pairs_->end()) {
            // `entered` survives from step to step. A known pair still without its Enter is due
            // Enter again rather than Stay.
            merged.entered = old->second.entered;
            due.push_back({key, merged.entered ? Call::Stay : Call::Enter});
        } else {
            due.push_back({key, Call::Enter});
        }
        // A passed-through pair is over within this step. Stored, it would be due a second Exit in
        // the next one.
        if (!p.passedThrough) next.emplace(key, merged);
    }
    // The exits below need the old records, with their handles, after pairs_ has been replaced.
    std::map<std::pair<uint64_t, uint64_t>, Pair> previous = std::move(*pairs_);
    *pairs_ = std::move(next);
    indexPairs();
    for (const Due& d : due) {
        if (d.call == Call::Exit) {
            auto it = previous.find(d.key);
            // Exits skip the live() test: deliver asks only that both handles still resolve, so a
            // collider with no entry_ can get its Exit.
            if (it != previous.end()) deliver(it->second, Call::Exit);
            continue;
        }
        Pair& p = now[d.key];
        // A collider that left during these calls gets nothing more.
        auto live = [](const Handle<Collider>& h) { return h && h->entry_; };
        if (!live(p.a) || !live(p.b)) continue;
        if (d.call == Call::Enter) {
            // Looked up afresh, since an earlier callback may have dropped the pair, and a
            // passed-through pair was never stored. The mark is set before the call, so code run
            // inside the Enter finds it already there.
            auto it = pairs_->find(d.key);
            if (it != pairs_->end()) it->second.entered = true;
            deliver(p, Call::Enter);
            if (p.passedThrough && live(p.a) && live(p.b)) deliver(p, Call::Exit);
        } else {
            deliver(p, Call::Stay);
        }
    }
}

// From a Bullet object back to the collider behind it. For a body, childIndex picks the collider,
// so `children` must keep the order of the compound's shapes. An index out of range, such as -1,
// gives the first child; a body without children gives null.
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

// A body answers with its own object's layer, whatever layers its child colliders are on. The
// broadphase filter therefore decides per body, and collectPairs checks the layers per collider.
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
            // Distance is the gap between the surfaces, negative when they overlap: -0.02 and
            // 0.0005 count as touching, 0.01 does not.
            if (pt.getDistance() > TouchDistance) continue;
            // Resolved per point, not per manifold: points of one manifold can lie on different
            // children of a compound body.
            ColliderEntry* a = resolve(m->getBody0(), pt.m_index0);
            ColliderEntry* b = resolve(m->getBody1(), pt.m_index1);
            if (!a || !b || a == b) continue;
            // Colliders without a body both have null here, so null must not pass for a shared
            // body.
            if (a->body && a->body == b->body) continue;
            if (Ignored(a->collider, b->collider)) continue;
            if (!world().layers().Collide(a->collider->gameObject()->layer(),
                                          b->collider->gameObject()->layer()))
                continue;
            // Lower order first, so a pair has one key whichever way Bullet lists it: orders 9 and
            // 4 give (4, 9).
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
            // For a compound, Bullet reports the child's index as m_triangleIndex, which resolve
            // takes as childIndex.
            hits.push_back(
                {r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1});
            // The closest fraction is left alone and 1 returned, so a hit does not shorten the
            // sweep and triggers farther along are reported too.
            return 1.f;
        }
    };
    for (auto& e : colliders_) {
        // Bullet sweeps convex shapes only, and the cast below relies on this test.
        if (!e || e->collider->isTrigger || !e->shape || !e->shape->isConvex()) continue;
        bool moving = e->body ? !e->body->kinematic : e->collider->SelfMoving();
        if (!moving) continue;
        // Squared length: moves shorter than 0.0001 are not swept.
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
            // A pair in pairs_ was known last step, so its Stay or Exit comes the ordinary way.
            // `now` also stops a second record when both colliders move and each sweep finds the
            // other.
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
// Calls one side's components: those on the collider's object, then those on its body's object if
// that is another one. `call` is 0 for enter, 1 for stay, 2 for exit.
void callSide(GameObject* self, Rigidbody* body, Collider* other, bool trigger, int call) {
    std::vector<GameObject*> objects{self};
    if (body && body->gameObject() != self) objects.push_back(body->gameObject());
    for (GameObject* g : objects) {
        // Handles, taken before any call: a callback may add or destroy components, which would
        // upset a walk over the live list.
        std::vector<Handle<Component>> targets;
        for (auto& c : g->components())
            targets.emplace_back(c.get());
        for (auto& h : targets) {
            Component* c = h.Get();
            if (!ComponentLifecycle::Receives(c) || !other || !Alive(other->Id())) continue;
            if (trigger) {
                if (call == 0)
                    ComponentLifecycle::Deliver(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
                if (call == 1)
                    ComponentLifecycle::Deliver(c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
                if (call == 2)
                    ComponentLifecycle::Deliver(c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
            } else {
                Collision col{other, other->gameObject()};
                if (call == 0)
                    ComponentLifecycle::Deliver(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
                if (call == 1)
                    ComponentLifecycle::Deliver(c, "OnCollisionStay", [&] { c->OnCollisionStay(col); });
                if (call == 2)
                    ComponentLifecycle::Deliver(c, "OnCollisionExit", [&] { c->OnCollisionExit(col); });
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
    // The first side's callbacks may have destroyed either collider, so both handles are tested
    // again.
    if (!p.b || !p.a) return;
    callSide(b->gameObject(), bodyB, a, p.trigger, kind);
}

void PhysicsWorld::OnSceneUnloading(Scene&) {
    unloading_ = true;
}

void PhysicsWorld::OnSceneLoaded(Scene&) {
    unloading_ = false;
}

} // namespace engine
