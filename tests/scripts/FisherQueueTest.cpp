// The booth's queue and the fisher's way from it to a seat, without navigation: fishers are
// placed by hand where the queue sends them.
#include "LumboFixture.h"

#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "engine/core/Log.h"

using namespace engine;
using scriptstest::PondScene;

namespace {

// logs is declared before listener, so it exists when the first message can arrive. The callback
// captures this, and the destructor removes the listener before the fixture's members go.
struct FisherQueue : PondScene {
    std::string logs;
    int listener = Log::AddListener(
        [this](const std::string& message, const std::string&, LogType) { logs += message + "\n"; });
    ~FisherQueue() override { Log::RemoveListener(listener); }

    void SetUp() override {
        // The last test multiplies its catch by this price, so three fish caught must bring in 21.
        lele.MoneyPrice = 7;
        Start(R"({"LumboInfos":[{"UnlockedSpot":2,"Fishs":[{"Key":"IkanLele","Count":6}]}]})", 1);
        driver.Build([&] {
            auto* line = GameObject::Create("QueueLine", booths[0]->transform());
            line->transform()->SetPosition({0, 0, -10});
            // Waiting places are measured from this transform, against its forward direction.
            booths[0]->QueueLine = line->transform();
            booths[0]->MainLumbo = ponds[0];
        });
    }
    // Sends a new fisher to the booth. Its loket is set before its first frame, so it joins this
    // queue without having to look for a site; the frame run here lets it join before the caller
    // goes on.
    Fisher* Queue() {
        Fisher* f = nullptr;
        driver.Build([&] {
            f = GameObject::Create("Fisher")->AddComponent<Fisher>();
            f->QueueState.loket = booths[0];
        });
        driver.Frame();
        return f;
    }
    // Stands every waiting fisher on its place and lets the booth's check run.
    void StandInLine() {
        for (const auto& f : booths[0]->FisherQueue)
            f->transform()->SetPosition(f->QueueState.WaitPos);
        driver.Seconds(1.1);
    }
};

} // namespace

TEST_F(FisherQueue, FishersStandAMetreApartAndMoveUpWhenTheFrontOneIsLetIn) {
    Fisher* a = Queue();
    Fisher* b = Queue();
    Fisher* c = Queue();
    const Vector3 front = booths[0]->QueueLine->position();
    const Vector3 back = -booths[0]->QueueLine->forward();
    const struct {
        Fisher* f;
        float metres;
    } places[] = {{a, 0}, {b, 1}, {c, 2}};
    // With the front as place 0, a waits at the line itself, b one metre behind it and c two
    // metres behind.
    for (const auto& p : places)
        EXPECT_LT(Vector3::Distance(p.f->QueueState.WaitPos, front + back * p.metres), 1e-4f);
    EXPECT_EQ(booths[0]->QueueLength(), 3);

    ASSERT_TRUE(booths[0]->NextQueue());
    EXPECT_EQ(a->StateName(), "enter");
    ASSERT_NE(a->EnterState.SitPoint, nullptr) << "the let-in fisher took a seat";
    EXPECT_TRUE(a->EnterState.SitPoint->Occupied());
    // Letting a in moves every place up by one: b goes from one metre to zero, c from two metres
    // to one.
    EXPECT_LT(Vector3::Distance(b->QueueState.WaitPos, front), 1e-4f);
    EXPECT_LT(Vector3::Distance(c->QueueState.WaitPos, front + back), 1e-4f);
    // This has to stop the test on a wrong size, because front() on an empty queue is undefined.
    ASSERT_EQ(booths[0]->FisherQueue.size(), 2u);
    EXPECT_EQ(booths[0]->FisherQueue.front().Get(), b);
}

TEST_F(FisherQueue, TheFrontFisherCountsAsArrivedOnlyNearTheBoothAndCheckInTakesTheFee) {
    Fisher* a = Queue();
    const Vector3 check = booths[0]->QueueLine->position() - booths[0]->QueueLine->forward();
    // The offset is measured from a point one metre behind the line. 2.5 metres is still too far
    // and 1.5 is near enough, so the limit lies between them.
    a->transform()->SetPosition(check + Vector3{2.5f, 0, 0});
    // Moving the fisher does not set the flag by itself; the booth's check has to run first, which
    // takes about a second.
    driver.Seconds(1.1);
    EXPECT_FALSE(booths[0]->FirstFisherArrived);
    EXPECT_FALSE(booths[0]->CheckIn(2)) << "nobody stands at the booth";
    a->transform()->SetPosition(check + Vector3{1.5f, 0, 0});
    driver.Seconds(1.1);
    EXPECT_TRUE(booths[0]->FirstFisherArrived);
    // Only the difference is compared, so the starting balance does not matter. A check-in also
    // clears the arrival flag and takes the fisher out of the queue.
    const int64_t before = Money::Main->value();
    ASSERT_TRUE(booths[0]->CheckIn(3));
    EXPECT_EQ(Money::Main->value() - before, 45);
    EXPECT_FALSE(booths[0]->FirstFisherArrived);
    EXPECT_TRUE(booths[0]->FisherQueue.empty());
}

TEST_F(FisherQueue, AFisherLetInWithNoFreeSeatLeavesAndSaysSo) {
    std::vector<Component*> sitters;
    driver.Build([&] {
        for (const auto& seat : ponds[0]->SitPoints) {
            // A seat accepts any component as its occupier, so a Loket can stand in for a fisher
            // here.
            auto* s = GameObject::Create("Sitter")->AddComponent<Loket>();
            seat->Occupy(s, nullptr, nullptr);
            sitters.push_back(s);
        }
    });
    // Without seats the loops would pass without checking anything.
    ASSERT_FALSE(ponds[0]->SitPoints.empty());
    Fisher* a = Queue();
    ASSERT_TRUE(booths[0]->NextQueue());
    EXPECT_EQ(a->StateName(), "leaving");
    EXPECT_TRUE(logs.find("no free seat") != std::string::npos) << logs;
    for (const auto& seat : ponds[0]->SitPoints)
        EXPECT_NE(seat->Occupier.Get(), a);
}

TEST_F(FisherQueue, AFisherWithNoSiteToGoToLeavesAndSaysSo) {
    Fisher* f = nullptr;
    driver.Build([&] {
        GameObject::Create("FisherManager")->AddComponent<FisherManager>();
        ponds[0]->SitPoints.clear(); // no seat anywhere: no site has room
        // Unlike in Queue(), loket stays unset, so this fisher depends on finding a site with
        // room.
        f = GameObject::Create("Fisher")->AddComponent<Fisher>();
    });
    driver.Frame();
    EXPECT_EQ(f->StateName(), "leaving");
    EXPECT_TRUE(booths[0]->FisherQueue.empty());
    EXPECT_TRUE(logs.find("no site has room") != std::string::npos) << logs;
}

TEST_F(FisherQueue, ASeatedFisherMakesThreeAttemptsPaidFromTheStockThenFreesItsSeat) {
    Fisher* a = Queue();
    ASSERT_TRUE(booths[0]->NextQueue());
    auto seat = a->EnterState.SitPoint;
    ASSERT_NE(seat, nullptr);
    // No agent: the fisher stands on its seat by hand and begins fishing.
    a->EnterState.TargetLumbo = ponds[0];
    a->SM->SetState(&a->FishingState);
    // FishingState keeps its own SitPoint, so the seat that EnterState found is handed over by
    // hand.
    a->FishingState.SitPoint = seat;
    const int fishBefore = ponds[0]->TotalFish();
    const int64_t moneyBefore = Money::Main->value();
    ASSERT_TRUE(driver.Until([&] { return a->StateName() == "leaving"; }, 60 * 200));
    EXPECT_FALSE(seat->Occupied()) << "leaving frees the seat at once";
    const int caught = fishBefore - ponds[0]->TotalFish();
    // An attempt may catch nothing, so only the upper limit is fixed. The income is compared with
    // the drop in stock: two fish caught must pay 14.
    EXPECT_LE(caught, 3);
    EXPECT_EQ(a->FishingState.FishingCount, 0);
    EXPECT_EQ(Money::Main->value() - moneyBefore, caught * lele.MoneyPrice);
}
