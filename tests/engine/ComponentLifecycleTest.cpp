// The lifecycle unit's guarantees: one state per component, legal steps only, paired calls,
// nothing after OnDestroy, every call guarded.
#include "engine/scene/ComponentLifecycle.h"
#include "../support/LogCapture.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Checks each component's calls against the order the lifecycle promises, independently of it.
struct CallOrder {
    struct Track {
        bool awake = false, open = false, started = false, destroyed = false;
    };
    std::map<int, Track> tracks;
    std::vector<std::string> faults;

    void Call(int id, const std::string& call) {
        Track& t = tracks[id];
        auto fault = [&](const char* why) {
            faults.push_back("#" + std::to_string(id) + " " + call + ": " + why);
        };
        if (t.destroyed) return fault("after OnDestroy");
        if (call == "awake") {
            if (t.awake) fault("second Awake");
            t.awake = true;
        } else if (!t.awake) {
            fault("before Awake");
        } else if (call == "enable") {
            if (t.open) fault("OnEnable while enabled");
            t.open = true;
        } else if (call == "disable") {
            if (!t.open) fault("OnDisable without OnEnable");
            t.open = false;
        } else if (call == "start") {
            if (t.started || !t.open) fault("Start twice or while disabled");
            t.started = true;
        } else if (call == "destroy") {
            if (t.open) fault("OnDestroy while enabled");
            t.destroyed = true;
        } else if (!t.open || !t.started) { // per-frame calls
            fault("per-frame call while disabled or before Start");
        }
    }
};

struct Soak;
struct SoakWorld {
    CallOrder order;
    std::mt19937 rng{7};
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<Soak>> components;
    int nextId = 0;
    int depth = 0; // nested random actions

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    GameObject* AnyObject();
    Soak* AnyComponent();
    Soak* Add(GameObject* g);
    // One random change of the world; `toggles` allows activity and enabled changes.
    void Act(bool toggles);
};
SoakWorld* soak = nullptr;

struct Soak : Component {
    ENGINE_TYPE(Soak)
    int id = soak->nextId++;
    void Awake() override { on("awake", true); }
    void OnEnable() override { on("enable", true); }
    void Start() override { on("start", true); }
    void Update() override { on("update", true); }
    void FixedUpdate() override { soak->order.Call(id, "fixed"); }
    void LateUpdate() override { soak->order.Call(id, "late"); }
    // Toggling inside a dying disable call is the one documented fault; left to its own test.
    void OnDisable() override { on("disable", false); }
    void OnDestroy() override { on("destroy", false); }

    void on(const char* call, bool toggles) {
        soak->order.Call(id, call);
        if (soak->depth < 2 && soak->Roll(6) == 0) {
            ++soak->depth;
            soak->Act(toggles);
            --soak->depth;
        }
        if (soak->Roll(40) == 0) {
            if (soak->Roll(2)) throw std::runtime_error("soak");
            throw 3;
        }
    }
};

GameObject* SoakWorld::AnyObject() {
    std::erase_if(objects, [](const Handle<GameObject>& h) { return !h; });
    return objects.empty() ? nullptr
                           : objects[static_cast<std::size_t>(Roll(static_cast<int>(objects.size())))].Get();
}
Soak* SoakWorld::AnyComponent() {
    std::erase_if(components, [](const Handle<Soak>& h) { return !h; });
    return components.empty()
               ? nullptr
               : components[static_cast<std::size_t>(Roll(static_cast<int>(components.size())))].Get();
}
Soak* SoakWorld::Add(GameObject* g) {
    Soak* s = g->AddComponent<Soak>();
    components.emplace_back(s);
    return s;
}

void SoakWorld::Act(bool toggles) {
    World& w = World::Current();
    switch (int pick = Roll(toggles ? 10 : 6); pick < 3 ? 0 : pick - 2) {
    case 0: { // a new object, maybe under another, maybe built, maybe inactive
        GameObject* parent = Roll(2) ? AnyObject() : nullptr;
        std::optional<World::BuildScope> scope;
        if (Roll(2)) scope.emplace(w);
        GameObject* g = GameObject::Create("o", parent ? parent->transform() : nullptr);
        objects.emplace_back(g);
        if (Roll(3) == 0) g->SetActive(false);
        for (int i = Roll(3); i >= 0; --i)
            Add(g);
        break;
    }
    case 1:
        if (GameObject* g = AnyObject()) Add(g);
        break;
    case 2:
        if (GameObject* g = AnyObject()) Destroy(g);
        break;
    case 3:
        if (Soak* s = AnyComponent()) Destroy(s);
        break;
    case 4:
    case 5:
        if (GameObject* g = AnyObject()) g->SetActive(!g->activeSelf());
        break;
    case 6:
        if (Soak* s = AnyComponent()) s->SetEnabled(!s->enabled());
        break;
    case 7:
        if (GameObject* g = AnyObject(); g && Roll(4) == 0) {
            GameObject* other = AnyObject();
            if (other && other != g && !other->transform()->IsChildOf(g->transform()))
                other->transform()->SetParent(Roll(2) ? g->transform() : nullptr);
        }
        break;
    }
}

} // namespace

// Thousands of random creations, toggles, reparentings, destroys, scene changes and throws,
// many made from inside the calls themselves: every component's calls keep the promised order,
// no step is ever refused, the live count matches, and the world's end closes every pair.
TEST(ComponentLifecycle, RandomLivesKeepThePromisedCallOrder) {
    testing_support::LogCapture logs;
    SoakWorld world;
    soak = &world;
    std::size_t throws = 0;
    {
        HeadlessDriver d;
        World& w = d.world();
        w.RegisterScene(0, "A", [&] {
            for (int i = 0; i < 3; ++i)
                world.Act(false);
        });
        w.RegisterScene(1, "B", [&] { world.Act(false); });
        w.LoadSceneNow(0);
        for (int frame = 0; frame < 600; ++frame) {
            for (int i = world.Roll(6); i > 0; --i)
                world.Act(true);
            if (world.Roll(80) == 0) w.LoadScene(world.Roll(2));
            if (world.Roll(30) == 0 && world.AnyObject()) DontDestroyOnLoad(world.AnyObject());
            d.Frame();
            std::erase_if(world.components, [](const Handle<Soak>& h) { return !h; });
            ASSERT_EQ(w.componentCount(), world.components.size()) << "frame " << frame;
        }
        throws = logs.errors.size();
    }
    soak = nullptr;
    for (const auto& f : world.order.faults)
        ADD_FAILURE() << f;
    EXPECT_GT(world.nextId, 1000);
    std::size_t started = 0;
    for (const auto& [id, t] : world.order.tracks)
        started += t.started;
    EXPECT_GT(started, 300u);
    EXPECT_GT(throws, 50u); // the guard saw them and the frames went on
    for (const auto& [id, t] : world.order.tracks) {
        EXPECT_FALSE(t.open) << "#" << id << " never got its OnDisable";
        EXPECT_EQ(t.awake, t.destroyed) << "#" << id;
    }
    for (const auto& e : logs.errors)
        EXPECT_EQ(e.find("refused"), std::string::npos) << e;
}

namespace {
// Enables itself again in every OnDisable, so its destroy can never close the pair for good.
struct Stubborn : Component {
    ENGINE_TYPE(Stubborn)
    std::vector<std::string>* log = nullptr;
    void put(const char* call) {
        if (log) log->push_back(call);
    }
    void Awake() override { put("awake"); }
    void OnEnable() override { put("enable"); }
    void Update() override { put("update"); }
    void OnDisable() override {
        put("disable");
        SetEnabled(false);
        SetEnabled(true);
    }
    void OnDestroy() override {
        put("destroy");
        SetEnabled(false);
        SetEnabled(true); // refused quietly: its calls are over
    }
};
} // namespace

// A component that keeps enabling itself while it dies asks for an illegal step (OnDestroy
// while enabled): the step is logged as a fault, OnDestroy still runs once, and nothing reaches
// it afterwards, whether it dies alone or with its object.
TEST(ComponentLifecycle, AnIllegalStepIsALoggedFaultAndTheDestroyStillHappensOnce) {
    for (bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "the component destroyed" : "its object destroyed");
        testing_support::LogCapture logs;
        std::vector<std::string> calls;
        HeadlessDriver d;
        GameObject* g = GameObject::Create("Mule");
        auto* s = g->AddComponent<Stubborn>();
        s->log = &calls;
        Handle<Stubborn> h(s);
        d.Frames(2);
        calls.clear();
        if (alone)
            Destroy(s);
        else
            Destroy(g);
        d.Frames(3);
        EXPECT_FALSE(h);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "destroy"), 1);
        EXPECT_EQ(calls.back(), "destroy"); // no update after it
        EXPECT_TRUE(logs.HasError({"Stubborn.OnDestroy on 'Mule'", "refused", "started", "destroying"}))
            << (logs.errors.empty() ? "no error" : logs.errors[0]);
        EXPECT_EQ(d.world().componentCount(), 0u);
    }
}

namespace {
struct Target : Component {
    ENGINE_TYPE(Target)
    int calls = 0;
    bool* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) *destroyed = true;
    }
};
// Delivers a call to `target` from its own OnDestroy, as a contact or an event would.
struct Caller : Component {
    ENGINE_TYPE(Caller)
    Handle<Target> target;
    int* delivered = nullptr;
    void OnDestroy() override {
        if (Target* t = target.Get())
            *delivered = world().lifecycle().Deliver(t, "Poke", [&] { ++t->calls; });
    }
};
struct Throwing : Component {
    ENGINE_TYPE(Throwing)
};
} // namespace

// Deliver (the road of triggers, contacts and animation events) reaches only a component that
// is awake and whose OnDestroy has not begun, and guards the call.
TEST(ComponentLifecycle, DeliveredCallsReachOnlyLiveAwakeComponents) {
    testing_support::LogCapture logs;
    HeadlessDriver d;
    World& w = d.world();
    ComponentLifecycle& life = w.lifecycle();

    // Not awake yet: made inside a build, or on an inactive object.
    Target* unborn = nullptr;
    {
        World::BuildScope scope(w);
        unborn = GameObject::Create("Unborn")->AddComponent<Target>();
        EXPECT_FALSE(life.Deliver(unborn, "Poke", [&] { ++unborn->calls; }));
    }
    EXPECT_TRUE(life.Deliver(unborn, "Poke", [&] { ++unborn->calls; }));
    EXPECT_EQ(unborn->calls, 1);
    GameObject* sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    auto* asleep = sleeping->AddComponent<Target>();
    EXPECT_FALSE(life.Deliver(asleep, "Poke", [&] { ++asleep->calls; }));
    EXPECT_EQ(asleep->state(), ComponentState::Created);

    // A disabled component still takes them (a trigger on a disabled script does).
    unborn->SetEnabled(false);
    EXPECT_TRUE(life.Deliver(unborn, "Poke", [&] { ++unborn->calls; }));

    // Destroyed first, poked from a later OnDestroy of the same teardown: not reached.
    GameObject* pair = GameObject::Create("Pair");
    bool targetDestroyed = false;
    auto* target = pair->AddComponent<Target>();
    target->destroyed = &targetDestroyed;
    auto* caller = pair->AddComponent<Caller>();
    caller->target = Handle<Target>(target);
    int delivered = -1;
    caller->delivered = &delivered;
    Handle<Target> targetHandle(target);
    Destroy(pair);
    d.Frame();
    EXPECT_TRUE(targetDestroyed);
    EXPECT_EQ(delivered, 0); // still in memory, but its OnDestroy ran
    EXPECT_FALSE(targetHandle);

    // A throw inside a delivered call is logged with the component and the call.
    auto* t = GameObject::Create("Thrower")->AddComponent<Throwing>();
    EXPECT_FALSE(life.Deliver(t, "OnTriggerEnter", [] { throw 5; }));
    EXPECT_TRUE(logs.HasError({"Throwing.OnTriggerEnter on 'Thrower' failed"}));
}
