// The villager base and mission progress, the mission villagers' action words and the
// pickables, on the storage fixture's records and items.
#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/NPC/Abah.h"
#include "Scripts/NPC/Bewok.h"
#include "Scripts/NPC/MissionEventListener.h"
#include "Scripts/NPC/NPCSimpleMission.h"
#include "Scripts/NPC/PickableObject.h"
#include "Scripts/NPC/PickableSpawner.h"
#include "Scripts/NPC/TrashCan.h"
#include "Scripts/NPC/TukangDaurUlang.h"
#include "Scripts/Storage/StorageClickedItemInfo.h"
#include "StorageFixture.h"
#include "framework/delay/Delay.h"
#include "framework/dialogue/Conversation.h"
#include "framework/instance/Instance.h"

using namespace engine;
using namespace scriptstest;
using Velkor::Data::LumboData;
using Velkor::Data::OtherData;

namespace {

// Adds two items, two missions and one dialogue to the storage fixture. Tests call Start
// themselves, after SetUp, because some pass records or missions to it.
struct Villagers : StorageScene {
    QuestItem kelapa = MakeItem<QuestItem>("Kelapa", 0, 10, "quest, buah");
    InventoryItem botol = MakeItem<InventoryItem>("SampahBotol", 200, 30, "trash");
    GameMissionInfo task, twice;
    Velkor::Gameplay::Dialogue::Conversation talk;

    void SetUp() override {
        // The player may hold at most 2 of this quest item; the pickable test relies on that
        // number.
        kelapa.MaxItem = 2;
        // Must be set before Start so that the two extra items are among the references by which
        // saved and given keys are found.
        extraRefs = {&kelapa, &botol};
        // The first entry spells out std::tuple and the second takes its type from it. The target
        // is the number of completions a mission needs: one for task, two for twice.
        for (auto [m, key, target] : {std::tuple{&task, "Main_Tugas", 1}, {&twice, "Main_DuaKali", 2}}) {
            m->Key = key;
            m->Title = key;
            m->EventTags = std::string("Warga_") + key;
            m->TargetEventCount = target;
            m->DetectOlderEvents = false;
        }
        talk.Dialogues.resize(2);
        talk.Dialogues[0].ID = "0";
        talk.Dialogues[1].ID = "1";
        // The list is static and outlives a test, so names queued by one would reach the next. It
        // is cleared before and after.
        MissionEventListener::targetEvents.clear();
    }
    void TearDown() override {
        MissionEventListener::targetEvents.clear();
        StorageScene::TearDown();
    }

    // Creates a villager of type T that hosts the given missions and runs one frame, so that it
    // has started when the pointer is returned. The world owns the villager. The missions are
    // filled in during the build, before that first frame, and they all share the dialogue talk.
    template <class T> T* AddVillager(std::vector<const GameMissionInfo*> hosted = {}) {
        T* v = nullptr;
        driver.Build([&] {
            // Created once per world, since a test may add a second villager.
            if (!Instance::Find<Delay>()) GameObject::Create("Delay")->AddComponent<Delay>();
            v = GameObject::Create(T::StaticTypeName())->template AddComponent<T>();
            for (const GameMissionInfo* m : hosted) {
                NPCSimpleMission nm;
                nm.Mission = m;
                nm.Dialogue = &talk;
                // Gives each mission a place of its own, named after its key, such as
                // Main_TugasSpot.
                nm.Position = GameObject::Create(m->Key + "Spot")->transform();
                v->Missions.push_back(nm);
            }
        });
        driver.Frame();
        return v;
    }
    int Count(const std::string& key) { return inv->GetItemCountID(key); }
};

// Each row pairs an expression with the event names heard so far. Parts joined by & must all hold,
// in either order; storage and money parts are tested against the current state, while other names
// must be among those heard.
TEST_F(Villagers, ProgressExpressionsReadStorageMoneyAndHeardEvents) {
    Start();
    Inventory::Add(&lele, 2);
    struct Case {
        std::string expression;
        std::vector<std::string> heard;
        bool holds;
    };
    // With 2 IkanLele and a balance of 90000, PlayerHas_IkanLele_3 fails, and a missing number
    // asks for one. Money_90001 fails by one even though its partner event was heard. An empty
    // expression holds only if an empty name was heard.
    const std::vector<Case> cases = {
        {"PlayerHas_IkanLele_3", {}, false},
        {"PlayerHas_IkanLele_2", {}, true},
        {"PlayerHas_IkanLele", {}, true},
        {"PlayerHasTag_lele_2", {}, true},
        {"Cashier_Recruited&Money_90000", {"Cashier_Recruited"}, true},
        {"Money_90000&Cashier_Recruited", {"Cashier_Recruited"}, true},
        {"Money_90001&Cashier_Recruited", {"Cashier_Recruited"}, false},
        {"Money_90000&Cashier_Recruited", {}, false},
        {"", {}, false},
        {"", {""}, true},
        // Only Money_<number> tests the balance; anything else is an event name.
        {"MoneyBag", {"MoneyBag"}, true},
        {"Money_lots", {}, false},
        {"Money_lots", {"Money_lots"}, true},
    };
    for (const Case& c : cases) {
        NPCSimpleMission m;
        m.ProgressEvent = c.expression;
        EXPECT_EQ(m.EventPresented(c.heard), c.holds) << "'" << c.expression << "'";
    }
    NPCSimpleMission empty;
    // An empty expression splits into one empty name and not into an empty list, and the gap in
    // a&&b is kept as an empty name too.
    EXPECT_EQ(empty.splitEvents(), std::vector<std::string>{""});
    empty.ProgressEvent = "a&&b";
    EXPECT_EQ(empty.splitEvents(), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(Villagers, ListenerHearsQueuedNamesOfLaterMapsAndKeepsThemAcrossARestart) {
    Start();
    MissionEventListener* listener = nullptr;
    driver.Build([&] { listener = GameObject::Create("Listener")->AddComponent<MissionEventListener>(); });
    driver.Frame();
    missions->RegisterEvent("Cashier_Recruited"); // heard before any giver asked for it
    EXPECT_TRUE(listener->DetectedEvents.empty());
    // A giver created after the listener's first frame (a map loaded later) is still heard.
    MissionEventListener::ListenEvents({"Cashier_Recruited", "Money_5"});
    // ListenEvents only queues the names; the listener takes them over in its next frame and
    // empties the queue.
    driver.Frame();
    EXPECT_TRUE(MissionEventListener::targetEvents.empty());
    missions->RegisterEvent("Cashier_Recruited");
    missions->RegisterEvent("Cashier_Recruited");
    // Registered twice, kept once. The same list is written to the saved record, from which a
    // later listener reads it.
    EXPECT_EQ(listener->DetectedEvents, std::vector<std::string>{"Cashier_Recruited"});
    auto& other = set->GetData<OtherData>();
    EXPECT_EQ(other.DetectedEvents, std::vector<std::string>{"Cashier_Recruited"});
    // A second listener removes itself; after a restart the saved events are read back.
    driver.Build([&] { GameObject::Create("Copy")->AddComponent<MissionEventListener>(); });
    driver.Frame();
    EXPECT_EQ(Instance::Find<MissionEventListener>(), listener);
    Destroy(listener->gameObject());
    // Destruction takes effect with the frame, so the check that nobody listens has to wait for
    // it.
    driver.Frame();
    EXPECT_TRUE(MissionEventListener::Heard().empty()); // no listener: empty, never null
    driver.Build([&] { listener = GameObject::Create("Again")->AddComponent<MissionEventListener>(); });
    driver.Frame();
    EXPECT_EQ(listener->DetectedEvents, std::vector<std::string>{"Cashier_Recruited"});
}

// OnAction returns whether the words could be carried out. A refused word must leave items and
// money as they were, so each refusal is followed by a look at the counts or the balance.
TEST_F(Villagers, ItemAndMoneyWordsAreAllOrNothing) {
    Start();
    Abah* abah = AddVillager<Abah>();
    EXPECT_TRUE(abah->OnAction("Give_IkanLele_3"));
    EXPECT_EQ(Count("IkanLele"), 3);
    // Without a number the word takes one unit, from 3 down to 2.
    EXPECT_TRUE(abah->OnAction("Take_IkanLele"));
    EXPECT_EQ(Count("IkanLele"), 2);
    EXPECT_FALSE(abah->OnAction("TakeTag_lele_3")); // two carry the tag: nothing taken
    EXPECT_EQ(Count("IkanLele"), 2);
    EXPECT_TRUE(abah->OnAction("TakeTag_lele_2"));
    EXPECT_EQ(Count("IkanLele"), 0);
    EXPECT_FALSE(abah->OnAction("Give_Hiu_2")); // unknown item key
    EXPECT_TRUE(inv->Items().empty() || Count("Hiu") == 0);

    const int64_t start = MoneyNow();
    // 100 more than the balance: refused outright, with no part payment.
    EXPECT_FALSE(abah->OnAction("Money_Take_" + std::to_string(start + 100)));
    EXPECT_EQ(MoneyNow(), start);
    EXPECT_TRUE(abah->OnAction("Money_Take_500"));
    EXPECT_EQ(MoneyNow(), start - 500);

    // A compound stops before anything at its first impossible give, take or payment.
    Inventory::Add(&kelapa, 2);
    // The payment of 100 could be met on its own, but 3 Kelapa are asked for and 2 are held. Since
    // the words are tested before the first one runs, no money leaves. Blanks around && do not
    // matter.
    EXPECT_FALSE(abah->OnAction("Money_Take_100 && Take_Kelapa_3 && Give_IkanLele"));
    EXPECT_EQ(MoneyNow(), start - 500);
    EXPECT_EQ(Count("Kelapa"), 2);
    EXPECT_EQ(Count("IkanLele"), 0);
    EXPECT_TRUE(abah->OnAction("Take_Kelapa_2&&Give_IkanLele"));
    EXPECT_EQ(Count("Kelapa"), 0);
    EXPECT_EQ(Count("IkanLele"), 1);

    // A villager passes over the tests of words it does not know: for the recycler, who only
    // takes by item key, "TakeTag_lele_1" asks for an item named "lele", and a gift is nothing.
    TukangDaurUlang* recycler = AddVillager<TukangDaurUlang>();
    EXPECT_FALSE(recycler->OnAction("TakeTag_lele_1&&COMPLETE"));
    EXPECT_EQ(Count("IkanLele"), 1);
    // Reports success although nothing is handed out, so true does not prove that a gift arrived.
    EXPECT_TRUE(recycler->OnAction("Give_IkanLele_4"));
    EXPECT_EQ(Count("IkanLele"), 1);
    EXPECT_TRUE(recycler->OnAction("Take_IkanLele"));
    EXPECT_EQ(Count("IkanLele"), 0);
}

// A new save starts with one pond record, so pond 2 is the one that can be added here. Asking for
// it twice must not add a second copy.
TEST_F(Villagers, UnlockLumboAddsEachPondRecordOnce) {
    Start();
    Bewok* bewok = AddVillager<Bewok>();
    auto& ponds = set->GetData<LumboData>().LumboInfos;
    ASSERT_EQ(ponds.size(), 1u);
    // No number, 3 while there is one record, 0, and a word without its number part: the list has
    // to stay as it is after each.
    for (const char* bad : {"UnlockLumbo_x", "UnlockLumbo_3", "UnlockLumbo_0", "UnlockLumbo"})
        bewok->OnAction(bad);
    EXPECT_EQ(ponds.size(), 1u);
    bewok->OnAction("UnlockLumbo_2");
    bewok->OnAction("UnlockLumbo_2");
    // Asserted, not just expected, because the lines below index into the new record.
    ASSERT_EQ(ponds.size(), 2u);
    // The new record opens with two spots and one chair and roof entry for each, filled with the
    // default keys.
    EXPECT_EQ(ponds[1].UnlockedSpot, 2);
    ASSERT_EQ(ponds[1].ChairRoofs.size(), 2u);
    EXPECT_EQ(ponds[1].ChairRoofs[1].Pos, (Vector2Int{1, 1}));
    EXPECT_EQ(ponds[1].ChairRoofs[0].Chair, "KursiDefault");
    EXPECT_EQ(ponds[1].ChairRoofs[0].Roof, "AtapDefault");
}

TEST_F(Villagers, ServesAnnouncedMissionsOnlyUntilTheyAreReallyDone) {
    Start({}, {&task, &twice});
    Abah* abah = AddVillager<Abah>({&task, &twice});
    // Hosting a mission is not enough: the villager stays idle until the mission is announced.
    EXPECT_EQ(abah->currentMission, nullptr);
    // twice is announced first, so it is also served first, although task comes first in the
    // villager's own list.
    missions->AddMission(&twice, 0, {}, true);
    missions->AddMission(&task, 0, {}, true);
    driver.Frame();
    ASSERT_NE(abah->currentMission, nullptr);
    EXPECT_EQ(abah->currentMission->Mission, &twice);
    EXPECT_FALSE(abah->Interactable()); // not before it has arrived
    // Still not ready after one second, ready after 2.5 in all: the villager becomes interactable
    // only after a delay.
    driver.Seconds(1.0);
    EXPECT_FALSE(abah->Interactable());
    driver.Seconds(1.5);
    EXPECT_TRUE(abah->Interactable()); // no agent: it waits where it stands
    EXPECT_TRUE(abah->DialogueFX.Get() == nullptr);
    // A target of two: one COMPLETE keeps it on the mission.
    EXPECT_TRUE(abah->OnAction("COMPLETE"));
    EXPECT_EQ(abah->currentMission->Mission, &twice);
    // The second COMPLETE reaches the target of two and clears the current mission at once. The
    // next one is picked up in the following frame, hence the Frame call before it is checked.
    EXPECT_TRUE(abah->OnAction("COMPLETE"));
    EXPECT_EQ(abah->currentMission, nullptr);
    driver.Frame();
    ASSERT_NE(abah->currentMission, nullptr); // the next announced one
    EXPECT_EQ(abah->currentMission->Mission, &task);
    EXPECT_TRUE(abah->OnAction("COMPLETE"));
    // A mission already finished is never served again, even when announced once more.
    abah->eventQueue.push_back(task.Key);
    // Several frames, so that the queued key has been looked at and dropped before the check.
    driver.Frames(3);
    EXPECT_EQ(abah->currentMission, nullptr);
    EXPECT_FALSE(abah->OnAction("COMPLETE")); // nothing to complete
    // ... and a payment before it is not taken either.
    const int64_t money = MoneyNow();
    // The balance would cover the 100, but with no current mission COMPLETE is impossible, so the
    // compound stops before the payment.
    EXPECT_FALSE(abah->OnAction("Money_Take_100&&COMPLETE"));
    EXPECT_EQ(MoneyNow(), money);
}

TEST_F(Villagers, ReplayAtSceneStartRepeatsOnlyTheSceneSetUp) {
    // Mixes one word that sets up the scene with three that change the player's state. On a replay
    // the first must run again, while the others would give, charge and complete a second time.
    talk.Dialogues[0].EndAction = "Spawn_Kebun && Give_IkanLele_2 && Money_Take_100 && COMPLETE";
    Start({}, {&task});
    missions->AddMission(&task, 0, {}, true);
    // Marks the dialogue as already played, which turns serving this mission into a replay.
    missions->SaveMissionData(task.Key, "DialoguePlayed", true);
    PickableSpawner* spawner = nullptr;
    // The spawner has to exist before the villager replays the action, or the spawn word would
    // find no receiver.
    driver.Build([&] { spawner = GameObject::Create("Spawner")->AddComponent<PickableSpawner>(); });
    const int64_t money = MoneyNow();
    Abah* abah = AddVillager<Abah>({&task});
    // The mission was added before this villager existed, so its key is queued by hand.
    abah->eventQueue.push_back(task.Key);
    driver.Frame();
    ASSERT_NE(abah->currentMission, nullptr);
    EXPECT_EQ(spawner->SpawnQueue.size(), 1u);
    EXPECT_EQ(spawner->SpawnQueue.front(), "Kebun");
    EXPECT_EQ(Count("IkanLele"), 0);
    EXPECT_EQ(MoneyNow(), money);
    EXPECT_NE(missions->Find(task.Key)->Progress, 1);
    // The replayed dialogue counts as played.
    EXPECT_EQ(abah->playedDialogues.size(), 1u);
}

TEST_F(Villagers, SpawnedGroupsCapQuestUnitsAndCarryOnlyWhatIsLeft) {
    Start();
    Inventory::Add(&kelapa, 1); // may hold 2: one more allowed
    // Created in the first build and kept through the second, as the messages have to survive the
    // change of map played out here.
    Rivadan::Gameplay::CrossSceneMessage* messages = nullptr;
    PickableSpawner* spawner = nullptr;
    GameObject* group = nullptr;
    // Builds one visit to the map: an inactive group of three coconuts and a bottle, and a spawner
    // that knows the group by name. It is called again after the objects of the first visit are
    // destroyed.
    auto build = [&] {
        driver.Build([&] {
            if (!messages)
                messages =
                    GameObject::Create("Messages")->AddComponent<Rivadan::Gameplay::CrossSceneMessage>();
            auto* s = GameObject::Create("Spawner");
            group = GameObject::Create("Kebun");
            for (int i = 0; i < 3; ++i) {
                auto* p = GameObject::Create("Kelapa" + std::to_string(i), group->transform())
                              ->AddComponent<PickableObject>();
                p->Item = &kelapa;
            }
            GameObject::Create("Botol", group->transform())->AddComponent<PickableObject>()->Item = &botol;
            group->SetActive(false);
            spawner = s->AddComponent<PickableSpawner>();
            spawner->Spawns.push_back({"Kebun", group});
        });
    };
    build();
    messages->Send("Spawn_Other"); // another map's group waits for that map
    // Asked for twice, shown once.
    spawner->Spawn("Kebun");
    spawner->Spawn("Kebun");
    driver.Frames(3);
    EXPECT_TRUE(group->activeSelf());
    std::vector<std::string> left;
    for (Transform* c : group->transform()->children())
        left.push_back(c->gameObject()->name());
    // One coconut is held and two are allowed, so one of the three stays and the other two are
    // removed. The bottle has no such limit here.
    EXPECT_EQ(left, (std::vector<std::string>{"Kelapa0", "Botol"}));
    // Pick the coconut, leave the bottle, and leave the map.
    group->transform()->Find("Kelapa0")->gameObject()->GetComponent<PickableObject>()->Interact();
    driver.Frame();
    EXPECT_EQ(Count("Kelapa"), 2);
    // Leaving with the bottle still on the ground makes the spawner leave a Spawn_Kebun message
    // for the next visit.
    Destroy(spawner->gameObject());
    Destroy(group);
    driver.Frame();
    ASSERT_TRUE(messages->HasMessage("Spawn_Kebun"));
    // The next load shows only the bottle, and leaves the other map's message alone.
    build();
    // Nobody calls Spawn this time: the message alone brings the group back, and it is used up in
    // doing so. With 2 of 2 coconuts held there is room for none of the rebuilt three.
    driver.Frames(2);
    EXPECT_TRUE(messages->HasMessage("Spawn_Other"));
    EXPECT_FALSE(messages->HasMessage("Spawn_Kebun"));
    left.clear();
    for (Transform* c : group->transform()->children())
        left.push_back(c->gameObject()->name());
    EXPECT_EQ(left, std::vector<std::string>{"Botol"});
}

// A click records the item and its count. Throw compares that with what storage holds now: 5 was
// confirmed but 6 are there, so it refuses and the player does not lose a unit they never agreed
// to. With the count at 6 the whole stack goes.
TEST_F(Villagers, TrashCanThrowsOnlyTheConfirmedStack) {
    Start();
    Inventory::Add(&lele, 5);
    StorageClickedItemInfo clicked(&lele, 5, 0);
    Inventory::Add(&lele, 1); // the stack changed after the click
    EXPECT_FALSE(TrashCan::Throw(clicked));
    EXPECT_EQ(Count("IkanLele"), 6);
    clicked.Count = 6;
    EXPECT_TRUE(TrashCan::Throw(clicked));
    EXPECT_EQ(Count("IkanLele"), 0);
}

} // namespace
