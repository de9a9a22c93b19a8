// What the physics, navigation and animation systems lean on: hook places in the frame, scene
// hooks, per-world registries, transform change tracking, layers and the guarded call.
#include "../support/LogCapture.h"
#include "Recorder.h"
#include "engine/core/Guarded.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registered.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace enginetest;

namespace {

// Writes each hook it receives to the log as "tag.event", so several instances can share one log
// and still be told apart. It keeps a reference, so the CallLog must outlive the world that owns
// the system.
class HookSystem : public System {
public:
    HookSystem(CallLog& log, std::string tag, int order) : log_(log), tag_(std::move(tag)), order_(order) {}
    int order() const override { return order_; }
    // Set to false, this drops the per-frame entries and leaves just the scene hooks in the log.
    bool frameHooks = true;
    void FixedStep(float) override {
        if (frameHooks) put("fixed");
    }
    void Update(float) override {
        if (frameHooks) put("update");
    }
    void OnSceneUnloading(Scene& s) override { put("unloading:" + s.name()); }
    // The root count shows which side of the build callback the hook runs on: scene A, with one
    // root object, gives 0 here and 1 in OnSceneBuilt.
    void OnSceneBuilding(Scene& s) override {
        put("building:" + s.name() + ":" + std::to_string(s.rootCount()));
    }
    void OnSceneBuilt(Scene& s) override { put("built:" + s.name() + ":" + std::to_string(s.rootCount())); }
    void OnSceneLoaded(Scene& s) override { put("loaded:" + s.name()); }

private:
    void put(const std::string& what) { log_.Add(tag_ + "." + what); }
    CallLog& log_;
    std::string tag_;
    int order_;
};

// Marks the component side of a frame: its own callbacks plus two coroutines that resume at
// different points. Each routine yields before it logs, so starting it adds no entry; the first
// entry comes when it is resumed.
class Stepper : public Component {
    ENGINE_TYPE(Stepper)
    CallLog* log = nullptr;
    void Start() override {
        StartCoroutine(AfterFixed());
        StartCoroutine(EveryFrame());
    }
    void FixedUpdate() override { log->Add("c.fixed"); }
    void Update() override { log->Add("c.update"); }
    Routine AfterFixed() {
        for (;;) {
            co_yield WaitForFixedUpdate{};
            log->Add("c.after-fixed");
        }
    }
    Routine EveryFrame() {
        for (;;) {
            co_yield nullptr;
            log->Add("c.routine");
        }
    }
};

class Body : public Registered<Body> {
    ENGINE_TYPE(Body)
};

// Counts the notifications, so a missing or a repeated one shows up as a wrong total.
class ParentWatcher : public Component {
    ENGINE_TYPE(ParentWatcher)
    int calls = 0;
    void OnTransformParentChanged() override { ++calls; }
};

} // namespace

TEST(Systems, HookIntoTheFrameAtTheirPlacesInSystemOrder) {
    CallLog log;
    HeadlessDriver d(0.02f);
    auto& w = d.world();
    // Added out of order on purpose: system order decides, not the order added.
    w.AddSystem<HookSystem>(log, "ui", SystemOrder::Default);
    w.AddSystem<HookSystem>(log, "anim", SystemOrder::Animation);
    w.AddSystem<HookSystem>(log, "nav", SystemOrder::Navigation);
    w.AddSystem<HookSystem>(log, "phys", SystemOrder::Physics);
    d.Build([&] { GameObject::Create("s")->AddComponent<Stepper>()->log = &log; });
    // The first frame runs Start, which launches the coroutines, so its log is not typical.
    // Clearing it leaves the second frame as the steady pattern: components before systems in both
    // phases, and the coroutines after the systems.
    d.Frame();
    log.Clear();
    d.Frame();
    EXPECT_EQ(log.Joined(), "c.fixed phys.fixed nav.fixed anim.fixed ui.fixed c.after-fixed "
                            "c.update phys.update nav.update anim.update ui.update c.routine");
}

TEST(Systems, SceneHooksComeAroundTheBuildAndTheCreationCalls) {
    CallLog log;
    HeadlessDriver d;
    auto& w = d.world();
    w.AddSystem<HookSystem>(log, "sys", 0)->frameHooks = false;
    w.RegisterScene(0, "A", [&] { MakeRecorder(w, log, "r", nullptr, false); });
    w.RegisterScene(1, "B", [] {});
    ASSERT_TRUE(w.LoadSceneNow(0));
    // LoadSceneNow finishes without a frame, so r.start is missing here and opens the next log
    // instead. Awake and enable come after the built hook, which means that systems see the
    // finished hierarchy before component code runs.
    EXPECT_EQ(log.Joined(),
              "sys.unloading:Untitled sys.building:A:0 sys.built:A:1 r.awake r.enable sys.loaded:A");
    log.Clear();
    w.LoadScene(1);
    d.Frame();
    // The unloading hook comes before r.disable, so a system can still reach the old scene's
    // objects at that point.
    EXPECT_EQ(log.Joined(),
              "r.start sys.unloading:A r.disable r.destroy sys.building:B:0 sys.built:B:0 sys.loaded:B");
}

TEST(Systems, ReachTheirOwnWorldAndRegistriesArePerWorld) {
    CallLog log;
    auto first = std::make_unique<World>();
    auto* sys = first->AddSystem<HookSystem>(log, "x", 0);
    // Create puts the object into the current world, which is the one constructed last. This must
    // therefore run before the second World exists.
    GameObject* inFirst = GameObject::Create("b");
    inFirst->AddComponent<Body>();
    World second; // now the current world
    EXPECT_EQ(&sys->world(), first.get());
    EXPECT_EQ(&inFirst->world(), first.get());
    GameObject::Create("b2")->AddComponent<Body>();
    GameObject::Create("b3")->AddComponent<Body>();
    // Adding to the second world leaves the first registry at one member, so the registry belongs
    // to a world and not to the component type.
    EXPECT_EQ(first->registry<Body>().size(), 1u);
    EXPECT_EQ(second.registry<Body>().size(), 2u);
}

TEST(Systems, RegisteredComponentsAreMembersExactlyWhileEnabledAndActive) {
    HeadlessDriver d;
    auto& reg = d.world().registry<Body>();
    int added = 0, removed = 0;
    reg.onAdded += [&](Body*) { ++added; };
    reg.onRemoved += [&](Body*) { ++removed; };
    auto* parent = GameObject::Create("parent");
    auto* a = GameObject::Create("a", parent->transform())->AddComponent<Body>();
    auto* b = GameObject::Create("b")->AddComponent<Body>();
    EXPECT_EQ(reg.size(), 2u);
    a->SetEnabled(false);
    EXPECT_FALSE(reg.Contains(a));
    a->SetEnabled(true);
    // Component a stays enabled itself; deactivating its parent is enough to take it out of the
    // registry.
    parent->SetActive(false);
    EXPECT_FALSE(reg.Contains(a));
    parent->SetActive(true);
    EXPECT_TRUE(reg.Contains(a));
    Destroy(b->gameObject());
    EXPECT_TRUE(reg.Contains(b)); // until the destruction step
    d.Frame();
    EXPECT_EQ(reg.size(), 1u);
    EXPECT_EQ(reg.at(0), a);
    // Four additions: a and b when created, a when enabled again, and a when its parent is
    // reactivated. Three removals: a disabled, a's parent deactivated, and b destroyed.
    EXPECT_EQ(added, 4);
    EXPECT_EQ(removed, 3);
}

TEST(Systems, RegistryHooksTakeAnyNumberOfListeners) {
    std::vector<std::string> heard; // outlives the world, whose teardown still calls in
    HeadlessDriver d;
    auto& bodies = d.world().registry<Rigidbody>();
    // Add returns a handle that Remove takes later, which is why this listener is not attached
    // with += like the next one.
    auto mine = bodies.onAdded.Add([&](Rigidbody* b) { heard.push_back("mine " + b->name()); });
    bodies.onRemoved += [&](Rigidbody* b) { heard.push_back("gone " + b->name()); };
    PhysicsWorld& physics = d.world().GetSystem<PhysicsWorld>(); // hooks the same registry
    auto* crate = GameObject::Create("crate");
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    EXPECT_EQ(physics.bodyCount(), 1u);
    // Removing one listener must leave the others attached: physics still counts the second body,
    // while "mine second" never reaches the list.
    bodies.onAdded.Remove(mine);
    GameObject::Create("second")->AddComponent<Rigidbody>();
    EXPECT_EQ(physics.bodyCount(), 2u);
    Destroy(crate);
    d.Frame();
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"mine crate", "gone crate"}));
    heard.clear();
}

TEST(Systems, RegistryMembersLeaveAtSceneTeardown) {
    HeadlessDriver d;
    auto& w = d.world();
    w.RegisterScene(0, "A", [] {
        for (int i = 0; i < 3; ++i)
            GameObject::Create("b")->AddComponent<Body>();
    });
    w.RegisterScene(1, "B", [] {});
    w.LoadSceneNow(0);
    EXPECT_EQ(w.registry<Body>().size(), 3u);
    w.LoadSceneNow(1);
    // No frame runs between the two loads, so the members have to leave during the teardown
    // itself.
    EXPECT_EQ(w.registry<Body>().size(), 0u);
}

TEST(Systems, TransformVersionsReachChildrenAndTheMatrixCacheFollows) {
    HeadlessDriver d;
    auto* root = GameObject::Create("root")->transform();
    auto* child = GameObject::Create("child", root)->transform();
    auto* other = GameObject::Create("other")->transform();
    child->SetLocalPosition({1, 0, 0});
    // The version is a change stamp: equal values mean that nothing moved, so the tests compare
    // for equality and do not rely on a step size.
    const uint64_t v0 = child->version();
    const uint64_t otherV = other->version();
    // Reading the matrix before the parent moves gives the cache a chance to go stale: a stale one
    // would still give y = 0 below.
    EXPECT_EQ(child->localToWorldMatrix().MultiplyPoint3x4({}).x, 1.f);

    root->SetLocalPosition({0, 2, 0});
    EXPECT_NE(child->version(), v0);
    EXPECT_EQ(other->version(), otherV);
    // The child's local offset (1, 0, 0) plus the root's (0, 2, 0) gives (1, 2, 0).
    Vector3 p = child->localToWorldMatrix().MultiplyPoint3x4({});
    EXPECT_FLOAT_EQ(p.x, 1.f);
    EXPECT_FLOAT_EQ(p.y, 2.f);

    const uint64_t v1 = child->version();
    EXPECT_EQ(child->version(), v1); // reading changes nothing
    root->Rotate({0, 90, 0});
    p = child->localToWorldMatrix().MultiplyPoint3x4({});
    EXPECT_NEAR(p.z, -1.f, 1e-5f); // +x turned by +90 yaw is -z
    EXPECT_NEAR((p - child->position()).Magnitude(), 0.f, 1e-5f);

    const uint64_t v2 = child->version();
    // With true the world position is kept, so the local values must be recomputed. The version
    // changes even though the point stays where it was.
    child->SetParent(other, true);
    EXPECT_NE(child->version(), v2);
    EXPECT_NEAR((child->localToWorldMatrix().MultiplyPoint3x4({}) - p).Magnitude(), 0.f, 1e-5f);
}

TEST(Systems, ComponentsHearWhenTheirParentChanges) {
    HeadlessDriver d;
    auto* a = GameObject::Create("a")->transform();
    auto* b = GameObject::Create("b")->transform();
    auto* mover = GameObject::Create("mover");
    auto* grandchild = GameObject::Create("gc", mover->transform());
    // The watchers are added after the hierarchy is built, so parenting at creation is not
    // counted.
    auto* onMover = mover->AddComponent<ParentWatcher>();
    auto* onChild = grandchild->AddComponent<ParentWatcher>();
    mover->transform()->SetParent(a);
    mover->transform()->SetParent(b);
    mover->transform()->SetParent(b); // same parent: no change
    EXPECT_EQ(onMover->calls, 2);
    // The grandchild's direct parent is mover throughout; it is told because an ancestor was
    // moved.
    EXPECT_EQ(onChild->calls, 2);
}

TEST(Systems, LayersHaveNamesMasksAndASymmetricCollisionMatrix) {
    HeadlessDriver d;
    auto& layers = d.world().layers();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("UI"), 5);
    EXPECT_EQ(layers.NameToLayer("Nothing here"), -1);
    layers.SetName(8, "Fish");
    layers.SetName(9, "Player");
    EXPECT_EQ(LayerMask::NameToLayer("Fish"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Player");
    // The unknown name adds no bit: 256 for layer 8 plus 512 for layer 9 gives 768.
    EXPECT_EQ(LayerMask::GetMask({"Fish", "Player", "unknown"}), (1u << 8) | (1u << 9));
    EXPECT_TRUE(layers.Collide(8, 9));
    // The pair is passed in the opposite order to the check above, so one call has to clear both
    // directions of the matrix.
    layers.IgnoreCollision(9, 8);
    EXPECT_FALSE(layers.Collide(8, 9));
    EXPECT_FALSE(layers.Collide(9, 8));
    EXPECT_EQ(layers.CollisionMask(8) & (1u << 9), 0u);
    // Ignoring the pair 8 and 9 does not stop layer 8 from colliding with itself.
    EXPECT_TRUE(layers.Collide(8, 8));
    testing_support::LogCapture logs;
    // Layers run from 0 to 31, one for each bit of a mask, so 32 and -1 fall just outside. Both
    // calls return normally, and the error goes to the log.
    layers.SetName(32, "x");
    EXPECT_FALSE(layers.Collide(-1, 0));
    EXPECT_TRUE(logs.HasError({"out of range"}));
}

TEST(Systems, GuardedCallLogsTheFailureAndGoesOn) {
    testing_support::LogCapture logs;
    int built = 0;
    // The label can be a callable that builds the string. It runs on failure alone, so a
    // successful call does not pay for the text.
    EXPECT_TRUE(GuardedCall([] {},
                            [&] {
                                ++built;
                                return std::string("never");
                            }));
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(GuardedCall([] { throw std::runtime_error("boom"); }, "Probe.Call"));
    // A thrown int carries no message, so the log line ends after "failed" with no colon or
    // detail.
    EXPECT_FALSE(GuardedCall([] { throw 7; }, "Probe.Other"));
    // An assertion that stops the test, because the next lines index into the vector.
    ASSERT_EQ(logs.errors.size(), 2u);
    EXPECT_EQ(logs.errors[0], "Probe.Call failed: boom");
    EXPECT_EQ(logs.errors[1], "Probe.Other failed");
}
