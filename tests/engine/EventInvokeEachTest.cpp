#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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
        Owner gone;
        event.Add(&gone, [&] { ++calls; });
    }
    event.Add([&] { ++calls; });
    event.InvokeEach([](std::string_view) {});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 1u);
}
