/*
 * Tests a component that keeps recent error messages in a saved record. Messages arrive through a
 * direct call or, once connected, from the engine's log, and the tests run a frame before they
 * read the record. The record is bounded, skips a repeated trace and survives the creation of a
 * second copy of the component.
 */
#include "Scripts/UI/DeveloperTools.h"
#include "RecordFixture.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct DevLog : ::testing::Test {
    scriptstest::MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> set;
    // Declared last, so the world and its components are destroyed before the record set they
    // write to.
    HeadlessDriver d;
    void SetUp() override {
        store.Install();
        set = scriptstest::MakeRecordSet();
        set->LoadAllData();
    }
    Velkor::Data::OtherData& other() { return set->GetData<Velkor::Data::OtherData>(); }
};
} // namespace

TEST_F(DevLog, KeepsTheLastFiftyErrorsAndARepeatedTraceOnce) {
    auto* tools = GameObject::Create("Dev")->AddComponent<DeveloperTools>();
    tools->Init(&other());
    for (int i = 0; i < 51; ++i) {
        tools->OnLog("error " + std::to_string(i), "trace " + std::to_string(i), LogType::Error);
        d.Frame();
    }
    // 51 errors, numbered 0 to 50, go into 50 places: error 0 is dropped, so the list starts with
    // error 1 and ends with error 50.
    ASSERT_EQ(other().DebugLogs.size(), 50u);
    // rfind with position 0 tests whether the text starts with this piece; what follows the trace
    // is left open.
    EXPECT_EQ(other().DebugLogs.front().rfind("error 1\n\nTrace : <color=#993300>trace 1</color>", 0), 0u);
    EXPECT_EQ(tools->logs().size(), 50u);
    tools->OnLog("again", "trace 50", LogType::Exception); // same trace as the last one
    tools->OnLog("warn", "w", LogType::Warning);
    d.Frame();
    // Had the repeated trace or the warning been kept, the last entry would no longer start with
    // error 50.
    EXPECT_EQ(other().DebugLogs.back().rfind("error 50", 0), 0u);
    EXPECT_GT(store.writes.size(), 50u); // each kept message saves the record
}

TEST_F(DevLog, TheRegisteredCopyKeepsItsDataWhateverTheCreationOrder) {
    auto* first = GameObject::Create("Dev")->AddComponent<DeveloperTools>(); // registers at creation
    first->Init(&other());
    auto* second = GameObject::Create("Dev2")->AddComponent<DeveloperTools>();
    second->Init(&other());
    d.Frame();
    EXPECT_EQ(Instance::Get<DeveloperTools>(), first);
    EXPECT_EQ(d.world().Find("Dev2"), nullptr);
    // The surplus copy was given the same record, and its removal must not cut the first copy off
    // from it.
    first->OnLog("boom", "here", LogType::Error);
    d.Frame();
    EXPECT_EQ(other().DebugLogs.size(), 1u);
}

TEST_F(DevLog, FollowsTheEngineLogOnlyWhenConnected) {
    auto* tools = GameObject::Create("Dev")->AddComponent<DeveloperTools>();
    tools->Init(&other());
    Log::SetPrintToStderr(false);
    Log::Error("before");
    d.Frame();
    tools->Connect();
    Log::Error("after");
    d.Frame();
    Destroy(tools->gameObject());
    d.Frame();
    Log::Error("gone");
    // Restored before the assertion, which would leave the test early on failure and keep printing
    // off for later tests.
    Log::SetPrintToStderr(true);
    ASSERT_EQ(other().DebugLogs.size(), 1u);
    EXPECT_EQ(other().DebugLogs[0].rfind("after", 0), 0u);
}
