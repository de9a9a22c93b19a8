// The fish thief and the walkers on the real maps.
#include "PondMapFixture.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/NPC/KidStealer.h"
#include "Scripts/NPC/NPCManager.h"
#include "Scripts/NPC/NPCPatrol.h"
#include "Scripts/NPC/NPCPatrols.h"
#include "Scripts/NPC/PickableObject.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/TransitionUI.h"
#include "content/player/PlayerRig.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <cmath>

namespace {

using Velkor::Gameplay::Missions::MissionManager;

// Boots each test into the pond map and records the name of each event MissionManager registers,
// so a test can count a catch by name. The helpers look up the managers afresh on each call,
// because a test that changes map would otherwise hold pointers into a scene that is gone.
struct Thief : testing_support::PondMap {
    std::vector<std::string> events;
    engine::Subscription sub;
    void SetUp() override {
        BootToPondMap();
        ASSERT_FALSE(HasFatalFailure());
        sub = MissionManager::OnEventRegistered.Add([this](const std::string& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the base class takes the
        // world down.
        MissionManager::OnEventRegistered.Remove(sub);
        PondMap::TearDown();
    }
    FishTank* tank(int i) {
        return Instance::Find<FishTankManager>()->FishTanks[static_cast<std::size_t>(i)].Get();
    }
    const SmallFishItem* fry(const char* key) { return Inventory::Ref<SmallFishItem>(key); }
    NPCManager* manager() { return Instance::Find<NPCManager>(); }
    // Null on a map that has no NPCManager, so a test can ask for the thief without checking the
    // map first.
    KidStealer* thief() { return manager() ? manager()->Stealer() : nullptr; }
    void enable() { MissionManager::OnMissionAction.Invoke("Enable_KidStealer"); }
    // Waits for the active scene to carry the new name, then runs 80 more frames. Countdowns keep
    // falling during those frames, which is why the tests compare times after a load against a
    // range. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void load(const char* map) {
        TransitionUI::LoadMap(map);
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == map; }, 2000));
        d->Frames(80); // the transition's fade-in
    }
    // Counts the pickables whose name begins with "FishBag"; rfind with position 0 can match only
    // at the start. It also checks that each bag lies at BagHeight and holds one fish, so a call
    // can fail a test even when the number is right.
    int bagsOnGround() {
        int n = 0;
        for (PickableObject* p : d->world().FindObjectsOfType<PickableObject>())
            if (p->gameObject()->name().rfind("FishBag", 0) == 0) {
                ++n;
                EXPECT_NEAR(p->transform()->position().y, KidStealer::BagHeight, 1e-4f);
                EXPECT_EQ(p->Count, 1);
            }
        return n;
    }
};

TEST_F(Thief, StealsTheSecondAndFirstFryAndGoesHomeWithoutTurningBack) {
    FishTank* t = tank(0);
    ASSERT_NE(t, nullptr);
    t->AddFish(fry("BibitLele"));
    t->AddFish(fry("BibitNila"));
    t->AddFish(fry("BibitMujair"));
    ASSERT_EQ(t->SmallFishs.size(), 3u);
    // The three pointers are kept before the theft, because the list shrinks and its indices shift
    // once fry are taken.
    const SmallFishItem* first = t->SmallFishs[0].Fish;
    const SmallFishItem* second = t->SmallFishs[1].Fish;
    const SmallFishItem* third = t->SmallFishs[2].Fish;
    enable();
    d->Frames(2);
    EXPECT_TRUE(Instance::Find<Velkor::Data::OtherData>()->CanSpawnKidStealer);
    ASSERT_NE(thief(), nullptr) << "the first visit comes at once";
    // The handle turns false once the thief is destroyed. The waits below depend on this, both to
    // guard each access and to notice that it got home.
    engine::Handle<KidStealer> k(thief());
    const float next = manager()->SpawnTime;
    // The visit has already set the countdown to the next one, between 240 and 540 seconds.
    EXPECT_GE(next, 4 * 60.f);
    EXPECT_LE(next, 9 * 60.f);
    // A second attempt while it is about makes no second thief.
    manager()->SpawnKidStealer();
    // Exact equality holds here because no frame runs between the refused attempt and this check.
    EXPECT_EQ(manager()->SpawnTime, NPCManager::RetrySeconds);

    ASSERT_TRUE(d->Until([&] { return k && k->Stealed; }, 2000)) << "it reaches the tank";
    // Of three fry, index 1 goes into Fish1 and index 0 into Fish2, which leaves only the former
    // index 2.
    ASSERT_EQ(t->SmallFishs.size(), 1u);
    EXPECT_EQ(t->SmallFishs[0].Fish, third) << "the second and the first fry went; the third stays";
    EXPECT_EQ(k->Fish1, second);
    EXPECT_EQ(k->Fish2, first);
    EXPECT_TRUE(k->Anim->GetBool("Leaving"));
    // The tank still holds fry, but a leaving thief leaves.
    ASSERT_TRUE(d->Until([&] { return !k; }, 3000)) << "it gets home";
    EXPECT_EQ(t->SmallFishs.size(), 1u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Kid_Stealer_Catch"), 0);
}

// With exactly two fry the thief empties the tank, so each bag on the ground stands for one stolen
// fry.
TEST_F(Thief, ARockHitDropsBothBagsAsPickablesAndCountsOnce) {
    FishTank* t = tank(0);
    t->AddFish(fry("BibitLele"));
    t->AddFish(fry("BibitNila"));
    enable();
    d->Frames(2);
    engine::Handle<KidStealer> k(thief());
    ASSERT_TRUE(k);
    ASSERT_TRUE(d->Until([&] { return k && k->Stealed; }, 2000));
    EXPECT_TRUE(t->SmallFishs.empty());
    // A real rock, tagged as the player's rocks are, flying into the thief.
    const engine::Vector3 at = k->transform()->position();
    engine::GameObject* rock = engine::Instantiate(content::RockTemplate());
    // The rock starts 2 units from the thief along z and flies back at 14 units a second, so it
    // needs about 0.14 s to arrive. The small upward speed works against its fall on the way.
    rock->transform()->SetPosition(at + engine::Vector3{0, 0.8f, 2.f});
    rock->GetComponent<engine::Rigidbody>()->SetVelocity({0, 1.f, -14.f});
    ASSERT_TRUE(d->Until([&] { return k && k->Caught; }, 100)) << "the rock hits";
    EXPECT_EQ(std::count(events.begin(), events.end(), "Kid_Stealer_Catch"), 1);
    EXPECT_TRUE(k->Anim->GetBool("Caught"));
    EXPECT_EQ(bagsOnGround(), 2);
    // Calling Hit() directly on a thief already caught must add neither an event nor a bag.
    k->Hit();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Kid_Stealer_Catch"), 1)
        << "a second hit counts nothing";
    EXPECT_EQ(bagsOnGround(), 2);
}

TEST_F(Thief, AHitBeforeTheTheftDropsNothingAndAnEmptyReturnSetsTenSeconds) {
    tank(0)->AddFish(fry("BibitLele"));
    enable();
    d->Frames(2);
    engine::Handle<KidStealer> k(thief());
    ASSERT_TRUE(k);
    // Hit before Stealed is set, the thief carries nothing: no bag appears, the fry stays in the
    // tank, and the thief still leaves.
    k->Hit();
    EXPECT_EQ(bagsOnGround(), 0);
    EXPECT_EQ(tank(0)->SmallFishs.size(), 1u);
    ASSERT_TRUE(d->Until([&] { return !k; }, 3000));

    // Emptied by the player on the way: it finds nothing, goes home, next attempt in 10 s.
    manager()->SpawnKidStealer();
    k = thief();
    ASSERT_TRUE(k);
    d->Frames(20);
    // The tank held a single fry, so this empties it while the thief is still on its way.
    tank(0)->TakeSmallFish(&tank(0)->SmallFishs[0]);
    ASSERT_TRUE(d->Until([&] { return !k; }, 3000));
    // The countdown restarts at ResetSeconds and may already have lost a few frames, so with 10
    // seconds the accepted range is above 9 and up to 10.
    EXPECT_LE(manager()->SpawnTime, NPCManager::ResetSeconds);
    EXPECT_GT(manager()->SpawnTime, NPCManager::ResetSeconds - 1.f);
}

// Kota has no NPCManager, so the permission has to live in OtherData and the countdown has to
// travel as a cross-scene message.
TEST_F(Thief, TheTimerAndThePermissionCrossMapsAndTheFirstVisitWaitsForTheManager) {
    load("Kota");
    ASSERT_EQ(manager(), nullptr);
    enable(); // heard where no thief lives
    d->Frames(2);
    EXPECT_TRUE(Instance::Find<Velkor::Data::OtherData>()->CanSpawnKidStealer);
    load("Lumbo");
    ASSERT_NE(manager(), nullptr);
    // No fry: the visit asked for finds none and retries in 20 s.
    EXPECT_LE(manager()->SpawnTime, NPCManager::RetrySeconds);
    // The frames run by load() have already lowered the countdown, hence the 6 second allowance:
    // from 20, above 14 and up to 20.
    EXPECT_GT(manager()->SpawnTime, NPCManager::RetrySeconds - 6.f);
    // Below any fresh start (half of 4 minutes), so only the carried value can explain it.
    manager()->SpawnTime = 33.f;
    load("Kota");
    auto* messages = Instance::Find<Rivadan::Gameplay::CrossSceneMessage>();
    ASSERT_NE(messages, nullptr);
    // Leaving Lumbo stored the countdown under "StealerTime". A null pointer would mean that no
    // such message exists.
    ASSERT_NE(messages->GetMessageAs<float>("StealerTime"), nullptr);
    EXPECT_LE(*messages->GetMessageAs<float>("StealerTime"), 33.f);
    EXPECT_GT(*messages->GetMessageAs<float>("StealerTime"), 27.f);
    load("Lumbo");
    EXPECT_LE(manager()->SpawnTime, 33.f);
    // Each load is allowed to use up 6 seconds, so two loads may take 33 down to just above 21.
    EXPECT_GT(manager()->SpawnTime, 21.f);
}

TEST_F(Thief, ACatchMissionSpeedsTheCountdownAndUnknownEntriesAreSkipped) {
    auto* mm = Instance::Find<MissionManager>();
    NPCManager* m = manager();
    ASSERT_NE(m, nullptr);
    // Pushed straight into the list, past AddMission, because its mission key matches no real
    // mission. The multiplier must pass over it and stay at 1.
    mm->Missions().push_back({0, "Kid_Stealer_Catch", "No_Such_Mission", {}});
    EXPECT_EQ(m->CatchMultiplier(), 1.f);
    const auto* info = mm->GetInfo("Side_TangkapPencuri");
    ASSERT_NE(info, nullptr);
    mm->AddMission(info, 0, {}, false);
    EXPECT_EQ(m->CatchMultiplier(), 10.f);
    // CatchMultiplier() answers at once, while the SpawnMultiplier field is read only after 10.5
    // seconds of running time.
    d->Seconds(10.5);
    EXPECT_EQ(m->SpawnMultiplier, 10.f);
}

// The map is left while the thief still holds both fry, so they must be back in the tank on
// return: 2, then 0, then 2 again. The tank is looked up again after the loads because the first
// one went with its scene.
TEST_F(Thief, AThiefRemovedWithItsSceneGivesTheFryBack) {
    tank(0)->AddFish(fry("BibitLele"));
    tank(0)->AddFish(fry("BibitNila"));
    enable();
    d->Frames(2);
    engine::Handle<KidStealer> k(thief());
    ASSERT_TRUE(d->Until([&] { return k && k->Stealed; }, 2000));
    EXPECT_TRUE(tank(0)->SmallFishs.empty());
    load("Kota");
    load("Lumbo");
    EXPECT_EQ(tank(0)->SmallFishs.size(), 2u);
}

TEST_F(Thief, TheTownFillsToThirtyWalkersOnTheMeshAndReplacesArrivals) {
    load("Kota");
    auto* w = d->world().Find("Walkers/WalkerManager")->GetComponent<NPCPatrols>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MaxNPC, 30);
    EXPECT_FALSE(w->Points().empty());
    d->Seconds(57.0);
    EXPECT_LE(w->Walking(), 30);
    d->Seconds(2.0);
    EXPECT_GE(w->Walking(), 29) << "30 requests by 58 s; one may be arriving";
    // Over a few minutes: never more than 30, never fewer than a few gaps, all on the mesh.
    auto* nav = d->world().FindSystem<engine::NavigationSystem>();
    // Twelve rounds of 10 seconds give two more minutes, in which walkers arrive and are replaced.
    // The lower bound of 27 leaves room for three gaps at once.
    for (int i = 0; i < 12; ++i) {
        d->Seconds(10.0);
        EXPECT_LE(w->Walking(), 30);
        EXPECT_GE(w->Walking(), 27);
        for (NPCPatrol* p : d->world().FindObjectsOfType<NPCPatrol>()) {
            engine::Vector3 hit;
            // The sample must find the mesh within 0.5 units of the walker, so one that has
            // strayed further off fails the test.
            ASSERT_TRUE(nav->SamplePosition(p->transform()->position(), 0.5f, hit));
        }
    }
}

TEST_F(Thief, WalkersWithEmptyListsMakeNobody) {
    auto* g = engine::GameObject::Create("EmptyWalkers");
    auto* w = g->AddComponent<NPCPatrols>();
    // With the parent set, any walker made would show up as a child. The count of 0 therefore
    // covers both the three frames and the direct Spawn() call.
    w->NPCParent = g->transform();
    d->Frames(3);
    w->Spawn();
    EXPECT_EQ(g->transform()->childCount(), 0);
}

} // namespace
