#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

// Writes every physics call its object gets as "<object>.<call>:<other>".
class Listener : public Component {
    ENGINE_TYPE(Listener)
public:
    std::vector<std::string>* log = nullptr;
    void put(const char* what, Collider* other) {
        log->push_back(name() + "." + what + ":" + (other ? other->name() : "?"));
    }
    void OnTriggerEnter(Collider* o) override { put("enter", o); }
    void OnTriggerExit(Collider* o) override { put("exit", o); }
    void OnCollisionEnter(const Collision& c) override { put("hit", c.collider); }
    void OnCollisionExit(const Collision& c) override { put("unhit", c.collider); }
};

GameObject* box(const char* name, Vector3 pos, Vector3 size, bool trigger = false) {
    auto* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    auto* b = g->AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    return g;
}

GameObject* ball(const char* name, Vector3 pos, float radius, bool body) {
    auto* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    g->AddComponent<SphereCollider>()->radius = radius;
    if (body) g->AddComponent<Rigidbody>();
    return g;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

} // namespace

TEST(Physics, QueryTable) {
    HeadlessDriver d;
    GameObject *wall = nullptr, *inside = nullptr, *far = nullptr, *child = nullptr, *ghost = nullptr;
    d.Build([&] {
        wall = box("Wall", {0, 0, 5}, {4, 4, 1});
        inside = box("Around", {0, 0, 0}, {1, 1, 1}); // the origin sits inside it
        far = box("Far", {0, 0, 10}, {4, 4, 1});
        far->SetLayer(8);
        ghost = box("Ghost", {0, 0, 3}, {4, 4, 0.2f}, true);
        auto* parent = GameObject::Create("Body");
        parent->transform()->SetPosition({10, 0, 0});
        auto* rb = parent->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        child = box("Child", {10, 0, 3}, {1, 1, 1});
        child->transform()->SetParent(parent->transform());
    });
    d.Frame();
    RaycastHit hit;
    // Nearest first; the collider around the start is skipped; triggers count unless ignored.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject(), ghost);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    // The mask leaves layers out.
    wall->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), far);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1 << 8), QueryTriggerInteraction::Ignore));
    wall->SetActive(true);
    // A sphere cast stops a radius short; one starting inside the wall ignores the wall.
    ASSERT_TRUE(
        Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100, -1, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 4.0f, 2e-2f);
    ASSERT_TRUE(
        Physics::SphereCast({0, 0, 4.8f}, 0.5f, {0, 0, 1}, hit, 100, -1, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), far) << hit.gameObject()->name() << " " << hit.distance;
    // A child collider joins its parent's body, and a hit on it names the child.
    ASSERT_TRUE(Physics::Raycast({10, 0, 0.2f}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.gameObject(), child);
    EXPECT_EQ(hit.rigidbody(), child->transform()->parent()->gameObject()->GetComponent<Rigidbody>());
    // A moved static collider is hit where it now is, without a step in between.
    wall->transform()->SetPosition({0, 0, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1, QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // Overlap: nearest first, masks and triggers as asked.
    auto found = Physics::OverlapSphere({0, 0, 2.5f}, 1.f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject(), wall);
    EXPECT_EQ(found[1]->gameObject(), ghost);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2.5f}, 1.f, -1, QueryTriggerInteraction::Ignore).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2.5f}, 1.f, 1 << 8).empty());
}

TEST(Physics, TriggerAndContactTable) {
    HeadlessDriver d;
    std::vector<std::string> log;
    GameObject *zone = nullptr, *thin = nullptr, *floor = nullptr, *rock = nullptr;
    d.Build([&] {
        zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        thin = box("Thin", {20, 0, 0}, {2, 2, 0.1f}, true);
        floor = box("Floor", {40, -0.5f, 0}, {10, 1, 10});
        rock = ball("Rock", {40, 2, 0}, 0.25f, true);
        for (auto* g : {zone, thin, floor, rock})
            g->AddComponent<Listener>()->log = &log;
    });
    // A kinematic mover walked into the zone gets enter, and both sides hear it.
    GameObject* mover = nullptr;
    d.Build([&] {
        mover = ball("Mover", {0, 0, -5}, 0.3f, true);
        mover->GetComponent<Rigidbody>()->isKinematic = true;
        mover->AddComponent<Listener>()->log = &log;
    });
    d.Frame();
    mover->transform()->SetPosition({0, 0, 0});
    d.Frame();
    EXPECT_EQ(joined(log), "Zone.enter:Mover Mover.enter:Zone");
    log.clear();
    // Destroyed while inside: its exit comes, to both sides, and nothing after.
    Destroy(mover);
    d.Frames(3);
    EXPECT_EQ(joined(log), "Zone.exit:Mover Mover.exit:Zone");
    log.clear();

    // A fast body passing through a thin trigger within one step gets enter and exit.
    GameObject* bullet = nullptr;
    d.Build([&] {
        bullet = ball("Bullet", {20, 0, -3}, 0.1f, true);
        auto* rb = bullet->GetComponent<Rigidbody>();
        rb->useGravity = false;
        rb->SetVelocity({0, 0, 200});
        bullet->AddComponent<Listener>()->log = &log;
    });
    d.Frames(2);
    EXPECT_EQ(joined(log), "Thin.enter:Bullet Bullet.enter:Thin Thin.exit:Bullet Bullet.exit:Thin");
    log.clear();
    Destroy(bullet);
    d.Frame();

    // A falling body lands: contact calls reach both objects; it rests on the floor.
    d.Seconds(2);
    EXPECT_EQ(joined(log), "Floor.hit:Rock Rock.hit:Floor");
    EXPECT_NEAR(rock->transform()->position().y, 0.25f, 0.05f);
}

TEST(Physics, RunsRepeatExactly) {
    auto run = [] {
        HeadlessDriver d;
        GameObject* last = nullptr;
        d.Build([&] {
            box("Floor", {0, -0.5f, 0}, {20, 1, 20});
            for (int i = 0; i < 6; ++i)
                last = ball("B", {0.1f * i, 1.f + 0.6f * i, 0.05f * i}, 0.3f, true);
        });
        d.Seconds(3);
        return last->transform()->position();
    };
    Vector3 a = run(), b = run();
    EXPECT_EQ(a, b);
}

TEST(Physics, CharacterControllerSlidesStepsAndFalls) {
    HeadlessDriver d;
    CharacterController* cc = nullptr;
    d.Build([&] {
        box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        box("Wall", {0, 1, 3}, {10, 2, 0.5f});
        box("Step", {-5, 0.1f, 0}, {2, 0.2f, 2});
        auto* g = GameObject::Create("Player");
        g->transform()->SetPosition({0, 0.9f, 0});
        cc = g->AddComponent<CharacterController>();
    });
    d.Frame();
    auto move = [&](Vector3 delta, int frames) {
        for (int i = 0; i < frames; ++i) {
            cc->Move(delta);
            d.Frame();
        }
    };
    move({0, -0.1f, 0}, 2);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 0.9f, 0.05f);
    // Walks into the wall at an angle: stopped along z, still slides along x.
    move({0.05f, -0.05f, 0.1f}, 40);
    Vector3 p = cc->transform()->position();
    EXPECT_NEAR(p.z, 3 - 0.25f - 0.4f, 0.05f);
    EXPECT_GT(p.x, 1.5f);
    // Climbs a step lower than its step offset.
    cc->transform()->SetPosition({-2, 0.9f, 0});
    move({-0.1f, -0.1f, 0}, 30);
    EXPECT_NEAR(cc->transform()->position().y, 1.1f, 0.05f);
    EXPECT_TRUE(cc->isGrounded());
    // Off the edge of the floor it falls by what it is asked.
    cc->transform()->SetPosition({30, 5, 0});
    move({0, -0.5f, 0}, 2);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 4.f, 1e-3f);
}

TEST(Physics, IgnoredPairsAndLayers) {
    HeadlessDriver d;
    CharacterController* cc = nullptr;
    Collider* door = nullptr;
    d.Build([&] {
        box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        door = box("Door", {0, 1, 2}, {4, 2, 0.2f})->GetComponent<Collider>();
        auto* g = GameObject::Create("Player");
        g->transform()->SetPosition({0, 0.9f, 0});
        cc = g->AddComponent<CharacterController>();
    });
    d.Frame();
    Physics::IgnoreCollision(cc, door);
    for (int i = 0; i < 40; ++i) {
        cc->Move({0, -0.05f, 0.1f});
        d.Frame();
    }
    EXPECT_GT(cc->transform()->position().z, 3.f);
    // Layers the matrix keeps apart walk through each other too.
    d.world().layers().IgnoreCollision(0, 9);
    Collider* fence = nullptr;
    d.Build([&] { fence = box("Fence", {0, 1, 6}, {4, 2, 0.2f})->GetComponent<Collider>(); });
    cc->gameObject()->SetLayer(9);
    for (int i = 0; i < 40; ++i) {
        cc->Move({0, -0.05f, 0.1f});
        d.Frame();
    }
    EXPECT_GT(cc->transform()->position().z, 6.5f);
    (void)fence;
}

// A character standing still repeats the same sweeps every frame; whatever changes the floor
// under it must still reach it.
TEST(Physics, CharacterAtRestNoticesItsFloorChange) {
    struct Case {
        const char* name;
        bool body;  // the floor moves with a kinematic body
        bool falls; // what the character does after the change
        std::function<void(GameObject* floor, CharacterController* cc, World& w)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", false, false, [](GameObject*, CharacterController*, World&) {}},
        {"lowered", false, true,
         [](GameObject* f, CharacterController*, World&) {
             f->transform()->SetPosition({0, -3.f, 0});
         }},
        {"body lowered", true, true,
         [](GameObject* f, CharacterController*, World&) {
             f->transform()->SetPosition({0, -3.f, 0});
         }},
        {"body turned", true, true,
         [](GameObject* f, CharacterController*, World&) {
             f->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
         }},
        {"shrunk", false, true,
         [](GameObject* f, CharacterController*, World&) {
             f->GetComponent<BoxCollider>()->size = {0.2f, 1, 0.2f};
             f->transform()->SetPosition({5, -0.5f, 0});
         }},
        {"resized away", false, true,
         [](GameObject* f, CharacterController*, World&) {
             f->GetComponent<BoxCollider>()->center = {10, 0, 0};
         }},
        {"disabled", false, true, [](GameObject* f, CharacterController*, World&) { f->SetActive(false); }},
        {"made a trigger", false, true,
         [](GameObject* f, CharacterController*, World&) {
             f->GetComponent<BoxCollider>()->isTrigger = true;
         }},
        {"ignored", false, true,
         [](GameObject* f, CharacterController* cc, World&) {
             Physics::IgnoreCollision(cc, f->GetComponent<BoxCollider>());
         }},
        {"layer kept apart", false, true,
         [](GameObject* f, CharacterController*, World& w) {
             w.layers().IgnoreCollision(0, 9);
             f->SetLayer(9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDriver d;
        GameObject* floor = nullptr;
        CharacterController* cc = nullptr;
        d.Build([&] {
            floor = box("Floor", {0, -0.5f, 0}, {4, 1, 4});
            if (c.body) floor->AddComponent<Rigidbody>()->isKinematic = true;
            auto* g = GameObject::Create("Player");
            g->transform()->SetPosition({0, 0.9f, 0});
            cc = g->AddComponent<CharacterController>();
        });
        d.Frame();
        auto stand = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                cc->Move({0, -0.05f, 0});
                d.Frame();
            }
        };
        stand(10);
        ASSERT_TRUE(cc->isGrounded());
        const float rest = cc->transform()->position().y;
        c.change(floor, cc, d.world());
        stand(10);
        if (c.falls) {
            EXPECT_LT(cc->transform()->position().y, rest - 0.4f);
            EXPECT_FALSE(cc->isGrounded());
        } else {
            EXPECT_EQ(cc->transform()->position().y, rest);
            EXPECT_TRUE(cc->isGrounded());
        }
    }
}

// A body with no collider (a fishing float): kinematic it stays where it is put and reads no
// velocity after a step; dynamic it flies and falls from where it was, with its velocity.
TEST(Physics, ShapelessBodyTurnsKinematicAndBack) {
    HeadlessDriver d;
    GameObject* g = nullptr;
    Rigidbody* rb = nullptr;
    d.Build([&] {
        g = GameObject::Create("Float");
        g->transform()->SetPosition({0, 5, 0});
        rb = g->AddComponent<Rigidbody>();
        rb->isKinematic = true;
    });
    d.Frame();
    g->transform()->SetPosition({1, 5, 0});
    rb->SetVelocity({3, 0, 0});
    d.Seconds(0.5);
    EXPECT_EQ(g->transform()->position(), Vector3(1, 5, 0));
    EXPECT_EQ(rb->velocity(), Vector3{});

    rb->isKinematic = false;
    rb->SetVelocity({2, 0, 0});
    d.Seconds(1);
    const Vector3 flown = g->transform()->position();
    EXPECT_NEAR(flown.x, 3.f, 0.1f);
    EXPECT_NEAR(flown.y, 5.f - 0.5f * 9.81f, 0.3f);
    EXPECT_LT(rb->velocity().y, -9.f);

    rb->isKinematic = true;
    d.Frame();
    const Vector3 held = g->transform()->position();
    d.Seconds(0.5);
    EXPECT_EQ(g->transform()->position(), held);
    EXPECT_EQ(rb->velocity(), Vector3{});
}

TEST(Physics, BigLoadJoinsWholeAndLeavesNothingBehind) {
    HeadlessDriver d;
    std::vector<std::string> log;
    PhysicsWorld& physics = d.world().GetSystem<PhysicsWorld>();
    GameObject* zone = nullptr;
    d.Build([&] {
        zone = box("Zone", {0, 0, -10}, {8, 2, 8}, true);
        zone->AddComponent<Listener>()->log = &log;
    });
    d.Frame();
    // One build of 64k kinematic crates in rows, 2 m apart, and 40 dynamic balls in the zone
    // in touching twins: the balls are far more than a small batch, so they join the tree spread
    // over space and still find every pair, with the zone and between twins of the same batch.
    constexpr int Crates = 1 << 16, Twins = 20;
    std::vector<GameObject*> made;
    made.reserve(Crates + 2 * Twins);
    d.Build([&] {
        for (int i = 0; i < Crates; ++i) {
            auto* g = GameObject::Create("Crate");
            g->transform()->SetPosition({float(i % 256) * 2.f, 0.f, float(i / 256) * 2.f});
            g->AddComponent<BoxCollider>();
            g->AddComponent<Rigidbody>()->isKinematic = true;
            made.push_back(g);
        }
        for (int i = 0; i < 2 * Twins; ++i) {
            const float x = float(i / 2 % 5) * 1.5f - 3.f, z = float(i / 10) * 1.5f - 12.f;
            auto* g = ball("Ball", {x + (i % 2) * 0.3f, 0, z}, 0.25f, true);
            g->GetComponent<Rigidbody>()->useGravity = false;
            made.push_back(g);
        }
    });
    const std::size_t crateProxies = Crates + 2 * Twins + 1;
    physics.SyncTransforms();
    EXPECT_EQ(physics.bodyCount(), std::size_t(Crates + 2 * Twins));
    EXPECT_EQ(physics.colliderCount(), crateProxies);
    EXPECT_EQ(physics.bulletObjectCount(), crateProxies);
    EXPECT_EQ(physics.bulletPairCount(), std::size_t(3 * Twins)); // each ball with the zone, each twin pair
    d.Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Zone.enter:Ball"), 2 * Twins);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({300, 10, 300}, {0, -1, 0}, hit, 20));
    EXPECT_EQ(hit.gameObject(), made[150 * 256 + 150]);

    for (GameObject* g : made)
        Destroy(g);
    d.Frame();
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.colliderCount(), 1u);
    EXPECT_EQ(physics.bulletObjectCount(), 1u);
    EXPECT_EQ(physics.bulletPairCount(), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Zone.exit:Ball"), 2 * Twins);
}

TEST(Physics, BodyThatJoinsAndLeavesInOneFrameLeavesNoPair) {
    HeadlessDriver d;
    std::vector<std::string> log;
    PhysicsWorld& physics = d.world().GetSystem<PhysicsWorld>();
    d.Build([&] { box("Zone", {0, 0, 0}, {4, 4, 4}, true)->AddComponent<Listener>()->log = &log; });
    d.Frame();
    const bool syncedCases[] = {false, true};
    for (bool synced : syncedCases) {
        GameObject* mover = nullptr;
        d.Build([&] {
            mover = ball("Mover", {0, 0, 0}, 0.3f, true);
            mover->GetComponent<Rigidbody>()->isKinematic = true;
        });
        // Synced, it is in Bullet's tree and touches the zone before it goes.
        if (synced) {
            physics.SyncTransforms();
            EXPECT_EQ(physics.bulletPairCount(), 1u);
        }
        Destroy(mover);
        d.world().Step(0.f); // a frame with no fixed step: gone before any step saw it
        EXPECT_EQ(physics.bodyCount(), 0u) << synced;
        EXPECT_EQ(physics.bulletObjectCount(), 1u) << synced;
        EXPECT_EQ(physics.bulletPairCount(), 0u) << synced;
        d.Frames(2);
        EXPECT_EQ(joined(log), "") << synced;
    }
}

// The pair cache that finds a proxy's pairs without a pass over all of them leaves the pair list
// in the very order Bullet's own would: the contact manifolds, and so the runs, follow it.
TEST(Physics, PairCacheDropsAProxysPairsInBulletsOrder) {
    std::vector<btBroadphaseProxy> proxies;
    for (int i = 0; i < 12; ++i) {
        proxies.emplace_back(btVector3(0, 0, 0), btVector3(1, 1, 1), nullptr, 1, 1);
        proxies.back().m_uniqueId = i + 1;
    }
    IndexedPairCache ours;
    btHashedOverlappingPairCache bullets;
    auto listOf = [](btOverlappingPairCache& cache) {
        std::vector<std::pair<int, int>> list;
        btBroadphasePairArray& all = cache.getOverlappingPairArray();
        for (int i = 0; i < all.size(); ++i)
            list.emplace_back(all[i].m_pProxy0->getUid(), all[i].m_pProxy1->getUid());
        return list;
    };
    auto add = [&](int a, int b) {
        ours.addOverlappingPair(&proxies[a], &proxies[b]);
        bullets.addOverlappingPair(&proxies[a], &proxies[b]);
    };
    // A hub touching all, and a scatter of others, added in a jumbled order.
    for (int i = 1; i < 12; ++i)
        add((i * 7) % 11 + 1, 0);
    for (int i = 0; i < 30; ++i)
        add((i * 5) % 12, (i * 7 + 3) % 12);
    ASSERT_EQ(listOf(ours), listOf(bullets));
    for (int gone : {3, 0, 7, 11, 5, 1}) {
        ours.cleanProxyFromPairs(&proxies[gone], nullptr);
        bullets.cleanProxyFromPairs(&proxies[gone], nullptr);
        ours.removeOverlappingPairsContainingProxy(&proxies[gone], nullptr);
        bullets.removeOverlappingPairsContainingProxy(&proxies[gone], nullptr);
        EXPECT_EQ(listOf(ours), listOf(bullets)) << gone;
        add((gone + 4) % 12, (gone + 9) % 12);
    }
    EXPECT_GT(ours.getNumOverlappingPairs(), 0);
}
