// The motorbike on the real maps: hidden while locked, ridden on its wheels, the road exits
// offered only ahead of it, the map change with the pose and the riding flag carried, getting
// off, the night ghost and the skins.
#include "Scripts/Controller/Rideable/MotorBike.h"
#include "MissionEventCount.h"
#include "PondMapFixture.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/Rideable/MotorWay.h"
#include "Scripts/Controller/Rideable/Pocong.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/NPC/Abah.h"
#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/TransitionUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuController.h"
#include "framework/ui/MenuManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;
using Rivadan::Gameplay::CrossSceneMessage;
using Rivadan::Interaction::InteractionManager;

namespace {

// Drives the bike on the pond map fixture and keeps each logged message, so tests can also check
// decisions that show only in the log.
struct BikeMaps : testing_support::PondMap {
    std::vector<std::string> logs;
    int logId = 0;
    void SetUp() override {
        // Added before the boot, so messages from the first map load are kept too.
        logId = Log::AddListener(
            [this](const std::string& m, const std::string&, LogType) { logs.push_back(m); });
        BootToPondMap();
    }
    void TearDown() override {
        // The axes are static and would otherwise stay pressed into the next test.
        Input::Reset();
        // The listener holds a pointer to this fixture, so it has to go before the fixture does.
        Log::RemoveListener(logId);
        PondMap::TearDown();
    }
    // Looked up afresh on each call because every map has its own bike, and a pointer from before
    // a map change points to one that is gone. Inactive objects are included, since a locked bike
    // is hidden.
    MotorBike* bike() {
        GameObject* g = d->world().Find("MotorBike", true);
        return g ? g->GetComponent<MotorBike>() : nullptr;
    }
    // Adds the feature to the player's data and has the bike apply its display rules at once,
    // without playing the mission that unlocks it.
    void unlock() {
        auto* other = Instance::Find<Velkor::Data::OtherData>();
        ASSERT_NE(other, nullptr);
        other->UnlockedFeatures.push_back("Bike");
        bike()->ApplyShowRules();
        d->Frames(2);
    }
    void load(const std::string& map) {
        // Changes maps through the game's own transition, so whatever is carried between maps
        // takes its usual way.
        TransitionUI::LoadMap(map);
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == map; }, 2000));
        d->Frames(80); // the transition's fade-in
    }
    InteractionManager* offers() { return Instance::Find<InteractionManager>(); }
    // The text on the interact button, or "(hidden)" when there is no visible button. The label is
    // the button's second child.
    std::string shown() {
        ui::Button* b = offers()->InteractButton.Get();
        if (!b || !b->gameObject()->activeInHierarchy()) return "(hidden)";
        return b->transform()->GetChild(1)->gameObject()->GetComponent<ui::Text>()->text;
    }
    void ride() {
        MotorBike* b = bike();
        ASSERT_TRUE(b && b->gameObject()->activeInHierarchy());
        b->Interact();
        d->Frames(3);
        ASSERT_TRUE(b->Rided);
    }
    // While ridden: teleports the bike (the body follows the transform write).
    void place(Vector3 at, float yaw) {
        MotorBike* b = bike();
        b->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
        // Without this the bike would roll on from its new place at its old speed. A yaw of -90
        // faces west, toward negative x, and 90 faces the opposite way.
        b->GetComponent<Rigidbody>()->SetVelocity({});
    }
    MotorWay* exitNamed(const char* path) {
        GameObject* g = d->world().Find(path);
        return g ? g->GetComponent<MotorWay>() : nullptr;
    }
    // Searches all messages since the fixture started, not just those of the latest step.
    bool logged(const std::string& piece) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    }
};

} // namespace

TEST_F(BikeMaps, LockedTheBikeIsHiddenOnEveryMap) {
    ASSERT_FALSE(HasFatalFailure());
    for (const char* map : {"Lumbo", "Kampung", "Kota"}) {
        SCOPED_TRACE(map);
        if (d->world().activeScene()->name() != map) load(map);
        ASSERT_NE(bike(), nullptr) << "every map has one";
        EXPECT_FALSE(bike()->gameObject()->activeSelf());
    }
}

TEST_F(BikeMaps, RiddenItRollsOnItsWheelsUprightWithinTopSpeedAndCoastsDown) {
    ASSERT_FALSE(HasFatalFailure());
    unlock();
    ride();
    MotorBike* b = bike();
    auto* player = Instance::Find<PlayerController>();
    EXPECT_FALSE(player->transform()->parent()->gameObject()->activeSelf()) << "the rider is the doll";
    EXPECT_TRUE(b->PlayerDoll->activeInHierarchy());
    EXPECT_EQ(shown(), "Turun");
    EXPECT_FLOAT_EQ(b->EnginePitch(), 0.5f) << "at standstill";
    Input::SetAxis("vertical", 1);
    Input::SetAxis("horizontal", 0.6f);
    float top = 0;
    for (int i = 0; i < 60; ++i) {
        // Twelve frames, or 0.6 s, of steering are enough to see the turn. Then the bar is
        // released, and the remaining frames run straight to reach top speed.
        if (i == 12) {
            EXPECT_GT(b->Handle->localRotation().EulerAngles().y, 5.f) << "the handlebar turns";
            EXPECT_NE(b->Root->localRotation().EulerAngles().z, 0.f) << "the body leans, drawn";
            // The bike starts out facing west, at 270 degrees, and a right turn raises the angle,
            // so more than 275 means at least five degrees toward the north.
            EXPECT_GT(b->transform()->eulerAngles().y, 275.f)
                << "steering right turns it from the west toward the north";
            Input::SetAxis("horizontal", 0);
        }
        d->Frame();
        top = std::max(top, b->GetComponent<Rigidbody>()->velocity().Magnitude());
        // Asserted on each frame, so a brief hop or dip cannot hide behind a good final state, and
        // the first bad frame ends the test.
        ASSERT_EQ(b->GroundedWheels(), 2) << "frame " << i;
        ASSERT_NEAR(b->transform()->position().y, 0.03f, 0.1f) << "neither sinking nor flying";
        // A dot product of 0.9999 allows a tilt of about 0.8 degrees. The lean seen above is on
        // Root, a drawn part, and must not reach the bike's own transform.
        ASSERT_GT(Vector3::Dot(b->transform()->up(), Vector3::up()), 0.9999f) << "pitch and roll stay locked";
    }
    EXPECT_LE(top, b->MaxSpeed + 1e-3f);
    // Together with the line above, this puts the highest speed within 0.2 of the limit and
    // practically never over it.
    EXPECT_GT(top, b->MaxSpeed - 0.2f);
    EXPECT_NEAR(b->EnginePitch(), 1.f, 0.05f);
    Input::SetAxis("horizontal", 0);
    Input::SetAxis("vertical", 0);
    const float before = b->ForwardSpeed();
    d->Frames(60); // 3 s of coasting at a 3 s time scale
    // Speed falls by the factor e for each time scale, so one of them leaves about 37 percent: 10
    // m/s would become about 3.7.
    EXPECT_NEAR(b->ForwardSpeed(), before * std::exp(-1.f), 0.35f);
}

TEST_F(BikeMaps, AnExitIsOfferedOnlyWhileAheadOfTheRiddenBikeAndTurunOnlyWithoutOne) {
    ASSERT_FALSE(HasFatalFailure());
    unlock();
    ride();
    MotorBike* b = bike();
    MotorWay* west = exitNamed("Roads/ExitToKampung");
    ASSERT_NE(west, nullptr);
    // Facing the exit 3 m away: its map name replaces "Turun".
    place({-50, 0.03f, -36}, -90);
    d->Frames(3);
    EXPECT_EQ(shown(), "Kampung");
    // Getting off and an exit exclude each other, so the bike's own offer is withdrawn while the
    // exit's stands.
    EXPECT_FALSE(offers()->Has(b));
    b->Leave(nullptr);
    EXPECT_TRUE(b->Rided) << "no getting off while an exit is offered";
    // Turning away brings "Turun" back a frame later.
    place({-50, 0.03f, -36}, 90);
    d->Frames(3);
    EXPECT_EQ(shown(), "Turun");
    EXPECT_FALSE(offers()->Has(west));
    // Touched for one frame only: the deferred offer is dropped, the exit is no longer ahead.
    place({-50, 0.03f, -36}, -90);
    d->Frame();
    place({-50, 0.03f, -36}, 90);
    // Enough frames for the dropped offer to turn up if it had merely been late.
    d->Frames(4);
    EXPECT_FALSE(offers()->Has(west));
    EXPECT_EQ(shown(), "Turun");
    // Getting off withdraws every exit offer: on foot the exit is never offered.
    b->Leave(nullptr);
    EXPECT_FALSE(b->Rided);
    // The bike still stands beside the exit, so these frames give a late offer the chance to
    // appear.
    d->Frames(10);
    EXPECT_FALSE(offers()->Has(west));
    EXPECT_FALSE(b->TakeExit());
}

TEST_F(BikeMaps, AScreenStopsTheRideAndItsOffers) {
    ASSERT_FALSE(HasFatalFailure());
    unlock();
    ride();
    MotorBike* b = bike();
    // Any screen would do; the search includes inactive objects because this one is still closed.
    auto* screen = d->world().FindObjectOfType<MissionMenu>(true);
    ASSERT_NE(screen, nullptr);
    screen->Show();
    d->Frame();
    // Placed right in front of the exit, where it would be offered if no screen were open.
    place({-50, 0.03f, -36}, -90);
    Input::SetAxis("vertical", 1);
    d->Frames(10);
    EXPECT_LT(b->GetComponent<Rigidbody>()->velocity().Magnitude(), 0.2f) << "typing WASD does not drive";
    EXPECT_FALSE(offers()->Has(exitNamed("Roads/ExitToKampung")));
    screen->Close();
    Input::SetAxis("vertical", 0);
}

TEST_F(BikeMaps, TakingAnExitFreezesTheRideAndArrivesRidingAtTheMatchingEndWithThePoseCarried) {
    ASSERT_FALSE(HasFatalFailure());
    unlock();
    ride();
    place({-50, 0.03f, -36}, -90);
    d->Frames(3);
    ASSERT_EQ(shown(), "Kampung");
    // The throttle stays down through the whole change of maps, so the standstill measured below
    // comes from the freeze and not from missing input.
    Input::SetAxis("vertical", 1);
    ASSERT_TRUE(offers()->InteractButton->Press());
    d->Frames(3); // the press is acted on two frames later
    MotorBike* b = bike();
    EXPECT_TRUE(b->ExitTaken());
    b->Leave(nullptr);
    d->Frames(5);
    EXPECT_TRUE(b->Rided) << "frozen: no getting off during the transition";
    const Vector3 v = b->GetComponent<Rigidbody>()->velocity();
    // Only the level part of the speed is measured, as some vertical motion on the wheels may
    // remain.
    EXPECT_LT(std::hypot(v.x, v.z), 0.01f);
    EXPECT_EQ(shown(), "(hidden)");
    ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == "Kampung"; }, 2000));
    // Released as soon as the new map is up, or the bike would drive away from its arrival point
    // before its position is compared.
    Input::SetAxis("vertical", 0);
    d->Frames(8);
    ASSERT_NE(bike(), nullptr);
    EXPECT_TRUE(bike()->Rided) << "arrives riding";
    const Vector3 arrival = d->world().Find("Points/ArriveFromLumbo")->transform()->position();
    EXPECT_LT(Vector3::Distance(bike()->transform()->position(), arrival), 0.5f);
    auto* messages = Instance::Find<CrossSceneMessage>();
    const auto* record = messages->GetMessageAs<MotorBike::MotorPosition>("MotorPosition");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->LastMap, GameMap::Lumbo) << "ridden away, not left";
    EXPECT_FALSE(messages->HasMessage("RideMotor")) << "taken at arrival";

    // Left in the village: on the grounds it is gone, back in the village it stands where left.
    d->Frames(80);
    // Getting off is refused during the transition, as seen above, so the frames before this let
    // it finish.
    bike()->Leave(nullptr);
    ASSERT_FALSE(bike()->Rided);
    // Read after getting off, as this is the resting place the bike has to return to.
    const Vector3 left = bike()->transform()->position();
    load("Lumbo");
    EXPECT_FALSE(bike()->gameObject()->activeSelf()) << "the bike stays on the map it was left on";
    // Abah's unlock at his mission's end follows the same rule.
    d->world().FindObjectOfType<Abah>(true)->OnAction("Enable_Motor");
    d->Frames(3);
    EXPECT_FALSE(bike()->gameObject()->activeSelf());
    load("Kampung");
    ASSERT_TRUE(bike()->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(bike()->transform()->position(), left), 0.2f);
}

TEST_F(BikeMaps, ACarriedPoseOffTheMapOrInsideAWallPutsTheBikeAtItsSpawn) {
    ASSERT_FALSE(HasFatalFailure());
    unlock();
    auto* messages = Instance::Find<CrossSceneMessage>();
    // The first pose is far off the map and the second inside a wall, so both go to the spawn
    // point. The third lies 3 m under the road and keeps its x but is lifted; the last is usable
    // as it is.
    struct Case {
        Vector3 at;
        bool spawn;
    } cases[] = {{{500, 0, 3}, true}, {{-52, 0, 10}, true}, {{20, -3, 2}, false}, {{10, 0, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + " " + std::to_string(c.at.y));
        MotorBike::MotorPosition record;
        record.LastMap = GameMap::Kampung;
        // Pitched by 10 and rolled by 5 degrees on purpose, so the upright check below has
        // something to correct.
        record.Kampung = MotorBike::MotorPosition::MotorPositionInfo{c.at, Quaternion::Euler(10, 30, 5)};
        if (d->world().activeScene()->name() != "Kampung") load("Kampung");
        // As the scene start reads it.
        messages->Send("MotorPosition", record);
        MotorBike* b = bike();
        // No frame runs between this and the checks, so the pose must be corrected inside the call
        // and not by the physics settling the bike.
        b->ApplyShowRules();
        ASSERT_TRUE(b->gameObject()->activeSelf());
        const Vector3 p = b->transform()->position();
        if (c.spawn) {
            EXPECT_LT(Vector3::Distance(p, b->BikeSpawn->position()), 0.01f);
        } else {
            EXPECT_NEAR(p.x, c.at.x, 0.01f);
            EXPECT_NEAR(p.y, 0.02f, 0.05f) << "on the road, not under it";
        }
        EXPECT_GT(Vector3::Dot(b->transform()->up(), Vector3::up()), 0.9999f) << "upright";
    }
}

TEST_F(BikeMaps, WedgedBetweenWallsTheRiderGetsOffBehindElseAtTheStart) {
    ASSERT_FALSE(HasFatalFailure());
    unlock();
    ride();
    MotorBike* b = bike();
    place({-20, 0.03f, -36}, -90);
    d->Frames(2);
    GameObject* walls = nullptr;
    d->Build([&] {
        walls = GameObject::Create("TestWalls");
        // One wall a metre to either side of the bike, which points west between them, so neither
        // side leaves room to get off.
        for (float z : {-35.f, -37.f}) {
            auto* w = GameObject::Create("Wall", walls->transform());
            w->transform()->SetPosition({-20, 1, z});
            w->AddComponent<BoxCollider>()->size = {6, 2, 0.4f};
        }
    });
    d->Frame();
    b->Leave(nullptr);
    ASSERT_FALSE(b->Rided) << "a wedged bike can always be left";
    auto* player = Instance::Find<PlayerController>();
    // Still on the bike's line, between the walls and not beyond one of them.
    EXPECT_NEAR(player->transform()->position().z, -36, 0.3f);
    // The bike faces toward negative x, so behind it means a larger x.
    EXPECT_GT(player->transform()->position().x, -20.5f) << "behind the bike";
    // Walls behind too: the map's start point.
    ride();
    place({-20, 0.03f, -36}, -90);
    d->Build([&] {
        auto* w = GameObject::Create("Wall", walls->transform());
        // Closes the way out 1.6 m behind the bike. No wall is added in front, yet the rider is
        // still sent to the start point.
        w->transform()->SetPosition({-18.4f, 1, -36});
        w->AddComponent<BoxCollider>()->size = {0.4f, 2, 3};
    });
    d->Frame();
    b->Leave(nullptr);
    ASSERT_FALSE(b->Rided);
    const Vector3 start = d->world().Find("Points/PlayerStart")->transform()->position();
    EXPECT_LT(Vector3::Distance(player->transform()->position(), start), 0.3f);
    EXPECT_TRUE(logged("getting off at the map's start point"));
}

TEST_F(BikeMaps, TheGhostShowsOnlyAtNightAndOnlyWhileRiding) {
    ASSERT_FALSE(HasFatalFailure());
    unlock();
    MotorBike* b = bike();
    Pocong* ghost = b->Ghost.Get();
    ASSERT_NE(ghost, nullptr);
    auto* clock = Instance::Find<DayNightSystem>();
    ASSERT_NE(clock, nullptr);
    // Each Show decides anew whether the ghost appears, and Hide clears it for the next try. No
    // frames run in between, so the hour stays as set.
    auto count = [&](float hour, int rides) {
        int shown = 0;
        for (int i = 0; i < rides; ++i) {
            clock->CurrentHour = hour;
            ghost->Show();
            shown += ghost->Visual->activeSelf() ? 1 : 0;
            ghost->Hide();
            EXPECT_FALSE(ghost->Visual->activeSelf()) << "gone when the rider gets off";
        }
        return shown;
    };
    // At one chance in ten, 200 rides without a single ghost would be a matter of about one in a
    // billion, so zero here means that the hour forbids it.
    for (float hour : {3.f, 12.f, 22.9f, 23.f})
        EXPECT_EQ(count(hour, 200), 0) << hour;
    const int midnight = count(0.5f, 1000);
    // About 100 of the 1000 rides are expected, with a standard deviation near 9.5, so these
    // limits lie some four deviations away and chance rarely breaks them.
    EXPECT_GT(midnight, 60);
    EXPECT_LT(midnight, 140) << "about one ride in ten";
    // Only while riding: a parked bike at midnight shows nothing; riding away shows it, getting
    // off hides it.
    clock->CurrentHour = 0.5f;
    // The value is a fraction, not a percentage: 1 makes the ghost certain, so the checks below do
    // not depend on luck.
    ghost->ShowPercentage = 1;
    d->Frames(20);
    EXPECT_FALSE(ghost->Visual->activeSelf());
    ride();
    EXPECT_TRUE(ghost->Visual->activeSelf());
    b->Leave(nullptr);
    ASSERT_FALSE(b->Rided);
    EXPECT_FALSE(ghost->Visual->activeSelf());
    // It vanishes by itself after 10 to 30 s.
    ghost->Show();
    ASSERT_TRUE(ghost->Visual->activeSelf());
    EXPECT_GE(ghost->ShowTime, 10.f);
    EXPECT_LE(ghost->ShowTime, 30.f);
    // The time is turned into frames of 0.05 s, with two to spare for rounding: 20 s makes 402
    // frames.
    d->Frames(static_cast<int>(ghost->ShowTime / 0.05f) + 2);
    EXPECT_FALSE(ghost->Visual->activeSelf());
}

TEST_F(BikeMaps, SkinsRebuildFromPartsAndOnlyARealChangeRaisesTheMissionEvent) {
    ASSERT_FALSE(HasFatalFailure());
    int raised = 0;
    // Listening starts before the unlock, so an event raised by putting on the saved skin would be
    // counted.
    const MissionEventCount listen("Motor_ChangeSkin", raised);
    unlock();
    MotorBike* b = bike();
    ASSERT_NE(b->CurrentSkin, nullptr);
    EXPECT_EQ(b->CurrentSkin->Key, "Default");
    EXPECT_EQ(raised, 0) << "wearing the saved skin at start is no change";
    EXPECT_EQ(b->Wheels.size(), 2u);
    auto* lod = b->BikeLOD.Get();
    ASSERT_EQ(lod->lods.size(), 2u);
    EXPECT_GE(lod->lods[0].renderers.size(), 4u);
    EXPECT_GE(lod->lods[1].renderers.size(), 4u);
    EXPECT_NE(b->SitAnimPoint.Get(), nullptr);
    b->ChangeSkin("MotorTrail");
    d->Frame();
    EXPECT_EQ(b->CurrentSkin->Key, "MotorTrail");
    EXPECT_EQ(raised, 1);
    // Checked after a frame, when the replaced parts have been removed; a leftover handlebar would
    // make this 2.
    EXPECT_EQ(b->HandleSkinParent->childCount(), 1) << "the old handlebar went";
    EXPECT_TRUE(b->PlayerDoll.Get() != nullptr) << "the doll survives the rebuild";
    // An unknown key leaves the current skin on.
    b->ChangeSkin("NoSuchSkin");
    EXPECT_EQ(b->CurrentSkin->Key, "MotorTrail");
    // Owned keys without a skin are skipped.
    auto* user = Instance::Find<Velkor::Data::UserData>();
    // Three keys, of which Hilang names no skin: two skins remain in the same order, which puts
    // MotorBebek at index 1.
    user->OwnedBikes = {"Default", "Hilang", "MotorBebek"};
    b->SyncOwnedSkins();
    ASSERT_EQ(b->OwnedSkins.size(), 2u);
    EXPECT_EQ(b->OwnedSkins[1]->Key, "MotorBebek");
    // A saved key naming no skin is kept; the default is shown.
    user->CurrentBike = "Hilang";
    // The bike of the new map reads the saved key when it starts. The user data outlives the
    // change of maps, so the pointer taken above is still good afterwards.
    load("Kampung");
    EXPECT_EQ(user->CurrentBike, "Hilang");
    ASSERT_NE(bike()->CurrentSkin, nullptr);
    EXPECT_EQ(bike()->CurrentSkin->Key, "Default");
    EXPECT_TRUE(logged("saved bike skin 'Hilang' names no skin"));
}

// Riding, the player's own views are off: the bike's view carries the ears, so its engine is
// heard, and it draws the sky as the walking views do.
TEST_F(BikeMaps, RiddenItsViewHearsTheEngineAndDrawsTheSky) {
    ASSERT_FALSE(HasFatalFailure());
    unlock();
    ride();
    MotorBike* b = bike();
    d->Frames(5);
    auto& audio = d->world().GetSystem<AudioSystem>();
    ASSERT_NE(audio.listener(), nullptr) << "no active ear while riding";
    ASSERT_NE(b->BikeSound.Get(), nullptr);
    // An active listener is not enough: the gain also has to be above zero from where it stands.
    EXPECT_GT(audio.ComputeGain(*b->BikeSound.Get()), 0.f);
    // Goes through all of the bike's views, not just the one in use, so switching views cannot
    // lose the sky.
    for (const auto& h : b->Cameras) {
        GameObject* g = h.Get();
        auto* cam = g ? g->GetComponent<Camera>() : nullptr;
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->clearFlags, CameraClearFlags::Skybox) << g->name();
    }
}
