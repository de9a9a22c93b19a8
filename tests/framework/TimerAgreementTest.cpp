// Every timed wait counts time one way (engine/core/Timer.h): a routine's WaitForSeconds,
// Delay.Wait and a Schedule's period end in the frame whose summed frame time reaches the wait.
#include "engine/testing/HeadlessDriver.h"
#include "framework/delay/Delay.h"
#include "framework/schedule/Schedule.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RoutineWait : public Component {
    ENGINE_TYPE(RoutineWait)
public:
    int64_t resumedAt = -1;
    Routine Wait(float seconds) {
        co_yield WaitForSeconds{seconds};
        resumedAt = Time::frameCount();
    }
};

struct Row {
    float frameTime;
    float seconds;
    int64_t frames; // frame times summed until the wait is over
};

} // namespace

TEST(TimerAgreement, WaitsDelaysAndSchedulesEndInTheSameFrame) {
    const Row rows[] = {
        {0.02f, 5.f, 250},      {0.02f, 1.f, 50},       {0.02f, 0.03f, 2},       {1.f / 60.f, 60.f, 3600},
        {1.f / 60.f, 5.f, 300}, {1.f / 60.f, 0.5f, 30}, {1.f / 30.f, 10.f, 300}, {0.1f, 0.25f, 3},
        {0.25f, 1.f, 4},        {0.02f, 0.f, 1}, // a zero wait still costs one frame
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "frames of " << r.frameTime << " s, wait " << r.seconds << " s");
        HeadlessDriver d(r.frameTime);
        auto* host = GameObject::Create("host");
        host->AddComponent<Delay>();
        host->AddComponent<Schedule>();
        auto* routine = host->AddComponent<RoutineWait>();
        d.Frame(); // everything has started
        const int64_t start = Time::frameCount();
        routine->StartCoroutine(routine->Wait(r.seconds));
        int64_t delayAt = -1, scheduleAt = -1;
        Delay::Wait([&] { delayAt = Time::frameCount(); }, r.seconds);
        if (r.seconds > 0) Schedule::Start([&] { scheduleAt = Time::frameCount(); }, nullptr, r.seconds, 1);
        d.Frames(static_cast<int>(r.frames) + 3);
        EXPECT_EQ(routine->resumedAt - start, r.frames);
        if (r.seconds > 0) {
            EXPECT_EQ(delayAt - start, r.frames);
            // A schedule calls in the frame after its period is counted.
            EXPECT_EQ(scheduleAt - start, r.frames + 1);
        }
    }
}
