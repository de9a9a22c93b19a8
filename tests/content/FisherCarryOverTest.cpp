// Fishers on the pond grounds outlive a trip to the village: the real map changes (Lumbo ->
// Kampung -> Lumbo through the transition screen) on a game booted through the splash.
#include "PondMapFixture.h"

#include "Scripts/Data/GameInit.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/UI/TransitionUI.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using Rivadan::Gameplay::CrossSceneMessage;
using Profile = NPCSkinController::NPCProfile;

namespace {

// The helpers look managers, booths and fishers up anew on each call, because a map change
// destroys the scene's objects and builds new ones; a pointer kept across it would be stale. The
// site given to booth and pond has to be a valid index into Lumbos.
struct CarryOver : testing_support::PondMap {
    void SetUp() override {
        BootToPondMap();
        // A failed ASSERT inside BootToPondMap returns from that function alone, so SetUp has to
        // ask about the failure itself before it uses a manager that may not exist.
        ASSERT_FALSE(HasFatalFailure());
        manager()->RespawnTime = 1000; // the test makes its own fishers
    }
    FisherManager* manager() { return Instance::Find<FisherManager>(); }
    CrossSceneMessage* messages() { return Instance::Find<CrossSceneMessage>(); }
    Loket* booth(int site = 0) {
        return Instance::Find<LumboManager>()->Lumbos[static_cast<size_t>(site)].Loket.Get();
    }
    Lumbo* pond(int site = 0) {
        return Instance::Find<LumboManager>()->Lumbos[static_cast<size_t>(site)].Lumbo.Get();
    }
    std::string map() { return d->world().activeScene()->name(); }
    std::vector<Fisher*> fishers() {
        std::vector<Fisher*> out;
        // A destroyed object can stay among the children until the destruction is carried out, so
        // those marked for it are left out.
        for (Transform* c : manager()->FisherParent->children())
            if (auto* f = c->gameObject()->GetComponent<Fisher>(); f && !c->gameObject()->markedForDestroy())
                out.push_back(f);
        return out;
    }
    // Lets the front fisher in once it stands at the booth.
    Fisher* checkIn() {
        if (!d->Until([&] { return booth()->FirstFisherArrived; }, 20 * 120)) return nullptr;
        // The front is read before CheckIn, because that call lets the fisher through and the
        // queue may then have another at its front. Null stands for a timeout or a refused
        // check-in.
        Fisher* front = booth()->FisherQueue.front().Get();
        return booth()->CheckIn(1) ? front : nullptr;
    }
    // A fisher without a skin profile yields a default look, so two such fishers compare equal.
    static Profile lookOf(const Fisher* f) { return f->SkinProfile ? f->SkinProfile->Profile : Profile{}; }
    static int looksOn(const Fisher* f) {
        int n = 0;
        for (Transform* c : f->transform()->children())
            n += c->gameObject()->GetComponent<NPCSkinController>() && !c->gameObject()->markedForDestroy();
        return n;
    }
    // Back from the village, once the carried fishers have been rebuilt.
    void goAndComeBack() {
        TransitionUI::LoadMap("Lumbo");
        ASSERT_TRUE(d->Until([&] { return map() == "Lumbo"; }, 20 * 10));
        // The pond map removes the message when it has rebuilt the fishers, so its absence is the
        // sign that they can be inspected.
        ASSERT_TRUE(d->Until([&] { return !messages()->HasMessage(FisherManager::MESSAGE_KEY); }, 40));
        d->Frames(2); // the carried looks are applied a frame after they are made
    }
};

// Copies of what a seated fisher must come back with, since the fisher itself goes with the old
// map.
struct Seated {
    Vector2Int seat;
    Profile look;
};

} // namespace

// The seven fishers split into 1 leaving, 2 fishing, 1 walking and 3 queueing. The leaver is
// dropped, so 3 with a seat and 3 in the queue make 6 carried and 6 rebuilt.
TEST_F(CarryOver, SeatedWalkingAndQueueingFishersComeBackLeavingOnesDoNot) {
    for (int i = 0; i < 7; ++i)
        ASSERT_NE(manager()->Spawn(), nullptr);
    // One fisher on its way out, two fishing, one walking to its seat, three queueing.
    Fisher* leaver = checkIn();
    ASSERT_NE(leaver, nullptr);
    // A handle turns false when its fisher is destroyed, which may happen during the waits below;
    // a raw pointer would dangle.
    Handle<Fisher> leaving = leaver;
    ASSERT_TRUE(d->Until([&] { return leaving->StateName() == "fishing"; }, 20 * 90));
    // With one attempt left this fisher leaves first, while b and c go on fishing.
    leaving->FishingState.FishingCount = 1;
    Fisher* b = checkIn();
    Fisher* c = checkIn();
    ASSERT_TRUE(b && c);
    Handle<Fisher> hb = b, hc = c;
    ASSERT_TRUE(
        d->Until([&] { return hb->StateName() == "fishing" && hc->StateName() == "fishing"; }, 20 * 90));
    std::vector<Seated> seated;
    for (Fisher* f : {hb.Get(), hc.Get()})
        seated.push_back({f->FishingState.SitPoint->SitPos, lookOf(f)});
    ASSERT_TRUE(d->Until([&] { return leaving && leaving->StateName() == "leaving"; }, 20 * 60));
    ASSERT_TRUE(d->Until([&] { return booth()->FirstFisherArrived; }, 20 * 60));
    std::vector<Profile> queued;
    // Four fishers are still queueing here. The front one becomes the walker further down, so
    // looks are noted from index 1: 4 - 1 = 3.
    for (size_t i = 1; i < booth()->FisherQueue.size(); ++i)
        queued.push_back(lookOf(booth()->FisherQueue[i].Get()));
    ASSERT_EQ(queued.size(), 3u);

    TransitionUI::LoadMap("Kampung");
    d->Seconds(1.5); // the screen is dark; the map goes half a second later
    // Let in this late, the walker has no time to reach its seat, so the map change catches it in
    // the enter state.
    Fisher* walker = checkIn();
    ASSERT_NE(walker, nullptr);
    const Profile walkerLook = lookOf(walker);
    EXPECT_EQ(walker->StateName(), "enter");
    ASSERT_TRUE(leaving) << "still on its way out when the map goes";
    ASSERT_TRUE(d->Until([&] { return map() == "Kampung"; }, 20 * 10));
    const auto* carried = messages()->GetMessageAs<FisherManager::FisherInfo>(FisherManager::MESSAGE_KEY);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->sitInfo.size(), 3u) << "the leaving fisher is not carried";
    EXPECT_EQ(carried->queueInfo.size(), 3u);
    // Copied now because the message is gone after the return. The 5 seconds in the village are
    // longer than the tolerance of 1 used below, so a countdown that ran on there would fail.
    const float countdown = carried->RespawnTime;
    d->Seconds(5);

    goAndComeBack();
    const std::vector<Fisher*> back = fishers();
    ASSERT_EQ(back.size(), 6u);
    std::vector<Fisher*> fishing, entering, queueing;
    for (Fisher* f : back) {
        EXPECT_EQ(looksOn(f), 1) << "one look, never a second on top";
        const std::string state = f->StateName();
        (state == "fishing" ? fishing : state == "enter" ? entering : queueing).push_back(f);
    }
    ASSERT_EQ(fishing.size(), 2u);
    // Seated fishers come back in the order they were carried, so index i is matched with the seat
    // and look noted at index i.
    for (size_t i = 0; i < 2; ++i) {
        Fisher* f = fishing[i];
        EXPECT_EQ(f->FishingState.SitPoint->SitPos, seated[i].seat) << "the same chair";
        EXPECT_EQ(f->FishingState.SitPoint->Occupier.Get(), f);
        EXPECT_EQ(lookOf(f), seated[i].look);
        EXPECT_EQ(f->FishingState.FishingCount, 3) << "three attempts anew";
        EXPECT_EQ(f->currentLumbo.Get(), pond());
    }
    ASSERT_EQ(entering.size(), 1u);
    Fisher* w = entering[0];
    EXPECT_EQ(lookOf(w), walkerLook);
    ASSERT_NE(w->EnterState.SitPoint, nullptr) << "took a free seat";
    for (const Seated& s : seated)
        EXPECT_NE(w->EnterState.SitPoint->SitPos, s.seat) << "a carried seat counts as taken";
    EXPECT_LT(Vector3::Distance(w->transform()->position(), manager()->FisherSpawnPoint->position()), 3.f)
        << "the walker starts again at the entrance";
    ASSERT_EQ(booth()->FisherQueue.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lookOf(booth()->FisherQueue[i].Get()), queued[i]) << "queue place " << i;
    EXPECT_NEAR(manager()->RespawnTime, countdown, 1.f) << "the countdown is carried, not started anew";

    // The walker still reaches its seat and fishes there.
    Handle<Fisher> hw = w;
    EXPECT_TRUE(d->Until([&] { return hw && hw->StateName() == "fishing"; }, 20 * 90));
}

// Nine carried fishers are handed over and two are made: the first seated one and the first
// queueing one. The other seven have to show up in the transcript, one line apiece.
TEST_F(CarryOver, ACarriedFisherWithoutItsSeatOrSiteIsNotMadeAndSaysSo) {
    // Seats of the first pond: one is taken by a fisher already there.
    ASSERT_GE(pond()->SitPoints.size(), 2u);
    const auto free = pond()->SitPoints[0];
    const auto taken = pond()->SitPoints[1];
    Fisher* holder = manager()->Spawn();
    taken->Occupy(holder, nullptr, nullptr);
    ASSERT_TRUE(taken->Occupied());
    // Ten distinct look values: any two swapped on the way show.
    const Profile look{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto sit = [&](int site, Vector2Int seat, bool fishing) {
        // The free seat's position goes into every entry, so a refusal comes from the site or the
        // seat and not from the place.
        return FisherManager::FisherSitInfo{0, look, site, seat, fishing, free->Position};
    };
    FisherManager::FisherInfo info;
    info.sitInfo = {
        sit(0, free->SitPos, true),  // made
        sit(0, taken->SitPos, true), // someone sits there
        sit(0, {7, 99}, true),       // no such seat
        sit(5, free->SitPos, true),  // no such site
        sit(-1, {0, 0}, false),      // walking to a site that is not there
        sit(2, {0, 0}, false),       // a site the player does not own
    };
    info.queueInfo = {{1, look, 0, 0, {}}, {1, look, 3, 0, {}}, {1, look, 1, 1, {}}};
    const size_t before = fishers().size();
    EXPECT_EQ(manager()->RestoreFishers(info), 2);
    EXPECT_EQ(fishers().size(), before + 2);
    EXPECT_EQ(taken->Occupier.Get(), holder);
    const std::string takenSeat = std::to_string(taken->SitPos.x) + "," + std::to_string(taken->SitPos.y);
    for (const std::string& line : {"fisher-not-restored fishing site 0 seat " + takenSeat,
                                    std::string("fisher-not-restored fishing site 0 seat 7,99"),
                                    std::string("fisher-not-restored fishing site 5"),
                                    std::string("fisher-not-restored entering site -1"),
                                    std::string("fisher-not-restored entering site 2"),
                                    std::string("fisher-not-restored queueing site 3"),
                                    std::string("fisher-not-restored queueing site 1")})
        EXPECT_TRUE(d->world().transcript().Contains(line)) << line;
    d->Frames(2);
    Fisher* seated = nullptr;
    // The restored fisher is found by its chair, since the holder and the restored queueing fisher
    // are in the list too.
    for (Fisher* f : fishers())
        if (f->FishingState.SitPoint == free) seated = f;
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(free->Occupier.Get(), seated);
    EXPECT_EQ(seated->StateName(), "fishing");
    EXPECT_EQ(lookOf(seated), look) << "every look value in its own place";
    EXPECT_EQ(looksOn(seated), 1);
}

// The two cases mirror each other: keeping the device data leaves the carried fishers in place,
// taking the cloud data drops them.
TEST_F(CarryOver, AReloginThatTakesTheCloudDataDropsThePondMapsOldState) {
    struct Case {
        bool cloud;
        bool kept;
    };
    for (Case k : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(k.cloud ? "cloud data" : "device data");
        // The first round uses the world from SetUp. The TearDown closing a round takes that world
        // down, so the second round boots here and sets RespawnTime again. gtest calls TearDown
        // once more after the body.
        if (!d) {
            BootToPondMap();
            ASSERT_FALSE(HasFatalFailure());
        }
        manager()->RespawnTime = 1000;
        ASSERT_NE(manager()->Spawn(), nullptr);
        ASSERT_TRUE(d->Until([&] { return booth()->QueueLength() == 1; }, 20 * 10));
        d->Seconds(2); // the boot's cloud writes have answered
        auto* cloud = CloudSave::Main();
        cloud->SignOut();
        Instance::Get<GameInit>()->ManualAuth(k.cloud);
        ASSERT_TRUE(d->Until([&] { return map() == "Boot"; }, 20));
        ASSERT_TRUE(d->Until([&] { return Instance::Get<GameInit>()->DataLoaded; }, 20 * 30));
        // Checked between the data load and the pond map, because that map uses the fishers'
        // message up.
        EXPECT_EQ(messages()->HasMessage(FisherManager::MESSAGE_KEY), k.kept);
        EXPECT_EQ(messages()->HasMessage("Warung0"), k.kept);
        EXPECT_TRUE(messages()->HasMessage("TerpalTime")) << "only a time; the tanks read the records";
        ASSERT_TRUE(d->Until([&] { return map() == "Lumbo"; }, 20 * 30));
        d->Frames(15);
        // Counted soon after the map appears, since a pond map also spawns fishers of its own
        // after a while.
        EXPECT_EQ(fishers().size(), k.kept ? 1u : 0u);
        TearDown();
    }
}
