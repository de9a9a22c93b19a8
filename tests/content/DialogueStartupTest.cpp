#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/dialogue/DialogueCondition.h"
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

// The item hooks count the storage of the map the player is on.
TEST_F(DialogueStartup, ItemConditionsCountTheStorageOfTheCurrentMap) {
    using Velkor::Gameplay::Dialogue::DialogueCondition;
    ASSERT_TRUE(d->Until([&] { return on("Lumbo"); }, 2000));
    d->Frame();
    const InventoryItem* lele = Inventory::Ref("IkanLele");
    ASSERT_NE(lele, nullptr);
    const int before = Instance::Find<Inventory>()->GetItemCountID("IkanLele");
    EXPECT_FALSE(DialogueCondition::IsTrue("PlayerHas_IkanLele_" + std::to_string(before + 3), {}));
    d->world().LoadSceneNow(content::KampungSceneIndex);
    d->Frames(2);
    ASSERT_TRUE(Inventory::Add(lele, 3));
    EXPECT_TRUE(DialogueCondition::IsTrue("PlayerHas_IkanLele_" + std::to_string(before + 3), {}));
    EXPECT_FALSE(DialogueCondition::IsTrue("!PlayerHas_IkanLele", {}));
    EXPECT_FALSE(DialogueCondition::IsTrue("PlayerHas_IkanLele_" + std::to_string(before + 4), {}));
}

} // namespace
