// Every road into game code is guarded: a call that throws (a standard exception or any other
// value) is logged once with the component and the call, and the frame goes on.
#include "../support/LogCapture.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/AnswerQueue.h"
#include "engine/scene/Template.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Throws from its trigger and contact calls: a standard exception from the enters, an int from
// the stays and exits.
class Thrower : public Component {
    ENGINE_TYPE(Thrower)
public:
    // The exception carries text that must show up in the log line, while the ints thrown by the
    // stay calls have none, so their lines are checked just up to "failed".
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("trigger boom"); }
    void OnTriggerStay(Collider*) override { throw 1; }
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("contact boom"); }
    void OnCollisionStay(const Collision&) override { throw 2; }
};

// Counts the calls that reach it after the thrower on the same object.
class Counter : public Component {
    ENGINE_TYPE(Counter)
public:
    int triggers = 0, contacts = 0, updates = 0;
    void OnTriggerEnter(Collider*) override { ++triggers; }
    void OnCollisionEnter(const Collision&) override { ++contacts; }
    void Update() override { ++updates; }
};

} // namespace

// The ball starts inside the trigger zone and falls onto the floor, so one run covers both kinds
// of handler. Thrower is added before Counter on the same ball, and Counter's numbers therefore
// show what still arrives after a throw.
TEST(GuardedDispatch, TriggerAndContactHandlersThatThrowAreLoggedAndTheGameGoesOn) {
    testing_support::LogCapture logs;
    HeadlessDriver d;
    Counter* counter = nullptr;
    d.Build([&] {
        auto* floor = GameObject::Create("Floor");
        floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
        auto* zone = GameObject::Create("Zone");
        zone->transform()->SetPosition({0, 2, 0});
        auto* trigger = zone->AddComponent<BoxCollider>();
        // With the box centred on its object at y = 2, the zone spans y from 0.5 to 3.5. The ball
        // starts in it and still overlaps it when resting on the floor, which keeps the stay calls
        // coming.
        trigger->size = {3, 3, 3};
        trigger->isTrigger = true;
        auto* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 2, 0});
        ball->AddComponent<SphereCollider>()->radius = 0.5f;
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<Thrower>();
        counter = ball->AddComponent<Counter>();
    });
    d.Frames(120);
    EXPECT_EQ(d.world().time().frameCount, 120);
    // Exactly one enter each: a throwing handler must not make the world forget the pair and
    // report the enter again on a later step.
    EXPECT_EQ(counter->triggers, 1);
    EXPECT_EQ(counter->contacts, 1);
    EXPECT_GT(counter->updates, 100);
    EXPECT_TRUE(logs.HasError({"Thrower.OnTriggerEnter on 'Ball' failed: trigger boom"}));
    EXPECT_TRUE(logs.HasError({"Thrower.OnCollisionEnter on 'Ball' failed: contact boom"}));
    EXPECT_TRUE(logs.HasError({"Thrower.OnTriggerStay on 'Ball' failed"}));
    EXPECT_TRUE(logs.HasError({"Thrower.OnCollisionStay on 'Ball' failed"}));
}

namespace {
// Shared by both systems through a reference, so their entries form one sequence. It must outlive
// the calls the world makes to them.
struct Hooks {
    std::vector<std::string> calls;
};
// A system that throws from some hooks; the one after it records what still runs.
class FaultySystem : public System {
public:
    explicit FaultySystem(Hooks& h) : hooks(h) {}
    Hooks& hooks;
    // Puts this system ahead of LaterSystem, so its throws happen before the later hooks are due.
    int order() const override { return -1; }
    void FixedStep(float) override { throw std::logic_error("step"); }
    void Update(float) override { throw 3; }
    // Does not throw: its entry proves that a system whose FixedStep and Update both failed is
    // still called later in the same frame.
    void LateUpdate() override { hooks.calls.push_back("faulty late"); }
    void OnSceneBuilt(Scene&) override { throw std::runtime_error("built"); }
};
class LaterSystem : public System {
public:
    explicit LaterSystem(Hooks& h) : hooks(h) {}
    Hooks& hooks;
    void FixedStep(float) override { hooks.calls.push_back("fixed"); }
    void Update(float) override { hooks.calls.push_back("update"); }
    void OnSceneLoaded(Scene&) override { hooks.calls.push_back("loaded"); }
};
} // namespace

TEST(GuardedDispatch, SystemHooksThatThrowDoNotStopTheFrameOrTheLaterSystems) {
    testing_support::LogCapture logs;
    // A 0.02 s frame holds exactly one fixed step, so "fixed" is expected once.
    HeadlessDriver d(0.02f);
    Hooks hooks;
    d.world().AddSystem<FaultySystem>(hooks);
    d.world().AddSystem<LaterSystem>(hooks);
    d.world().RegisterScene(0, "Empty", [] { GameObject::Create("Thing"); });
    ASSERT_TRUE(d.world().LoadSceneNow(0));
    d.Frame();
    // "loaded" comes first because the scene is loaded before the frame runs, and it is there
    // although OnSceneBuilt threw. "fixed" and "update" come from LaterSystem after FaultySystem
    // failed in the same hooks.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"loaded", "fixed", "update", "faulty late"}));
    EXPECT_TRUE(logs.HasError({"FaultySystem.FixedStep failed: step"}));
    EXPECT_TRUE(logs.HasError({"FaultySystem.Update failed"}));
    EXPECT_TRUE(logs.HasError({"FaultySystem.OnSceneBuilt failed: built"}));
    // The throw from OnSceneBuilt must not leave the world in its building state, where new
    // components would not wake at once.
    EXPECT_FALSE(d.world().building());
}

namespace {
struct Stepper : Component, AnimationEventReceiver {
    ENGINE_TYPE(Stepper)
    int steps = 0;
    // The handler is registered in the constructor, so it is in place before the animator can
    // raise "Step". It captures this, which ties it to this component's lifetime.
    Stepper() {
        OnAnimationEvent("Step", [this](const AnimationEvent&) {
            // Counts before it throws, so the failed event is included in steps. A final count
            // above 2 therefore needs at least two more events after the failure.
            if (++steps == 1) throw 4;
        });
    }
};
// The failure comes from the wait's predicate and not from the routine's own body. It throws a
// std::string, which a handler for std::exception alone would miss.
Routine failingWait() {
    WaitUntil never{[]() -> bool { throw std::string("not an exception class"); }};
    co_yield never;
}
// Yields first, so the throw happens when a later frame resumes the routine and not inside
// StartCoroutine.
Routine failingBody() {
    co_yield nullptr;
    throw 5;
}
class RoutineOwner : public Component {
    ENGINE_TYPE(RoutineOwner)
};
} // namespace

TEST(GuardedDispatch, AnimationEventsAndRoutinesThatThrowAnyValueAreLoggedWithTheirComponent) {
    testing_support::LogCapture logs;
    // Twenty frames of 0.1 s make 2 s, four passes of the looping 0.5 s clip, so the event at 0.25
    // s comes round often enough for the steps check.
    HeadlessDriver d(0.1f);
    Stepper* stepper = nullptr;
    RoutineOwner* owner = nullptr;
    d.Build([&] {
        auto* g = GameObject::Create("Walker");
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Walk";
        clip->length = 0.5f;
        clip->loop = true;
        clip->events = {{0.25f, "Step", "", 0.f, 0}};
        auto c = std::make_shared<AnimatorController>();
        c->AddLayer("Base").AddState("Walk", clip);
        g->AddComponent<Animator>()->SetController(c);
        stepper = g->AddComponent<Stepper>();
        owner = g->AddComponent<RoutineOwner>();
    });
    owner->StartCoroutine(failingWait());
    owner->StartCoroutine(failingBody());
    d.Frames(20);
    EXPECT_EQ(d.world().time().frameCount, 20);
    EXPECT_GT(stepper->steps, 2); // the animator went on after the first event failed
    EXPECT_TRUE(logs.HasError({"Stepper.animation event 'Step' on 'Walker' failed"}));
    EXPECT_TRUE(logs.HasError({"RoutineOwner.", "on 'Walker' failed"}));
    // A routine that threw is dropped, whether its wait or its body failed, and is not resumed
    // again.
    EXPECT_EQ(d.world().routineCount(), 0u);
    std::size_t routineLines = 0;
    for (const auto& line : logs.errors)
        routineLines += line.find("RoutineOwner.") != std::string::npos;
    // Two failing routines must give exactly two lines. A failed wait that was polled again each
    // frame would add more.
    EXPECT_EQ(routineLines, 2u); // one line per failure
}

// Invoke takes no error callback, unlike InvokeEach: it logs failures itself and returns normally.
// The throwing listeners sit between two recording ones, so 7 and 70 are both heard only if the
// raise passes both throws.
TEST(GuardedDispatch, EventListenersAndPlatformAnswersThatThrowAreLoggedAndTheRestRun) {
    testing_support::LogCapture logs;
    HeadlessDriver d;
    Event<int> event;
    std::vector<int> heard;
    event.Add([&](int v) { heard.push_back(v); });
    event.Add([](int) { throw 6; });
    event.Add([](int) { throw std::runtime_error("listener"); });
    event.Add([&](int v) { heard.push_back(v * 10); });
    event.Invoke(7);
    EXPECT_EQ(heard, (std::vector<int>{7, 70}));
    EXPECT_TRUE(logs.HasError({"An event listener failed: listener"}));

    AnswerQueue answers;
    int ran = 0;
    // Posted ahead of the counting callback, so ran reaches 1 only if RunAll goes on after a
    // failure.
    answers.Post([] { throw 7; });
    answers.Post([&] { ++ran; });
    answers.RunAll();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(logs.HasError({"A platform callback failed"}));
}

namespace {
class Woken : public Component {
    ENGINE_TYPE(Woken)
public:
    // Static because the objects are made inside builders that then throw, leaving the test no
    // pointer to them. It keeps its value between runs, so the test resets it first.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

// Opens a scope that is never closed by itself, as one held by something outliving its builder.
void keepScopeOpen(World& w) {
    // Raw static storage with placement new: the destructor is never run for these scopes, so
    // nothing but the world can close them. alignas makes the bytes fit for the type.
    alignas(World::BuildScope) static unsigned char kept[2][sizeof(World::BuildScope)];
    static int next = 0;
    // Alternates between the slots. The test calls this twice, from the third case and from the
    // scene builder, so each scope gets a slot of its own.
    new (kept[next++ % 2]) World::BuildScope(w);
}
} // namespace

// Each builder makes a component and then throws, so its Awake is still pending when the failure
// hits. The scope must close all the same, or later objects would never wake.
TEST(GuardedDispatch, BuildersAndTemplatesThatThrowCloseTheirBuildScope) {
    testing_support::LogCapture logs;
    HeadlessDriver d;
    World& w = d.world();
    Woken::awakes = 0;
    struct Case {
        const char* name;
        std::function<GameObject*(Transform*)> build;
    };
    const Case cases[] = {
        {"Throws an int",
         [](Transform* p) -> GameObject* {
             GameObject::Create("Half", p)->AddComponent<Woken>();
             throw 8;
         }},
        {"Throws an exception",
         [](Transform* p) -> GameObject* {
             GameObject::Create("Half", p)->AddComponent<Woken>();
             throw std::runtime_error("template");
         }},
        // An inner scope left open by the throw closes with the outer one.
        {"Leaves a scope open",
         [&w](Transform* p) -> GameObject* {
             keepScopeOpen(w);
             GameObject::Create("Half", p)->AddComponent<Woken>();
             throw 9;
         }},
    };
    // Goes up twice per case, for "Half" and for "After": 1 and 2, then 3 and 4, then 5 and 6. The
    // scene below adds 7 and 8.
    int expected = 0;
    for (const Case& c : cases) {
        // The caller gets null although "Half" exists and wakes, so a failed template can leave
        // objects behind in the world.
        EXPECT_EQ(Instantiate(Template{c.name, c.build}), nullptr) << c.name;
        EXPECT_FALSE(w.building()) << c.name;
        EXPECT_EQ(Woken::awakes, ++expected) << c.name; // what it made still wakes
        GameObject::Create("After")->AddComponent<Woken>();
        EXPECT_EQ(Woken::awakes, ++expected) << c.name; // and what comes after wakes at once
        EXPECT_TRUE(logs.HasError({std::string("Template '") + c.name + "' failed"})) << c.name;
    }

    w.RegisterScene(0, "Broken", [&w] {
        keepScopeOpen(w);
        GameObject::Create("Early")->AddComponent<Woken>();
        throw 10;
    });
    // A builder that throws does not make the load fail: it returns true, and "Early", made before
    // the throw, still wakes.
    EXPECT_TRUE(w.LoadSceneNow(0));
    EXPECT_FALSE(w.building());
    EXPECT_EQ(Woken::awakes, ++expected);
    EXPECT_TRUE(logs.HasError({"The builder of scene 'Broken' failed"}));
    GameObject::Create("After")->AddComponent<Woken>();
    EXPECT_EQ(Woken::awakes, ++expected);
}
