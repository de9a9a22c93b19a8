/*
 * Checks how a raise behaves when a listener throws, when a listener's owner is already gone and
 * when a listener frees the event itself. Listeners write to a local trace or counter, which the
 * tests compare with the expected calls once the raise returns. InvokeEach takes an error callback
 * ahead of the event's arguments, and the last test runs the same steps through Invoke as well.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// The two throwing listeners stand between recording ones, so a7, c7 and e7 appear together just
// when the raise goes on past both throws. The exception reports its what() text; the int has none
// and arrives as "unknown exception".
TEST(EventInvokeEach, ThrowingListenersDoNotStopTheOthers) {
    engine::Event<int> event;
    std::vector<std::string> trace;
    event.Add([&](int v) { trace.push_back("a" + std::to_string(v)); });
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add([&](int v) { trace.push_back("c" + std::to_string(v)); });
    event.Add([](int) { throw 42; });
    event.Add([&](int v) { trace.push_back("e" + std::to_string(v)); });

    std::vector<std::string> failures;
    event.InvokeEach([&](std::string_view what) { failures.emplace_back(what); }, 7);
    EXPECT_EQ(trace, (std::vector<std::string>{"a7", "c7", "e7"}));
    EXPECT_EQ(failures, (std::vector<std::string>{"boom", "unknown exception"}));
}

TEST(EventInvokeEach, SkipsAndDropsListenersOfFreedOwners) {
    struct Owner : engine::Object {};
    engine::Event<> event;
    int calls = 0;
    {
        // Dies at the closing brace, before the raise. Its listener must neither run nor stay
        // registered, so both calls and Count() end at 1, from the ownerless listener.
        Owner gone;
        event.Add(&gone, [&] { ++calls; });
    }
    event.Add([&] { ++calls; });
    event.InvokeEach([](std::string_view) {});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 1u);
}

// A listener that frees the event it is raised from (a scene loaded at once by a script
// command): the raise reads nothing of it afterwards and calls no later listener, nested or not.
TEST(EventInvokeEach, AnEventFreedDuringItsOwnRaiseIsLeftAlone) {
    struct Holder : engine::Object {
        engine::Event<int> event;
    };
    for (const bool each : {false, true}) {
        for (const bool nested : {false, true}) {
            SCOPED_TRACE(std::string(each ? "InvokeEach" : "Invoke") + (nested ? ", nested" : ""));
            auto* holder = new Holder;
            std::vector<std::string> trace;
            struct Owner : engine::Object {};
            Owner gone;
            bool inner = nested;
            holder->event.Add([&](int v) { trace.push_back("first " + std::to_string(v)); });
            holder->event.Add([&, holder](int v) {
                if (inner) {
                    // Cleared before raising again, so the nested call of this same listener takes
                    // the deleting path instead of recursing without end.
                    inner = false;
                    holder->event.Invoke(v + 1); // the inner raise frees it
                    trace.push_back("after the inner raise");
                    return;
                }
                delete holder;
                trace.push_back("freed");
            });
            holder->event.Add([&](int) { trace.push_back("later"); });
            // An owned listener whose owner lives, so the raise would prune afterwards.
            holder->event.Add(&gone, [&](int) { trace.push_back("owned"); });
            if (each)
                holder->event.InvokeEach([](std::string_view) {}, 1);
            else
                holder->event.Invoke(1);
            const std::vector<std::string> expected =
                nested ? std::vector<std::string>{"first 1", "first 2", "freed", "after the inner raise"}
                       : std::vector<std::string>{"first 1", "freed"};
            EXPECT_EQ(trace, expected);
        }
    }
}
