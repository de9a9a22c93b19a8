/*
 * Checks the static calls of Delay, which put off an action by seconds, by frames, to the end of a
 * frame or until a condition holds. Timed calls sit in the Calls list of the current Delay and are
 * counted down in its Update, while next-frame and frame-count calls run as routines on it. That
 * split shows when the component is disabled: waits freeze and routines go on. The fixture creates
 * one Delay for a test, and the calls reach it through Delay::Instance(), so tests that need none
 * or a second one set that up themselves.
 */
#include "framework/delay/Delay.h"
#include "LogCapture.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

// Every entry is "what@frame", so a test reads both order and frame.
struct Trace {
    std::vector<std::string> lines;
    // Hands back the action and writes nothing yet; a direct mark needs a second call, as in
    // Mark("outer")().
    std::function<void()> Mark(std::string what) {
        return [this, what] { lines.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
    std::string Joined() const {
        std::string out;
        for (auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

// Runs a hook in its Update, to queue calls from inside the frame.
class Caller : public Component {
    ENGINE_TYPE(Caller)
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class DelayTest : public ::testing::Test {
protected:
    DelayTest() : driver(0.25f) { delay = GameObject::Create("delay")->AddComponent<Delay>(); }
    HeadlessDriver driver;
    Delay* delay = nullptr;
    Trace trace;
};

struct WaitCase {
    float seconds;
    int frame; // frames are 0.25 s
};

class DelayWait : public DelayTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(DelayWait, RunsInTheFirstFrameThatCountsItDown) {
    Delay::Wait(trace.Mark("a"), GetParam().seconds);
    // Stops one frame short to prove the action has not run early; for an expected frame of 1 that
    // is zero frames, which shows Wait does not run it on the spot.
    driver.Frames(GetParam().frame - 1);
    EXPECT_EQ(trace.Joined(), "");
    driver.Frame();
    EXPECT_EQ(trace.Joined(), "a@" + std::to_string(GetParam().frame));
    driver.Frames(3);
    EXPECT_EQ(trace.lines.size(), 1u);
    EXPECT_TRUE(delay->Calls.empty());
}

// 0.3 s still has 0.05 s left after frame 1 and so runs in frame 2. Zero and negative waits are
// due at the first countdown, in frame 1.
INSTANTIATE_TEST_SUITE_P(Delays, DelayWait,
                         ::testing::Values(WaitCase{1.f, 4}, WaitCase{0.3f, 2}, WaitCase{0.25f, 1},
                                           WaitCase{0.f, 1}, WaitCase{-1.f, 1}));

// 0.02 has no exact float form, so counting 1 s down in fifty steps can leave a tiny rest that
// would push the call to frame 51. Running 60 frames lets such a late call show up as a wrong
// number.
TEST(DelayFrameTime, FloatRoundingOfTheFrameTimeCostsNoFrame) {
    HeadlessDriver driver(0.02f);
    GameObject::Create("delay")->AddComponent<Delay>();
    int64_t ranAt = 0;
    Delay::Wait([&] { ranAt = Time::frameCount(); }, 1.f);
    driver.Frames(60);
    EXPECT_EQ(ranAt, 50);
}

TEST_F(DelayTest, CallsDueTogetherRunInQueueOrderAndTheRestKeepCounting) {
    Delay::Wait(trace.Mark("a"), 1.f);
    Delay::Wait(trace.Mark("b"), 1.f);
    Delay::Wait(trace.Mark("half1"), 0.5f);
    Delay::Wait(trace.Mark("half2"), 0.5f);
    Delay::Wait(trace.Mark("late"), 2.f);
    driver.Frames(2);
    EXPECT_EQ(trace.Joined(), "half1@2 half2@2");
    ASSERT_EQ(delay->Calls.size(), 3u);
    // Two frames took 0.5 s from the 2 s wait. It sits at index 2 because removing the finished
    // calls keeps the order of a, b and late.
    EXPECT_FLOAT_EQ(delay->Calls[2].CountDown, 1.5f);
    driver.Frames(6);
    EXPECT_EQ(trace.Joined(), "half1@2 half2@2 a@4 b@4 late@8");
}

TEST_F(DelayTest, ZeroWaitQueuedByARunningCallRunsInTheSamePass) {
    Delay::Wait(
        [&] {
            trace.Mark("outer")();
            Delay::Wait(trace.Mark("inner"), 0.f);
            Delay::Wait(trace.Mark("later"), 0.5f);
        },
        0.5f);
    // Already in the list when outer runs, so it comes before inner, which is added at the end.
    Delay::Wait(trace.Mark("next"), 0.5f);
    driver.Frames(4);
    // "later" joined frame 2's pass, so that pass counted it down already.
    EXPECT_EQ(trace.Joined(), "outer@2 next@2 inner@2 later@3");
}

TEST_F(DelayTest, ZeroWaitRunsAtTheDelaysNextUpdate) {
    // Updates run in creation order: one caller before the newest Delay, one after it.
    auto* before = GameObject::Create("before")->AddComponent<Caller>();
    Delay* fresh = GameObject::Create("fresh")->AddComponent<Delay>();
    auto* after = GameObject::Create("after")->AddComponent<Caller>();
    ASSERT_EQ(Delay::Instance(), fresh);
    bool ranInside = true;
    before->onUpdate = [&] {
        Delay::Wait(trace.Mark("fromBefore"), 0.f);
        ranInside = !trace.lines.empty();
        before->onUpdate = nullptr;
    };
    after->onUpdate = [&] {
        Delay::Wait(trace.Mark("fromAfter"), 0.f);
        after->onUpdate = nullptr;
    };
    driver.Frames(2);
    EXPECT_FALSE(ranInside);
    // fromBefore is queued ahead of the Delay's own Update in frame 1 and is picked up by it;
    // fromAfter comes too late for that pass and waits for frame 2.
    EXPECT_EQ(trace.Joined(), "fromBefore@1 fromAfter@2");
}

struct FramesCase {
    int frameCount;
    int frame; // 0: before Frames returns
};

class DelayFrames : public DelayTest, public ::testing::WithParamInterface<FramesCase> {};

TEST_P(DelayFrames, RunsAfterThatManyFrames) {
    // Moves the frame count to 2, so an action run on the spot reads a@2 and a count of 3 reads
    // a@5.
    driver.Frames(2);
    Delay::Frames(trace.Mark("a"), GetParam().frameCount);
    const int expected = GetParam().frame == 0 ? 2 : 2 + GetParam().frame;
    if (GetParam().frame == 0) {
        EXPECT_EQ(trace.Joined(), "a@2");
    }
    driver.Frames(5);
    EXPECT_EQ(trace.Joined(), "a@" + std::to_string(expected));
}

INSTANTIATE_TEST_SUITE_P(Counts, DelayFrames,
                         ::testing::Values(FramesCase{0, 0}, FramesCase{-3, 0}, FramesCase{1, 1},
                                           FramesCase{3, 3}));

TEST_F(DelayTest, NextFrameCallsRunInCallOrderAfterThatFramesUpdates) {
    auto* caller = GameObject::Create("caller")->AddComponent<Caller>();
    caller->onUpdate = trace.Mark("update");
    driver.Frame();
    trace.lines.clear();
    Delay::NextFrame(trace.Mark("first"));
    Delay::NextFrame(trace.Mark("second"));
    driver.Frame();
    EXPECT_EQ(trace.Joined(), "update@2 first@2 second@2");
    driver.Frame();
    EXPECT_EQ(trace.Joined(), "update@2 first@2 second@2 update@3");
}

TEST_F(DelayTest, EndOfFrameRunsAfterTheLateUpdatesOfTheCurrentFrame) {
    struct Late : Component {
        ENGINE_TYPE(Late)
        Trace* trace = nullptr;
        void Update() override {
            if (Time::frameCount() == 2) Delay::EndOfFrame(trace->Mark("eof"));
        }
        void LateUpdate() override { trace->Mark("late")(); }
    };
    GameObject::Create("late")->AddComponent<Late>()->trace = &trace;
    Delay::EndOfFrame(trace.Mark("between")); // between frames: the end of the next one
    driver.Frames(2);
    EXPECT_EQ(trace.Joined(), "late@1 between@1 late@2 eof@2");
}

TEST_F(DelayTest, UntilRunsOnceInTheFirstFrameTheConditionHolds) {
    bool open = false;
    int tests = 0;
    Delay::Until(
        [&] {
            ++tests;
            return open;
        },
        trace.Mark("a"));
    driver.Frames(3);
    EXPECT_EQ(tests, 3);
    open = true;
    driver.Frames(3);
    EXPECT_EQ(trace.Joined(), "a@4");
    // Three failed tests and the one that passed in frame 4; the condition is not asked again in
    // frames 5 and 6.
    EXPECT_EQ(tests, 4);
    // A condition that already holds is first tested in the next frame.
    Delay::Until([] { return true; }, trace.Mark("b"));
    EXPECT_EQ(trace.lines.size(), 1u);
    driver.Frame();
    EXPECT_EQ(trace.Joined(), "a@4 b@7");
}

TEST_F(DelayTest, ThrowingActionIsLoggedOnceAndTheOthersStillRun) {
    frameworktest::LogCapture log;
    Delay::Wait([] { throw std::runtime_error("bad call"); }, 0.25f);
    Delay::Wait(trace.Mark("after"), 0.25f);
    Delay::NextFrame([] { throw std::runtime_error("bad frame"); });
    Delay::NextFrame(trace.Mark("afterFrame"));
    driver.Frames(4);
    EXPECT_EQ(trace.Joined(), "after@1 afterFrame@1");
    // Four frames but two errors: a call that throws is dropped, not tried again. The timed call
    // fails first, in Update, ahead of the next-frame routine.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("bad call"), std::string::npos);
    EXPECT_NE(log.errors[1].find("bad frame"), std::string::npos);
    EXPECT_TRUE(delay->Calls.empty());
}

TEST_F(DelayTest, InstanceIsTheDelayCreatedLastAndReadsAbsentOnceDestroyed) {
    EXPECT_EQ(Delay::Instance(), delay);
    Delay* second = GameObject::Create("second")->AddComponent<Delay>();
    EXPECT_EQ(Delay::Instance(), second);
    Destroy(second->gameObject());
    driver.Frame();
    // The older Delay is still alive, yet it does not become the instance again.
    EXPECT_EQ(Delay::Instance(), nullptr);
}

TEST(DelayWithoutInstance, EveryCallLogsAndDoesNothing) {
    HeadlessDriver driver;
    frameworktest::LogCapture log;
    int runs = 0;
    auto action = [&] { ++runs; };
    ASSERT_EQ(Delay::Instance(), nullptr);
    Delay::Wait(action, 0.f);
    Delay::NextFrame(action);
    Delay::Frames(action, 0);
    Delay::EndOfFrame(action);
    Delay::Until([] { return true; }, action);
    driver.Frames(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(log.errors.size(), 5u);
}

TEST_F(DelayTest, DisabledDelayHoldsItsWaitsAndDeactivationStopsItsRoutines) {
    Delay::Wait(trace.Mark("wait"), 0.25f);
    Delay::NextFrame(trace.Mark("routine"));
    delay->SetEnabled(false);
    driver.Frames(2);
    EXPECT_EQ(trace.Joined(), "routine@1");
    // Two frames passed without touching the countdown, so one more enabled frame is enough to run
    // it, in frame 3.
    EXPECT_FLOAT_EQ(delay->Calls.at(0).CountDown, 0.25f);
    Delay::Frames(trace.Mark("stopped"), 2);
    delay->gameObject()->SetActive(false);
    delay->gameObject()->SetActive(true);
    delay->SetEnabled(true);
    driver.Frames(3);
    EXPECT_EQ(trace.Joined(), "routine@1 wait@3");
}

TEST(DelayScenes, SceneChangeDropsThePendingCallsOfTheOldScene) {
    HeadlessDriver driver(0.25f);
    Trace trace;
    driver.world().RegisterScene(0, "A", [] { GameObject::Create("delay")->AddComponent<Delay>(); });
    driver.world().RegisterScene(1, "B", [] { GameObject::Create("delay")->AddComponent<Delay>(); });
    ASSERT_TRUE(driver.Load(0));
    // A Handle turns false once its object is destroyed, which a raw pointer to the old Delay
    // could not show.
    Handle<Delay> first(Delay::Instance());
    ASSERT_TRUE(first);
    Delay::Wait(trace.Mark("wait"), 0.5f);
    Delay::NextFrame(trace.Mark("next"));
    Delay::Frames(trace.Mark("frames"), 2);
    Delay::Until([] { return true; }, trace.Mark("until"));
    SceneManager::LoadScene(1); // at the end of this frame, before any routine resumes again
    driver.Frame();
    // wait and frames both need a second frame, and the old scene ends with the first one.
    EXPECT_EQ(trace.Joined(), "next@1 until@1");
    EXPECT_FALSE(first);
    ASSERT_NE(Delay::Instance(), nullptr);
    EXPECT_TRUE(Delay::Instance()->Calls.empty());
    driver.Frames(4);
    EXPECT_EQ(trace.Joined(), "next@1 until@1");
}

} // namespace

TEST_F(DelayTest, CallsTiedToAnOwnerAreSkippedOnceItIsGone) {
    auto* owner = GameObject::Create("screen");
    // Each action adds its own power of ten, so the sum names the ones that ran: 10 + 1000 +
    // 100000 = 101010, the next-frame call, the end-of-frame call and the wait whose owner stays.
    // The calls due in frame 2 for the destroyed owner add nothing.
    int ran = 0, tested = 0;
    Delay::Wait(
        owner, [&] { ran += 1; }, 0.5f);
    Delay::NextFrame(owner, [&] { ran += 10; });
    Delay::Frames(
        owner, [&] { ran += 100; }, 2);
    Delay::EndOfFrame(owner, [&] { ran += 1000; });
    Delay::Until(
        owner, [&] { return ++tested > 100; }, [&] { ran += 10000; });
    Delay::Wait(
        delay, [&] { ran += 100000; }, 0.5f); // an owner that stays
    Destroy(owner); // freed at the end of the next frame: the next-frame and end-of-frame calls still run
    driver.Frames(5);
    EXPECT_EQ(ran, 101010);
    EXPECT_LE(tested, 1); // at most the test made in the frame it died
    EXPECT_EQ(delay->Calls.size(), 0u);
    // The until routine must go with its owner; its condition needs more than 100 tests and would
    // otherwise keep it running.
    EXPECT_EQ(driver.world().routineCount(), 0u);
}
