/*
 * Drives Schedule with fixed frame steps and checks in which frames its calls land.
 * Schedule::Start and Stop are static but need a live Schedule component, which the fixture
 * creates and the last test leaves out on purpose. A period is first counted up frame by frame and
 * the call comes in the frame after, so a period of n frames gives a call every n + 1 frames. Most
 * expected frame numbers follow from that rule.
 */
#include "framework/schedule/Schedule.h"
#include "LogCapture.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

class ScheduleTest : public ::testing::Test {
protected:
    ScheduleTest() : driver(0.5f) { schedule = GameObject::Create("schedule")->AddComponent<Schedule>(); }
    // Notes the frame number of each call; the first driven frame counts as 1.
    std::function<void()> Record() {
        return [this] { frames.push_back(static_cast<int>(Time::frameCount())); };
    }
    HeadlessDriver driver;
    Schedule* schedule = nullptr;
    std::vector<int> frames;
};

using Frames = std::vector<int>;

TEST_F(ScheduleTest, CallsAfterThePeriodThenEveryPeriodPlusOneFrame) {
    auto s = Schedule::Start(Record(), 2.f); // four frames of 0.5 s count the period
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->TargetTime, 2.f);
    EXPECT_EQ(s->CallLimit, -1);
    EXPECT_EQ(s->ConditionType, Schedule::ConditionType::Pass);
    driver.Frames(15);
    EXPECT_EQ(frames, (Frames{5, 10, 15}));
    EXPECT_EQ(s->Calls, 3);
}

// At 0.02 s a period of 1 s takes 50 frames, so calls fall in frames 51 and 102. If the rounded
// sum stopped just short of 1, each period would take a frame more.
TEST(ScheduleFrameTime, FloatRoundingOfTheFrameTimeCostsNoFrame) {
    HeadlessDriver driver(0.02f);
    GameObject::Create("schedule")->AddComponent<Schedule>();
    std::vector<int> frames;
    Schedule::Start([&] { frames.push_back(static_cast<int>(Time::frameCount())); }, 1.f);
    driver.Frames(102);
    EXPECT_EQ(frames, (Frames{51, 102}));
}

TEST_F(ScheduleTest, FailingConditionCostsAWholePeriod) {
    int tests = 0;
    auto s = Schedule::Start(
        Record(), [&] { return ++tests > 1; }, 1.f);
    // Two frames count and the third tests, so tests fall in frames 3, 6 and 9. The first fails,
    // and the next try waits for a full period instead of the next frame.
    driver.Frames(9);
    EXPECT_EQ(frames, (Frames{6, 9}));
    EXPECT_EQ(tests, 3);
    EXPECT_EQ(s->Calls, 2);
}

struct LimitCase {
    int scheduleCount;
    int calls; // in 20 frames with a 0.5 s period (a call every two frames)
    bool kept;
};

class ScheduleLimit : public ScheduleTest, public ::testing::WithParamInterface<LimitCase> {};

// With a limit of 3 the calls come in frames 2, 4 and 6 and the schedule is then removed. Zero and
// negative limits mean no end: 20 frames give 10 calls and the schedule stays.
TEST_P(ScheduleLimit, EndsAtTheCallLimitOnlyWhenItIsPositive) {
    auto s = Schedule::Start(
        Record(), [] { return true; }, 0.5f, GetParam().scheduleCount);
    driver.Frames(20);
    EXPECT_EQ(static_cast<int>(frames.size()), GetParam().calls);
    EXPECT_EQ(schedule->Schedules().size(), GetParam().kept ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Limits, ScheduleLimit,
                         ::testing::Values(LimitCase{3, 3, false}, LimitCase{1, 1, false},
                                           LimitCase{0, 10, true}, LimitCase{-1, 10, true}));

TEST_F(ScheduleTest, StopRemovesAndCallsOnceMoreOnlyWhenAsked) {
    int quiet = 0, loud = 0;
    auto a = Schedule::Start([&] { ++quiet; }, 0.5f);
    auto b = Schedule::Start([&] { ++loud; }, 0.5f);
    driver.Frames(2);
    Schedule::Stop(a);
    // The extra call happens inside Stop, before any further frame, which takes loud from 1 to 2.
    Schedule::Stop(b, true);
    EXPECT_EQ(quiet, 1);
    EXPECT_EQ(loud, 2);
    driver.Frames(6);
    EXPECT_EQ(quiet, 1);
    EXPECT_EQ(loud, 2);
    EXPECT_TRUE(schedule->Schedules().empty());
}

TEST_F(ScheduleTest, PausedScheduleStopsAdvancingForGood) {
    auto s = Schedule::Start(Record(), 1.f);
    driver.Frame();
    Schedule::Pause(s);
    driver.Frames(10);
    EXPECT_TRUE(frames.empty());
    // The one frame before the pause is kept, and the schedule stays in the list although it no
    // longer advances.
    EXPECT_FLOAT_EQ(s->Time, 0.5f);
    EXPECT_EQ(schedule->Schedules().size(), 1u);
}

TEST_F(ScheduleTest, WaitTypeStaysIdleOnceItsPeriodHasEnded) {
    auto s = Schedule::Start(Record(), nullptr, 1.f, 0, Schedule::ConditionType::Wait);
    driver.Frames(10);
    EXPECT_TRUE(frames.empty());
    // Time stops at the period instead of growing on through the remaining frames.
    EXPECT_FLOAT_EQ(s->Time, 1.f);
}

TEST_F(ScheduleTest, CallsMayStopAndStartSchedulesDuringThePass) {
    Schedule::ScheduleHandle self, victim, started;
    std::vector<std::string> log;
    self = Schedule::Start(
        [&] {
            log.push_back("self@" + std::to_string(Time::frameCount()));
            Schedule::Stop(self);
            // The victim is due in this same frame but comes later in the pass, so stopping it
            // here must still prevent its call.
            Schedule::Stop(victim);
            started =
                Schedule::Start([&] { log.push_back("new@" + std::to_string(Time::frameCount())); }, 0.5f);
        },
        0.5f);
    victim = Schedule::Start([&] { log.push_back("victim"); }, 0.5f);
    driver.Frames(4);
    // The new schedule joins from the next frame: counts in frame 3, calls in frame 4.
    EXPECT_EQ(log, (std::vector<std::string>{"self@2", "new@4"}));
    ASSERT_EQ(schedule->Schedules().size(), 1u);
    EXPECT_EQ(schedule->Schedules()[0], started);
}

TEST_F(ScheduleTest, ThrowingCallIsLoggedAndStillCounts) {
    frameworktest::LogCapture log;
    // Calls fall in frames 2 and 4. Both throw, yet both count towards the limit of 2, so the
    // schedule is removed.
    auto s = Schedule::Start([] { throw std::runtime_error("bad tick"); }, [] { return true; }, 0.5f, 2);
    driver.Frames(6);
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(schedule->Schedules().empty());
}

TEST(ScheduleWithoutInstance, StartLogsAndGivesNoSchedule) {
    HeadlessDriver driver;
    frameworktest::LogCapture log;
    EXPECT_EQ(Schedule::Start([] {}, 1.f), nullptr);
    Schedule::Stop(nullptr, true);
    // The total covers Start and the Stop of a null handle together.
    EXPECT_EQ(log.errors.size(), 2u);
}

} // namespace
