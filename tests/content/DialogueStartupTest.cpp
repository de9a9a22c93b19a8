/*
 * Boots the whole game from its boot scene and checks what the dialogue panel receives from the
 * rest of it: the player's name, the item counts behind conditions, the interaction panel and the
 * player's animator. Each test waits until the Lumbo map is active, then loads other maps
 * directly. Managers are looked up again after a load, since what matters is the wiring of the map
 * now active.
 */
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "content/scenes/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Selectable.h"
#include "framework/dialogue/Conversation.h"
#include "framework/dialogue/DialogueCondition.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::Data::UserData;
using Velkor::Gameplay::Dialogue::DialogueManager;

namespace {

// Everything the game stores goes to a temporary folder or to memory, so no run sees what an
// earlier one saved.
struct DialogueStartup : ::testing::Test {
    testing_support::TempDir dir;
    testing_support::LogCapture quiet;
    std::unique_ptr<HeadlessDriver> d;

    void SetUp() override {
        Application::Reset();
        Application::dataPath() = dir.Path().string();
        // The store is opened before the driver exists, so the first scene already starts with
        // these empty preferences.
        PrefStore::Main().OpenInMemory();
        d = std::make_unique<HeadlessDriver>(0.05f);
        // The system is added and the scenes are registered before the load, because the boot
        // scene starts with both in place.
        d->world().AddSystem<CloudSave>(dir.Path().string(), CloudMode::SignedIn);
        content::RegisterScenes(d->world());
        d->Load(content::BootSceneIndex);
    }
    void TearDown() override {
        // The world goes first, while the preferences are still open for anything it touches on
        // its way down.
        d.reset();
        PrefStore::Main().Close();
    }
    bool on(const char* map) { return d->world().activeScene()->name() == map; }
    static std::string panelName() {
        // Without a manager the marker text comes back, so a comparison fails readably and no null
        // pointer is followed.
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
    // Markup and a speaker tag inside the name must reach the panel letter for letter.
    user->PlayerName = "<b>[NPC] Joko";
    user->Save();
    // No frame runs between the save and this check, so Save itself has to pass the name on.
    EXPECT_EQ(panelName(), "<b>[NPC] Joko");
    // Only the record in memory changes. The next map must therefore take the name from the live
    // record and not from the last saved one.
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
    // Storage may already hold some of this fish, so the checks count from here. Starting from 0,
    // they would ask for 3 and 4.
    const int before = Instance::Find<Inventory>()->GetItemCountID("IkanLele");
    EXPECT_FALSE(DialogueCondition::IsTrue("PlayerHas_IkanLele_" + std::to_string(before + 3), {}));
    d->world().LoadSceneNow(content::KampungSceneIndex);
    d->Frames(2);
    // Added after the map change, so a condition still counting the storage of the previous map
    // would miss these three.
    ASSERT_TRUE(Inventory::Add(lele, 3));
    EXPECT_TRUE(DialogueCondition::IsTrue("PlayerHas_IkanLele_" + std::to_string(before + 3), {}));
    // At least three are held now, so the form without a number is true and its negation false.
    EXPECT_FALSE(DialogueCondition::IsTrue("!PlayerHas_IkanLele", {}));
    // One more than is held: together with the check for three this pins the number down as an "at
    // least" limit.
    EXPECT_FALSE(DialogueCondition::IsTrue("PlayerHas_IkanLele_" + std::to_string(before + 4), {}));
}

// On every map the panel hides the rig's interaction panel while a node shows and shows it
// again once the conversation is over; the player's figure plays the gesture its piece names.
TEST_F(DialogueStartup, EveryMapsPanelHidesTheInteractionPanelAndMovesThePlayer) {
    using Velkor::Gameplay::Dialogue::Conversation;
    using Velkor::Gameplay::Dialogue::Dialogue;
    ASSERT_TRUE(d->Until([&] { return on("Lumbo"); }, 2000));
    for (int map : {content::LumboSceneIndex, content::KampungSceneIndex, content::KotaSceneIndex}) {
        SCOPED_TRACE(map);
        // Lumbo is already running from the boot, so only the later maps are loaded.
        if (map != content::LumboSceneIndex) d->world().LoadSceneNow(map);
        d->Frames(2);
        auto* dm = Instance::Find<DialogueManager>();
        auto* player = Instance::Find<PlayerController>();
        auto* interaction = Instance::Find<Rivadan::Interaction::InteractionManager>();
        ASSERT_TRUE(dm && player && interaction);
        engine::GameObject* panel = interaction->InteractButton->transform()->parent()->gameObject();
        // The manager must point at the interaction panel of this map's own rig, found here
        // through its button.
        ASSERT_EQ(dm->InteractionMenu.Get(), panel);
        // Has to be visible beforehand, or finding it hidden later would prove nothing.
        ASSERT_TRUE(panel->activeSelf());

        // The gesture is read from the third-person body, so that view is chosen first.
        player->SetThirdPerson();
        d->Frames(2);
        auto conversation = std::make_shared<Conversation>();
        conversation->Name = "Wiring";
        conversation->Talkers = {"Budi"};
        Dialogue node;
        node.ID = "0";
        // One node with two pieces: the NPC says "Halo", then the player says "Iya" with the Talk
        // gesture. This lets the test look at the interaction panel between pieces.
        node.Text = "[NPC] Halo[player]{Talk} Iya";
        conversation->Dialogues.push_back(node);
        engine::GameObject* key = engine::GameObject::Create("Caller");
        dm->Show(key, conversation);
        // The conversation need not be up on the very frame of Show, so this polls for it.
        ASSERT_TRUE(d->Until([&] { return dm->HasConversation(); }, 10));
        EXPECT_FALSE(panel->activeSelf());
        // Skip through the first piece until the player's gesture starts.
        Animator* figure = player->ThirdPersonBody->gameObject()->GetComponentInChildren<Animator>(true);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(d->Until(
            [&] {
                dm->DoSkip();
                // While one state fades into another, the new one is still the next state and not
                // the current one, so both are asked.
                return figure->GetNextAnimatorStateInfo(1).IsName("Talk") ||
                       figure->GetCurrentAnimatorStateInfo(1).IsName("Talk");
            },
            2000));
        // Moving to the second piece of the same node must not bring the interaction panel back.
        EXPECT_FALSE(panel->activeSelf());
        ASSERT_TRUE(d->Until(
            [&] {
                dm->DoSkip();
                return !dm->HasConversation();
            },
            4000));
        EXPECT_TRUE(panel->activeSelf());
    }
}

} // namespace
