/*
 * Tests the pond map: tanks where fry eat pellets and grow, stalls that cook food, the purchase
 * and upgrade of tanks, and the menu that shows them. The fixture can build the map, destroy it
 * and build it again in one test, while storage, records and the message store stay. That makes
 * two ways back visible: saved records, and messages that carry the time of leaving so that growth
 * and cooking catch up. Tests often write fields of a tank directly to set a state, which saves
 * nothing by itself. Times are checked with small margins because they move in whole frames.
 */
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Data/FishTankData.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/Data/MissionProgressRules.h"
#include "Scripts/Gameplay/AdsManager.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/FishTankUnlock.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/ScriptableObjects/TerpalItem.h"
#include "Scripts/ScriptableObjects/WarungSkinItem.h"
#include "Scripts/UI/FishTankMenu.h"
#include "StorageFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AdsClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"

using scriptstest::MakeItem;
using scriptstest::StorageScene;
using Velkor::Data::FishTankData;
using Velkor::Data::LumboData;

namespace {

// Collects engine warnings for as long as it lives. The listener holds a pointer to this object,
// so it must stay where it was created; create it before the pond when warnings of loading matter.
struct Warnings {
    Warnings() {
        id = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Warning) lines.push_back(m);
        });
    }
    ~Warnings() { engine::Log::RemoveListener(id); }
    bool Has(const std::string& piece) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](auto& l) { return l.find(piece) != std::string::npos; });
    }
    std::vector<std::string> lines;
    int id = 0;
};

// The items are members because tanks, stalls and links between items hold their addresses, which
// must stay valid for the whole test.
struct TankScene : StorageScene {
    SmallFishItem bibitMas = MakeItem<SmallFishItem>("BibitMas", 1000, 20, "babyfish");
    TerpalItem terpal = MakeItem<TerpalItem>("TerpalDefault", 0, 99, "terpal, skin");
    FoodItem mie = MakeItem<FoodItem>("MieRebus", 5000, 20, "food");
    FoodItem teh = MakeItem<FoodItem>("EsTeh", 2000, 20, "drink");
    WarungSkinItem warungSkin = MakeItem<WarungSkinItem>("WarungDefault", 0, 99, "warung, skin");
    FishTankManager* manager = nullptr;
    Rivadan::Gameplay::CrossSceneMessage* messages = nullptr;
    std::vector<FishTank*> tanks;
    std::vector<Warung*> stalls;
    Delay* delay = nullptr;

    void SetUp() override {
        // The growth times set the feeding rhythm, a fifth of each: 12 s for BibitLele and 6 s for
        // BibitMas.
        bibit.GrowTime = 60;
        bibit.BiggerFish = engine::AssetRef<BigFishItem>(&lele);
        bibitMas.GrowTime = 30;
        bibitMas.BiggerFish = engine::AssetRef<BigFishItem>(&mas);
        mie.CookDuration = 30;
        teh.CookDuration = 10;
    }
    void TearDown() override {
        // The hook is static and leads to the manager of this test, so it is cleared before the
        // scene goes and the next test cannot reach a dead manager.
        MissionProgressRules::LiveTanks = nullptr;
        StorageScene::TearDown();
    }

    // The storage scene plus the tank area (four sites) and `stallCount` stalls.
    void StartPond(const std::map<std::string, std::string>& saved = {}, int stallCount = 1) {
        // The items of the pond join the storage scene's own before Start, while the scene is
        // being set up.
        extraRefs = {&bibitMas, &terpal, &mie, &teh, &warungSkin};
        Start(saved);
        BuildPond(stallCount);
    }
    void BuildPond(int stallCount = 1) {
        // On a return to the map these lists still hold pointers to destroyed objects, so they are
        // emptied before new ones are added.
        tanks.clear();
        stalls.clear();
        driver.Build([&] {
            // The delay object and the message store survive LeavePond, so a second build reuses
            // them. A new message store would have no time of leaving to catch up from.
            if (!delay) delay = engine::GameObject::Create("Delay")->AddComponent<Delay>();
            if (!Instance::Find<Rivadan::Gameplay::CrossSceneMessage>())
                engine::GameObject::Create("Messages")->AddComponent<Rivadan::Gameplay::CrossSceneMessage>();
            auto* area = engine::GameObject::Create("FishTanks");
            std::vector<engine::Handle<FishTank>> th;
            std::vector<engine::Handle<FishTankUnlock>> uh;
            for (int i = 0; i < 4; ++i) {
                auto* t = engine::GameObject::Create("Tank" + std::to_string(i));
                engine::GameObject::Create("Model")->transform()->SetParent(t->transform());
                auto* tank = t->AddComponent<FishTank>();
                tank->Skin = &terpal;
                // Only the first site starts active, and all the unlock signs start hidden. What
                // the player sees after that is decided by the manager from the record.
                t->SetActive(i == 0);
                tanks.push_back(tank);
                th.emplace_back(tank);
                auto* u = engine::GameObject::Create("TankUnlock" + std::to_string(i));
                auto* unlock = u->AddComponent<FishTankUnlock>();
                unlock->Tank = tank;
                u->SetActive(false);
                uh.emplace_back(unlock);
            }
            manager = area->AddComponent<FishTankManager>();
            // The lists are filled inside the same build step, before the frames in which the
            // manager starts and reads them.
            manager->FishTanks = th;
            manager->Unlocks = uh;
            for (int i = 0; i < stallCount; ++i) {
                auto* w = engine::GameObject::Create("Warung" + std::to_string(i));
                engine::GameObject::Create("Model")->transform()->SetParent(w->transform());
                auto* stall = w->AddComponent<Warung>();
                // The index ties a stall to its own entry in the record and to its own carried
                // message.
                stall->WarungIdx = i;
                // The position in this list is the food index that the tests pass: 0 is MieRebus,
                // 1 is EsTeh.
                stall->Foods = {&mie, &teh};
                stalls.push_back(stall);
            }
        });
        messages = Instance::Find<Rivadan::Gameplay::CrossSceneMessage>();
        driver.Frames(3); // the tanks start one frame after loading and catch up on the next
    }
    // Leaves the pond map: everything but the storage and the message store goes.
    void LeavePond() {
        for (auto* s : stalls)
            engine::World::Current().Destroy(s->gameObject());
        for (auto* t : tanks)
            if (engine::Alive(t->Id())) engine::World::Current().Destroy(t->gameObject());
        engine::World::Current().Destroy(manager->gameObject());
        // The loop walks a copy of the list, so destroying the signs cannot disturb it. A handle
        // may already be empty, because a sign goes once its tank is bought.
        for (auto& u : std::vector<engine::Handle<FishTankUnlock>>(manager->Unlocks))
            if (u) engine::World::Current().Destroy(u->gameObject());
        // The destruction takes effect in this frame; the record and the messages written on
        // leaving are read after it.
        driver.Frame();
    }
    FishTankData& tankRecord() { return set->GetData<FishTankData>(); }
    LumboData& pondRecord() { return set->GetData<LumboData>(); }
};

} // namespace

TEST_F(TankScene, FryEatAPeletEveryFifthOfTheirGrowthAndOneMoreWhenGrown) {
    StartPond();
    FishTank* tank = tanks[0];
    ASSERT_TRUE(tank->Initialized());
    tank->FoodCount = 10;
    events.clear();
    tank->AddFish(&bibit);
    // Adding a fry reports its key once and each of its tags once, so missions may ask for either.
    EXPECT_EQ(events, (std::vector<std::string>{"TerpalHas_BibitLele_1", "TerpalHasTag_babyfish_1",
                                                "TerpalHasTag_lele_1"}));
    // The first feeding is due at 12 s, a fifth of 60. Another 36 s brings the feedings at 24, 36
    // and 48 s, which leaves 10 - 4 = 6 pellets.
    driver.Seconds(12.05);
    EXPECT_EQ(tank->FoodCount, 9);
    driver.Seconds(36);
    EXPECT_EQ(tank->FoodCount, 6);
    events.clear();
    driver.Seconds(12.1);
    ASSERT_TRUE(tank->SmallFishs.empty());
    ASSERT_EQ(tank->BigFishs.size(), 1u);
    EXPECT_EQ(tank->BigFishs[0], &lele);
    // One more for growing up; the fifth feeding falls in that frame or just short of it.
    EXPECT_GE(tank->FoodCount, 4);
    EXPECT_LE(tank->FoodCount, 5);
    EXPECT_NE(std::find(events.begin(), events.end(), "TerpalHas_IkanLele_1"), events.end());
    // Growing up moves the fish from one saved list to the other without an explicit save by the
    // test.
    EXPECT_EQ(tankRecord().FishTanks[0].BigFishs, std::vector<std::string>{"IkanLele"});
    EXPECT_TRUE(tankRecord().FishTanks[0].SmallFishs.empty());
}

TEST_F(TankScene, NoPeletsStopGrowthAndTwoFryCanGrowUpInOneFrame) {
    StartPond();
    FishTank* tank = tanks[0];
    tank->FoodCount = 0;
    tank->AddFish(&bibitMas);
    tank->AddFish(&bibitMas);
    driver.Seconds(40);
    // 40 s is longer than the 30 s this fry needs, yet without pellets its growth stays at 0.
    EXPECT_FLOAT_EQ(tank->SmallFishs[0].GrowTime, 0.f);
    // Five feedings and one pellet on growing up make at most 6 for a fry, so 20 are enough for
    // both and hunger cannot separate them.
    tank->AddPelet(20);
    driver.Seconds(30.05);
    // Both fry were added together and finish in the same frame, so the tank has to remove two
    // entries in one pass.
    EXPECT_TRUE(tank->SmallFishs.empty());
    EXPECT_EQ(tank->BigFishs.size(), 2u);
}

TEST_F(TankScene, CapacityCountsFryAndGrownFishAndPeletRoomIsSevenPerPoint) {
    StartPond();
    FishTank* tank = tanks[0];
    for (int i = 0; i < 3; ++i)
        tank->AddFish(&bibit);
    // Three fry and two grown fish fill the starting capacity of 5. The list is set directly to
    // avoid waiting for growth.
    tank->BigFishs = {&lele, &lele};
    bool failed = false;
    tank->AddFish(&bibit, {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(tank->SmallFishs.size(), 3u);
    // With two grown fish, index 2 is past the end and is refused; taking index 1 frees the place
    // for one more fry.
    EXPECT_FALSE(tank->TakeBigFish(2));
    EXPECT_TRUE(tank->TakeBigFish(1));
    tank->AddFish(&bibit);
    EXPECT_EQ(tank->SmallFishs.size(), 4u);

    tank->FoodCount = 10;
    int reported = 0;
    tank->AddPelet(100, [&](int n) { reported = n; });
    // A capacity of 5 gives room for 35 pellets. With 10 inside, 25 of the 100 offered fit, and
    // the callback reports the number taken, not the number offered.
    EXPECT_EQ(reported, 25);
    EXPECT_EQ(tank->FoodCount, 35);
    bool full = false;
    tank->AddPelet(1, {}, [&] { full = true; });
    EXPECT_TRUE(full);
}

TEST_F(TankScene, AFreshGameOwnsOneTankAndBuysTheNextInOrder) {
    StartPond();
    EXPECT_EQ(tankRecord().FishTanks.size(), 1u);
    EXPECT_TRUE(manager->Unlocks[1]->gameObject()->activeSelf());
    // Signs appear one at a time: the third tank cannot be bought before the second.
    EXPECT_FALSE(manager->Unlocks[2]->gameObject()->activeSelf());
    EXPECT_EQ(manager->Unlocks[1]->Price(), 60000);
    *Money::Main - static_cast<int>(MoneyNow()); // no money
    *Money::Main + 59999;
    // The balance is one below the price of 60000, so the purchase fails and the record keeps one
    // tank. The next single coin makes it succeed and leaves exactly 0.
    EXPECT_FALSE(manager->Unlocks[1]->Buy());
    EXPECT_EQ(tankRecord().FishTanks.size(), 1u);
    *Money::Main + 1;
    events.clear();
    EXPECT_TRUE(manager->Unlocks[1]->Buy());
    // The bought tank has just been switched on and needs a frame to start.
    driver.Frame();
    EXPECT_EQ(MoneyNow(), 0);
    EXPECT_EQ(tankRecord().FishTanks.size(), 2u);
    EXPECT_TRUE(tanks[1]->gameObject()->activeSelf());
    EXPECT_TRUE(tanks[1]->Initialized());
    EXPECT_EQ(tankRecord().FishTanks[1].FoodCount, 5); // the tank's own starting pellets
    // The event counts tanks from one, so the tank at index 1 is reported as 2.
    EXPECT_NE(std::find(events.begin(), events.end(), "FishTank_Unlock_2"), events.end());
    ASSERT_TRUE(manager->Unlocks[2]);
    EXPECT_TRUE(manager->Unlocks[2]->gameObject()->activeSelf());
    EXPECT_EQ(manager->Unlocks[2]->Price(), 70000);
}

// The money and the tank land in one commit: a crash between them can lose neither.
TEST_F(TankScene, ABoughtTankAndItsPriceLandInOneCommit) {
    StartPond();
    *Money::Main + 60000;
    // Cleared after the money is added, since that change is a commit of its own.
    store.commits.clear();
    ASSERT_TRUE(manager->Unlocks[1]->Buy());
    ASSERT_EQ(store.commits.size(), 1u);
    // One commit that lists both records is the point: two commits with one record each would fail
    // the size check above.
    EXPECT_EQ(store.commits[0], (std::vector<std::string>{"CurrencyData", "FishTankData"}));
}

TEST_F(TankScene, MissionQueriesNeverAddTanksOrFryToGrownFish) {
    StartPond();
    *Money::Main + 60000;
    manager->Unlocks[1]->Buy();
    driver.Frame();
    // Two grown fish in each tank make four together, so a query for three would pass if tanks
    // were added up.
    tanks[0]->BigFishs = {&lele, &lele};
    tanks[1]->BigFishs = {&lele, &lele};
    // This fry shares the lele tag. If fry counted as grown fish, tank 1 would reach three here.
    tanks[1]->AddFish(&bibit);
    ASSERT_TRUE(MissionProgressRules::LiveTanks);
    EXPECT_EQ(MissionProgressRules::LiveTanks(), manager);
    EXPECT_FALSE(manager->HasFish("IkanLele", 3));
    EXPECT_FALSE(manager->HasFishTag("LELE", 3));
    // A third grown fish in one tank satisfies both the key and the tag query.
    tanks[1]->BigFishs.push_back(&lele);
    EXPECT_TRUE(manager->HasFish("IkanLele", 3));
    EXPECT_TRUE(manager->HasFishTag("lele", 3));
}

TEST_F(TankScene, OnlyTanksWithFryAreAutosaved) {
    StartPond();
    *Money::Main + 60000;
    manager->Unlocks[1]->Buy();
    driver.Frame();
    tanks[0]->FoodCount = 10;
    tanks[0]->AddFish(&bibit);
    tanks[1]->FoodCount = 33; // not saved: no fry
    driver.Seconds(5.1);
    // Just past the five-second autosave, the record holds the growth of nearly five seconds. The
    // other tank's 33 pellets exist in memory alone, so its record still shows 5.
    EXPECT_GT(tankRecord().FishTanks[0].SmallFishs[0].GrowTime, 4.f);
    EXPECT_EQ(tankRecord().FishTanks[1].FoodCount, 5);
}

TEST_F(TankScene, ReturningCatchesUpGrowthByTheTimeAwayWithoutEatingPelets) {
    StartPond();
    tanks[0]->FoodCount = 10;
    tanks[0]->AddFish(&bibit);
    LeavePond();
    // Leaving the map sends the current time, which the next build reads to find how long the
    // player was away.
    ASSERT_NE(messages->GetMessageAs<float>("TerpalTime"), nullptr);
    driver.Seconds(40); // on another map
    BuildPond();
    ASSERT_EQ(tanks[0]->SmallFishs.size(), 1u);
    EXPECT_NEAR(tanks[0]->SmallFishs[0].GrowTime, 40.f, 0.2f);
    // On the map, 40 s of growth would have cost the feedings at 12, 24 and 36 s; the time away
    // costs none.
    EXPECT_EQ(tanks[0]->FoodCount, 10);
}

TEST_F(TankScene, ACatchUpNeverRunsBackwardsOrOverAnAbsurdSpan) {
    Warnings warnings;
    // The arguments are the present time, the time of leaving and a name. 100 - 60 gives 40 s, a
    // leaving time later than now gives 0, and a huge span is cut to the maximum.
    EXPECT_FLOAT_EQ(FishTankManager::CatchUpSpan(100, 60, "t"), 40.f);
    EXPECT_FLOAT_EQ(FishTankManager::CatchUpSpan(100, -1, "t"), 0.f); // no message
    EXPECT_FLOAT_EQ(FishTankManager::CatchUpSpan(100, 160, "t"), 0.f);
    EXPECT_TRUE(warnings.Has("in the future"));
    EXPECT_FLOAT_EQ(FishTankManager::CatchUpSpan(1e9f, 1, "t"), FishTankManager::MAX_CATCH_UP_SECONDS);
    EXPECT_TRUE(warnings.Has("more than a clock allows"));

    // A message from later than now (a clock moved back) grows nothing and ripens nothing.
    StartPond();
    tanks[0]->FoodCount = 10;
    tanks[0]->AddFish(&bibit);
    stalls[0]->Cook(&mie, 0);
    LeavePond();
    // This replaces the time that LeavePond has just sent, so it must come after leaving and
    // before the new build reads it.
    messages->Send("TerpalTime", engine::Time::realtimeSinceStartup() + 500.f);
    BuildPond();
    EXPECT_LT(tanks[0]->SmallFishs[0].GrowTime, 1.f);
    // The dish needs 30 s and has lost less than one, the few frames that ran on the map.
    EXPECT_GT(stalls[0]->Cooks[0].CookTime, 29.f);
}

TEST_F(TankScene, AStallCountsDownCarriesItsCooksAcrossAMapAndSavesWholeSeconds) {
    StartPond({}, 2);
    Warung* stall = stalls[0];
    stall->Cook(&mie, 0);
    EXPECT_EQ(pondRecord().LumboInfos[0].Cooks.size(), 1u);
    EXPECT_EQ(pondRecord().LumboInfos[0].Cooks[0].CookTime, 30);
    driver.Seconds(20.1); // autosaved at 10 s and 20 s: 9.98 s left is kept as 9
    EXPECT_EQ(pondRecord().LumboInfos[0].Cooks[0].CookTime, 9);
    // Changed in memory while the record still says 9, so the 15 s expected later, 40 - 25, cannot
    // come from that older save.
    stall->Cooks[0].CookTime = 40;
    LeavePond();
    driver.Seconds(25);
    BuildPond(2);
    ASSERT_EQ(stalls[0]->Cooks.size(), 1u);
    EXPECT_NEAR(stalls[0]->Cooks[0].CookTime, 15.f, 0.2f);
    EXPECT_TRUE(stalls[1]->Cooks.empty()); // stall 1 carries only its own message
    // The carried cook goes on counting down after the return and is ready once its last 15 s have
    // passed.
    driver.Seconds(15.1);
    EXPECT_TRUE(stalls[0]->IsReady(0));
}

TEST_F(TankScene, ASavedCookOfAFoodTheStallDoesNotMakeIsSkippedAndKept) {
    Warnings warnings;
    StartPond(
        {{"LumboData", R"({"LumboInfos":[{"UnlockedSpot":7,"Cooks":[{"FoodKey":"Rendang","CookTime":9},)"
                       R"({"FoodKey":"EsTeh","CookTime":12}]}]})"}});
    Warung* stall = stalls[0];
    // The first saved cook has no matching food in this stall and is left out, so EsTeh moves to
    // position 0 of the running cooks while its food index stays 1.
    ASSERT_EQ(stall->Cooks.size(), 1u);
    EXPECT_EQ(stall->Cooks[0].FoodKey, "EsTeh");
    EXPECT_EQ(stall->Cooks[0].FoodIdx, 1);
    EXPECT_GT(stall->Cooks[0].CookTime, 11.f);
    EXPECT_LE(stall->Cooks[0].CookTime, 12.f);
    EXPECT_TRUE(warnings.Has("Rendang"));
    stall->Save();
    const auto& saved = pondRecord().LumboInfos[0].Cooks;
    // Saving writes the running cooks first and the skipped ones after them, so Rendang moves from
    // first to second place but is not lost.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].FoodKey, "Rendang"); // not thrown away
}

TEST_F(TankScene, CollectingKeepsTheCookWhenStorageIsFull) {
    StartPond();
    const int64_t before = MoneyNow();
    Warung* stall = stalls[0];
    EXPECT_TRUE(stall->TryCook(1));
    // The second try must be refused before any payment; the balance below shows one price of 2000
    // taken, not two.
    EXPECT_FALSE(stall->TryCook(1)); // already cooking: nothing paid
    EXPECT_EQ(MoneyNow(), before - 2000);
    EXPECT_FALSE(stall->Collect(1)); // not ready yet
    driver.Seconds(10.1);
    // Keys do not stack, so this many fill every slot and the finished food has nowhere to go.
    ASSERT_TRUE(Inventory::Add(&kunci, Inventory::MAX_SLOT_COUNT));
    EXPECT_FALSE(stall->Collect(1));
    EXPECT_EQ(stall->Cooks.size(), 1u);
    // Removing one key frees one slot, and the same cook can then be collected.
    Inventory::Take("KunciGudang", 1);
    EXPECT_TRUE(stall->Collect(1));
    EXPECT_TRUE(stall->Cooks.empty());
    EXPECT_EQ(inv->GetItemCountID("EsTeh"), 1);
    EXPECT_TRUE(pondRecord().LumboInfos[0].Cooks.empty());
}

TEST_F(TankScene, SavedTanksLoadWithTheirFishAndUnknownKeysAreKept) {
    StartPond({{"FishTankData",
                R"({"FishTanks":[{"Capacity":8,"SmallFishs":[{"Key":"BibitLele","GrowTime":20},)"
                R"({"Key":"BibitHilang","GrowTime":3}],"BigFishs":["IkanMas","IkanHilang"],"FoodCount":12,)"
                R"("SkinKey":"TerpalDefault"}]})"}});
    FishTank* tank = tanks[0];
    EXPECT_EQ(tank->Capacity, 8);
    // One known fry and one known fish are loaded; the two Hilang keys match no item and stay out
    // of the live lists.
    ASSERT_EQ(tank->SmallFishs.size(), 1u);
    EXPECT_NEAR(tank->SmallFishs[0].GrowTime, 20.f, 0.1f);
    ASSERT_EQ(tank->BigFishs.size(), 1u);
    tank->Save();
    const auto& entry = tankRecord().FishTanks[0];
    // Unknown keys are appended after the known ones on saving, so a save made with fewer items
    // does not erase them.
    EXPECT_EQ(entry.BigFishs, (std::vector<std::string>{"IkanMas", "IkanHilang"}));
    ASSERT_EQ(entry.SmallFishs.size(), 2u);
    EXPECT_EQ(entry.SmallFishs[1].Key, "BibitHilang");
}

TEST(FishTankMenuText, CountersNeverShowANegativeTimeAndFillsStayWithinZeroAndOne) {
    using Rivadan::UI::FishTankMenu;
    // 125 s is two minutes and 5 s left over. Negative input is treated as 0, whatever its size.
    const std::pair<int, const char*> counters[] = {{0, "0d"},      {59, "59d"}, {60, "1m 0d"},
                                                    {125, "2m 5d"}, {-1, "0d"},  {-3600, "0d"}};
    for (auto [s, text] : counters)
        EXPECT_EQ(FishTankMenu::Counter(s), text) << s;
    FishTank::FishInfo fry;
    fry.TargetGrowTime = 60;
    // The fill is growth over target: 30 of 60 is 0.5, 400 of 60 is cut to 1 and -5 is raised to
    // 0.
    for (auto [grow, fill] :
         std::vector<std::pair<float, float>>{{0, 0}, {30, 0.5f}, {60, 1}, {400, 1}, {-5, 0}}) {
        fry.GrowTime = grow;
        EXPECT_FLOAT_EQ(FishTankMenu::GrowthFill(fry), fill) << grow;
    }
    // A target of 0 must not reach the division; such a fry shows as fully grown.
    fry.TargetGrowTime = 0; // a broken item
    fry.GrowTime = 3;
    EXPECT_FLOAT_EQ(FishTankMenu::GrowthFill(fry), 1.f);
}

TEST_F(TankScene, ABoostWithAdsOffChainsOnTheInertRecordAndChangesNothing) {
    StartPond();
    Rivadan::UI::FishTankMenu* menu = nullptr;
    driver.Build([&] {
        menu = engine::GameObject::Create("FishTankMenu")->AddComponent<Rivadan::UI::FishTankMenu>();
    });
    tanks[0]->AddFish(&bibit);
    menu->Show(tanks[0]);
    menu->SelectedSmallFish = 0;
    // Taken before the press, since the fry goes on growing by itself; the margin of 0.1 covers
    // the frame that follows.
    const float before = tanks[0]->SmallFishs[0].GrowTime;
    menu->BoostSelectedSmallFish(); // no ad service at all
    driver.Frame();
    EXPECT_NEAR(tanks[0]->SmallFishs[0].GrowTime, before, 0.1f);
    const auto& lines = driver.transcript();
    // The press is still recorded under a name of its own, so a boost that could not run can be
    // told from one that was not tried.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("tank-boost-no-ad") != std::string::npos;
    }));
}

TEST_F(TankScene, TheCapacityUpgradeIsPaidPerPointAndReported) {
    StartPond();
    Rivadan::UI::FishTankMenu* menu = nullptr;
    driver.Build([&] {
        menu = engine::GameObject::Create("FishTankMenu")->AddComponent<Rivadan::UI::FishTankMenu>();
    });
    menu->Show(tanks[0]);
    // More presses than allowed: from capacity 5 the target stops 15 points up. Twelve steps back
    // leave 3 points, which cost 30000 and give capacity 8.
    for (int i = 0; i < 30; ++i)
        menu->AddUpgradeCapacity();
    EXPECT_EQ(menu->TargetUpgradeCount, 15); // up to 20
    for (int i = 0; i < 12; ++i)
        menu->MinUpgradeCapacity();
    const int64_t money = MoneyNow();
    events.clear();
    EXPECT_TRUE(menu->ConfirmUpdate());
    EXPECT_EQ(MoneyNow(), money - 30000);
    EXPECT_EQ(tankRecord().FishTanks[0].Capacity, 8);
    EXPECT_NE(std::find(events.begin(), events.end(), "FishTank_Upgrade_8"), events.end());
}

// Growth since the last five-second save is saved when the map ends, every owned tank at once.
TEST_F(TankScene, LeavingTheMapSavesTheGrowthSinceTheLastAutosave) {
    StartPond();
    tanks[0]->FoodCount = 10;
    tanks[0]->AddFish(&bibit);
    driver.Seconds(3);
    // Three seconds is before the first autosave, so the record still has the fry about as it was
    // added. Without this check the test could pass on an ordinary autosave.
    ASSERT_LT(tankRecord().FishTanks[0].SmallFishs[0].GrowTime, 1.f) << "no autosave yet";
    LeavePond();
    EXPECT_GT(tankRecord().FishTanks[0].SmallFishs[0].GrowTime, 2.9f);
}

// Before the tank manager has loaded its tanks, tank missions are answered by the record, as on
// the maps without tanks; after, by the live tanks.
TEST_F(TankScene, TankMissionsAreFoundWhateverStartsFirst) {
    StartPond(
        {{"FishTankData", R"({"FishTanks":[{"Capacity":5,"SmallFishs":[{"Key":"BibitLele","GrowTime":2}],)"
                          R"("BigFishs":[],"FoodCount":0,"SkinKey":"TerpalDefault"}]})"}});
    LeavePond();
    FishTankManager* early = nullptr;
    // The new manager is added without running a frame, so the checks below see it before its
    // start.
    driver.Build([&] { early = engine::GameObject::Create("FishTanks")->AddComponent<FishTankManager>(); });
    // Asks through a fresh mission object each time, so progress from an earlier call cannot
    // count.
    auto reached = [] {
        Velkor::Data::MissionDataInfo m;
        m.Tag = "TerpalHas_BibitLele_1";
        MissionProgressRules::Detect(m);
        return m.Progress == 1;
    };
    // The hook itself is set but answers null until the tanks are loaded, and the mission check
    // then falls back on the saved fry.
    ASSERT_TRUE(MissionProgressRules::LiveTanks);
    EXPECT_EQ(MissionProgressRules::LiveTanks(), nullptr) << "not loaded yet";
    EXPECT_TRUE(reached()) << "before the manager's start";
    driver.Frames(2);
    EXPECT_EQ(MissionProgressRules::LiveTanks(), early);
}

// A boost's reward arrives seconds after the ad starts; by then a fry before the chosen one has
// grown up. The reward lands on the chosen fry itself, not on the one now standing in its place.
TEST_F(TankScene, ALateBoostRewardLandsOnTheChosenFry) {
    auto* client = driver.world().AddSystem<engine::AdsClient>();
    // A short load and a two-second ad leave time for the first fry to grow up before the reward
    // arrives.
    client->SetLoadSeconds(0.1f);
    client->SetPlaySeconds(2.f);
    StartPond();
    Rivadan::UI::FishTankMenu* menu = nullptr;
    driver.Build([&] {
        engine::GameObject::Create("Ads")->AddComponent<Rivadan::Gameplay::AdsManager>();
        menu = engine::GameObject::Create("FishTankMenu")->AddComponent<Rivadan::UI::FishTankMenu>();
    });
    driver.Seconds(0.5); // the first ad loads
    FishTank* tank = tanks[0];
    // Enough pellets to keep the fry growing; a tank without food would stop them, and the order
    // would not change.
    tank->FoodCount = 30;
    tank->AddFish(&bibitMas);
    tank->AddFish(&bibit);
    tank->AddFish(&bibit);
    // Half a second is missing, so this fry leaves the list during the ad. The chosen fry then
    // moves from index 1 to 0, and the third fry takes over index 1.
    tank->SmallFishs[0].GrowTime = bibitMas.GrowTime - 0.5f; // grows up during the ad
    tank->SmallFishs[2].GrowTime = 10;
    menu->Show(tank);
    menu->SelectSmallFish(1); // the fry at 0 s of growth
    menu->BoostSelectedSmallFish();
    // Two grown fish are expected: the one that finished by itself and the one that got the
    // reward. The limit ends the wait if the reward does not come.
    ASSERT_TRUE(driver.Until([&] { return tank->BigFishs.size() >= 2; }, 400)) << "the ad's reward came";
    ASSERT_EQ(tank->SmallFishs.size(), 1u) << "the chosen fry got the three minutes and grew up";
    // The remaining fry started at 10 s and has gained about the length of the ad. Had it received
    // the reward instead, the fry left behind would be the chosen one, with far less than 10 s.
    EXPECT_GT(tank->SmallFishs[0].GrowTime, 10.f) << "the other fry kept its own growth";
    EXPECT_LT(tank->SmallFishs[0].GrowTime, 20.f);
}
