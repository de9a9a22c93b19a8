// A seated fisher's catch attempts, its food wishes and their serving, on a small pond scene:
// the fisher carries a hand-made rod (root, tip, line, float) instead of a look.
#include "LumboFixture.h"

#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/FisherRequestFoodController.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <map>

using namespace engine;
using scriptstest::PondItem;
using scriptstest::PondScene;

namespace {

// Fixture for the tests that sit a fisher down by hand. SetUp builds the scene, Seated puts a
// fisher into its fishing state, and UntilWishOrLeaving runs the driver to the next point worth
// checking.
struct FisherFishing : PondScene {
    FoodItem nasi = PondItem<FoodItem>("NasiGoreng", 20, "food");
    FisherManager* fm = nullptr;
    std::string logs;
    // Members are initialised in declaration order, so `logs` already exists when this listener is
    // registered. The lambda holds `this`, which is why the destructor removes it.
    int listener = Log::AddListener(
        [this](const std::string& message, const std::string&, LogType) { logs += message + "\n"; });
    ~FisherFishing() override { Log::RemoveListener(listener); }

    void SetUp() override {
        // The two prices lie far apart, 7 a fish against 12000 a dish, and both are set before
        // Start builds the scene.
        lele.MoneyPrice = 7;
        nasi.SellPrice = 12000;
        moreReferences = {&nasi};
        Start(R"({"LumboInfos":[{"UnlockedSpot":2,"Fishs":[{"Key":"IkanLele","Count":6}]}]})", 1);
        driver.Build([&] {
            fm = GameObject::Create("FisherManager")->AddComponent<FisherManager>();
            fm->RespawnTime = 1e9f; // no fisher of its own
        });
        driver.Frame();
    }

    // A fisher fishing from seat `seat` of the first pond, wishing with chance `foodRate`.
    Fisher* Seated(float foodRate, size_t seat = 0) {
        Fisher* f = nullptr;
        driver.Build([&] {
            GameObject* g = GameObject::Create("Fisher");
            g->transform()->SetPosition(ponds[0]->SitPoints[seat]->Position);
            f = g->AddComponent<Fisher>();
            GameObject* rod = GameObject::Create("Rod", g->transform());
            // Makes a named child of the rod at a local offset. Tip and Float get the same offset,
            // so the float starts exactly at the tip.
            auto point = [&](const char* name, Vector3 at) {
                GameObject* p = GameObject::Create(name, rod->transform());
                p->transform()->SetLocalPosition(at);
                return p->transform();
            };
            FisherState_Fishing& s = f->FishingState;
            s.FishRod = rod;
            s.FishingRodRoot = point("Root", {0, 1, 0});
            s.FishingRodTip = point("Tip", {0, 2, 2});
            s.FishingRope = point("Rope", {})->gameObject()->AddComponent<LineRenderer>();
            s.FishingFloat = point("Float", {0, 2, 2})->gameObject()->AddComponent<Rigidbody>();
            // Physics leaves the float alone while it is kinematic. The bite test below reads a
            // non-kinematic float in the Wait phase as one that has been thrown.
            s.FishingFloat->isKinematic = true;
            s.Head = point("Head", {0, 1.7f, 0});
            s.RequestController = {"Offer", [](Transform* parent) {
                                       GameObject* o = GameObject::Create("Offer", parent);
                                       o->AddComponent<FisherRequestFoodController>();
                                       return o;
                                   }};
            // The icon is the bubble's only child, so tests reach it with GetChild(0).
            f->RequestFoodBubble = {"Bubble", [](Transform* parent) {
                                        GameObject* b = GameObject::Create("Bubble", parent);
                                        CreatePrimitive(PrimitiveType::Quad, "Icon", b->transform());
                                        return b;
                                    }};
            f->StateLabel = CreatePrimitive(PrimitiveType::Quad, "Label", g->transform());
            f->RequestFoodRate = foodRate;
            f->RequestFoodItem = &nasi;
            f->currentLumbo = ponds[0];
            auto sit = ponds[0]->SitPoints[seat];
            // The seat is taken and stored in the state before InitState, which comes last so that
            // fishing begins with rod, pond, food and seat all in place.
            sit->Occupy(f, nullptr, nullptr);
            f->FishingState.SitPoint = sit;
            f->InitState(&f->FishingState);
        });
        driver.Frame();
        return f;
    }

    // Runs until the fisher wishes for food or gets up; false when it got up.
    bool UntilWishOrLeaving(Fisher* f) {
        // The wait ends at the first step with an open wish or a changed state, so `f` is not read
        // long after the fisher starts leaving. A timeout records a failure and also returns
        // false, so callers' loops still end.
        EXPECT_TRUE(driver.Until(
            [&] { return f->FishingState.RequestingFood || f->StateName() != "fishing"; }, 60 * 200));
        return f->FishingState.RequestingFood;
    }
    // ASSERT_TRUE needs a function returning void, and a failure here leaves only this helper; the
    // calling test goes on.
    void Give(int n) { ASSERT_TRUE(Inventory::Add(&nasi, n)); }
    int Dishes() const { return inv->GetItemCountID("NasiGoreng"); }
};

} // namespace

TEST_F(FisherFishing, ThreeAttemptsOpenAWishAfterTheFirstTwoOnlyAndEachServedMealPaysItsPrice) {
    // Two dishes match the two wishes expected, so the stock must be down to exactly 0 at the end.
    Give(2);
    Fisher* f = Seated(1.f);
    const int fishBefore = ponds[0]->TotalFish();
    const int64_t moneyBefore = Money::Main->value();
    std::vector<int> wishesAt;
    // Each pass has to close the wish it finds. With the wish still open, the helper would return
    // true at once for the same one.
    while (UntilWishOrLeaving(f)) {
        FisherState_Fishing& s = f->FishingState;
        // FishingCount holds the attempts still left: it reads 2 after the first of three and 1
        // after the second.
        wishesAt.push_back(s.FishingCount);
        EXPECT_EQ(f->StateLabelText(), "LAPAR");
        // The label is a textured quad, so the shown word is also checked through its texture
        // name, "Label_" followed by the text.
        EXPECT_EQ(f->StateLabel->GetComponent<MeshRenderer>()->material().mainTexture(), "Label_LAPAR");
        ASSERT_TRUE(s.RequestFoodBubble);
        EXPECT_EQ(s.RequestFoodBubble->transform()->parent(), s.Head.Get()) << "the bubble hangs at the head";
        EXPECT_EQ(s.RequestFoodBubble->transform()
                      ->GetChild(0)
                      ->gameObject()
                      ->GetComponent<MeshRenderer>()
                      ->material()
                      .mainTexture(),
                  "Icon_NasiGoreng");
        FisherRequestFoodController* offer = s.requestController.Get();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->InteractLabel(), "Layani");
        // Using the offer opens the storage on the wished food only; picking it serves.
        offer->Interact();
        // The test inventory keeps the filter and the click handler it was last opened with.
        // Calling them directly stands in for the player's choice in the storage window.
        ASSERT_TRUE(inv->LastShowCondition && inv->LastClickCallback);
        EXPECT_TRUE(inv->LastShowCondition(&nasi));
        EXPECT_FALSE(inv->LastShowCondition(&lele));
        // Passes the current stock as the clicked amount, 2 on the first wish and 1 on the second.
        inv->LastClickCallback(StorageClickedItemInfo(&nasi, Dishes(), 0));
        // The wish closes inside the click itself, while the bubble and the offer are checked only
        // after a frame has run.
        EXPECT_FALSE(s.RequestingFood);
        driver.Frame();
        EXPECT_FALSE(s.RequestFoodBubble) << "bubble and offer go with the wish";
        EXPECT_FALSE(s.requestController);
        EXPECT_EQ(f->StateLabelText(), "MANCING");
    }
    EXPECT_EQ(f->StateName(), "leaving");
    EXPECT_EQ(wishesAt, (std::vector<int>{2, 1})) << "after the first and the second attempt, never the last";
    EXPECT_EQ(Dishes(), 0);
    // The number of fish caught is read from the pond's stock, so the sum holds whatever the catch
    // was. With 4 fish, for example, the income is 4 * 7 + 2 * 12000 = 24028.
    const int caught = fishBefore - ponds[0]->TotalFish();
    EXPECT_EQ(Money::Main->value() - moneyBefore, caught * lele.MoneyPrice + 2 * nasi.SellPrice);
}

TEST_F(FisherFishing, AnOpenWishHoldsTheNextAttemptBackAndOnlyATakenDishIsPaid) {
    Fisher* f = Seated(1.f);
    ASSERT_TRUE(UntilWishOrLeaving(f));
    FisherState_Fishing& s = f->FishingState;
    // Two minutes is far longer than the idle pause between attempts, so a fisher that ignored its
    // open wish would have cast again by now.
    driver.Seconds(120);
    EXPECT_TRUE(s.RequestingFood);
    EXPECT_EQ(s.FishingCount, 2);
    EXPECT_EQ(s.CurrentState, FisherState_Fishing::FishingState::Idle) << "no cast while waiting for food";

    // The storage has none: nothing is paid and the fisher keeps waiting.
    const int64_t before = Money::Main->value();
    // The clicked info claims one dish although the inventory holds none. Serve must go by what
    // can really be taken, not by the amount it is told.
    EXPECT_FALSE(s.Serve(StorageClickedItemInfo(&nasi, 1, 0)));
    EXPECT_EQ(Money::Main->value(), before);
    EXPECT_TRUE(s.RequestingFood);
    EXPECT_TRUE(s.requestController);
    EXPECT_NE(logs.find("could not be taken"), std::string::npos) << logs;

    Give(3);
    // Drops the commits made so far, including any from Give, so that only those caused by Serve
    // are counted.
    store.commits.clear();
    EXPECT_TRUE(s.Serve(StorageClickedItemInfo(&nasi, 3, 0)));
    ASSERT_EQ(store.commits.size(), 1u) << "the dish out and the fee in land in one commit";
    auto keys = store.commits[0];
    // The order of keys within a commit does not matter here, so a copy is sorted before
    // comparing.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"CurrencyData", "InventoryData"}));
    EXPECT_FALSE(s.Serve(StorageClickedItemInfo(&nasi, 2, 0))) << "a served wish is paid once";
    // `before` dates from ahead of the refused attempt, so this covers all three Serve calls: one
    // price in total, and one dish gone out of three.
    EXPECT_EQ(Money::Main->value() - before, nasi.SellPrice);
    EXPECT_EQ(Dishes(), 2);
    EXPECT_TRUE(
        driver.Until([&] { return s.CurrentState == FisherState_Fishing::FishingState::Wait; }, 60 * 3))
        << "the next attempt begins after the 2 s idle";
}

TEST_F(FisherFishing, AnEmptyPondGivesThreeEmptyAttemptsAndNoMoney) {
    // The fish go before the fisher sits down, so even the first attempt finds no stock.
    ponds[0]->Fishs.clear();
    Fisher* f = Seated(0.f);
    const int64_t before = Money::Main->value();
    ASSERT_FALSE(UntilWishOrLeaving(f));
    // Attempts are used up without a catch too: the count runs from 3 down to 0 and the fisher
    // then leaves.
    EXPECT_EQ(f->FishingState.FishingCount, 0);
    EXPECT_EQ(Money::Main->value(), before);
    EXPECT_TRUE(driver.world().transcript().Contains("attempt 3 paid 0 (no stock)"));
}

TEST_F(FisherFishing, TheBiteComesTenToThirtySecondsAfterTheThrowAndTheLineAndFloatFollow) {
    // A fixed seed makes the random waiting times repeat from run to run.
    Random::InitState(11);
    // Handles: a fisher done with its attempts leaves and is destroyed while the others still fish.
    std::vector<Handle<Fisher>> fishers;
    for (size_t seat = 0; seat < 3; ++seat)
        fishers.emplace_back(Seated(0.f, seat));
    std::map<Fisher*, double> thrown;
    std::vector<double> bites;
    using Phase = FisherState_Fishing::FishingState;
    // The phase seen at the previous step. Comparing it with the current one turns a polled state
    // into events: entering Wait is the throw, and Wait to Pull is the bite.
    std::map<Fisher*, Phase> last;
    bool sawSag = false, sawIdleLine = false;
    float lowest = 10.f;
    ASSERT_TRUE(driver.Until(
        [&] {
            const double now = driver.world().time().time;
            for (const Handle<Fisher>& h : fishers) {
                Fisher* f = h.Get();
                if (!f || f->StateName() != "fishing") continue;
                const FisherState_Fishing& s = f->FishingState;
                const Phase p = s.CurrentState;
                if (p == Phase::Wait && last[f] != Phase::Wait) thrown[f] = now;
                if (p == Phase::Pull && last[f] == Phase::Wait) bites.push_back(now - thrown[f]);
                // Stored only after both comparisons above, since an earlier update would hide
                // every change of phase.
                last[f] = p;
                const auto& line = s.FishingRope->positions;
                // The |= keeps a hit from any step, so one matching line during the whole run is
                // enough.
                if (p == Phase::Idle && !s.Completed) sawIdleLine |= line.size() == 3;
                if (p == Phase::Wait && line.size() == 11) {
                    // The midpoint of the tip-to-float stretch hangs sin(pi * 4/9) * 0.5 m low.
                    const Vector3 straight = Vector3::Lerp(line[1], line[10], 4.f / 9.f);
                    sawSag |=
                        std::fabs(straight.y - line[5].y - std::sin(Mathf::PI * 4.f / 9.f) * 0.5f) < 1e-3f;
                }
                if (p == Phase::Wait && !s.FishingFloat->isKinematic)
                    lowest = std::min(lowest, s.FishingFloat->transform()->position().y);
            }
            // Three fishers with three attempts each give nine bites.
            return bites.size() >= 9;
        },
        60 * 400));
    for (double b : bites) {
        // Throw and bite are noticed only at whole steps, so the measured wait can be slightly
        // off; 0.05 s allows for that.
        EXPECT_GE(b, 10.0 - 0.05);
        EXPECT_LE(b, 30.0 + 0.05);
    }
    EXPECT_TRUE(sawIdleLine) << "root, tip and float while idle";
    EXPECT_TRUE(sawSag) << "eleven points sagging while waiting";
    // The check works both ways: the float must come down to the floor height and must not sink
    // below it.
    EXPECT_NEAR(lowest, FisherState_Fishing::FloatFloor, 1e-3f) << "the thrown float floats at -0.4";
}

TEST_F(FisherFishing, TheRodShowsOnlyWhileFishingAndTheFloatReturnsToItAfterwards) {
    Fisher* f = Seated(0.f);
    GameObject* rod = f->FishingState.FishRod.Get();
    EXPECT_TRUE(rod->activeSelf());
    EXPECT_EQ(f->FishingState.FishingFloat->transform()->parent(), nullptr)
        << "free of the rod while fishing";
    // With a rate of 0 no wish can end the wait, so false here means that the fisher got up.
    ASSERT_FALSE(UntilWishOrLeaving(f));
    EXPECT_FALSE(rod->activeSelf());
    EXPECT_EQ(f->FishingState.FishingFloat->transform()->parent(), rod->transform());
}

TEST(FisherSpawner, FoodsAreTheStoragesRequestableFoodsInOrderAndWithoutOneNoFisherIsMade) {
    scriptstest::MemoryStore store;
    store.Install();
    auto set = scriptstest::MakeRecordSet();
    set->LoadAllData();
    FoodItem nasi = PondItem<FoodItem>("NasiGoreng", 20, "food"),
             teh = PondItem<FoodItem>("EsTeh", 20, "drink"), kopi = PondItem<FoodItem>("Kopi", 20, "drink");
    // Kopi is a food but not requestable, and lele is no food at all, so the list covers both
    // reasons for being left out.
    kopi.FisherRequestable = false;
    BigFishItem lele = PondItem<BigFishItem>("IkanLele", 20, "bigfish");
    HeadlessDriver driver;
    std::string logs;
    const int listener = Log::AddListener(
        [&](const std::string& message, const std::string&, LogType) { logs += message + "\n"; });
    Inventory* inv = nullptr;
    FisherManager* fm = nullptr;
    driver.Build([&] {
        inv = GameObject::Create("Storage")->AddComponent<Inventory>();
        // The foods stand in the order teh, nasi with the excluded items between them, so the
        // comparison below also shows that order is kept.
        inv->References = {&teh, &lele, &kopi, &nasi};
        fm = GameObject::Create("FisherManager")->AddComponent<FisherManager>();
        fm->RespawnTime = 1e9f;
        fm->FisherPrefab = {"Fisher", [](Transform* parent) {
                                GameObject* g = GameObject::Create("Fisher", parent);
                                g->AddComponent<Fisher>();
                                return g;
                            }};
        fm->FisherFoodRequestPercentage = 0.35f;
    });
    driver.Frame();
    EXPECT_EQ(fm->Foods, (std::vector<const FoodItem*>{&teh, &nasi}));

    std::map<const FoodItem*, int> chosen;
    for (int i = 0; i < 200; ++i) {
        Fisher* f = fm->Spawn();
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(f->RequestFoodRate, 0.35f);
        // Counts by item address; operator[] starts a new entry at 0.
        ++chosen[f->RequestFoodItem];
        Destroy(f->gameObject());
    }
    EXPECT_EQ(chosen.size(), 2u);
    // An even pick gives about 100 of 200 for each food, with a standard deviation near 7. A bound
    // of 60 therefore leaves wide room for chance, as this test sets no seed.
    EXPECT_GT(chosen[&teh], 60);
    EXPECT_GT(chosen[&nasi], 60);

    // Emptied by hand to reach the case without foods. The log is cleared as well, so only the two
    // Spawn calls below are counted.
    fm->Foods.clear();
    logs.clear();
    EXPECT_EQ(fm->Spawn(), nullptr);
    EXPECT_EQ(fm->Spawn(), nullptr);
    size_t told = 0;
    // Counts the occurrences by searching again from one character past the last hit. Two refused
    // spawns must give one message, not one each.
    for (size_t at = logs.find("no requestable food"); at != std::string::npos;
         at = logs.find("no requestable food", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << logs;
    Log::RemoveListener(listener);
}

TEST(FisherLooks, WithThreeLooksTheLastIsWornByHalfTheFishersAndTheOthersByAQuarterEach) {
    HeadlessDriver driver;
    Random::InitState(5);
    auto look = [](std::string name) {
        // The name is captured by value because the template's function runs later, after `look`
        // has returned.
        return Template{name, [name](Transform* parent) { return GameObject::Create(name, parent); }};
    };
    std::vector<Fisher*> fishers;
    constexpr int N = 4000;
    driver.Build([&] {
        auto* fm = GameObject::Create("FisherManager")->AddComponent<FisherManager>();
        fm->RespawnTime = 1e9f;
        // The order matters: ProfileIdx is the position in this list, and the last entry is the
        // one expected to be worn twice as often as each of the others.
        fm->FisherSkins = {look("Villager_Male"), look("Villager_Male2"), look("Villager_Female")};
        for (int i = 0; i < N; ++i) {
            auto* f = GameObject::Create("Fisher")->AddComponent<Fisher>();
            f->InitState(&f->LeavingState); // no queue to join here
            fishers.push_back(f);
        }
    });
    driver.Frame();
    int count[3] = {0, 0, 0}, female = 0;
    for (Fisher* f : fishers) {
        // Checked before ProfileIdx is used as an index into the three counters.
        ASSERT_TRUE(f->SkinInitialized);
        ++count[f->ProfileIdx];
        female += f->IsFemale;
    }
    // For 4000 fishers the standard deviation of a share is below 0.008, so a tolerance of 0.03
    // still tells a quarter from a third or a half.
    EXPECT_NEAR(count[0] / double(N), 0.25, 0.03);
    EXPECT_NEAR(count[1] / double(N), 0.25, 0.03);
    EXPECT_NEAR(count[2] / double(N), 0.5, 0.03);
    EXPECT_EQ(female, count[2]) << "only the look named Female is female";
}
