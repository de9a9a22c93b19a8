/*
 * Creates a DelayInit and a ScheduleInit and checks that each reports its own type name and serves
 * the static Delay or Schedule calls.
 */
#include "Scripts/Gameplay/DelayInit.h"
#include "Scripts/Gameplay/ScheduleInit.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(GameplayServices, DelayInitNamesItselfAndServesTheStaticCalls) {
    HeadlessDriver driver;
    auto* delay = GameObject::Create("delay")->AddComponent<Rivadan::Gameplay::DelayInit>();
    EXPECT_STREQ(delay->TypeName(), "DelayInit");
    EXPECT_EQ(Delay::Instance(), delay);
    bool ran = false;
    Delay::Wait([&] { ran = true; }, 0.f);
    driver.Frame();
    EXPECT_TRUE(ran);
}

TEST(GameplayServices, ScheduleInitNamesItselfAndServesTheStaticCalls) {
    HeadlessDriver driver;
    auto* schedule = GameObject::Create("schedule")->AddComponent<Rivadan::Gameplay::ScheduleInit>();
    EXPECT_STREQ(schedule->TypeName(), "ScheduleInit");
    auto s = Schedule::Start([] {}, 1.f);
    ASSERT_TRUE(s);
    // The schedule was started through the static call, so finding it in this component's list
    // shows which instance took it.
    EXPECT_EQ(schedule->Schedules().size(), 1u);
}
