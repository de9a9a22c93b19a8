// The ticket booth's arrival check, skins and sync, and the hired cashier's timing, on a
// headless pond scene without navigation: fishers are placed by hand.
#include "LumboFixture.h"

#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/LocketCashier.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "framework/missions/MissionManager.h"

using namespace engine;
using scriptstest::PondScene;

namespace {

constexpr double Dt = 0.02; // the fixture driver's frame

// Booth 0 gets a queue line, an inactive cashier and its phone. The record opens only site 0, so
// booth 1 belongs to a locked site. A test wakes the cashier only if it needs it.
struct LoketScene : PondScene {
    LocketCashier* cashier = nullptr;
    GameObject* phone = nullptr;

    void SetUp() override {
        Start(R"({"LumboInfos":[{"UnlockedSpot":4,"Fishs":[{"Key":"IkanLele","Count":6}]}]})", 2);
        driver.Build([&] {
            auto* line = GameObject::Create("QueueLine", booths[0]->transform());
            line->transform()->SetPosition({0, 0, -10});
            booths[0]->QueueLine = line->transform();
            booths[0]->MainLumbo = ponds[0];
            auto* g = GameObject::Create("Cashier");
            // Inactive before the component is added, so the cashier does not start its first
            // break here. Its first activation does that.
            g->SetActive(false);
            phone = GameObject::Create("Phone", g->transform());
            phone->SetActive(false);
            cashier = g->AddComponent<LocketCashier>();
            cashier->TargetLoket = booths[0];
            cashier->Phone = phone;
            booths[0]->Cashier = cashier;
        });
    }
    // Ties a fisher to booth 0 and moves it to `at` only after its first frame, so nothing done in
    // that frame can change where the test placed it.
    Fisher* Queue(Vector3 at) {
        Fisher* f = nullptr;
        driver.Build([&] {
            f = GameObject::Create("Fisher")->AddComponent<Fisher>();
            f->QueueState.loket = booths[0];
        });
        driver.Frame();
        f->transform()->SetPosition(at);
        return f;
    }
    // The spot where arrival is measured, one unit behind the queue line. A line at z -10 whose
    // forward is +z puts it at z -11, and FarAway at z -41.
    Vector3 CheckPoint() const { return booths[0]->QueueLine->position() - booths[0]->QueueLine->forward(); }
    Vector3 FarAway() const { return CheckPoint() + Vector3{0, 0, -30}; }
    // Frames until `done`, in seconds; -1 when it never came within `limit` seconds.
    double SecondsUntil(const std::function<bool()>& done, double limit) {
        for (int i = 0; i * Dt <= limit; ++i) {
            if (done()) return i * Dt;
            driver.Frame();
        }
        return -1;
    }
};

} // namespace

TEST_F(LoketScene, TheFrontFishersArrivalIsReportedWithinASecond) {
    Fisher* f = Queue(FarAway());
    int updates = 0;
    booths[0]->OnQueueUpdated.Add([&] { ++updates; });
    // Whenever in the check's second the fisher steps up, the booth knows within a second.
    for (double wait : {0.1, 0.5, 0.93}) {
        SCOPED_TRACE(wait);
        f->transform()->SetPosition(FarAway());
        // Longer than the one-second check, so the arrival of the round before is cleared before
        // this one is measured.
        driver.Seconds(1.5);
        ASSERT_FALSE(booths[0]->FirstFisherArrived);
        driver.Seconds(wait);
        f->transform()->SetPosition(CheckPoint() + Vector3{1.5f, 0, 0});
        // Counted after the clearing, which may raise an update of its own, so only the change to
        // arrived is compared.
        const int before = updates;
        const double late = SecondsUntil([&] { return booths[0]->FirstFisherArrived; }, 2);
        EXPECT_GE(late, 0);
        EXPECT_LE(late, 1.0 + Dt);
        EXPECT_EQ(updates, before + 1) << "one update for the change";
    }
    // Two metres or more from the check point is not at the booth.
    f->transform()->SetPosition(CheckPoint() + Vector3{0, 0, -2.0f});
    // The last round left the flag set. More than a second guarantees another check, which has to
    // take it back.
    driver.Seconds(1.1);
    EXPECT_FALSE(booths[0]->FirstFisherArrived);
}

TEST_F(LoketScene, ACashierOnAnEmptyQueueBreaksTenToThirtyFiveSecondsServesNobodyThenBreaksAgain) {
    const int64_t money = Money::Main->value();
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Fixed seeds make the random break lengths repeatable, while twelve of them sample the
        // range.
        Random::InitState(seed);
        cashier->gameObject()->SetActive(false);
        cashier->ServiceTime = 0;
        cashier->ServiceDisruptTime = 0;
        // A fresh cashier each time: its first activation is its start.
        driver.Build([&] {
            auto* g = GameObject::Create("Cashier");
            phone = GameObject::Create("Phone", g->transform());
            phone->SetActive(false);
            cashier = g->AddComponent<LocketCashier>();
            cashier->TargetLoket = booths[0];
            cashier->Phone = phone;
        });
        driver.Frame();
        const float first = cashier->ServiceDisruptTime;
        EXPECT_GE(first, 10.f);
        EXPECT_LE(first, 35.f);
        EXPECT_TRUE(phone->activeSelf()) << "on the phone during a break";
        const double pause = SecondsUntil([&] { return !cashier->OnBreak(); }, 40);
        EXPECT_NEAR(pause, first, 2 * Dt);
        EXPECT_FALSE(phone->activeSelf());
        driver.Frame(); // serves nobody and takes the break for an empty queue
        EXPECT_EQ(cashier->Served, 0);
        // The lower bound gives way by one frame, since the new break may already have lost a
        // frame when it is read. A break of exactly 10 could show 9.98.
        EXPECT_GE(cashier->ServiceDisruptTime, 10.f - Dt);
        EXPECT_LE(cashier->ServiceDisruptTime, 60.f);
        EXPECT_GE(cashier->ServiceTime, 1.f);
        EXPECT_LE(cashier->ServiceTime, 5.f);
        EXPECT_TRUE(phone->activeSelf());
    }
    EXPECT_EQ(Money::Main->value(), money) << "no one served, nothing earned";
}

TEST_F(LoketScene, ACashierLetsInOnlyFishersWhoStoodAtTheBoothForItsDelayExceptTheFirst) {
    Random::InitState(7);
    int missionEvents = 0;
    // The handle is kept for the Remove at the end. The event is static and outlives the test,
    // while the lambda holds a reference to a local counter.
    auto sub = Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Add(
        [&](const std::string& key) { missionEvents += key == "Loket_Service"; });
    const int64_t money = Money::Main->value();
    Fisher* a = Queue(FarAway());
    cashier->gameObject()->SetActive(true);
    // The first service comes right after the first break, walking or not.
    ASSERT_GT(SecondsUntil([&] { return cashier->Served == 1; }, 40), 0);
    EXPECT_EQ(a->StateName(), "enter");
    // The fisher is still 30 metres from the check point, so the first service did not wait for an
    // arrival.
    EXPECT_FALSE(booths[0]->FirstFisherArrived);

    Fisher* b = Queue(FarAway());
    // Long enough for the break after the first service to run out, which the OnBreak check
    // confirms. From then on only the missing arrival holds the cashier back.
    driver.Seconds(150);
    EXPECT_EQ(cashier->Served, 1) << "a fisher still walking is never let in";
    EXPECT_FALSE(cashier->OnBreak());
    b->transform()->SetPosition(CheckPoint());
    ASSERT_GE(SecondsUntil([&] { return booths[0]->FirstFisherArrived; }, 2), 0);
    const double stood = SecondsUntil([&] { return cashier->Served == 2; }, 10);
    EXPECT_GE(stood, 1.0 - Dt);
    EXPECT_LE(stood, 5.0 + Dt);
    EXPECT_EQ(b->StateName(), "enter");
    EXPECT_TRUE(cashier->OnBreak()) << "a break follows every service";

    const int64_t earned = Money::Main->value() - money;
    EXPECT_EQ(earned, cashier->Earned);
    // Each of the two services brings one to four whole hours at 15, so the sum lies between 30
    // and 120.
    EXPECT_GE(earned, 2 * 15);
    EXPECT_LE(earned, 2 * 60);
    EXPECT_EQ(earned % 15, 0) << "whole hours at 15 an hour";
    EXPECT_EQ(missionEvents, 0) << "the cashier's service is no mission event";
    Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Remove(sub);
}

TEST_F(LoketScene, TheSyncShowsTheCashierExactlyWhenTheRecordSaysItIsHired) {
    for (bool hired : {true, false, true}) {
        SCOPED_TRACE(hired);
        Record().LumboInfos[0].CashierRecruited = hired;
        manager->SyncLumbo(0, Record());
        driver.Frame();
        driver.Frame();
        EXPECT_EQ(cashier->gameObject()->activeSelf(), hired);
    }
}

namespace {

// Site 0 is open and site 1 has no entry, so a test can build a booth there and unlock it by
// adding one. Gate models carry parts, because the booth poses them one by one.
struct LoketSkins : PondScene {
    void SetUp() override {
        // Gate models with the three parts the booth places.
        Rivadan::Ponds::LumboModels::Lookup = [](const std::string& name) {
            // The name is captured by value, since the maker runs after Lookup has returned. Gate
            // and BambooGate both contain the word and get Frame, Rail and Leaf as children 0, 1
            // and 2.
            return Template{name, [name](Transform* parent) {
                                GameObject* g = GameObject::Create(name, parent);
                                if (name.find("Gate") != std::string::npos)
                                    for (const char* part : {"Frame", "Rail", "Leaf"})
                                        GameObject::Create(part, g->transform());
                                return g;
                            }};
        };
        Start(R"({"LumboInfos":[{"UnlockedSpot":4}]})", 2);
    }
    // A booth as the map builds it: model holder first, a gate holder, a collider.
    Loket* BuildBooth(int site) {
        Loket* l = nullptr;
        driver.Build([&] {
            auto* g = GameObject::Create("Loket", ponds[static_cast<size_t>(site)]->transform()->parent());
            GameObject::Create("Built", GameObject::Create("Model", g->transform())->transform());
            auto* gate = GameObject::Create("Gate", g->transform());
            g->AddComponent<BoxCollider>();
            l = g->AddComponent<Loket>();
            l->LocketIdx = site;
            l->GateObject = gate->transform();
            // The manager now reaches the new booth when it syncs the site. The booths list still
            // holds the one the fixture made, so tests must use the returned pointer.
            manager->Lumbos[static_cast<size_t>(site)].Loket = l;
        });
        return l;
    }
    static std::vector<std::string> Names(Transform* t) {
        std::vector<std::string> out;
        for (auto* c : Live(t))
            out.push_back(c->gameObject()->name());
        return out;
    }
};

} // namespace

TEST_F(LoketSkins, ABoothIsHiddenUntilItsSiteIsSyncedThenWearsItsSavedSkins) {
    Loket* booth = BuildBooth(1);
    driver.Frame();
    Transform* holder = booth->transform()->GetChild(0);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_FALSE(booth->GetComponent<BoxCollider>()->enabled());
    booth->SetSkin(&loketKayu);
    EXPECT_FALSE(holder->gameObject()->activeSelf()) << "a site the record does not own stays hidden";
    EXPECT_EQ(booth->Skin, nullptr);

    // A copy of site 0's entry, so the new one has usable values throughout. Its place at index 1
    // is what unlocks site 1.
    auto entry = Record().LumboInfos[0];
    entry.LoketSkin = "LoketKayu";
    entry.GateSkin = "GerbangBambu";
    Record().LumboInfos.push_back(entry);
    const int saves = Saves();
    manager->SyncLumbo(1, Record());
    driver.Frame();
    driver.Frame();
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    EXPECT_TRUE(booth->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(Names(holder), std::vector<std::string>{"WoodBooth"});
    EXPECT_EQ(Saves(), saves) << "the saved skins, written back unchanged, need no save";

    Transform* gate = booth->GateObject.Get();
    ASSERT_EQ(Names(gate), std::vector<std::string>{"BambooGate"});
    Transform* model = Live(gate)[0];
    // Children 1, 2 and 0 are the rail, the leaf and the frame. The rail takes the offset, the
    // leaf is turned by -90 degrees, which reads as 270, and the frame stays at the origin.
    EXPECT_LT(Vector3::Distance(model->GetChild(1)->localPosition(), Loket::GatePartOffset), 1e-5f);
    EXPECT_NEAR(model->GetChild(2)->localEulerAngles().y, 270.f, 1e-3f) << "the leaf swung 90 degrees open";
    EXPECT_LT(Vector3::Distance(model->GetChild(0)->localPosition(), Vector3{}), 1e-5f);
}

TEST_F(LoketSkins, ChangingASkinReplacesTheModelAndSavesTheKeysAnUnknownSavedKeyIsKept) {
    Loket* booth = BuildBooth(1);
    auto entry = Record().LumboInfos[0];
    entry.LoketSkin = "LoketEmas"; // no such item
    Record().LumboInfos.push_back(entry);
    manager->SyncLumbo(1, Record());
    driver.Frame();
    driver.Frame();
    Transform* holder = booth->transform()->GetChild(0);
    EXPECT_TRUE(holder->gameObject()->activeSelf()) << "shown in the look it was built with";
    EXPECT_EQ(Names(holder), std::vector<std::string>{"Built"});
    manager->Save(booth);
    EXPECT_EQ(Record().LumboInfos[1].LoketSkin, "LoketEmas") << "an unknown saved key is never overwritten";

    const int saves = Saves();
    // A skin picked for the booth does replace the unknown key, and each of the two changes saves
    // once.
    booth->SetSkin(&loketBiasa);
    EXPECT_EQ(Names(holder), std::vector<std::string>{"Booth"});
    EXPECT_EQ(Record().LumboInfos[1].LoketSkin, "LoketDefault");
    booth->SetGateSkin(&bambu);
    EXPECT_EQ(Record().LumboInfos[1].GateSkin, "GerbangBambu");
    EXPECT_EQ(Saves(), saves + 2);
    EXPECT_EQ(Record().LumboInfos[0].LoketSkin, "LoketDefault") << "the other site is untouched";
}
