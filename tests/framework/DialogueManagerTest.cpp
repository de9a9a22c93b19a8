/*
 * Plays conversations through the real manager, frame by frame, and checks typing times, option
 * slots, callbacks and who may end a show. A test adds nodes, calls Show, hooks listeners onto the
 * returned record and then steps frames; since the node opens a frame after the call, listeners
 * added in between miss nothing. Results are read from the panel's objects, the record's
 * callbacks, the menu counters and the transcript. Closing naturally raises the record's
 * callbacks, while ending by key or by a broken link does not.
 */
#include "DialogueFixture.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace frameworktest;
using Velkor::Gameplay::Dialogue::DialogueCondition;
using Velkor::Gameplay::Dialogue::DialogueManager;
using Names = std::vector<std::string>;

namespace {

class DialogueManagerTest : public DialogueFixture {
protected:
    double Now() { return d.world().time().time; }
    // Steps until `done` holds; the game time then.
    double At(const std::function<bool()>& done, int maxFrames = 20000) {
        // A timeout is recorded as a failure but the function still returns the current time, so
        // the comparisons after it also run.
        EXPECT_TRUE(d.Until(done, maxFrames));
        return Now();
    }
};

TEST_F(DialogueManagerTest, RegistersAndOpensOneFrameAfterTheShowCall) {
    EXPECT_EQ(Instance::Find<DialogueManager>(), dm);
    Node("0", "[NPC] Halo");
    auto info = dm->Show(key, conversation);
    ASSERT_TRUE(info);
    // Show only schedules the node; panel, menu state and pointer change on the next frame.
    EXPECT_FALSE(dm->HasConversation());
    d.Frame();
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(dm->Active());
    EXPECT_TRUE(manager->HasMenuShowed());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(interaction->activeSelf());
    EXPECT_TRUE(PointerFree());
}

TEST_F(DialogueManagerTest, TypesLetterByLetterHoldsAndCloses) {
    // Letters come every 15 ms, so 5 ms frames are fine enough to time them.
    d.SetFrameTime(0.005f);
    Node("0", "[NPC]" + std::string(100, 'a')).EndAction = "Selesai";
    auto info = dm->Show(key, conversation);
    std::vector<std::string> actions;
    int closes = 0;
    info->OnAction([&](const std::string& a) { actions.push_back(a); }).OnClosed([&] { ++closes; });
    d.Frame();
    EXPECT_EQ(name->text, "Budi");
    EXPECT_EQ(name->color, engine::Color(1, 0, 0, 1));
    const double first = At([&] { return text->text.size() == 1; });
    const double typed = At([&] { return text->text.size() == 100; });
    // From the 1st to the 100th letter there are 99 steps of 0.015 s, 1.485 s in all. The
    // tolerance is a little over one frame.
    EXPECT_NEAR(typed - first, 99 * 0.015, 0.006);
    const double closedAt = At([&] { return closes > 0; });
    // After the last letter come one more letter step, the 10 s hold for a text this short and a 1
    // s end pause: 11.015 s, within about two frames.
    EXPECT_NEAR(closedAt - typed, 0.015 + 10 + 1, 0.011);
    EXPECT_EQ(actions, (std::vector<std::string>{"Selesai"}));
    EXPECT_FALSE(dm->HasConversation());
    EXPECT_FALSE(dm->DialoguePanel->activeSelf());
    EXPECT_TRUE(interaction->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PointerLocked());
    // Long enough for a second hold and pause to pass, so a repeated close or end action would
    // show up here.
    d.Seconds(30);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(actions.size(), 1u);
}

TEST_F(DialogueManagerTest, ASkipRunsOnToTheFirstBlankThenAnotherEndsTheHold) {
    d.SetFrameTime(0.005f);
    Node("0", "[NPC]abcde fghijklmnopqrstuvwxyz");
    int closes = 0;
    dm->Show(key, conversation)->OnClosed([&] { ++closes; });
    At([&] { return text->text == "ab"; });
    dm->DoSkip();
    const double skipped = Now();
    const double blank = At([&] { return text->text.size() >= 6; });
    EXPECT_EQ(text->text, "abcde fghijklmnopqrstuvwxyz"); // the rest at once after the blank
    // With "ab" typed, the letters c, d, e and the blank still come one by one: 4 * 0.015 = 0.06
    // s.
    EXPECT_NEAR(blank - skipped, 4 * 0.015, 0.006);
    // Stays just inside the 10 s hold, so a close here would mean that the first skip had cut the
    // hold as well.
    d.Seconds(9.5);
    EXPECT_EQ(closes, 0); // the hold still follows
    dm->DoSkip();
    // Two frames are far less than the 1 s end pause, which would otherwise still be running.
    d.Frames(2);
    EXPECT_EQ(closes, 1); // and the pending skip cut the end pause too
}

// The second paragraph waits although its talker is the same as before; the third waits because
// NPC gives way to NPC1; the fourth follows without a pause, as NPC1 goes on speaking.
TEST_F(DialogueManagerTest, PausesWhenTheTalkerChangesAndAlwaysBeforeTheSecondParagraph) {
    d.SetFrameTime(0.01f);
    Node("0", "[NPC]a[NPC]b[NPC1]c[NPC1]d");
    dm->Show(key, conversation);
    std::vector<double> gaps;
    for (const char* letter : {"a", "b", "c", "d"}) {
        // An empty text marks the start of each paragraph, so a gap covers the pause, if there is
        // one, plus the time to the single letter.
        At([&] { return text->text.empty(); });
        const double cleared = Now();
        At([&] { return text->text == letter; });
        gaps.push_back(Now() - cleared);
    }
    const double typing = 0.05, pause = 0.6;
    // Without a pause the letter is due after about 0.05 + 0.01 = 0.06 s, with one after 0.6 +
    // 0.05 = 0.65 s. The tolerance is one and a half frames of 10 ms.
    EXPECT_NEAR(gaps[0], typing + 0.01, 0.015);
    EXPECT_NEAR(gaps[1], pause + typing, 0.015);
    EXPECT_NEAR(gaps[2], pause + typing, 0.015);
    EXPECT_NEAR(gaps[3], typing + 0.01, 0.015);
}

// "Rahasia" needs PROGRESS, which is false here, so slot 1 stays free while "Jual" keeps slot 2.
// The extras then take the free slots in order: "Nanti" goes to 1, "Tanya" to 3, and "Ketiga"
// finds no room.
TEST_F(DialogueManagerTest, ChoicesKeepTheirSlotsAndExtraOptionsFillTheGaps) {
    Node("0", "[NPC] Mau apa?",
         {{"Beli", "buy", false, ""}, {"Rahasia", "secret", true, "PROGRESS"}, {"Jual", "sell", false, ""}});
    Node("sell", "[NPC] Oke");
    auto info = dm->Show(key, conversation);
    int extra = 0;
    info->AddCondition({{"PROGRESS", false}})
        .AddOption("Nanti", [&] { ++extra; })
        .AddOption("Tanya <PLAYER_NAME>", [&] { extra += 10; })
        .AddOption("Ketiga", [&] { extra += 100; });
    Names npcIdle;
    info->OnNPCAnimation([&](const Names& who, const std::string& anim) {
        if (anim == "Idle") npcIdle = who;
    });
    d.Frame();
    EXPECT_EQ(ShownSlots(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(OptionsShown()); // not before the text has run
    EXPECT_EQ(SlotText(1), "Nanti");
    EXPECT_EQ(SlotText(3), "Tanya Varad");
    RunNode();
    ASSERT_TRUE(OptionsShown());
    EXPECT_FALSE(dm->DialogueSkipPanel->activeSelf());
    EXPECT_EQ(npcIdle, (Names{"ALL"}));
    // One transcript line per offered slot, which makes four for the two choices and two extras.
    EXPECT_EQ(Count("dialogue-offer"), 4);
    EXPECT_TRUE(Press(1));
    // Pressing an extra option runs its callback and leaves the conversation open, so the choice
    // in slot 2 can still be pressed below.
    EXPECT_EQ(extra, 1);
    std::vector<std::string> next;
    info->OnNextDialogue([&](const std::string& id) { next.push_back(id); });
    EXPECT_TRUE(Press(2));
    EXPECT_EQ(next, (std::vector<std::string>{"sell"}));
    d.Frame();
    EXPECT_EQ(Count("dialogue-node Test sell"), 1);
    EXPECT_TRUE(ShownSlots().empty()); // extra options come with the first node only
}

TEST_F(DialogueManagerTest, ExtraOptionsAloneNeverKeepTheConversationOpen) {
    Node("0", "[NPC] Sampai jumpa").EndAction = "Pergi";
    int extra = 0, closes = 0;
    dm->Show(key, conversation)->AddOption("Beli", [&] { ++extra; }).OnClosed([&] { ++closes; });
    // The node has no choices of its own, so this wait ends with the close and not with options on
    // offer.
    RunNode();
    EXPECT_FALSE(OptionsShown());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Count("dialogue-offer"), 0);
    EXPECT_EQ(extra, 0);
}

// A choice shows if its named condition is true, or if it has text and does not demand the
// condition. With PROGRESS true, slot 1 therefore shows even without text; with it false only
// "Biasa" is left. Slot 3 has neither text nor condition and never shows.
TEST_F(DialogueManagerTest, ConditionsDecideWhichChoicesShow) {
    struct Case {
        bool progress;
        std::vector<int> slots;
    };
    for (const Case& c : {Case{true, {0, 1, 2}}, Case{false, {2}}}) {
        conversation->Dialogues.clear();
        Node("0", "[NPC] ?",
             {{"Lanjut", "1", true, "PROGRESS"},
              {"", "1", false, "PROGRESS"},
              {"Biasa", "1", false, ""},
              {"", "1", false, ""}});
        // The second pass shows again without ending the first, relying on a new show to replace
        // the running one.
        auto info = dm->Show(key, conversation);
        info->AddCondition({{"PROGRESS", c.progress}});
        d.Frame();
        EXPECT_EQ(ShownSlots(), c.slots) << c.progress;
    }
}

// The node's own choices come first, so they fill all four slots and the extra option gets none.
// The log line names the full count of 6.
TEST_F(DialogueManagerTest, ANodeWithMoreThanFourChoicesOffersFourAndLogsTheRest) {
    std::vector<DialogueChoice> six;
    for (int i = 0; i < 6; ++i)
        six.push_back({"Pilihan " + std::to_string(i), "0", false, ""});
    Node("0", "[NPC] Banyak", six);
    dm->Show(key, conversation)->AddOption("Ekstra", [] {});
    d.Frame();
    EXPECT_EQ(ShownSlots(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SlotText(3), "Pilihan 3");
    EXPECT_TRUE(log.Has("6 choices"));
}

// An offered choice keeps the node open with no callback raised. AutoClose hides the same choice
// and closes as if there were none, and a node without choices closes too.
TEST_F(DialogueManagerTest, AutoCloseAndChoicelessNodesCloseWithTheirEndAction) {
    struct Case {
        bool autoClose;
        std::vector<DialogueChoice> choices;
        bool offered;
    };
    const std::vector<DialogueChoice> one{{"Ya", "0", false, ""}};
    for (const Case& c : {Case{false, one, true}, Case{true, one, false}, Case{false, {}, false}}) {
        conversation->Dialogues.clear();
        Dialogue& node = Node("0", "[NPC] Halo", c.choices);
        node.AutoClose = c.autoClose;
        node.EndAction = "Pergi";
        std::vector<std::string> actions;
        int closes = 0;
        dm->Show(key, conversation)
            ->OnAction([&](const std::string& a) { actions.push_back(a); })
            .OnClosed([&] { ++closes; });
        RunNode();
        EXPECT_EQ(OptionsShown(), c.offered);
        EXPECT_EQ(actions.size(), c.offered ? 0u : 1u);
        EXPECT_EQ(closes, c.offered ? 0 : 1);
        // The callbacks hold references to locals of this pass, so the show that is still open
        // must end before they go out of scope. End raises none of them.
        dm->End(key);
    }
}

TEST_F(DialogueManagerTest, AMissingNodeHandsBackAnInertRecordAndEndsTheOpenConversation) {
    Node("0", "[NPC] Halo");
    dm->Show(key, conversation);
    d.Frame();
    ASSERT_TRUE(dm->HasConversation());
    // The failed lookup also ends the conversation that was open, and the returned record still
    // takes chained calls without ever raising them.
    auto inert = dm->Show(key, conversation, std::string("tidak-ada"));
    ASSERT_TRUE(inert);
    int calls = 0;
    inert->OnClosed([&] { ++calls; }).OnAction([&](const std::string&) { ++calls; }).AddTags({{"A", "B"}});
    EXPECT_FALSE(dm->HasConversation());
    EXPECT_TRUE(log.Has("tidak-ada"));
    // Outlasts the typing, the 10 s hold and the 1 s end pause of the node that was cut off.
    d.Seconds(15);
    EXPECT_FALSE(dm->HasConversation());
    EXPECT_EQ(calls, 0);
    // Null and empty conversations also yield a record, so callers can chain on the result
    // unchecked.
    EXPECT_TRUE(dm->Show(key, std::shared_ptr<Conversation>()));
    EXPECT_TRUE(dm->Show(key, std::make_shared<Conversation>()));
}

TEST_F(DialogueManagerTest, EndStopsTheNodeSoNothingIsRaisedAgain) {
    Node("0", "[NPC] Halo semuanya").EndAction = "Pergi";
    int calls = 0;
    auto info = dm->Show(key, conversation);
    info->OnAction([&](const std::string&) { ++calls; }).OnClosed([&] { ++calls; }).OnEndAnimation([&] {
        ++calls;
    });
    d.Frames(20);
    dm->End(otherKey); // another caller's key does nothing
    EXPECT_TRUE(dm->HasConversation());
    dm->End(key);
    EXPECT_FALSE(dm->HasConversation());
    // The menu itself reports its close once, although none of the record's callbacks run.
    EXPECT_EQ(closed, 1);
    d.Seconds(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogueManagerTest, RepeatedChoicesShowEachNodeOncePerClick) {
    Node("a", "[NPC] A", {{"ke B", "b", false, ""}});
    Node("b", "[NPC] B", {{"ke A", "a", false, ""}});
    dm->Show(key, conversation);
    for (int round = 0; round < 3; ++round) {
        RunNode();
        ASSERT_TRUE(Press(0));
        d.Frame();
    }
    // Shown in turn are a, b, a, b: the first show and then one node for each of the three
    // presses, so each node counts twice.
    EXPECT_EQ(Count("dialogue-node Test a"), 2);
    EXPECT_EQ(Count("dialogue-node Test b"), 2);
    // A choice naming no node ends the conversation without its callbacks.
    conversation->Dialogues[0].Choices[0].NextDialogueID = "hilang";
    int closes = 0;
    // Hooked onto the running record, which is the same one across all nodes reached by its
    // choices.
    dm->CurrentShow()->OnClosed([&] { ++closes; });
    RunNode();
    ASSERT_TRUE(Press(0)); // on node b, to a
    d.Frame();
    RunNode();
    ASSERT_TRUE(Press(0)); // on node a, to nowhere
    EXPECT_FALSE(dm->HasConversation());
    d.Seconds(15);
    EXPECT_EQ(closes, 0);
}

// Runs the same three paragraphs once per listener kind. The single kind hears plain names and
// gets an extra "Idle" while the player speaks; the multiple kind also hears which talkers are
// meant. The ALL paragraph animates the player as well.
TEST_F(DialogueManagerTest, RoutesAnimationsAndLookatsByTalkerAndMultipleNPC) {
    Node("0", "[player]{Wave} P[NPC1]{Nod}@Tree N[ALL]{Clap}@Pond S");
    struct Seen {
        std::vector<std::string> single;
        std::vector<std::string> multi;
        std::vector<std::string> look;
    };
    auto join = [](const Names& n) {
        std::string s;
        for (auto& x : n)
            s += (s.empty() ? "" : "+") + x;
        return s;
    };
    for (bool multiple : {false, true}) {
        Seen seen;
        auto info = dm->Show(key, conversation);
        if (multiple)
            info->OnNPCAnimation(
                [&](const Names& who, const std::string& a) { seen.multi.push_back(join(who) + ":" + a); });
        else
            info->OnAnimation([&](const std::string& a) { seen.single.push_back(a); });
        info->OnLookat(
            [&](const Names& who, const std::string& t) { seen.look.push_back(join(who) + ":" + t); });
        std::vector<std::string> player;
        // This event belongs to the manager and outlives the record, so the listener of the
        // previous pass, which refers to a vector that is gone, must be dropped first.
        dm->OnPlayerAnimation.Clear();
        dm->OnPlayerAnimation.Add([&](const std::string& a) { player.push_back(a); });
        // Each round gets past one paragraph: the first skip finishes the typing, the second ends
        // the hold. Reaching the cap of 200 frames is no failure, as RunNode ignores the result of
        // its wait.
        for (int i = 0; i < 3; ++i) {
            RunNode(200);
            dm->DoSkip();
            d.Frames(2);
            dm->DoSkip();
            d.Frames(2);
        }
        RunNode();
        EXPECT_EQ(seen.look,
                  (std::vector<std::string>{"ALL:PLAYER", multiple ? "NPC1:Tree" : "ALL:Tree", "ALL:Pond"}));
        if (multiple)
            EXPECT_EQ(seen.multi, (std::vector<std::string>{"ALL:Idle", "NPC1:Nod", "ALL:Clap"}));
        else
            EXPECT_EQ(seen.single, (std::vector<std::string>{"Idle", "Idle", "Nod", "Clap"}));
        EXPECT_EQ(player, (std::vector<std::string>{"Wave", "", "Clap", ""}));
        dm->End(key);
    }
}

TEST_F(DialogueManagerTest, APlayerPieceWithTwoAnimationsPicksEitherOne) {
    Node("0", "[player]{Wave,Nod} Hai");
    std::map<std::string, int> picks;
    dm->OnPlayerAnimation.Add([&](const std::string& a) {
        // Empty names are raised too, when the player's animation ends, and are no pick.
        if (!a.empty()) ++picks[a];
    });
    for (int i = 0; i < 40; ++i) {
        dm->Show(key, conversation);
        d.Frames(3);
        dm->End(key);
    }
    EXPECT_EQ(picks.size(), 2u);
    // With an even pick each name is expected about 20 times in 40 rounds; 5 or fewer of either
    // would come up by chance only about once in 700,000 runs.
    EXPECT_GT(picks["Wave"], 5);
    EXPECT_GT(picks["Nod"], 5);
}

TEST_F(DialogueManagerTest, TheNameTagOfTheRecordWinsAndNicknamesStayData) {
    Node("0", "[player] Aku <PLAYER_NAME>[NPC] Hai");
    dm->PlayerName = "[NPC]{Dance}@Tree <b>";
    dm->Show(key, conversation);
    d.Frames(3);
    EXPECT_EQ(name->text, "[NPC]{Dance}@Tree <b>");
    EXPECT_EQ(name->color, engine::Color(0, 0, 1, 1)); // the PLAYER colour for the player's own name
    // Still two paragraphs: the "[NPC]" inside the nickname has not opened a third.
    EXPECT_EQ(dm->Paragraphs().size(), 2u);
    d.Until([&] { return text->text == " Aku [NPC]{Dance}@Tree <b>"; }, 2000);
    EXPECT_EQ(ui.PlainTextOf(engine::UiDriver::PathOf(text->gameObject())), " Aku [NPC]{Dance}@Tree <b>");
    dm->End(key);

    // A tag given on the record takes precedence over the manager's PlayerName for this show.
    dm->Show(key, conversation)->AddTags({{"PLAYER_NAME", "Tamu"}});
    d.Frames(3);
    EXPECT_EQ(name->text, "Tamu");
    EXPECT_EQ(dm->TalkerColor("SARI"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(dm->TalkerColor("TAMU"), engine::Color(1, 0, 0, 1));
}

TEST_F(DialogueManagerTest, ANewShowTakesOverAndOnlyTheLastCallerCanEnd) {
    Node("0", "[NPC] Halo");
    Node("1", "[NPC1] Saya juga");
    dm->Show(key, conversation);
    d.Frame();
    dm->Show(otherKey, conversation, std::string("1"));
    dm->End(key); // the first caller no longer owns the panel
    EXPECT_TRUE(dm->HasConversation());
    d.Frame();
    EXPECT_EQ(name->text, "Sari");
    dm->ForceShow(key, conversation);
    EXPECT_FALSE(dm->HasConversation()); // ended at once, shown again next frame
    d.Frame();
    EXPECT_TRUE(dm->HasConversation());
    EXPECT_EQ(name->text, "Budi");
    // The first show opens the menu and the takeover keeps it open; ForceShow closes it once and
    // opens it again, hence two opens and one close.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogueManagerTest, ClosingTheScreenEndsTheConversation) {
    Node("0", "[NPC] Halo");
    dm->Show(key, conversation);
    d.Frame();
    dm->Close();
    EXPECT_FALSE(dm->HasConversation());
    EXPECT_FALSE(manager->HasMenuShowed());
}

} // namespace
