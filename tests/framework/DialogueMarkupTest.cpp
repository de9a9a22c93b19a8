/*
 * Checks, without a scene, how marked-up text is split into paragraphs with talker, animation and
 * look-at, how long a text is held, and how the conversation records behave. Most cases call
 * static functions of the manager with a talker list and a tag map and compare whole results. Odd
 * input has to give a usable fallback, and where it names a talker that cannot be found, a log
 * line as well.
 */
#include "DialogueLogLines.h"
#include "framework/dialogue/ConversationShowInfo.h"
#include "framework/dialogue/DialogueManager.h"

#include <gtest/gtest.h>

using namespace Velkor::Gameplay::Dialogue;
using P = DialogueManager::Paragraph;

namespace {

const std::vector<std::string> talkers{"Budi", "Sari", "Joko"};

// The defaults describe the plainest paragraph: no animation, looking at the player, spoken by an
// NPC. A case therefore spells out only what differs.
P para(std::string text, std::string name, std::string id, std::string anim = "",
       std::string lookat = "PLAYER", bool player = false) {
    return P{std::move(text), std::move(name), std::move(id), std::move(anim), std::move(lookat), player};
}

struct MarkupCase {
    const char* text;
    std::vector<P> expected;
    const char* nickname = "Varad";
};

TEST(DialogueMarkup, LaysOutTheTableOfTexts) {
    frameworktest::DialogueLogLines log;
    // A blank right after a talker or animation mark stays in the text, but the one that ends a
    // look-at name is swallowed: "[NPC] Halo" gives " Halo", "[ALL]@Pond Hore" gives "Hore". Only
    // the first animation and look-at of a piece count, and later ones are cut from the text.
    // Talker numbers start at 0, with plain "NPC" as the first, so "[2]" and "[NPC2]" both mean
    // Joko.
    const MarkupCase cases[] = {
        {"[NPC] Halo", {para(" Halo", "Budi", "NPC")}},
        {"[NPC]{Wave}@Tree Lihat {Nod}@Pond itu.", {para("Lihat itu.", "Budi", "NPC", "Wave", "Tree")}},
        {"[player]{Think,Shrug} Aku <PLAYER_NAME>",
         {para(" Aku Varad", "Varad", "player", "Think,Shrug", "PLAYER", true)}},
        {"[Player] Hai", {para(" Hai", "Varad", "Player", "", "PLAYER", true)}},
        {"[NPC,NPC1] Halo", {para(" Halo", "Budi,  Sari", "NPC,NPC1")}},
        {"[ALL]@Pond Hore", {para("Hore", "Varad,  Budi,  Sari,  Joko", "ALL", "", "Pond")}},
        {"[ALLNPC]{Clap} Hore", {para(" Hore", "Budi,  Sari,  Joko", "ALLNPC", "Clap")}},
        {"[2] Hai[NPC2] Lagi", {para(" Hai", "Joko", "2"), para(" Lagi", "Joko", "NPC2")}},
        {"[NPC] Beli <Harga>? <Tidak>", {para(" Beli 15 VK? Tidak", "Budi", "NPC")}},
        // fallbacks: a talker past the list, an unknown one, text before the first mark, marks without text
        {"[NPC7] Hai", {para(" Hai", "Budi", "NPC7")}},
        {"[Siapa] Hai", {para(" Hai", "Budi", "Siapa")}},
        {"Awal [NPC1] Dua", {para("Awal ", "Budi", "NPC"), para(" Dua", "Sari", "NPC1")}},
        {"\n[NPC1] Dua", {para(" Dua", "Sari", "NPC1")}},
        {"[NPC][player] Hai", {para(" Hai", "Varad", "player", "", "PLAYER", true)}},
        // no talker marks: paragraphs at empty lines, talkers in turn
        {"Satu.\n\nDua <Harga>.\n\nTiga.\n\nEmpat.",
         {para("Satu.", "Budi", "NPC"), para("Dua 15 VK.", "Sari", "NPC1"), para("Tiga.", "Joko", "NPC2"),
          para("Empat.", "Budi", "NPC")}},
        {"", {}},
        // a nickname is data: it never becomes mark-up
        {"[player] Aku <PLAYER_NAME>.[NPC] Hai <PLAYER_NAME>",
         {para(" Aku [NPC]{Dance}@Tree <Harga> XXYYZZ.", "[NPC]{Dance}@Tree <Harga> XXYYZZ", "player", "",
               "PLAYER", true),
          para(" Hai [NPC]{Dance}@Tree <Harga> XXYYZZ", "Budi", "NPC")},
         "[NPC]{Dance}@Tree <Harga> XXYYZZ"},
        {"[NPC] XXYYZZ tetap", {para(" XXYYZZ tetap", "Budi", "NPC")}},
    };
    for (const MarkupCase& c : cases) {
        // A known tag is replaced by its value; an unknown one such as <Tidak> just loses its
        // brackets.
        const std::map<std::string, std::string> tags{{"PLAYER_NAME", c.nickname}, {"Harga", "15 VK"}};
        EXPECT_EQ(DialogueManager::LayoutParagraphs(c.text, talkers, tags), c.expected)
            << '"' << c.text << '"';
    }
    // Both fall back to the first talker, and the log line is what tells a writer about the wrong
    // name.
    EXPECT_TRUE(log.Has("NPC7"));
    EXPECT_TRUE(log.Has("Siapa"));
}

// With an empty list an NPC's name is blank, and ALL still names the player. Unmarked paragraphs
// all stay with "NPC", as there is no list to take turns through.
TEST(DialogueMarkup, ConversationsWithoutTalkersNeverIndexPastTheList) {
    frameworktest::DialogueLogLines log;
    const std::map<std::string, std::string> tags{{"PLAYER_NAME", "Varad"}};
    EXPECT_EQ(DialogueManager::LayoutParagraphs("[NPC1] Hai[ALL] Ya", {}, tags),
              (std::vector<P>{para(" Hai", "", "NPC1"), para(" Ya", "Varad", "ALL")}));
    EXPECT_EQ(DialogueManager::LayoutParagraphs("Satu\n\nDua", {}, tags),
              (std::vector<P>{para("Satu", "", "NPC"), para("Dua", "", "NPC")}));
}

TEST(DialogueMarkup, CheckTalkerSplitsPieces) {
    std::vector<DialogueManager::DialogueTalker> pieces;
    // Text without a talker mark returns false and adds no pieces, which is how a caller knows to
    // lay it out by empty lines instead.
    EXPECT_FALSE(DialogueManager::CheckTalker("Tanpa tanda", pieces));
    EXPECT_TRUE(pieces.empty());
    // The repeated {B} and @Y are consumed along with the blanks after the look-at names, so only
    // "Hai" is left as text.
    ASSERT_TRUE(DialogueManager::CheckTalker("[NPC]{A}{B}@X @Y Hai[player] Ya", pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].Anim, "A");
    EXPECT_EQ(pieces[0].Lookat, "X");
    EXPECT_EQ(pieces[0].Dialogue, "Hai");
    EXPECT_FALSE(pieces[0].IsPlayer);
    EXPECT_TRUE(pieces[1].IsPlayer);
    EXPECT_EQ(pieces[1].Lookat, "PLAYER");
}

TEST(DialogueMarkup, HoldTimesFollowTheTextLength) {
    struct Hold {
        std::size_t units;
        float seconds;
    };
    // The samples fit units / 50 seconds, held between 10 and 20: 499 gives 9.98 and is raised to
    // 10, 750 gives 15, and 2000 would give 40 but stops at 20.
    for (Hold h : {Hold{1, 10}, Hold{100, 10}, Hold{499, 10}, Hold{750, 15}, Hold{1000, 20}, Hold{2000, 20}})
        EXPECT_FLOAT_EQ(DialogueManager::HoldSeconds(h.units), h.seconds) << h.units;
    EXPECT_EQ(DialogueManager::TextUnits("abc"), 3u);
    // Lengths match UTF-16 code units, not bytes: this text has four bytes but three units, and
    // the emoji below has four bytes but two units.
    EXPECT_EQ(DialogueManager::TextUnits("Rp\xC3\xA9"), 3u);       // é: one unit
    EXPECT_EQ(DialogueManager::TextUnits("\xF0\x9F\x90\x9F"), 2u); // a fish emoji: two units
}

// ---------------------------------------------------------------- records

TEST(DialogueRecords, GetDialogueFindsTheFirstNodeAndCopiesTheTalkers) {
    Conversation c;
    c.Talkers = {"Budi", "Sari"};
    c.Dialogues.resize(3);
    c.Dialogues[0].ID = "a";
    c.Dialogues[1].ID = "b";
    c.Dialogues[1].Text = "first";
    // A second node with the same ID, to show that the lookup stops at the first one.
    c.Dialogues[2].ID = "b";
    Dialogue* b = c.GetDialogue("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Text, "first");
    EXPECT_EQ(b->Talkers, c.Talkers);
    EXPECT_EQ(c.GetDialogue("B"), nullptr);
    EXPECT_EQ(c.MainDialogue(), &c.Dialogues[0]);
    // Only a node fetched by ID receives the conversation's talkers; MainDialogue hands out the
    // first node with its default list untouched.
    EXPECT_EQ(c.Dialogues[0].Talkers, (std::vector<std::string>{"NPC"}));
}

TEST(DialogueRecords, AFreshNodeHasFourChoicesThatNeverShow) {
    Dialogue d;
    ASSERT_EQ(d.Choices.size(), 4u);
    for (const DialogueChoice& c : d.Choices) {
        EXPECT_TRUE(c.Text.empty());
        EXPECT_TRUE(c.ShowConditionID.empty());
        EXPECT_FALSE(c.ShowCondition);
        // The rule for showing a choice, written out: a true condition, or text that is not tied
        // to one. An empty condition ID counts as not true, so a fresh choice fails both halves.
        EXPECT_FALSE(DialogueCondition::IsTrue(c.ShowConditionID, {}) ||
                     (!c.ShowCondition && !c.Text.empty()));
    }
    Dialogue titled("Judul", "Teks", {DialogueChoice{"Ya", "1", false, ""}});
    // This constructor takes no ID, so the node gets "0"; the list passed in replaces the four
    // default choices.
    EXPECT_EQ(titled.ID, "0");
    EXPECT_EQ(titled.Text, "Teks");
    EXPECT_EQ(titled.Choices.size(), 1u);
}

// For tags, conditions and options the first entry under a name stays and a repeat is logged. For
// animation listeners the last kind set decides whether talkers are told apart.
TEST(DialogueRecords, ShowInfoChainsKeepsFirstNamesAndLastAnimationKind) {
    frameworktest::DialogueLogLines log;
    ConversationShowInfo info;
    int calls = 0;
    info.OnNPCAnimation([](const std::vector<std::string>&, const std::string&) {})
        .OnAnimation([](const std::string&) {})
        .AddTags({{"Harga", "15"}})
        .AddTags({{"Harga", "99"}})
        .AddCondition({{"PROGRESS", true}})
        .AddCondition({{"PROGRESS", false}})
        .AddOption(
            "Nanti", [&] { ++calls; }, false)
        .AddOption("Beli", [&] { ++calls; })
        .AddOption("Beli", [&] { calls += 10; });
    EXPECT_FALSE(info.MultipleNPC);
    EXPECT_EQ(info.Tags.at("Harga"), "15");
    EXPECT_EQ(std::get<bool>(info.Conditions.at("PROGRESS")), true);
    // "Nanti" is left out by its false flag and the second "Beli" is refused. Running the one that
    // remains adds 1, not 10, which proves it is the first.
    ASSERT_EQ(info.AdditionalOptions.size(), 1u);
    EXPECT_EQ(info.AdditionalOptions[0].first, "Beli");
    info.AdditionalOptions[0].second.second();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Has("Harga"));
    EXPECT_TRUE(log.Has("PROGRESS"));
    EXPECT_TRUE(log.Has("Beli"));
    info.OnAnimation([](const std::string&) {})
        .OnNPCAnimation([](const std::vector<std::string>&, const std::string&) {});
    EXPECT_TRUE(info.MultipleNPC);
}

} // namespace
