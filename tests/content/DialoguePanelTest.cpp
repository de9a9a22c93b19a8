/*
 * Builds the scene's UI with the dialogue panel in a headless world and plays a shipped
 * conversation through it by pointer clicks, then checks the conversation data without any world.
 * The fixture does its building in the constructor, so each panel test starts with the UI in place
 * and the manager already looked up. The data tests read the shipped catalogue, which must be free
 * of problems, and a text made wrong on purpose, whose mistakes must each be reported by place.
 */
#include "content/ui/DialoguePanel.h"
#include "Scripts/Gameplay/DialogueMenu.h"
#include "Scripts/Gameplay/GameMenuManager.h"
#include "content/data/Catalogue.h"
#include "content/dialogue/Conversations.h"
#include "content/ui/SceneUi.h"
#include "engine/core/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/UiDriver.h"
#include "framework/dialogue/DialogueCondition.h"
#include "framework/instance/Instance.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::Gameplay::Dialogue::Conversation;
using Velkor::Gameplay::Dialogue::DialogueManager;

namespace {

class DialoguePanel : public ::testing::Test {
protected:
    // Screen, Application and Cursor hold static state that outlives a test, so they are reset
    // before the world is built.
    DialoguePanel() : ui(d) {
        Screen::Reset();
        Application::Reset();
        Cursor::Reset();
        d.Build([this] {
            // The panel is added to the scene that BuildSceneUi returns, so the order of these two
            // calls is fixed.
            scene = content::BuildSceneUi();
            content::BuildDialoguePanel(scene);
        });
        // The manager comes into being with the panel, so it can only be looked up after the
        // build.
        dm = Instance::Find<DialogueManager>();
    }
    ~DialoguePanel() override {
        Application::Reset();
        Cursor::Reset();
    }
    // An empty rest addresses the panel itself, which is how the tests ask whether it shows at
    // all.
    static std::string Panel(const std::string& rest) { return "UI/Menus/Dialogue/DialoguePanel/" + rest; }

    // Members are destroyed in reverse order, so the log capture outlives the driver and ui never
    // outlives the driver it was built on.
    testing_support::LogCapture log;
    HeadlessDriver d;
    UiDriver ui;
    content::SceneUi scene;
    DialogueManager* dm = nullptr;
};

TEST_F(DialoguePanel, TheTemplateFitsItsIndexMapAndIsListedAsAScreen) {
    EXPECT_TRUE(content::DialoguePanelIndexMap().Validate(content::DialoguePanelTemplate()).empty());
    ASSERT_NE(dm, nullptr);
    EXPECT_NE(dynamic_cast<Rivadan::Gameplay::DialogueMenu*>(dm), nullptr);
    EXPECT_FALSE(ui.IsVisible(Panel("")));
    ASSERT_FALSE(scene.menuManager->Menus.empty());
    // The panel is built after the rest of the UI, hence its place at the end of the list.
    EXPECT_EQ(scene.menuManager->Menus.back().Get(), dm);
}

// The shipped conversation, played with the pointer: taps skip, a click picks a choice.
TEST_F(DialoguePanel, PlaysTheShippedConversationWithTheMouse) {
    const Conversation* greeting = content::Conversations::Find("Sapaan_Warga");
    ASSERT_NE(greeting, nullptr);
    dm->PlayerName = "Varad";
    std::vector<std::string> actions;
    // Records each action in the order it fires, so the closing check catches a missing, extra or
    // repeated one.
    dm->Show(dm->gameObject(), greeting)->OnAction([&](const std::string& a) { actions.push_back(a); });
    d.Frames(3);
    ASSERT_TRUE(ui.IsVisible(Panel("")));
    EXPECT_TRUE(scene.menuManager->HasMenuShowed());
    EXPECT_EQ(ui.TextOf(Panel("Box/Name")), "Pak Darto");
    // Three paragraphs: each tap ends the typing at the first blank, the next ends the hold.
    for (int tap = 0; tap < 16 && !ui.IsVisible(Panel("Options")); ++tap) {
        // Three paragraphs at two taps each need about six rounds. The limit of 16 leaves slack
        // and still ends the loop if the options never appear.
        EXPECT_TRUE(ui.Click(Panel("SkipArea")));
        d.Frames(3);
    }
    d.Seconds(0.6);
    ASSERT_TRUE(ui.IsVisible(Panel("Options")));
    EXPECT_TRUE(ui.IsVisible(Panel("Options/Option0")));
    EXPECT_FALSE(ui.IsVisible(Panel("Options/Option1"))); // needs three IkanLele in storage
    // A hidden choice leaves a gap: the third choice stays at Option2 and does not move up into
    // the place of Option1.
    EXPECT_EQ(ui.TextOf(Panel("Options/Option2")), "Pamit dulu, Pak");
    ASSERT_TRUE(ui.Click(Panel("Options/Option2")));
    d.Frames(2);
    EXPECT_EQ(ui.TextOf(Panel("Box/Name")), "Pak Darto");
    // No more taps from here on, so the reply has to play out and close the panel by itself.
    d.Seconds(12);
    EXPECT_EQ(actions, (std::vector<std::string>{"Warga_Pamit"}));
    EXPECT_FALSE(ui.IsVisible(Panel("")));
    EXPECT_FALSE(scene.menuManager->HasMenuShowed());
}

TEST(Conversations, TheShippedConversationsAreInTheCatalogue) {
    const engine::AssetDatabase& db = content::Catalogue();
    std::string lines;
    // Joins the problems into one text so that a failure prints them all at once.
    for (const auto& p : db.Problems())
        lines += p.Line() + "\n";
    EXPECT_TRUE(db.Ok()) << lines;
    EXPECT_FALSE(db.All<Conversation>().empty());
    EXPECT_NE(content::Conversations::Find("Sapaan_Warga"), nullptr);
}

TEST(Conversations, ABrokenFileNamesEachProblem) {
    testing_support::LogCapture log;
    engine::AssetDatabase db;
    Conversation::RegisterKinds(db);
    // The kinds are registered before the text is added, and the problems are read only after
    // Resolve.
    db.AddText("broken.json", R"([
      {"Kind": "GameConversation", "Key": "Rusak", "Talkers": ["A"], "Dialogues": [
        {"ID": "0", "Text": "[NPC] Hai", "Choices": [
          {"Text": "a", "NextDialogueID": "0"}, {"Text": "b", "NextDialogueID": "hilang"},
          {"Text": "c", "NextDialogueID": "0", "ShowCondition": true, "ShowConditionID": "A &&"},
          {"Text": "d", "NextDialogueID": "0"}, {"Text": "e", "NextDialogueID": "0"}]},
        {"ID": "0", "Text": "dua"},
        {"ID": "", "Text": "tiga"}]},
      {"Kind": "Conversation", "Key": "Salah", "Dialogues": [{"ID": "0", "AutoClose": "ya"}]},
      {"Kind": "Conversation", "Key": "Kosong", "Dialogues": []},
      {"Kind": "Conversation", "Key": "Aneh", "Dialogues": "bukan daftar"}
    ])");
    db.Resolve();
    std::vector<std::string> lines;
    for (const auto& p : db.Problems())
        lines.push_back(p.Line());
    // Matches any part of a line, so most pieces below can leave out the file name.
    auto has = [&](const std::string& piece) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    };
    EXPECT_TRUE(has("broken.json: Rusak: Dialogues[0].Choices: 5 choices"));
    // The other choices lead to "0", which exists; no node has the ID 'hilang'.
    EXPECT_TRUE(has("Rusak: Dialogues[0].Choices[1].NextDialogueID: leads to 'hilang'"));
    EXPECT_TRUE(has("Rusak: Dialogues[0].Choices[2].ShowConditionID: malformed condition 'A &&'"));
    EXPECT_TRUE(has("Rusak: Dialogues[1].ID: node ID '0' is used twice"));
    EXPECT_TRUE(has("Rusak: Dialogues[2].ID: empty node ID"));
    EXPECT_TRUE(has("Salah: Dialogues")); // AutoClose is not a flag
    EXPECT_TRUE(has("Kosong: Dialogues: a conversation needs at least one node"));
    // Here Dialogues is a string where a list belongs.
    EXPECT_TRUE(has("Aneh: Dialogues"));
    // Broken assets still load and can be shown safely.
    EXPECT_NE(db.Find<Conversation>("Kosong"), nullptr);
}

} // namespace
