/*
 * Builds small scenes and checks hierarchy edits, world poses, active state, component lookup,
 * handles, templates and events. Every test starts with a HeadlessDriver, and objects created
 * after it live in that driver's world. Destroy is deferred, so tests that depend on it step a
 * frame before looking at the result. Callback order is checked as text: recorders write to a
 * CallLog declared before the driver, so the log outlives the objects that write to it.
 */
#include "Recorder.h"
#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {
class Marker : public Component {
    ENGINE_TYPE(Marker)
    int value = 0;
};
// Adds nothing to Marker, so a lookup by Marker that finds one shows that derived types match too.
class SubMarker : public Marker {
    ENGINE_TYPE(SubMarker)
};
} // namespace

TEST(ObjectModel, HierarchyIndexesReparentAndFind) {
    HeadlessDriver d;
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", root->transform());
    auto* c = GameObject::Create("C", a->transform());
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // B moves from index 1 to 0, which pushes A back to index 1.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(d.world().Find("Root/A/C"), c);
    EXPECT_EQ(root->transform()->Find("A/C"), c->transform());
    EXPECT_EQ(d.world().Find("Root/X"), nullptr);

    // With C under B, A can go under C, giving the chain Root > B > C > A that the refused call
    // below needs.
    c->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->childCount(), 0);
    EXPECT_EQ(c->transform()->parent(), b->transform());
    a->transform()->SetParent(c->transform()); // fine: A is not above C any more
    // The switch is static, so it is turned back on right after the refused call; otherwise later
    // tests would run with printing off.
    Log::SetPrintToStderr(false);
    b->transform()->SetParent(a->transform()); // would make a cycle: refused
    Log::SetPrintToStderr(true);
    EXPECT_EQ(b->transform()->parent(), root->transform());
}

TEST(ObjectModel, WorldPoseFollowsParentsAndLeftHandedYaw) {
    HeadlessDriver d;
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({1, 0, 0});
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    p->transform()->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({0, 0, 1});
    // Local (0,0,1) is scaled to (0,0,2), turned by the 90 degree yaw to (2,0,0), then moved by
    // the parent's (1,0,0) to (3,0,0).
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 3.f, 1e-5f); // +z turned into +x, scaled by 2
    EXPECT_NEAR(w.z, 0.f, 1e-5f);
    Vector3 f = p->transform()->forward();
    EXPECT_NEAR(f.x, 1.f, 1e-5f);
    // To keep the world pose without a parent, the local values must take over what the parent
    // gave: local scale goes from 1 to 2 and position becomes x = 3.
    c->transform()->SetParent(nullptr); // keeps its world pose
    EXPECT_NEAR(c->transform()->position().x, 3.f, 1e-5f);
    EXPECT_NEAR(c->transform()->localScale().x, 2.f, 1e-5f);
}

// Points moved up a chain together land exactly where one at a time would (the fishing line
// takes its rod's root and tip this way, and the float is held at that tip).
TEST(ObjectModel, PointsThroughAChainInOneWalkMatchOneAtATime) {
    HeadlessDriver d;
    auto* a = GameObject::Create("a");
    a->transform()->SetPosition({1.3f, -0.2f, 7.1f});
    a->transform()->SetRotation(Quaternion::Euler(13, 97, -31));
    a->transform()->SetLocalScale({1.1f, 0.9f, 1.f});
    auto* b = GameObject::Create("b", a->transform());
    b->transform()->SetLocalPosition({0.3f, 1.f, 0.2f});
    b->transform()->SetLocalRotation(Quaternion::Euler(-35, 4, 61));
    auto* c = GameObject::Create("c", b->transform());
    c->transform()->SetLocalPosition({0, -0.05f, 0});
    c->transform()->SetLocalRotation(Quaternion::Euler(80, -12, 3));
    c->transform()->SetLocalScale({0.5f, 2.f, 0.7f});
    auto* tip = GameObject::Create("tip", c->transform());
    tip->transform()->SetLocalPosition({0, 0, 2.2f});
    const std::vector<Vector3> locals = {{0, 0, 0.25f}, {0, 0, 2.2f}, {-3.5f, 1e-3f, 40.f}, {}};
    // Starts one, two and three levels deep, so the walk is checked for a root as well as for
    // nested transforms with rotation and uneven scale.
    for (const Transform* from : {a->transform(), b->transform(), c->transform()}) {
        // TransformPoints overwrites its input, so each start gets a fresh copy and locals stays
        // usable for the one-at-a-time result.
        std::vector<Vector3> points = locals;
        from->TransformPoints(points.data(), static_cast<int>(points.size()));
        for (std::size_t i = 0; i < locals.size(); ++i)
            EXPECT_EQ(points[i], from->TransformPoint(locals[i])) << from->name() << " point " << i;
    }
    // The tip's local position is a point in C's space, so sending it through C must give the
    // tip's own world position, with no tolerance allowed.
    Vector3 end = tip->transform()->localPosition();
    c->transform()->TransformPoints(&end, 1);
    EXPECT_EQ(end, tip->transform()->position());
    Vector3 untouched{1, 2, 3};
    // A count of zero must leave the buffer alone even though the pointer is valid.
    c->transform()->TransformPoints(&untouched, 0);
    EXPECT_EQ(untouched, (Vector3{1, 2, 3}));
}

TEST(ObjectModel, ActiveInHierarchyAndEnableCalls) {
    CallLog log;
    HeadlessDriver d;
    auto* parent = MakeRecorder(d.world(), log, "p", nullptr, false);
    auto* child = MakeRecorder(d.world(), log, "c", parent->transform(), false);
    child->gameObject()->SetActive(false);
    // Drops the calls made by setup and by the child's own deactivation, so only the parent's
    // change is compared.
    log.Clear();
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(log.Joined(), "p.disable"); // the child was already inactive
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    log.Clear();
    // This sets only the child's own flag. It takes effect when the parent comes back, and then
    // the parent's enable call runs before the child's.
    child->gameObject()->SetActive(true);
    EXPECT_EQ(log.Joined(), ""); // parent still inactive
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(log.Joined(), "p.enable c.enable");
}

TEST(ObjectModel, ComponentLookupIncludingChildrenAndInactive) {
    HeadlessDriver d;
    auto* root = GameObject::Create("root");
    auto* hidden = GameObject::Create("hidden", root->transform());
    hidden->AddComponent<SubMarker>()->value = 7;
    hidden->SetActive(false);
    GameObject::Create("shown", root->transform())->AddComponent<Marker>()->value = 3;
    // The hidden child comes first but is inactive, so the default search passes over it and finds
    // 3. Passing true includes it, and being first it then wins with 7.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 3);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->value, 7);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    // The search upwards begins at the object itself, so hidden finds its own component; true is
    // needed because hidden is inactive.
    EXPECT_EQ(hidden->GetComponentInParent<Marker>(true)->value, 7);
    EXPECT_STREQ(hidden->GetComponent<Marker>()->TypeName(), "SubMarker");
}

TEST(ObjectModel, HandlesReadEmptyOnceFreedAndSlotsAreNotConfused) {
    HeadlessDriver d;
    auto* go = GameObject::Create("x");
    auto* m = go->AddComponent<Marker>();
    Handle<GameObject> hg(go);
    Handle<Marker> hm(m);
    // A handle converted to a base type must go empty together with the one it was made from.
    Handle<Component> base = hm;
    Destroy(go);
    EXPECT_TRUE(hg); // deferred
    d.Frame();
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hm);
    EXPECT_FALSE(base);
    // Even if the new object takes the freed slot, the old handle must stay empty and not start
    // pointing at "y".
    auto* other = GameObject::Create("y"); // may reuse the slot
    EXPECT_FALSE(hg);
    EXPECT_TRUE(Handle<GameObject>(other));
}

TEST(ObjectModel, TemplateBuildsUnderParentBeforeCreationCalls) {
    CallLog log;
    HeadlessDriver d;
    auto* parent = GameObject::Create("list");
    // The builder receives the parent, creates its root directly under it and returns that root.
    // Awake has to wait until the builder is done, since the recorder has no log to write to
    // before Init.
    Template slot{"Slot", [&](Transform* p) {
                      auto* go = GameObject::Create("Slot", p);
                      auto* r = go->AddComponent<Recorder>();
                      r->Init(&log, "slot", false); // set before its Awake runs
                      GameObject::Create("Label", go->transform());
                      return go;
                  }};
    GameObject* a = Instantiate(slot, parent->transform());
    Instantiate(slot, parent->transform());
    // Each Instantiate finishes its awake and enable calls before returning, so the two copies
    // appear one after the other and not interleaved.
    EXPECT_EQ(log.Joined(), "slot.awake slot.enable slot.awake slot.enable");
    EXPECT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(a->transform()->GetChild(0)->name(), "Label");
}

namespace {
// Notes where the object stood at each call. The -1 defaults differ from the expected 5, 2 and -3,
// so a call that never came fails the test.
struct WakePlace : Component {
    ENGINE_TYPE(WakePlace)
    Vector3 atAwake{-1, -1, -1}, atEnable{-1, -1, -1};
    void Awake() override { atAwake = transform()->position(); }
    void OnEnable() override { atEnable = transform()->position(); }
};
} // namespace

TEST(ObjectModel, APlacedTemplateWakesWhereItWasPut) {
    HeadlessDriver d;
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, 0, 0});
    Template tmpl{"Walker", [](Transform* p) {
                      auto* go = GameObject::Create("Walker", p);
                      go->AddComponent<WakePlace>();
                      return go;
                  }};
    // The position is in world space: with the parent at x = 1 the object must still stand at x =
    // 5, not 6. The pose has to be set before Awake and OnEnable, as both record it.
    GameObject* g = Instantiate(tmpl, Vector3{5, 2, -3}, Quaternion::Euler(0, 90, 0), parent->transform());
    auto* w = g->GetComponent<WakePlace>();
    EXPECT_EQ(g->transform()->parent(), parent->transform());
    for (Vector3 seen : {w->atAwake, w->atEnable}) {
        EXPECT_NEAR(seen.x, 5, 1e-5f);
        EXPECT_NEAR(seen.y, 2, 1e-5f);
        EXPECT_NEAR(seen.z, -3, 1e-5f);
    }
    EXPECT_NEAR(g->transform()->eulerAngles().y, 90, 0.01f);
}

TEST(Events, OrderSnapshotRemovalAndOwners) {
    HeadlessDriver d;
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in before
    // the first Invoke.
    Subscription second;
    ev.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        ev.Remove(second);                             // still runs in this raise (snapshot)
        ev.Add([&](int) { calls.push_back("late"); }); // not in this raise
    });
    second = ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    auto* owner = GameObject::Create("owner");
    // Tied to the owner object instead of a kept Subscription, so destroying the owner is what
    // ends it.
    ev.Add(owner, [&](int) { calls.push_back("owned"); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "owned"}));
    Destroy(owner);
    d.Frame();
    calls.clear();
    // Only the "late" added during the first raise runs; the one added now waits for a third. The
    // handler also removes second again, which must do no harm.
    ev.Invoke(2);
    // "b" was removed; the owner is gone; "a" adds another "late" each time.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late"}));
}
