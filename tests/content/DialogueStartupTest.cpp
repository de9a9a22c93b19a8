#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "Scripts/Data/UserData.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::Data::UserData;
using Velkor::Gameplay::Dialogue::DialogueManager;

namespace {

struct DialogueStartup : ::testing::Test {
    testing_support::TempDir dir;
    testing_support::LogCapture quiet;
    std::unique_ptr<HeadlessDriver> d;

    void SetUp() override {
        Application::Reset();
        Application::dataPath() = dir.Path().string();
        PrefStore::Main().OpenInMemory();
        d = std::make_unique<HeadlessDriver>(0.05f);
        d->world().AddSystem<CloudSave>(dir.Path().string(), CloudMode::SignedIn);
        content::RegisterScenes(d->world());
        d->Load(content::BootSceneIndex);
    }
    void TearDown() override {
        d.reset();
        PrefStore::Main().Close();
    }
    bool on(const char* map) { return d->world().activeScene()->name() == map; }
    static std::string panelName() {
        auto* dm = Instance::Find<DialogueManager>();
        return dm ? dm->PlayerName : "(no panel)";
    }
};

// The name reaches the panel of every map at its start, also when the user record was not
// saved in between, and follows every save of the record.
TEST_F(DialogueStartup, ThePlayerNameReachesThePanelOfEveryMap) {
    ASSERT_TRUE(d->Until([&] { return on("Lumbo"); }, 2000));
    d->Frame();
    UserData* user = Instance::Get<UserData>();
    EXPECT_EQ(panelName(), user->PlayerName);
    user->PlayerName = "<b>[NPC] Joko";
    user->Save();
    EXPECT_EQ(panelName(), "<b>[NPC] Joko");
    user->PlayerName = "Wati"; // not saved
    d->world().LoadSceneNow(content::KampungSceneIndex);
    d->Frames(2);
    EXPECT_EQ(panelName(), "Wati");
}

} // namespace
