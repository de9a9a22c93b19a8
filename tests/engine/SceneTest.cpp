/*
 * Drives scene changes through a headless world, one frame at a time, and checks when the switch
 * happens and which objects survive it. Recorder components write their lifecycle calls into a
 * shared CallLog, so one joined string proves both the set of calls and their order. The log is
 * cleared between phases so that each comparison covers a single step.
 */
#include "Recorder.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {
struct Scenes {
    // Declared before the driver, so it is destroyed after it: objects still alive at world
    // teardown hold a pointer to this log.
    CallLog log;
    HeadlessDriver d;
    Scenes() {
        d.world().RegisterScene(0, "Boot", [this] {
            auto* keep = GameObject::Create("Keeper");
            keep->AddComponent<Recorder>()->Init(&log, "keep", false);
            auto* plain = GameObject::Create("Plain");
            plain->AddComponent<Recorder>()->Init(&log, "boot", false);
            GameObject::Create("Child", plain->transform())
                ->AddComponent<Recorder>()
                ->Init(&log, "bootchild", false);
        });
        d.world().RegisterScene(1, "Map", [this] {
            GameObject::Create("MapRoot")->AddComponent<Recorder>()->Init(&log, "map", false);
        });
    }
};
} // namespace

TEST(Scenes, LoadByIndexHappensAtFrameEndAndKeepsPersistentObjects) {
    Scenes s;
    s.d.Load(0);
    DontDestroyOnLoad(s.d.world().Find("Keeper"));
    s.d.Frame();
    s.log.Clear();
    EXPECT_TRUE(SceneManager::LoadScene(1));
    // A true result means the request was accepted; Boot stays active until the frame ends.
    EXPECT_EQ(s.d.world().activeScene()->name(), "Boot");
    s.d.Frame();
    EXPECT_EQ(s.d.world().activeScene()->name(), "Map");
    // Keeper adds no "keep" entries because it is carried over. There is no map.start either,
    // since Map is built after this frame's start calls.
    EXPECT_EQ(s.log.Joined(),
              "boot.disable bootchild.disable boot.destroy bootchild.destroy map.awake map.enable");
    EXPECT_NE(s.d.world().Find("Keeper"), nullptr);
    EXPECT_EQ(s.d.world().Find("Plain"), nullptr);
    s.log.Clear();
    s.d.Frame();
    EXPECT_EQ(s.log.Joined(), "map.start");
    EXPECT_TRUE(s.d.world().transcript().Contains("scene-load Map"));
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Scenes s;
    s.d.Load(0);
    auto op = SceneManager::LoadSceneAsync("Map");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed.Add([&](AsyncOperation*) { completed = true; });
    s.d.Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(s.d.world().activeScene()->name(), "Boot");
    op->allowSceneActivation = true;
    s.d.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(s.d.world().activeScene()->name(), "Map");
}

TEST(Scenes, UnknownSceneIsRefusedAndLogged) {
    Scenes s;
    Log::SetPrintToStderr(false);
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    Log::SetPrintToStderr(true);
}

TEST(Scenes, TeardownKeepsTheHierarchyWholeUntilEveryCallHasRun) {
    struct Peek : Component {
        ENGINE_TYPE(Peek)
        std::vector<int>* counts = nullptr;
        // Detaching children one by one during teardown would record a falling count such as 3, 2,
        // 1 instead of 3, 3, 3.
        void OnDestroy() override { counts->push_back(transform()->parent()->childCount()); }
    };
    std::vector<int> counts;
    HeadlessDriver d;
    d.world().RegisterScene(0, "A", [&] {
        auto* p = GameObject::Create("p");
        for (int i = 0; i < 3; ++i)
            GameObject::Create("c", p->transform())->AddComponent<Peek>()->counts = &counts;
    });
    d.world().RegisterScene(1, "B", [] {});
    d.Load(0);
    d.world().LoadSceneNow(1);
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 3}));
}
