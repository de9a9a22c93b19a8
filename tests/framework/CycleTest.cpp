/*
 * Runs lists of small coroutines through CycleExtension::StartCycle on a host component and
 * compares a log of what ran in which frame. The value a routine yields last steers the cycle: the
 * skip marker drops the next routine, an empty value ends the cycle, and other plain values move
 * on to the next one. The tests step a headless driver by 0.25 s frames and read the log as one
 * joined string. Later tests cover jumps, stops, nesting and the release of what a cycle holds.
 */
#include "LogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/schedule/CycleExtension.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Trace {
    std::vector<std::string> lines;
    void Mark(const std::string& what) { lines.push_back(what + "@" + std::to_string(Time::frameCount())); }
    // The callback keeps a pointer to this Trace, so the Trace must stay in place for as long as
    // the callback can run. The frame number is read when it runs, not when it is made.
    std::function<void()> Marker(std::string what) {
        return [this, what] { Mark(what); };
    }
    std::string Joined() const {
        std::string out;
        for (auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

class Host : public Component {
    ENGINE_TYPE(Host)
};

// Marks its start, then ends by yielding `last`.
Routine EndsOn(Trace* t, std::string name, Yield last) {
    // The body waits for the runner's first step: in the first test B is created in frame 0 and
    // marks itself in frame 1. Name and last are taken by value, so they live in the coroutine
    // until then.
    t->Mark(name);
    co_yield last;
}
// Marks its start, then ends on a plain one-frame wait.
Routine EndsOnNothing(Trace* t, std::string name) {
    // A null last value counts as no value, so the cycle ends after this routine without running
    // the rest of the list or its Then listeners.
    t->Mark(name);
    co_yield nullptr;
}

class CycleTest : public ::testing::Test {
protected:
    CycleTest() : driver(0.25f) { host = GameObject::Create("host")->AddComponent<Host>(); }
    Routine Plain(std::string name) { return EndsOn(&trace, std::move(name), 1); }
    HeadlessDriver driver;
    Host* host = nullptr;
    Trace trace;
};

TEST_F(CycleTest, RunsEachRoutineInTurnThenRaisesOnFinished) {
    Cycle cycle = CycleExtension::StartCycle(host, {Plain("A"), Plain("B")}).Then(trace.Marker("done"));
    EXPECT_EQ(trace.Joined(), "A@0"); // the first step runs inside the constructor
    EXPECT_TRUE(cycle);
    driver.Frames(4);
    EXPECT_EQ(trace.Joined(), "A@0 B@1 done@2");
    EXPECT_FALSE(cycle.Active());
}

struct LastValueCase {
    const char* name;
    Yield last;
    bool skipsNext;
};

class CycleLastValue : public CycleTest, public ::testing::WithParamInterface<LastValueCase> {};

TEST_P(CycleLastValue, OnlyTheSkipMarkerSkipsTheNextRoutine) {
    auto cycle =
        CycleExtension::StartCycle(host, {EndsOn(&trace, "A", GetParam().last), Plain("B"), Plain("C")})
            .Then(trace.Marker("done"));
    driver.Frames(5);
    // Skipping costs no extra frame: C takes the place of B in frame 1 and the finish moves up by
    // one.
    EXPECT_EQ(trace.Joined(), GetParam().skipsNext ? "A@0 C@1 done@2" : "A@0 B@1 C@2 done@3");
}

INSTANTIATE_TEST_SUITE_P(Values, CycleLastValue,
                         ::testing::Values(LastValueCase{"SkipOnce", Cycle::SkipOnce(), true},
                                           LastValueCase{"SkipAsText", std::string("220"), true},
                                           LastValueCase{"SkipAsWholeReal", 220.0, true},
                                           LastValueCase{"OtherNumber", 221, false},
                                           LastValueCase{"NotWhole", 220.5, false},
                                           LastValueCase{"Text", std::string("x"), false},
                                           LastValueCase{"Frames", WaitForFrames{1}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CycleTest, JumpRunsTheNewListFromItsFirstRoutine) {
    Cycle cycle;
    auto jumper = [](Trace* t, Cycle* c, std::vector<Routine>* next) -> Routine {
        t->Mark("A");
        co_yield WaitForFrames{1}; // by now the cycle has been handed back
        co_yield c->Jump(std::move(*next));
    };
    std::vector<Routine> next{Plain("X"), Plain("Y")};
    cycle = CycleExtension::StartCycle(host, {jumper(&trace, &cycle, &next), Plain("B")})
                .Then(trace.Marker("done"));
    driver.Frames(6);
    // A resumes in frame 1 and yields the jump, X starts one frame later in frame 2, and B is gone
    // with the old list.
    EXPECT_EQ(trace.Joined(), "A@0 X@2 Y@3 done@4");
}

TEST_F(CycleTest, RoutineEndingOnNoValueEndsTheCycleWithoutOnFinished) {
    auto cycle =
        CycleExtension::StartCycle(host, {EndsOnNothing(&trace, "A"), Plain("B")}).Then(trace.Marker("done"));
    EXPECT_TRUE(cycle.Active());
    driver.Frames(3);
    EXPECT_EQ(trace.Joined(), "A@0");
    EXPECT_FALSE(cycle.Active());
    // A routine that never yields has no value either.
    auto silent = [](Trace* t) -> Routine {
        t->Mark("silent");
        co_return;
    };
    auto second = CycleExtension::StartCycle(host, {silent(&trace), Plain("C")}).Then(trace.Marker("done2"));
    EXPECT_FALSE(second);
    driver.Frames(2);
    EXPECT_EQ(trace.Joined(), "A@0 silent@3");
}

TEST_F(CycleTest, EmptyListStillReportsItsFinishToALaterThen) {
    Cycle cycle = CycleExtension::StartCycle(host, {});
    EXPECT_FALSE(cycle);
    // The empty list has finished before a listener exists, so Then calls a listener added
    // afterwards on the spot, in frame 0, and later frames do not repeat it.
    cycle.Then(trace.Marker("done")).Then(trace.Marker("again"));
    EXPECT_EQ(trace.Joined(), "done@0 again@0");
    driver.Frames(2);
    EXPECT_EQ(trace.lines.size(), 2u);
}

TEST_F(CycleTest, WaitsAndNestedRoutinesAreTheRunnersOwn) {
    auto inner = [](Trace* t) -> Routine {
        t->Mark("inner");
        co_yield nullptr;
        t->Mark("innerEnd");
    };
    auto outer = [](Trace* t, Routine nested) -> Routine {
        t->Mark("A");
        co_yield nested;
        t->Mark("A2");
        co_yield WaitForSeconds{0.5f};
    };
    auto eof = [](Trace* t) -> Routine {
        t->Mark("B");
        co_yield WaitForEndOfFrame{};
        t->Mark("Beof");
        co_yield 1;
    };
    auto cycle = CycleExtension::StartCycle(host, {outer(&trace, inner(&trace)), eof(&trace)})
                     .Then(trace.Marker("done"));
    driver.Frames(6);
    // inner starts in the frame it is yielded in, and outer goes on in the frame inner ends, frame
    // 1. The 0.5 s wait then takes two frames of 0.25 s, which puts B in frame 3. The end-of-frame
    // wait resumes within frame 3, and the final 1 adds the last frame.
    EXPECT_EQ(trace.Joined(), "A@0 inner@0 innerEnd@1 A2@1 B@3 Beof@3 done@4");
}

TEST_F(CycleTest, RoutinesThatHaveAlreadyEndedArePassedOver) {
    frameworktest::LogCapture quiet;
    Cycle cycle;
    auto jumper = [](Trace* t, Cycle* c, Routine* self) -> Routine {
        t->Mark("J");
        co_yield WaitForFrames{1};
        std::vector<Routine> next{*self, Routine{}}; // itself: ended by the time its turn comes
        co_yield c->Jump(std::move(next));
    };
    Routine self;
    // Assigned after its declaration because the coroutine needs the address of its own handle. It
    // reads the handle in frame 1, when the assignment is long done.
    self = jumper(&trace, &cycle, &self);
    cycle = CycleExtension::StartCycle(host, {self}).Then(trace.Marker("done"));
    driver.Frames(4);
    EXPECT_EQ(trace.Joined(), "J@0 done@2");
}

TEST_F(CycleTest, StopEndsTheCycleWithoutOnFinishedFromOutsideOrInside) {
    auto first = CycleExtension::StartCycle(host, {Plain("A"), Plain("B")}).Then(trace.Marker("done"));
    Cycle second;
    auto stopper = [](Trace* t, Cycle* c) -> Routine {
        t->Mark("S");
        co_yield 1;
        c->Stop();
        t->Mark("S2"); // the routine that was running still finishes its step
    };
    second =
        CycleExtension::StartCycle(host, {stopper(&trace, &second), Plain("C")}).Then(trace.Marker("done2"));
    first.Stop();
    EXPECT_FALSE(first);
    driver.Frames(4);
    EXPECT_EQ(trace.Joined(), "A@0 S@0 S2@1");
    EXPECT_FALSE(second);
    first.Then(trace.Marker("late")); // a stopped cycle never finishes
    EXPECT_EQ(trace.lines.size(), 3u);
}

TEST_F(CycleTest, StopOnTheGivenComponentAndOwnerDeactivation) {
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    auto a = CycleExtension::StartCycle(host, {Plain("A"), Plain("B")}).Then(trace.Marker("doneA"));
    a.Stop(other); // not the owner: the cycle's own flag still ends it
    auto c = CycleExtension::StartCycle(other, {Plain("C"), Plain("D")}).Then(trace.Marker("doneC"));
    other->gameObject()->SetActive(false);
    EXPECT_FALSE(c);
    // Deactivation ended the cycle for good: D does not appear after the object is active again.
    other->gameObject()->SetActive(true);
    driver.Frames(4);
    EXPECT_EQ(trace.Joined(), "A@0 C@0");
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
}

TEST_F(CycleTest, MissingOrOwnerlessCycleIsFalseAndHarmless) {
    frameworktest::LogCapture log;
    Cycle missing;
    EXPECT_FALSE(missing);
    missing.Then(trace.Marker("never")).Stop();
    EXPECT_EQ(missing.Jump({}), 219);
    EXPECT_EQ(Cycle::SkipOnce(), 220);
    Cycle ownerless(nullptr, {Plain("A")});
    EXPECT_FALSE(ownerless);
    host->gameObject()->SetActive(false);
    Cycle inactive = CycleExtension::StartCycle(host, {Plain("B")}).Then(trace.Marker("never"));
    EXPECT_FALSE(inactive);
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(CycleTest, AnEndedRunnerLetsGoOfRoutinesAndListenersThatHoldTheCycle) {
    auto token = std::make_shared<int>(0);
    {
        auto holder = [](std::shared_ptr<int>, Cycle) -> Routine {
            for (;;)
                co_yield 1;
        };
        // A routine can hold a copy of the cycle only once the cycle exists, so it starts on a
        // holder with empty arguments and Jump puts the real one in. That closes a ring: the cycle
        // keeps the routine and the routine keeps the cycle.
        Cycle cycle = CycleExtension::StartCycle(host, {holder(nullptr, Cycle{})});
        cycle.Jump({holder(token, cycle)}); // the list now holds a copy of the cycle itself
        cycle.Then([token, cycle] {});
        driver.Frames(2);
        EXPECT_TRUE(cycle);
        // At least three owners: this variable, the parameter kept in the holder coroutine and the
        // listener's capture. After Stop and one frame the count must fall to 1, although the
        // holder's endless loop does not return by itself.
        EXPECT_GT(token.use_count(), 2);
        cycle.Stop();
    }
    driver.Frame();
    EXPECT_EQ(token.use_count(), 1);
}

} // namespace
