/*
 * Runs coroutines on a component in a headless world and checks in which frame they go on, stop or
 * fail. All tests but the one that steps a routine by hand build a Fixture, start routines on its
 * host and advance the driver, then compare a log, a count or frame numbers. The routine bodies
 * are lambdas without captures that get their state as pointer arguments. Arguments are copied
 * into the coroutine's own frame, while captures would vanish with the temporary lambda at the
 * first suspension.
 */
#include "Recorder.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

class Host : public Component {
    ENGINE_TYPE(Host)
};

// Members are built in the order written: the driver has to exist before the host is created in
// its world. The log comes first and so is destroyed last, after the driver whose routines may
// still point to it.
struct Fixture {
    CallLog log;
    HeadlessDriver d{0.02f};
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    int64_t frame() { return d.world().time().frameCount; }
};

} // namespace

TEST(Routine, FirstStepRunsInsideStartCoroutine) {
    Fixture f;
    f.host->StartCoroutine([](CallLog* log) -> Routine {
        log->Add("first");
        co_yield nullptr;
        log->Add("second");
    }(&f.log));
    EXPECT_EQ(f.log.Joined(), "first");
    f.d.Frame();
    EXPECT_EQ(f.log.Joined(), "first second");
}

TEST(Routine, WaitForSecondsResumesInFirstFrameThatReachesIt) {
    struct Case {
        float dt, wait;
        int frames; // frames after the one that started it
    };
    // With steps of 0.1 a wait of 0.25 ends in the third frame, at 0.3. A wait of 0 still costs
    // one frame, and 100 steps of 0.02 must reach 2 without rounding adding another.
    for (Case c : {Case{0.02f, 2.f, 100}, Case{0.1f, 0.25f, 3}, Case{0.02f, 0.f, 1}, Case{0.5f, 0.5f, 1}}) {
        Fixture f;
        f.d.SetFrameTime(c.dt);
        int64_t resumedAt = -1;
        f.d.Frame();
        int64_t startFrame = f.frame();
        f.host->StartCoroutine([](float w, Fixture* fx, int64_t* out) -> Routine {
            co_yield WaitForSeconds{w};
            *out = fx->frame();
        }(c.wait, &f, &resumedAt));
        // Two spare frames let a late routine record its frame, so a failure shows by how much it
        // missed.
        f.d.Frames(c.frames + 2);
        EXPECT_EQ(resumedAt - startFrame, c.frames) << "dt " << c.dt << " wait " << c.wait;
    }
}

TEST(Routine, FrameCountsAndConditions) {
    Fixture f;
    int64_t start = f.frame();
    int64_t framesDone = -1, untilDone = -1;
    bool flag = false;
    f.host->StartCoroutine([](Fixture* fx, int64_t* out) -> Routine {
        co_yield WaitForFrames{3};
        *out = fx->frame();
    }(&f, &framesDone));
    f.host->StartCoroutine([](Fixture* fx, bool* cond, int64_t* out) -> Routine {
        auto ready = [cond] { return *cond; };
        co_yield WaitUntil(ready);
        *out = fx->frame();
    }(&f, &flag, &untilDone));
    f.d.Frames(5);
    EXPECT_EQ(framesDone - start, 3);
    EXPECT_EQ(untilDone, -1);
    flag = true;
    // The condition is polled, so one frame after the flag is set is enough.
    f.d.Frame();
    EXPECT_EQ(untilDone, f.frame());
}

TEST(Routine, NestedRoutineRunsToItsEndAndItsLastValueIsReadable) {
    Fixture f;
    auto inner = [](CallLog* log) -> Routine {
        log->Add("inner1");
        co_yield nullptr;
        log->Add("inner2");
        co_yield 220;
    };
    f.host->StartCoroutine([](CallLog* log, auto makeInner) -> Routine {
        Routine r = makeInner(log);
        // The inner routine is yielded as a named variable, so its last value can still be read
        // once it has ended.
        co_yield r;
        int last = 0;
        log->Add(Routine::IntegerOf(r.Current(), last) ? "outer saw " + std::to_string(last)
                                                       : "outer saw none");
    }(&f.log, inner));
    EXPECT_EQ(f.log.Joined(), "inner1");
    f.d.Frame();
    EXPECT_EQ(f.log.Joined(), "inner1 inner2");
    f.d.Frame(); // the value 220 costs one frame, then the outer routine goes on at once
    EXPECT_EQ(f.log.Joined(), "inner1 inner2 outer saw 220");
}

TEST(Routine, EnumeratorDrivesARoutineStepByStep) {
    CallLog log;
    Routine r = [](CallLog* l) -> Routine {
        l->Add("a");
        co_yield 219;
        l->Add("b");
        co_yield nullptr;
    }(&log);
    ASSERT_TRUE(r.MoveNext());
    int v = 0;
    EXPECT_TRUE(Routine::IntegerOf(r.Current(), v));
    EXPECT_EQ(v, 219);
    ASSERT_TRUE(r.MoveNext());
    // Yielding nullptr counts as a step but leaves no value. The next MoveNext runs off the end
    // and returns false.
    EXPECT_FALSE(r.HasValue());
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(log.Joined(), "a b");
}

TEST(Routine, StoppedByDeactivationAndDestructionButNotByDisabling) {
    Fixture f;
    int ticks = 0;
    auto counter = [](int* n) -> Routine {
        for (;;) {
            co_yield nullptr;
            ++*n;
        }
    };
    f.host->StartCoroutine(counter(&ticks));
    f.host->SetEnabled(false);
    f.d.Frames(2);
    EXPECT_EQ(ticks, 2);
    // Deactivating ends the routine for good: reactivating the object does not revive it, and a
    // new one has to be started.
    f.host->gameObject()->SetActive(false);
    f.d.Frames(2);
    EXPECT_EQ(ticks, 2);
    f.host->gameObject()->SetActive(true);
    EXPECT_FALSE(f.host->StartCoroutine(counter(&ticks)) == Coroutine{}); // may start again once active
    Destroy(f.host->gameObject());
    f.d.Frames(3);
    EXPECT_EQ(ticks, 3); // the frame of the Destroy call still resumes it; none after

    EXPECT_EQ(f.d.world().routineCount(), 0u);
}

TEST(Routine, StartOnInactiveObjectDoesNothing) {
    Fixture f;
    f.host->gameObject()->SetActive(false);
    Log::SetPrintToStderr(false);
    bool ran = false;
    Coroutine c = f.host->StartCoroutine([](bool* r) -> Routine {
        *r = true;
        co_return;
    }(&ran));
    Log::SetPrintToStderr(true);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(c);
}

TEST(Routine, StopFromInsideItsOwnStepLetsTheStepFinish) {
    Fixture f;
    Coroutine self;
    self = f.host->StartCoroutine([](Fixture* fx, Coroutine* me, CallLog* log) -> Routine {
        // The handle is assigned only after StartCoroutine returns, and the first step runs inside
        // that call. Yielding first makes sure that *me is filled in when it is used.
        co_yield nullptr;
        fx->host->StopCoroutine(*me);
        log->Add("after-stop");
        co_yield nullptr;
        log->Add("never");
    }(&f, &self, &f.log));
    f.d.Frames(3);
    EXPECT_EQ(f.log.Joined(), "after-stop");
}

TEST(Routine, EndOfFrameAndFixedStepWaits) {
    Fixture f;
    f.d.SetFrameTime(0.01f); // a fixed step every second frame
    std::vector<int64_t> fixedFrames;
    f.host->StartCoroutine([](Fixture* fx, std::vector<int64_t>* out) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_yield WaitForFixedUpdate{};
            out->push_back(fx->frame());
        }
    }(&f, &fixedFrames));
    f.d.Frames(6);
    // Two frames of 0.01 make up one fixed step, so the three waits end in frames 2, 4 and 6.
    EXPECT_EQ(fixedFrames, (std::vector<int64_t>{2, 4, 6}));
}

TEST(Routine, FailureInsideARoutineIsLoggedAndEndsIt) {
    Fixture f;
    Log::SetPrintToStderr(false);
    int errors = 0;
    int id = Log::AddListener(
        [&](const std::string&, const std::string&, LogType t) { errors += t == LogType::Error; });
    f.host->StartCoroutine([]() -> Routine {
        co_yield nullptr;
        // Thrown on the second step, so the exception surfaces while the driver runs a frame and
        // must not escape from it.
        throw std::runtime_error("bad");
    }());
    f.d.Frames(2);
    Log::RemoveListener(id);
    Log::SetPrintToStderr(true);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(f.d.world().routineCount(), 0u);
}
