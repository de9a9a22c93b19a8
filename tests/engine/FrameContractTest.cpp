/*
 * Pins down the order of calls within a frame and when creation, activation and destruction take
 * effect. Components append a word per call to a CallLog, a HeadlessDriver advances the world by a
 * chosen step, and the tests compare the joined log with the expected sequence. Many tests clear
 * the log after setup, so that just the calls under test remain. Where no frame is run between an
 * action and its check, the effect has to be immediate.
 */
#include "Recorder.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

// Writes the phase of each call it gets, and starts a routine that logs where it resumes.
class PhaseProbe : public Component {
    ENGINE_TYPE(PhaseProbe)
    CallLog* log = nullptr;
    // Uses log without a null check, so the pointer must be set before the first frame. The
    // routines begin here, which is why their first resume points are counted from the frame that
    // runs Start.
    void Start() override {
        log->Add("start");
        StartCoroutine(OneFrame());
        StartCoroutine(EndOfFrame());
        StartCoroutine(Fixed());
    }
    void FixedUpdate() override { log->Add("fixed"); }
    void Update() override { log->Add("update"); }
    void LateUpdate() override { log->Add("late"); }
    // Yields before it logs, so "routine" marks a resume and not the start. Started in frame 1, it
    // first logs in frame 2, between update and late.
    Routine OneFrame() {
        for (;;) {
            co_yield nullptr;
            log->Add("routine");
        }
    }
    // Waits for the end of the current frame, so unlike OneFrame it already logs in the frame that
    // started it.
    Routine EndOfFrame() {
        for (;;) {
            co_yield WaitForEndOfFrame{};
            log->Add("eof");
        }
    }
    Routine Fixed() {
        for (;;) {
            co_yield WaitForFixedUpdate{};
            log->Add("after-fixed");
        }
    }
};

class DestroyProbe : public Component {
    ENGINE_TYPE(DestroyProbe)
    CallLog* log = nullptr;
    void OnDestroy() override { log->Add("destroy"); }
};

} // namespace

TEST(FrameContract, PhasesRunInOrderWithinOneFrame) {
    CallLog log;
    HeadlessDriver d(0.02f);
    // The log is assigned inside the build, well before Start needs it in the first frame.
    d.Build([&] { GameObject::Create("p")->AddComponent<PhaseProbe>()->log = &log; });
    d.Frame();
    // Frame 1: start; one fixed step (with its fixed-step routine); update; late; end of frame.
    EXPECT_EQ(log.Joined(), "start fixed after-fixed update late eof");
    log.Clear();
    d.Frame();
    EXPECT_EQ(log.Joined(), "fixed after-fixed update routine late eof");
}

// Steps are 0.02 s long and the remainder carries over: 0.05 gives two steps and leaves 0.01, then
// 0.01 + 0.05 = 0.06 gives three, five in total. A 0.01 s frame is shorter than one step, yet it
// still runs start, update and late.
TEST(FrameContract, FixedStepsCatchUpWithAccumulatedTime) {
    CallLog log;
    HeadlessDriver d(0.05f);
    MakeRecorder(d.world(), log, "a");
    log.Clear();
    d.Frame(); // 0.05 s: two fixed steps, 0.01 left over
    d.Frame(); // 0.06 s: three steps
    int fixed = 0;
    for (auto& c : log.calls)
        fixed += c == "a.fixed";
    EXPECT_EQ(fixed, 5);
    CallLog log2;
    HeadlessDriver slow(0.01f);
    MakeRecorder(slow.world(), log2, "b");
    log2.Clear();
    slow.Frame();
    EXPECT_EQ(log2.Joined(), "b.start b.update b.late"); // no fixed step yet
}

// Outside a build, Awake and OnEnable run during creation, one component after the other, while
// Start waits for the next frame. With false as the last argument the recorder's per-frame calls
// stay out of the log.
TEST(FrameContract, UpdatesRunInCreationOrderAndNewComponentsStartNextFrame) {
    CallLog log;
    HeadlessDriver d;
    MakeRecorder(d.world(), log, "a", nullptr, false);
    MakeRecorder(d.world(), log, "b", nullptr, false);
    EXPECT_EQ(log.Joined(), "a.awake a.enable b.awake b.enable");
    log.Clear();
    d.Frame();
    EXPECT_EQ(log.Joined(), "a.start b.start");
}

// Creation calls are held back until the build ends, so both "built" entries come first. They then
// run object by object: x gets its enable before y gets its awake. No frame runs, hence no start.
TEST(FrameContract, BuildRunsEveryCreationCallBeforeAnyStart) {
    CallLog log;
    HeadlessDriver d;
    d.Build([&] {
        for (const char* name : {"x", "y"}) {
            auto* r = GameObject::Create(name)->AddComponent<Recorder>();
            r->Init(&log, name, false);
            log.Add(std::string(name) + ".built");
        }
    });
    EXPECT_EQ(log.Joined(), "x.built y.built x.awake x.enable y.awake y.enable");
}

// The object is switched off after its Awake and OnEnable but before any frame, so Start is still
// owed. Two frames pass without paying it; reactivation enables at once, and Start then comes
// ahead of that frame's fixed step.
TEST(FrameContract, StartWaitsUntilTheObjectIsFirstActive) {
    CallLog log;
    HeadlessDriver d;
    auto* r = MakeRecorder(d.world(), log, "a");
    r->gameObject()->SetActive(false);
    log.Clear();
    d.Frames(2);
    EXPECT_EQ(log.Joined(), "");
    r->gameObject()->SetActive(true);
    d.Frame();
    EXPECT_EQ(log.Joined(), "a.enable a.start a.fixed a.update a.late");
}

// The object is inactive before the component is added, so the end of the build wakes nothing. The
// true passed to Find lets it return an inactive object, and SetActive makes both calls without
// waiting for a frame.
TEST(FrameContract, InactiveObjectGetsAwakeOnlyWhenActivated) {
    CallLog log;
    HeadlessDriver d;
    d.Build([&] {
        auto* go = GameObject::Create("hidden");
        go->SetActive(false);
        go->AddComponent<Recorder>()->Init(&log, "h", false);
    });
    EXPECT_EQ(log.Joined(), "");
    d.world().Find("hidden", true)->SetActive(true);
    EXPECT_EQ(log.Joined(), "h.awake h.enable");
}

TEST(FrameContract, DestroyIsDeferredAndChildIndexesCloseUpAtFrameEnd) {
    HeadlessDriver d;
    auto* parent = GameObject::Create("parent");
    for (int i = 0; i < 3; ++i)
        GameObject::Create("old" + std::to_string(i), parent->transform());
    Handle<GameObject> first(parent->transform()->GetChild(0)->gameObject());
    // Walking the indexes upward works because Destroy removes nothing yet. If children left at
    // once, index 1 would already be old2 and index 2 would be out of range.
    for (int i = 0; i < 3; ++i)
        Destroy(parent->transform()->GetChild(i)->gameObject());
    GameObject::Create("new", parent->transform());
    // Doomed children stay counted and indexable; the new one sits behind them.
    EXPECT_EQ(parent->transform()->childCount(), 4);
    EXPECT_EQ(parent->transform()->GetChild(3)->name(), "new");
    EXPECT_TRUE(first);
    d.Frame();
    EXPECT_FALSE(first);
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0)->name(), "new");
}

// The whole subtree is disabled, parent first, before the first OnDestroy runs. So while p is
// being destroyed, c is already disabled but not yet destroyed.
TEST(FrameContract, DestroyingAParentDisablesThenDestroysItsSubtree) {
    CallLog log;
    HeadlessDriver d;
    auto* p = MakeRecorder(d.world(), log, "p", nullptr, false);
    MakeRecorder(d.world(), log, "c", p->transform(), false);
    d.Frame();
    log.Clear();
    Destroy(p->gameObject());
    EXPECT_EQ(log.Joined(), "");
    d.Frame();
    EXPECT_EQ(log.Joined(), "p.disable c.disable p.destroy c.destroy");
}

TEST(FrameContract, DestroyedComponentLeavesItsObject) {
    CallLog log;
    HeadlessDriver d;
    auto* r = MakeRecorder(d.world(), log, "a", nullptr, false);
    GameObject* go = r->gameObject();
    auto* probe = go->AddComponent<DestroyProbe>();
    probe->log = &log;
    Handle<DestroyProbe> h(probe);
    Destroy(probe);
    // Until the frame ends the doomed component can still be looked up; afterwards it is gone,
    // while the Recorder on the same object stays.
    EXPECT_NE(go->GetComponent<DestroyProbe>(), nullptr);
    d.Frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(go->GetComponent<DestroyProbe>(), nullptr);
    EXPECT_NE(go->GetComponent<Recorder>(), nullptr);
}

// Calls Step directly to choose the elapsed time. The cap of a third of a second holds for one
// step after the load; the second step of 2 s passes through whole.
TEST(FrameContract, FirstFrameAfterSceneLoadIsCapped) {
    HeadlessDriver d;
    d.world().RegisterScene(0, "A", [] { GameObject::Create("a"); });
    d.Load(0);
    d.world().Step(2.0f);
    EXPECT_FLOAT_EQ(d.world().time().deltaTime, 1.f / 3.f);
    d.world().Step(2.0f);
    EXPECT_FLOAT_EQ(d.world().time().deltaTime, 2.0f);
}

TEST(FrameContract, DisabledComponentGetsNoUpdatesButKeepsRoutines) {
    CallLog log;
    HeadlessDriver d;
    auto* r = MakeRecorder(d.world(), log, "a");
    d.Frame();
    int resumed = 0;
    // The counter comes in as a parameter because parameters are copied into the coroutine's
    // frame. A capture would live in the temporary lambda, which is gone before the first resume.
    r->StartCoroutine([](int* n) -> Routine {
        for (;;) {
            co_yield nullptr;
            ++*n;
        }
    }(&resumed));
    // Disabling the component silences its per-frame calls, but the routine still resumes once in
    // each of the three frames.
    r->SetEnabled(false);
    log.Clear();
    d.Frames(3);
    EXPECT_EQ(log.Joined(), "");
    EXPECT_EQ(resumed, 3);
    r->gameObject()->SetActive(false); // deactivating the object stops them
    r->gameObject()->SetActive(true);
    d.Frames(2);
    EXPECT_EQ(resumed, 3);
}

TEST(FrameContract, ExceptionInACallIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        ENGINE_TYPE(Thrower)
        void Update() override { throw std::runtime_error("boom"); }
    };
    CallLog log;
    HeadlessDriver d;
    Log::SetPrintToStderr(false);
    std::vector<std::string> errors;
    int id = Log::AddListener([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Error) errors.push_back(m);
    });
    GameObject::Create("t")->AddComponent<Thrower>();
    MakeRecorder(d.world(), log, "after", nullptr, true);
    d.Frame();
    // The listener writes to the local errors vector, so it must be removed before that goes out
    // of scope. Doing this and restoring stderr ahead of the ASSERT matters too, since a failed
    // ASSERT returns from the test at once.
    Log::RemoveListener(id);
    Log::SetPrintToStderr(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Thrower.Update"), std::string::npos);
    EXPECT_NE(log.Joined().find("after.update"), std::string::npos);
}
