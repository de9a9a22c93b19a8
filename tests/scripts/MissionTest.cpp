/*
 * Checks how missions are matched, counted, completed, claimed, saved and restored, mostly on the
 * StorageScene fixture. A test defines missions with the mission helper, passes saved text,
 * definitions and starting missions to Start, and then drives the manager through RegisterEvent,
 * AddMission or ClaimMission. Heard records the manager's static events as lines of text, so the
 * order of announcements can be compared as one list. Progress reached before a mission was added
 * comes from MissionProgressRules, which a test has to install itself or call through Detect.
 * Hooks that point at a test's local objects are cleared before that test ends.
 */
#include "Scripts/Data/MissionProgressRules.h"
#include "StorageFixture.h"

#include <deque>

using scriptstest::StorageScene;
using Velkor::Gameplay::Missions::MissionInfo;
using Velkor::Gameplay::Missions::MissionManager;

namespace {

// Builds a definition whose start and end actions carry its key, so a recorded line such as
// "action Serve_end" tells which mission spoke. The default target of 1 means a single matching
// event finishes it.
GameMissionInfo mission(std::string key, std::string tag, int target = 1, int reward = 0) {
    GameMissionInfo m;
    m.Key = key;
    m.Title = "Judul " + key;
    m.EventTags = tag;
    m.TargetEventCount = target;
    m.MoneyReward = reward;
    m.StartActions = {key + "_start"};
    m.EndActions = {key + "_end"};
    return m;
}

// Records what the manager's static events say, in order; detached at the end of the test.
struct Heard {
    std::vector<std::string> said;
    std::vector<std::pair<void*, engine::Subscription>> subs;
    // The order of subscribing matters: the destructor removes by position, with 0 for actions, 1
    // for completions and 2 for new missions.
    Heard() {
        auto& a = MissionManager::OnMissionAction;
        subs.emplace_back(&a, a.Add([this](const std::string& w) { said.push_back("action " + w); }));
        auto& c = MissionManager::OnMissionCompleted;
        subs.emplace_back(&c, c.Add([this](const MissionInfo& m) { said.push_back("completed " + m.Key); }));
        auto& n = MissionManager::OnMissionNew;
        subs.emplace_back(&n, n.Add([this](const MissionInfo& m) { said.push_back("new " + m.Key); }));
    }
    // The handlers hold a pointer to this object and the events are static, so a handler left
    // behind would write into a dead object during a later test.
    ~Heard() {
        MissionManager::OnMissionAction.Remove(subs[0].second);
        MissionManager::OnMissionCompleted.Remove(subs[1].second);
        MissionManager::OnMissionNew.Remove(subs[2].second);
    }
};

} // namespace

TEST(MissionTags, MatchByContainedTextAndByTrailingNumber) {
    struct Case {
        const char* tag;
        const char* event;
        bool counts;
    };
    // A number at the end of a tag is a minimum and the text before it must be contained in the
    // event, whatever the case. "PlayerHas_IkanLele_5" therefore takes 5 and 12 but not 4. The
    // bare tag "3" has no text to look for, so only the number decides.
    const Case cases[] = {
        {"Lumbo_Expand", "Lumbo_Expand", true},
        {"Lumbo_Expand", "xx_lumbo_EXPAND_yy", true},
        {"Lumbo_Expand", "Lumbo_Expan", false},
        {"PlayerHas_IkanLele_5", "PlayerHas_IkanLele_4", false},
        {"PlayerHas_IkanLele_5", "PlayerHas_IkanLele_5", true},
        {"PlayerHas_IkanLele_5", "PlayerHas_IkanLele_12", true},
        {"PlayerHas_IkanLele_5", "PlayerHas_IkanLele", false},       // no number part
        {"PlayerHas_IkanLele_5", "PlayerHas_IkanLeleBesar_7", true}, // the text need only be contained
        {"PlayerHas_IkanLele_ 5 ", "PlayerHas_IkanLele_+6", true},   // blanks and sign of the integer form
        {"", "anything", true},
        {"3", "Whatever_3", true},
        {"3", "Whatever_2", false},
        {"Fishing_", "Fishing_IkanMas", true},
        {"FishTank_Unlock_2", "FishTank_Unlock_99999999999", false}, // beyond 32 bits: no number
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionManager::TagMatches(c.tag, c.event), c.counts) << c.tag << " / " << c.event;
}

TEST_F(StorageScene, ThreeEventsFinishATargetOfThreeAndTheFollowUpCountsTheSameEvent) {
    // "Service" is contained in "Loket_Service", so both missions match the same event.
    GameMissionInfo serve = mission("Serve", "Loket_Service", 3), next = mission("Next", "Service");
    serve.NextMissions = {&next};
    Start({}, {&serve, &next}, {&serve});
    // Created after Start, so the announcements of Serve's own opening are not in the list.
    Heard heard;
    missions->RegisterEvent("Loket_Service_999"); // one event counts 1, whatever its number
    missions->RegisterEvent("Lumbo_Expand");
    missions->RegisterEvent("Loket_Service");
    // Two of the three events so far matched; "Lumbo_Expand" does not contain this tag.
    EXPECT_EQ(missions->Find("Serve")->Progress, 2);
    EXPECT_EQ(missions->Find("Next"), nullptr);
    missions->RegisterEvent("Loket_Service");
    ASSERT_NE(missions->Find("Next"), nullptr);
    EXPECT_EQ(missions->Find("Next")->Progress, 1); // opened by this very event and counted by it
    missions->RegisterEvent("Loket_Service");
    EXPECT_EQ(missions->Find("Serve")->Progress, 3); // a finished mission counts no further
    // The finished mission ends and is announced before its follow-up opens. Next has a target of
    // 1, so the third event also completes it, and the fourth adds nothing to the list.
    EXPECT_EQ(heard.said,
              (std::vector<std::string>{"action Serve_end", "completed Serve", "action Next_start",
                                        "new Next", "action Next_end", "completed Next"}));
    // The live list is the record's: a plain save of all records carries the counts.
    set->SaveAllData();
    EXPECT_NE(store.values["MissionData"].find(R"({"Progress":3,"Tag":"Loket_Service","MissionKey":"Serve")"),
              std::string::npos);
}

TEST_F(StorageScene, AddingDetectsOlderStateInTheStatedOrder) {
    GameMissionInfo hold = mission("Hold", "PlayerHas_IkanLele_2"), after = mission("After", "Lumbo_Expand");
    hold.NextMissions = {&after};
    Start({}, {&hold, &after});
    // Without the rules, the fish already in storage would not be noticed when the mission is
    // added.
    MissionProgressRules::Install();
    Inventory::Add(&lele, 2);
    Heard heard;
    missions->AddMission(&hold, 0, {}, true);
    // Hold is found complete while it is still being added, so its end, its completion and the
    // opening of After all come before Hold's own start lines. Listeners must cope with a
    // completion that arrives ahead of the matching "new".
    EXPECT_EQ(heard.said, (std::vector<std::string>{"action Hold_end", "completed Hold", "action After_start",
                                                    "new After", "action Hold_start", "new Hold"}));
    EXPECT_EQ(missions->Missions()[0].MissionKey, "After"); // the follow-up is listed first
    EXPECT_EQ(missions->Find("Hold")->Progress, 1);

    // Adding an active key adds no entry but still saves; a claimed key does nothing at all.
    const int saves = Saves("MissionData");
    missions->AddMission(&after, 0, {}, true);
    EXPECT_EQ(missions->Missions().size(), 2u);
    EXPECT_EQ(Saves("MissionData"), saves + 1);
    missions->AddMission(&hold, 0, {}, true); // (still active: no change)
    EXPECT_TRUE(missions->ClaimMission(&hold));
    // Drops what the claim itself announced, so the list shows only what the next AddMission says.
    heard.said.clear();
    const int afterClaim = Saves("MissionData");
    missions->AddMission(&hold, 0, {}, true);
    EXPECT_TRUE(heard.said.empty());
    EXPECT_EQ(Saves("MissionData"), afterClaim);
}

// A claim pays only an active mission at its target, once, however often it is pressed.
TEST_F(StorageScene, AClaimPaysAFinishedMissionOnce) {
    GameMissionInfo expand = mission("Expand", "Lumbo_Expand", 1, 5000);
    Start({}, {&expand}, {&expand});
    std::vector<int> paid;
    // The hook is static and refers to the local vector, so it has to be cleared before the test
    // returns.
    MissionManager::AddMoney = [&](int v) { paid.push_back(v); };
    Heard heard;
    EXPECT_FALSE(missions->ClaimMission(&expand)); // not finished yet
    missions->RegisterEvent("Lumbo_Expand");
    // Forgets the completion announced by the event, leaving only the lines of the claim.
    heard.said.clear();
    EXPECT_TRUE(missions->ClaimMission(&expand));
    EXPECT_FALSE(missions->ClaimMission(&expand));
    EXPECT_EQ(paid, std::vector<int>{5000});
    // Claiming sends the end action and the completion again, so a listener hears them twice for
    // one mission: on reaching the target and on the claim. The refused second claim adds no
    // lines.
    EXPECT_EQ(heard.said, (std::vector<std::string>{"action Expand_end", "completed Expand"}));
    auto& record = set->GetData<Velkor::Data::MissionData>();
    EXPECT_EQ(record.ClaimedMissions, std::vector<std::string>{"Expand"});
    EXPECT_TRUE(record.CurrentMissions.empty());
    EXPECT_NE(store.values["MissionData"].find(R"("ClaimedMissions":["Expand"])"), std::string::npos);
    MissionManager::AddMoney = nullptr;
}

// A saved mission that no definition has is kept as saved and not counted; the others load.
TEST_F(StorageScene, AnUnknownSavedMissionIsSkippedAndKept) {
    // A is saved at 1 of 2, so a single event finishes it and opens B.
    GameMissionInfo a = mission("A", "Lumbo_Expand", 2), b = mission("B", "Lumbo_AddFish");
    a.NextMissions = {&b};
    Start({{"MissionData",
            R"({"ClaimedMissions":[],"CurrentMissions":[{"Progress":1,"Tag":"Lumbo","MissionKey":"Gone",
            "Datas":["DialoguePlayed"]},{"Progress":1,"Tag":"old","MissionKey":"A","Datas":[]}]})"}},
          {&a, &b}, {&a});
    ASSERT_EQ(missions->Missions().size(), 2u);
    EXPECT_EQ(missions->Find("A")->Tag, "Lumbo_Expand"); // the tag comes from the definition
    missions->RegisterEvent("Lumbo_Expand");             // counts A (to 2) and not the unknown entry
    // The saved tag "Lumbo" is contained in the event, so this entry would have moved to 2 if
    // unknown missions were counted.
    EXPECT_EQ(missions->Find("Gone")->Progress, 1);
    EXPECT_NE(missions->Find("B"), nullptr);
    EXPECT_NE(store.values["MissionData"].find(R"("MissionKey":"Gone","Datas":["DialoguePlayed"])"),
              std::string::npos);
}

TEST_F(StorageScene, ClaimedChainsOpenTheirFirstUnclaimedMissionAtStart) {
    GameMissionInfo a = mission("A", "x"), b = mission("B", "y"), c = mission("C", "z");
    a.NextMissions = {&b};
    b.NextMissions = {&c};
    // Only A is a starting mission. As A and B are both claimed, the search follows NextMissions
    // twice and opens C.
    Start({{"MissionData", R"({"ClaimedMissions":["A","B"],"CurrentMissions":[]})"}}, {&a, &b, &c}, {&a});
    ASSERT_EQ(missions->Missions().size(), 1u);
    EXPECT_EQ(missions->Missions()[0].MissionKey, "C");
}

TEST_F(StorageScene, MissionMarkers) {
    GameMissionInfo a = mission("A", "x");
    Start({}, {&a}, {&a});
    const int saves = Saves("MissionData");
    missions->SaveMissionData("A", "DialoguePlayed", true);
    missions->SaveMissionData("A", "DialoguePlayed", true);
    missions->SaveMissionData("Nobody", "DialoguePlayed", true);
    EXPECT_EQ(missions->GetMissionData("A"), std::vector<std::string>{"DialoguePlayed"});
    // The repeated marker is stored once but still writes the record, which makes two saves. The
    // unknown key writes nothing.
    EXPECT_EQ(Saves("MissionData"), saves + 2);
    EXPECT_TRUE(missions->GetMissionData("Nobody").empty());
}

namespace {
// Stands in for the live tanks with one table of counts. Tags share it under a "tag:" prefix, and
// a key that is absent answers no for whatever count is asked.
struct FakeTanks : ITankStock {
    std::map<std::string, int> fish;
    bool HasFish(const std::string& key, int count) const override {
        auto it = fish.find(key);
        return it != fish.end() && it->second >= count;
    }
    bool HasFishTag(const std::string& tag, int count) const override { return HasFish("tag:" + tag, count); }
};
} // namespace

// The progress rules, through the storage, the tank record and, when registered, the live tanks.
TEST_F(StorageScene, ProgressRulesAnswerFromTheStateAlreadyReached) {
    Start();
    Inventory::Add(&lele, 7);
    // A reference into the record, so the capacity changed further down is what the next Detect
    // reads.
    auto& tanks = set->GetData<Velkor::Data::FishTankData>().FishTanks;
    tanks.resize(2);
    tanks[0].Capacity = 5;
    tanks[0].SmallFishs = {{"BibitLele", 1}, {"BibitLele", 1}};
    tanks[1].SmallFishs = {{"BibitLele", 1}, {"BibitLele", 1}};
    tanks[1].BigFishs = {"IkanLele", "IkanLele", "IkanLele", "IkanLele"};
    struct Case {
        const char* tag;
        int gained;
    };
    // A met condition gives progress 1, not the amount held: seven IkanLele against a minimum of 5
    // still gain 1. Tank contents are not added up across tanks, so four BibitLele split two and
    // two fail a minimum of 3, while the four IkanLele in one tank meet 4. A tag that no rule
    // knows gains nothing.
    const Case cases[] = {
        {"PlayerHas_IkanLele_5", 1}, {"PlayerHas_IkanLele_8", 0},    {"PlayerHas_IkanLele", 1},
        {"PlayerHas_IkanMas", 0},    {"PlayerHasTag_bigfish_7", 1},  {"PlayerHasTag_lele", 1},
        {"FishTank_Unlock", 1},      {"FishTank_Unlock_3", 0},       {"FishTank_Upgrade", 0},
        {"FishTank_Upgrade_5", 1},   {"TerpalHas_IkanLele_4", 1},    {"TerpalHas_BibitLele_3", 0},
        {"TerpalHasTag_lele_4", 1},  {"TerpalHasTag_babyfish_4", 0}, // two tanks of two fry
        {"Lumbo_Expand", 0},
    };
    for (const Case& c : cases) {
        Velkor::Data::MissionDataInfo entry;
        entry.Tag = c.tag;
        MissionProgressRules::Detect(entry);
        EXPECT_EQ(entry.Progress, c.gained) << c.tag;
    }
    // Without a number, the upgrade tag failed at capacity 5 and passes at 6, whereas the form
    // ending in _5 was already met at 5.
    tanks[1].Capacity = 6;
    Velkor::Data::MissionDataInfo upgraded;
    upgraded.Tag = "FishTank_Upgrade";
    MissionProgressRules::Detect(upgraded);
    EXPECT_EQ(upgraded.Progress, 1);

    // With live tanks registered, rules 4 and 5 ask them instead of the record.
    FakeTanks live;
    live.fish["IkanMas"] = 2;
    MissionProgressRules::LiveTanks = [&]() -> const ITankStock* { return &live; };
    Velkor::Data::MissionDataInfo liveEntry, recordEntry;
    liveEntry.Tag = "TerpalHas_IkanMas_2";
    // The record still holds four IkanLele in one tank, so a result of 0 shows that it was not
    // asked.
    recordEntry.Tag = "TerpalHas_IkanLele_4";
    MissionProgressRules::Detect(liveEntry);
    MissionProgressRules::Detect(recordEntry);
    // Cleared here because the hook returns the address of a local object.
    MissionProgressRules::LiveTanks = nullptr;
    EXPECT_EQ(liveEntry.Progress, 1);
    EXPECT_EQ(recordEntry.Progress, 0);
}

// Whatever starts first in a scene, a restored mission counts what the saved storage holds.
TEST(MissionStartOrder, TheSavedStorageIsCountedBeforeMissionsAreRestored) {
    engine::HeadlessDriver driver;
    scriptstest::MemoryStore store;
    store.values["InventoryData"] = R"({"Items":[{"Key":"IkanLele","Count":6}]})";
    store.Install();
    auto set = scriptstest::MakeRecordSet();
    set->LoadAllData();
    MissionProgressRules::Install();
    BigFishItem lele = scriptstest::MakeItem<BigFishItem>("IkanLele", 3000, 20, "bigfish");
    GameMissionInfo hold = mission("Hold", "PlayerHas_IkanLele_5");
    GameMissionManager* missions = nullptr;
    driver.Build([&] {
        // The missions object is created ahead of the storage on purpose: the six saved fish must
        // count towards the minimum of 5 even in this order.
        missions = engine::GameObject::Create("Missions")->AddComponent<GameMissionManager>();
        missions->MissionRefereces = {&hold};
        missions->DefaultMissions = {&hold};
        auto* inv = engine::GameObject::Create("Storage")->AddComponent<Inventory>();
        inv->References = {&lele};
    });
    driver.Frame();
    ASSERT_NE(missions->Find("Hold"), nullptr);
    EXPECT_EQ(missions->Find("Hold")->Progress, 1);
}

// A mission already reached when it comes writes its completion like any other; a claim with no
// money hook says it paid nothing.
TEST_F(StorageScene, ACompletionOnAddingIsWrittenAndAnUnpaidClaimSaysSo) {
    GameMissionInfo hold = mission("Hold", "PlayerHas_IkanLele_2", 1, 700);
    Start({}, {&hold});
    MissionProgressRules::Install();
    Inventory::Add(&lele, 2);
    missions->AddMission(&hold, 0, {}, true);
    // Taken once and read again after the claim, so it must show lines written later as well.
    const auto& lines = driver.world().transcript();
    EXPECT_TRUE(lines.Contains("mission-completed Hold"));
    // With no hook the claim still succeeds, but its line must give a reward of 0 and name the 700
    // as unpaid.
    MissionManager::AddMoney = nullptr;
    EXPECT_TRUE(missions->ClaimMission(&hold));
    EXPECT_TRUE(lines.Contains("mission-claimed Hold reward 0 (not paid: 700)"));
    EXPECT_FALSE(lines.Contains("mission-claimed Hold reward 700"));
}
