// Object lifetime against the frame loop: paired calls whatever the calls themselves do,
// routine frames freed before their owner, deferred immediate loads, world lifetime, time caps.
#include "../support/LogCapture.h"
#include "Recorder.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace engine;
using namespace enginetest;

namespace {

// Counts every creation-pair call per name and notes any per-frame call after OnDestroy.
struct Counts {
    // The zeros matter, because looking up a name for the first time creates its entry. lateCalls
    // is raised in Probe::Update alone.
    int awake = 0, enable = 0, disable = 0, destroy = 0, lateCalls = 0;
};
// Being static, the table outlives each world, so calls made while a world is shutting down can
// still be read afterwards. Each case has to clear it first.
std::map<std::string, Counts>& counts() {
    static std::map<std::string, Counts> c;
    return c;
}

class Probe : public Component {
    ENGINE_TYPE(Probe)
public:
    std::string id;
    // onDisable and onDestroy run once and are then gone, while onUpdate runs on each update.
    std::function<void(Probe*)> onDisable, onDestroy, onUpdate;
    // Looks the entry up by the current id, so whatever runs before the id is set is counted under
    // the empty name.
    Counts& mine() { return counts()[id]; }
    void Awake() override { ++mine().awake; }
    void OnEnable() override { ++mine().enable; }
    void Update() override {
        if (mine().destroy) ++mine().lateCalls;
        if (onUpdate) onUpdate(this);
    }
    void OnDisable() override {
        ++mine().disable;
        // The hook is emptied before it runs. One that disables its own component again therefore
        // cannot call itself without end; the nested call is merely counted.
        if (onDisable) std::exchange(onDisable, nullptr)(this);
    }
    void OnDestroy() override {
        ++mine().destroy;
        if (onDestroy) std::exchange(onDestroy, nullptr)(this);
    }
};

// When an existing object is given, the probe goes onto it and the parent is ignored. Ids must be
// unique within a case, because the copy below overwrites earlier counts of the same name.
Probe* MakeProbe(const std::string& id, Transform* parent = nullptr, GameObject* on = nullptr) {
    GameObject* go = on ? on : GameObject::Create(id, parent);
    auto* p = go->AddComponent<Probe>();
    p->id = id;
    // Awake and OnEnable ran inside AddComponent, before the id was set.
    counts()[id] = counts()[""];
    // Without this, the next probe would add to the leftover entry and start with awake at 2,
    // failing the exactly-once check.
    counts().erase("");
    return p;
}

void ExpectPaired(const std::string& id) {
    SCOPED_TRACE(id);
    // Comes before the lookup, which would otherwise create an empty entry. A failure leaves just
    // this helper, so the remaining names are still checked.
    ASSERT_TRUE(counts().count(id));
    const Counts& c = counts()[id];
    EXPECT_EQ(c.awake, 1);
    EXPECT_EQ(c.destroy, 1);
    // Some cases switch an object off and on again, so enable may exceed 1; the rule is that each
    // enable has its disable.
    EXPECT_GE(c.enable, 1);
    EXPECT_EQ(c.enable, c.disable);
    EXPECT_EQ(c.lateCalls, 0);
}

struct PairCase {
    const char* name;
    // Sets the case up in a loaded scene "A" and returns the probe names to check; `finish`
    // then ends their lives (a destroy, a scene change or the world's end).
    std::function<std::vector<std::string>(World&)> setup;
    enum { DestroyRoot, SceneChange, WorldEnd } ending;
};

} // namespace

// The paired-call rule of the frame contract (World.h), one row per way a call can disturb it.
TEST(Lifetime, CreationCallsAlwaysComeInPairs) {
    testing_support::LogCapture quiet;
    const std::vector<PairCase> cases = {
        {"components added from a disable call",
         [](World&) {
             auto* p = MakeProbe("root");
             p->onDisable = [](Probe* self) {
                 // Adds components to the object while its disable calls are under way, so the set
                 // being torn down grows in the middle of it. The first and the last of the six
                 // are checked.
                 for (int i = 0; i < 6; ++i)
                     MakeProbe("added" + std::to_string(i), nullptr, self->gameObject());
             };
             return std::vector<std::string>{"root", "added0", "added5"};
         },
         PairCase::DestroyRoot},
        {"a component added from a destroy call",
         [](World&) {
             MakeProbe("root")->onDestroy = [](Probe* self) {
                 MakeProbe("late", nullptr, self->gameObject());
             };
             return std::vector<std::string>{"root", "late"};
         },
         PairCase::DestroyRoot},
        {"a child made under its dying parent",
         [](World&) {
             MakeProbe("root")->onDisable = [](Probe* self) { MakeProbe("child", self->transform()); };
             return std::vector<std::string>{"root", "child"};
         },
         PairCase::DestroyRoot},
        {"a child that leaves its parent in its destroy call",
         [](World&) {
             auto* root = MakeProbe("root");
             // The child leaves the tree while that tree is being destroyed; it must still be
             // ended exactly once.
             MakeProbe("runaway", root->transform())->onDestroy = [](Probe* self) {
                 self->transform()->SetParent(nullptr);
             };
             return std::vector<std::string>{"root", "runaway"};
         },
         PairCase::DestroyRoot},
        {"an object deactivated and activated again in its dying disable call",
         [](World&) {
             auto* root = MakeProbe("root");
             MakeProbe("sibling", nullptr, root->gameObject());
             root->onDisable = [](Probe* self) {
                 self->gameObject()->SetActive(false);
                 self->gameObject()->SetActive(true);
             };
             return std::vector<std::string>{"root", "sibling"};
         },
         PairCase::DestroyRoot},
        {"a component enabled again in its own disable call",
         [](World&) {
             MakeProbe("root")->onDisable = [](Probe* self) {
                 // The hook was already taken out of onDisable, so this nested disable does not
                 // enter it again.
                 self->SetEnabled(false);
                 self->SetEnabled(true);
             };
             return std::vector<std::string>{"root"};
         },
         PairCase::DestroyRoot},
        {"an object made in a destroy call during a scene change",
         [](World&) {
             MakeProbe("old")->onDestroy = [](Probe*) { MakeProbe("made-in-teardown"); };
             return std::vector<std::string>{"old", "made-in-teardown"};
         },
         PairCase::SceneChange},
        {"a child made under a dying parent during a scene change",
         [](World&) {
             MakeProbe("old")->onDisable = [](Probe* self) { MakeProbe("late-child", self->transform()); };
             return std::vector<std::string>{"old", "late-child"};
         },
         PairCase::SceneChange},
        {"an object made in a destroy call as the world ends",
         [](World&) {
             // This probe is born while the driver below is being destroyed, with no further frame
             // to come, and still has to get its full set of calls.
             MakeProbe("last")->onDestroy = [](Probe*) { MakeProbe("made-at-the-end"); };
             return std::vector<std::string>{"last", "made-at-the-end"};
         },
         PairCase::WorldEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        counts().clear();
        std::vector<std::string> names;
        // Declared outside the block, as a handle and not as a pointer, because it is asked after
        // the destroy whether the object still exists.
        Handle<GameObject> root;
        {
            // The driver lives just for this block. WorldEnd needs no code of its own: leaving the
            // block ends the world, and the counts are compared after that.
            HeadlessDriver d;
            auto& w = d.world();
            w.RegisterScene(0, "A", [] {});
            w.RegisterScene(1, "B", [] {});
            w.LoadSceneNow(0);
            names = c.setup(w);
            d.Frames(2);
            if (!w.activeScene()->GetRootGameObjects().empty())
                root = w.activeScene()->GetRootGameObjects()[0];
            if (c.ending == PairCase::DestroyRoot) {
                Destroy(root.Get());
                // Destroy does not free the object on the spot, so frames have to pass before the
                // handle can read as empty.
                d.Frames(2);
                EXPECT_FALSE(root);
                // Whatever got its calls is gone; nothing of it is left in the scene.
                for (GameObject* g : w.activeScene()->GetRootGameObjects())
                    EXPECT_FALSE(g->GetComponent<Probe>() && counts()[g->GetComponent<Probe>()->id].destroy)
                        << g->name();
            } else if (c.ending == PairCase::SceneChange) {
                w.LoadScene(1);
                d.Frames(2);
                EXPECT_EQ(w.activeScene()->rootCount(), 0);
            }
        }
        for (auto& n : names)
            ExpectPaired(n);
    }
}

namespace {
// A local of this type sits in a routine's frame, so its destructor runs when that frame is freed.
// It counts each ending, and separately those where the owning component was still alive.
struct FrameGuard {
    Handle<Component> owner;
    int* aliveAtEnd;
    int* endings;
    ~FrameGuard() {
        ++*endings;
        if (owner) ++*aliveAtEnd;
    }
};
class Waiter : public Component {
    ENGINE_TYPE(Waiter)
public:
    int* alive = nullptr;
    int* endings = nullptr;
    void Start() override { StartCoroutine(Wait()); }
    Routine Wait() {
        FrameGuard guard{Handle<Component>(this), alive, endings};
        // Far longer than the few frames that run here, so the routine never gets past this point
        // and the guard can end only by its frame being freed.
        co_yield WaitForSeconds{1000};
    }
};
} // namespace

TEST(Lifetime, RoutineFramesGoBeforeTheirOwner) {
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how == 0 ? "destroy" : how == 1 ? "scene teardown" : "world shutdown");
        // Declared before the driver's block because in the shutdown case the guard writes to them
        // while the world is being destroyed.
        int alive = 0, endings = 0;
        {
            HeadlessDriver d;
            auto& w = d.world();
            w.RegisterScene(0, "A", [&] {
                auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
                waiter->alive = &alive;
                waiter->endings = &endings;
            });
            w.RegisterScene(1, "B", [] {});
            w.LoadSceneNow(0);
            // One frame is needed for Start to launch the routine; without it there would be no
            // routine frame to free. The third case then does nothing more and leaves the ending
            // to the block.
            d.Frame();
            ASSERT_EQ(w.routineCount(), 1u);
            if (how == 0) {
                Destroy(w.Find("w"));
                d.Frame();
            } else if (how == 1) {
                w.LoadSceneNow(1);
            }
        }
        // Exactly one ending means the frame was neither leaked nor freed twice, and alive at 1
        // means the owner still existed at that moment.
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(alive, 1);
    }
}

namespace {
class Loader : public Component {
    ENGINE_TYPE(Loader)
public:
    int mode = 0; // 0: from Update, 1: from a routine's condition
    bool asked = false;
    void Start() override {
        if (mode == 1) StartCoroutine(WaitAndLoad());
    }
    void Update() override {
        // The flag keeps later updates from asking again, which the count of loads at the end
        // relies on.
        if (mode == 0 && !asked) {
            asked = true;
            world().LoadSceneNow(1);
            name(); // still here: the load waits for the end of the frame
        }
    }
    Routine WaitAndLoad() {
        // The load is requested while the routine's condition is being tested, so freeing the
        // scene at once would pull the routine away from under its own check.
        auto load = [this] { return world().LoadSceneNow(1); };
        co_yield WaitUntil(load);
        asked = true;
    }
};
} // namespace

TEST(Lifetime, AnImmediateLoadInsideTheFrameWaitsForItsEnd) {
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        testing_support::LogCapture logs;
        HeadlessDriver d;
        auto& w = d.world();
        w.RegisterScene(0, "A", [&] {
            if (mode == 2) {
                GameObject::Create("doomed-if-freed");
                World::Current().LoadSceneNow(1); // from inside a scene builder
                GameObject::Create("after");
                return;
            }
            GameObject::Create("loader")->AddComponent<Loader>()->mode = mode;
        });
        int loadsOfB = 0;
        w.RegisterScene(1, "B", [&] { ++loadsOfB; });
        w.LoadSceneNow(0);
        // Holds for mode 2 as well: the load of B requested inside the builder has not replaced A
        // yet.
        EXPECT_EQ(w.activeScene()->name(), "A");
        if (mode == 2) {
            EXPECT_EQ(w.activeScene()->rootCount(), 2); // the builder ran to its end
        }
        d.Frames(3);
        EXPECT_EQ(w.activeScene()->name(), "B");
        // Three frames have passed, so a request that stayed pending after being served would show
        // up as a second load.
        EXPECT_EQ(loadsOfB, 1);
    }
}

TEST(Lifetime, TheCurrentWorldNeverPointsAtAFreedOne) {
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    // The world created last is the current one, and the death of an older world must not change
    // that.
    EXPECT_EQ(World::CurrentOrNull(), b.get());
    a.reset(); // the older one dies first
    EXPECT_EQ(World::CurrentOrNull(), b.get());
    b.reset();
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
}

TEST(Lifetime, DestroyOfAnotherWorldsObjectIsQueuedInThatWorld) {
    auto a = std::make_unique<World>();
    Handle<GameObject> obj = GameObject::Create("in-a");
    // The order matters: the object was created while the first world was current, and
    // constructing this one makes it current before Destroy is called. Stepping it must leave the
    // object alone.
    World b;
    Destroy(obj.Get());
    b.Step(0.02f);
    EXPECT_TRUE(obj);
    a->Step(0.02f);
    EXPECT_FALSE(obj);
    EXPECT_EQ(a->activeScene()->rootCount(), 0);
}

namespace {
class PhysicsProbe : public System {
public:
    explicit PhysicsProbe(CallLog& l) : log(l) {}
    CallLog& log;
    void FixedStep(float) override { log.Add("physics"); }
};
class FixedWaiter : public Component {
    ENGINE_TYPE(FixedWaiter)
public:
    CallLog* log = nullptr;
    bool started = false;
    void FixedUpdate() override {
        log->Add("fixed");
        // Starts the routine once; otherwise the second frame would log another resume.
        if (!started) {
            started = true;
            StartCoroutine(AfterPhysics());
        }
    }
    Routine AfterPhysics() {
        co_yield WaitForFixedUpdate{};
        log->Add("after-fixed");
    }
};
} // namespace

TEST(Lifetime, WaitForFixedUpdateFromAFixedUpdateResumesAfterThatStepsPhysics) {
    CallLog log;
    HeadlessDriver d(0.02f);
    d.world().AddSystem<PhysicsProbe>(log);
    d.Build([&] { GameObject::Create("f")->AddComponent<FixedWaiter>()->log = &log; });
    // Each frame here covers one fixed step. The first logs fixed, physics and after-fixed, the
    // second just fixed and physics, since the routine has ended.
    d.Frames(2);
    // Frame 1 starts it in its first fixed step; it resumes right after that step's physics.
    EXPECT_EQ(log.Joined(), "fixed physics after-fixed fixed physics");
}

TEST(Lifetime, FixedStepsPerFrameAreCappedAndGameTimeScales) {
    struct Row {
        float dt, timeScale;
        int64_t fixedSteps;
        float deltaTime;
    };
    // Worked numbers for a fixed step of 0.02: 0.1 at scale 0.5 gives 0.05 of game time, so 2
    // steps fit. One second is cut to a third, and 16 steps make 0.32; at scale 2 the cap is two
    // thirds, and 33 steps make 0.66. Only the steps are capped: deltaTime still reports the full
    // 1 or 20.
    const Row rows[] = {
        {0.02f, 1.f, 1, 0.02f}, {1.f, 1.f, 16, 1.f},   // a third of a second of catch-up at most
        {0.1f, 0.5f, 2, 0.05f}, {0.1f, 0.f, 0, 0.f},   // paused
        {0.1f, 2.f, 10, 0.2f},  {10.f, 2.f, 33, 20.f}, // the cap scales with the game clock
        {0.1f, -1.f, 0, 0.f},                          // a negative scale reads as a pause
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "dt " << r.dt << " scale " << r.timeScale);
        // A new world for each row, so the step count and the clocks start from zero and can be
        // compared with a single step.
        World w;
        w.mutableTime().timeScale = r.timeScale;
        w.Step(r.dt);
        EXPECT_EQ(w.time().fixedStepCount, r.fixedSteps);
        EXPECT_FLOAT_EQ(w.time().deltaTime, r.deltaTime);
        EXPECT_FLOAT_EQ(w.time().unscaledDeltaTime, r.dt);
        EXPECT_FLOAT_EQ(static_cast<float>(w.time().unscaledTime), r.dt);
        EXPECT_FLOAT_EQ(static_cast<float>(w.time().time), r.deltaTime);
    }
}

namespace {
// Overrides no per-frame call, so it should appear in none of the lists, however many exist.
class Idle : public Component {
    ENGINE_TYPE(Idle)
};
class Ticker : public Component {
    ENGINE_TYPE(Ticker)
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};
} // namespace

TEST(Lifetime, PerFrameListsHoldOnlyWhatHasWork) {
    HeadlessDriver d;
    auto& w = d.world();
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    for (int i = 0; i < 50; ++i) {
        GameObject::Create("idle")->AddComponent<Idle>();
        // These have an Update, but their parent is inactive, so they must not take up room in the
        // list until it is activated.
        GameObject::Create("never", hidden->transform())->AddComponent<Ticker>();
    }
    auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    d.Frames(3);
    EXPECT_EQ(w.perFrameCount(FramePhase::Update), 1u);
    EXPECT_EQ(w.perFrameCount(FramePhase::FixedStep), 0u);
    EXPECT_EQ(w.perFrameCount(FramePhase::LateUpdate), 0u);
    EXPECT_EQ(w.waitingToStart(), 0u); // the never-activated ones are not queued
    EXPECT_EQ(ticker->ticks, 3);
    hidden->SetActive(true);
    d.Frame();
    // The 50 tickers under the parent now join the one that was already running; the 50 idle ones
    // still add nothing.
    EXPECT_EQ(w.perFrameCount(FramePhase::Update), 51u);
}

TEST(Lifetime, PerFrameCallsStayInCreationOrderWhateverOrderThingsStartIn) {
    CallLog log;
    HeadlessDriver d;
    Recorder* first = MakeRecorder(d.world(), log, "first");
    Recorder* second = MakeRecorder(d.world(), log, "second");
    // Switched off before the first frame. The second starts in frame one, the third in frame two,
    // and this one not before the third frame.
    first->gameObject()->SetActive(false);
    d.Frame();
    Recorder* third = MakeRecorder(d.world(), log, "third");
    second->gameObject()->SetActive(false);
    d.Frame();
    first->gameObject()->SetActive(true); // starts last, runs first
    // This one had been running, so it has to return to its old place between the others and not
    // to the end of the list.
    second->gameObject()->SetActive(true);
    d.Frame();
    // Drops the calls made while things were starting, so the comparison sees one settled frame.
    log.Clear();
    d.Frame();
    EXPECT_EQ(log.Joined(), "first.fixed second.fixed third.fixed first.update second.update third.update "
                            "first.late second.late third.late");
    (void)third;
}
