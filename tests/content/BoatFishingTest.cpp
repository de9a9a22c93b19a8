// The boat and rod fishing on the real pond map: boarding and leaving, the drive, the pull game
// into storage, and the faults around a trip that ends while a game is still finishing.
#include "PondMapFixture.h"
#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/FishingController.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/Rideable/Boat.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/BoatSkin.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishingMenu.h"
#include "Scripts/UI/Virtual/UIVirtualSteer.h"
#include "Scripts/UI/Virtual/UIVirtualSteerButton.h"
#include "content/scenes/LumboLake.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/GameNotif.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Boots the map afresh for each test and steps it at 60 frames a second. The lookups search again
// on every call rather than keep pointers, so they still work in the test that restarts the game
// midway.
struct OnTheLake : testing_support::PondMap {
    void SetUp() override {
        BootToPondMap();
        // With a fixed step, frame counts translate to time: Frames(3) is 0.05 s and Frames(6) is
        // 0.1 s.
        d->SetFrameTime(1.f / 60.f);
    }
    void TearDown() override {
        // The axes are set through static calls, and the reversing step of one test ends with both
        // still held. They are zeroed before the map goes down so that no steering carries over.
        Input::SetAxis("horizontal", 0);
        Input::SetAxis("vertical", 0);
        PondMap::TearDown();
    }
    Boat* boat() { return d->world().Find("Boat")->GetComponent<Boat>(); }
    FishingController* fishing() { return boat()->Fishing.Get(); }
    FishingMenu* menu() { return Instance::Find<FishingMenu>(); }
    PlayerController* player() { return Instance::Find<PlayerController>(); }
    Rivadan::Interaction::InteractionManager* interaction() {
        return Instance::Find<Rivadan::Interaction::InteractionManager>();
    }
    // Reads the interact button as the player would see it. A hidden button gives an empty string,
    // so comparing with "" means that nothing is offered. The label is taken from the button's
    // second child, so reordering its children breaks this helper.
    std::string offer() {
        auto* b = interaction()->InteractButton.Get();
        if (!b || !b->gameObject()->activeInHierarchy()) return "";
        return b->transform()->GetChild(1)->gameObject()->GetComponent<ui::Text>()->text;
    }
    // A null handle counts as not shown, so EXPECT_FALSE(shown(...)) also passes when the object
    // no longer exists.
    bool shown(const Handle<GameObject>& h) { return h && h->activeInHierarchy(); }
    // Boards by calling the boat directly, without walking the player up to it or needing an offer
    // on screen. leave() does go through the offer and the interaction manager.
    void board() {
        boat()->Interact();
        d->Frames(3);
    }
    void leave() {
        // A failed ASSERT returns from this helper only. The calling test carries on, with the
        // player still aboard.
        ASSERT_EQ(offer(), "TURUN");
        interaction()->OnInteract();
        d->Frames(6);
    }
    float yaw() { return boat()->transform()->eulerAngles().y; }
    // Holds steering x and throttle y for the given time, then zeroes both axes. A reading that
    // needs the input still held cannot use this helper, because the input is gone when it
    // returns.
    void drive(float x, float y, double seconds) {
        Input::SetAxis("horizontal", x);
        Input::SetAxis("vertical", y);
        d->Seconds(seconds);
        Input::SetAxis("horizontal", 0);
        Input::SetAxis("vertical", 0);
    }
    // Casts and waits for the bite.
    void castAndWaitForBite() {
        // Works only from an idle trip aboard, since the cast is ignored otherwise and the wait
        // then runs out and fails.
        fishing()->ThrowFishing();
        ASSERT_TRUE(
            d->Until([&] { return fishing()->State == FishingController::FishingState::Pulling; }, 60 * 30));
    }
    // Plays the running pull game to `good` good taps, then misses.
    void play(int good) {
        // Works the real game rather than setting its score. The loop is capped at 60 * 20 = 1200
        // frames, 20 s at 60 frames a second, so a game that does not end cannot hang the test.
        FishingMenu* m = menu();
        for (int i = 0; i < 60 * 20 && m->Pulling; ++i) {
            // No tap is made while the delay from the previous one is still running.
            if (m->TapDelay <= 0) {
                // The tap comes before the d->Frame() that moves the arrow on, so the arrow is
                // worked out one frame ahead: its sine phase plus one frame's advance, scaled by
                // the bar's width.
                const float next =
                    std::sin(m->ArrowTime + d->world().time().deltaTime * m->CurrentSpeed) * m->FullAreaWidth;
                const float dist = std::fabs(next - m->TargetX());
                // Until `good` taps have landed, a tap needs the arrow within half the good width
                // of the target. After that it waits until the arrow is more than 1.5 safe widths
                // away, so the miss is not a near one. With good = 0 the very first tap is the
                // miss.
                const bool more = m->CompletedStep < good;
                if ((more && dist <= m->GoodAreaWidth * 0.5f) || (!more && dist > m->SafeAreaWidth * 1.5f))
                    m->Tap();
            }
            d->Frame();
        }
    }
    // Adds up every entry with the key, because one item may be spread over several stacks.
    int count(const std::string& key) {
        int n = 0;
        for (auto& s : Instance::Find<Inventory>()->Items())
            if (s.Key == key) n += s.Count;
        return n;
    }
    std::string toast() {
        auto* n = Instance::Find<Velkor::UI::GameNotif>();
        return n && n->NotificationText ? n->NotificationText->text : "";
    }
    // Accepts the bare line or the same text after a "] " prefix, so "[x] fishing-escape" matches
    // "fishing-escape". The prefixed form is a substring search, so a longer line that goes on
    // after the text matches too.
    bool saw(const std::string& line) {
        const auto& t = d->transcript();
        return std::find(t.begin(), t.end(), line) != t.end() ||
               std::any_of(t.begin(), t.end(),
                           [&](const std::string& l) { return l.find("] " + line) != std::string::npos; });
    }
};

// Leaves with the float still in the water, so the checks after leaving also prove that an
// unfinished cast is cleared away.
TEST_F(OnTheLake, BoardingSeatsTheFigureInItsIdlePoseAndLeavingPutsThePlayerOnTheShore) {
    ASSERT_NE(boat(), nullptr);
    // Noted before boarding, as the view the player had on shore must be the one they get back.
    const bool firstPerson = player()->IsFirstPerson;
    board();
    EXPECT_TRUE(boat()->Active);
    // The object switched off is the player's parent, so the whole figure goes and not just the
    // controller.
    EXPECT_FALSE(player()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(offer(), "TURUN");
    EXPECT_TRUE(shown(boat()->PlayerVisual));
    EXPECT_TRUE(fishing()->Active);
    EXPECT_TRUE(fishing()->Anim->GetCurrentAnimatorStateInfo(0).IsName("Mancing_Idle"));
    EXPECT_TRUE(shown(menu()->IdleMenu));
    EXPECT_TRUE(shown(boat()->ChangeCamBtn));
    // The cast plays the throw and the float flies at the release.
    fishing()->ThrowFishing();
    d->Seconds(1.2);
    EXPECT_EQ(fishing()->State, FishingController::FishingState::Waiting);
    EXPECT_TRUE(menu()->Active());

    // Takes the boat away from its mooring first. Without this the spawn point check below would
    // pass even if leaving did not bring the boat back.
    drive(0.5f, 1, 2);
    leave();
    EXPECT_FALSE(boat()->Active);
    d->Seconds(0.6);
    EXPECT_EQ(offer(), "Naik") << "the moored boat is offered again to the player on the jetty";
    EXPECT_LT(Vector3::Distance(boat()->transform()->position(), boat()->SpawnPoint->position()), 0.05f);
    EXPECT_LT(Vector3::Distance(player()->Body()->position(), boat()->PlayerSpawnPoint->position()), 0.3f);
    EXPECT_EQ(player()->IsFirstPerson, firstPerson);
    EXPECT_FALSE(shown(boat()->PlayerVisual));
    EXPECT_FALSE(shown(menu()->IdleMenu));
    EXPECT_FALSE(shown(menu()->FishMenu));
    EXPECT_FALSE(menu()->Active());
    EXPECT_FALSE(shown(boat()->ChangeCamBtn));
    EXPECT_FALSE(fishing()->Active);
    EXPECT_FALSE(Instance::Find<Velkor::UI::MenuManager>()->HasMenuShowed());
}

TEST_F(OnTheLake, TheBoatFloatsDrivesAndTurnsOnlyWhileMovingTheSameAtThirtyAndSixtyFramesASecond) {
    board();
    d->Seconds(1);
    // Read after a second of settling, and used again below to show that driving does not lift or
    // sink the boat by more than 0.1.
    const float rest = boat()->transform()->position().y;
    EXPECT_NEAR(rest, content::lake::WaterLevel - 0.12f, 0.08f) << "afloat at its rest depth";
    const float y0 = yaw();
    // Full steering with no throttle.
    drive(1, 0, 1);
    EXPECT_NEAR(yaw(), y0, 0.5f) << "no turn at rest";
    const Vector3 p0 = boat()->transform()->position();
    drive(0, 1, 2);
    EXPECT_GT(Vector3::Distance(boat()->transform()->position(), p0), 4.f);
    EXPECT_NEAR(boat()->transform()->position().y, rest, 0.1f);
    // Measures the yaw gained in 1.5 s of full throttle and full right steering at the given frame
    // time. Yaw wraps at 360, so a turn from 350 to 20 reads as -330 and the correction makes it
    // 30.
    auto turned = [&](float dt) {
        d->SetFrameTime(dt);
        const float before = yaw();
        drive(1, 1, 1.5);
        float t = yaw() - before;
        if (t < -180) t += 360;
        return t;
    };
    // Each timed turn starts from a fresh boarding, so both begin at the mooring and at rest.
    // Otherwise the second would start with the speed and heading left by the first, and the two
    // could not be compared.
    leave();
    board();
    const float at30 = turned(1.f / 30.f);
    leave();
    board();
    const float at60 = turned(1.f / 60.f);
    EXPECT_GT(at30, 20.f) << "a right turn under way";
    EXPECT_NEAR(at30, at60, 3.f);
    // Reversing turns the other way.
    leave();
    board();
    drive(0, 1, 2); // out from the bank first, with room to back up
    drive(0, -1, 1.5);
    const float before = yaw();
    // The axes are set here rather than through drive(), so that they are still held when the
    // angular velocity is read.
    Input::SetAxis("horizontal", 1);
    Input::SetAxis("vertical", -1);
    d->Seconds(0.5);
    EXPECT_LT(boat()->rb->angularVelocity().y, 0.f);
    float back = yaw() - before;
    // The same wrap in the other direction: a turn from 5 to 350 reads as 345 and becomes -15.
    if (back > 180) back -= 360;
    EXPECT_LT(back, -2.f);
    // The orbit pitch stays within its clamps.
    boat()->m_input->look = {0, 400};
    // Update is called by hand so that one oversized look step meets the clamp at once, with no
    // frames in between to change the input.
    boat()->Update();
    EXPECT_LE(boat()->orbitPitch, 70.f);
    boat()->m_input->look = {0, -4000};
    boat()->Update();
    EXPECT_GE(boat()->orbitPitch, -30.f);
    // -400 is the same angle as -40, which lies below the range and stops at -30.
    EXPECT_EQ(Boat::ClampAngle(-400, -30, 70), -30.f);
    // 380 wraps to 20. A plain clamp without the wrap would give 360.
    EXPECT_EQ(Boat::ClampAngle(380, -360, 360), 20.f);
}

TEST_F(OnTheLake, ReboardingAfterHoldingTheThrottleDoesNotDriveOff) {
    board();
    UIVirtualSteer* steer = boat()->Steer.Get();
    ASSERT_NE(steer, nullptr);
    UIVirtualSteerButton* gas = nullptr;
    // The argument true includes inactive children, since the touch buttons may be hidden when
    // there is no touch screen.
    for (auto* b : steer->gameObject()->GetComponentsInChildren<UIVirtualSteerButton>(true))
        if (b->ButtonType == SteerButtonType::Accelerate) gas = b;
    ASSERT_NE(gas, nullptr);
    // The throttle is held in three places at once: the button, the steering widget and the boat's
    // own input. Nothing in the test releases them, so leaving and reboarding must clear all
    // three, as any one left over could drive the boat off.
    gas->Holding = true;
    steer->OnAccelerate();
    boat()->m_input->move = {0, 1};
    interaction()->OnInteract();
    d->Frames(6);
    EXPECT_FALSE(gas->Holding);
    board();
    EXPECT_EQ(boat()->m_input->move, (Vector2{}));
    EXPECT_EQ(steer->TargetInput, (Vector2{}));
    EXPECT_EQ(steer->CurrentInput, (Vector2{}));
    const Vector3 p = boat()->transform()->position();
    d->Seconds(2);
    // Two seconds with no input may move the boat by less than 0.2, which leaves room for bobbing.
    EXPECT_LT(Vector3::Distance(boat()->transform()->position(), p), 0.2f);
}

TEST_F(OnTheLake, SteeringWidgetDampsDecaysAndFallsSilentAfterThreeSeconds) {
    board();
    UIVirtualSteer* steer = boat()->Steer.Get();
    // The touch controls, as on a phone.
    for (Transform* t = steer->transform(); t; t = t->parent())
        t->gameObject()->SetActive(true);
    // Counts the outputs and keeps the latest one. The count tells silence apart from a widget
    // that goes on sending zero.
    int raised = 0;
    Vector2 last;
    steer->steerOutputEvent.AddListener([&](Vector2 v) {
        ++raised;
        last = v;
    });
    steer->OnAccelerate();
    steer->OnAccelerate(); // clamped to 1
    EXPECT_EQ(steer->TargetInput.y, 1.f);
    // One frame is enough to see both effects: the output has started towards the target without
    // reaching it, and the target has already begun to fall from 1.
    d->Frame();
    EXPECT_GT(last.y, 0.f);
    EXPECT_LT(last.y, 1.f) << "damped";
    EXPECT_LT(steer->TargetInput.y, 1.f) << "decaying";
    // Just past the three seconds. The next second is 60 frames, and a single output in it would
    // fail the test.
    d->Seconds(3.1);
    const int before = raised;
    d->Seconds(1);
    EXPECT_EQ(raised, before) << "silent after 3 s without input";
    // A held button steps every frame; the pointer leaving it lets go.
    UIVirtualSteerButton* left = nullptr;
    for (auto* b : steer->gameObject()->GetComponentsInChildren<UIVirtualSteerButton>(true))
        if (b->ButtonType == SteerButtonType::Left) left = b;
    ASSERT_NE(left, nullptr);
    // A made-up pointer event that no real touch backs, so on the next frame the button finds no
    // finger over it and lets go.
    ui::PointerEventData e;
    e.pointerId = 3;
    left->OnPointerDown(e);
    EXPECT_TRUE(left->Holding);
    d->Frame();
    EXPECT_FALSE(left->Holding) << "the finger is not on it";
}

TEST_F(OnTheLake, CatchesFollowTheGoodTapsGoIntoStorageAndAreAnnounced) {
    auto* missions = Instance::Find<Velkor::Gameplay::Missions::MissionManager>();
    ASSERT_NE(missions, nullptr);
    std::vector<std::string> events;
    // The event is static and the lambda holds a reference to the local list, so the listener is
    // removed at the end of the test. Left in place, it would write to a list that is gone.
    auto sub = Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Add(
        [&](const std::string& e) { events.push_back(e); });
    board();
    castAndWaitForBite();
    play(10);
    // The result is handed over about a second after the last tap, so checking straight away would
    // be too early.
    d->Seconds(1.5);
    EXPECT_TRUE(saw("fishing-pull-end good 10 steps 10"));
    // Ten good taps draw from the top list, where either fish may come up. The sum is 1 whichever
    // it was.
    const int legend = count("IkanKoi") + count("IkanArwana");
    EXPECT_EQ(legend, 1);
    EXPECT_NE(toast().find("Kamu Mendapat Ikan"), std::string::npos) << toast();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) {
        return e == "Fishing_IkanKoi" || e == "Fishing_IkanArwana";
    }));
    EXPECT_EQ(fishing()->State, FishingController::FishingState::Idle);
    EXPECT_TRUE(shown(menu()->IdleMenu)) << "the cast controls come back";
    // The figure may still be blending back to its idle pose, so a running transition is accepted
    // as well.
    EXPECT_TRUE(fishing()->Anim->GetCurrentAnimatorStateInfo(0).IsName("Mancing_Idle") ||
                fishing()->Anim->IsInTransition(0));

    // Zero good taps: the fish escapes.
    d->Seconds(1);
    castAndWaitForBite();
    play(0);
    d->Seconds(1.5);
    EXPECT_EQ(toast(), "Waduh, Ikannya Lepas!! Coba Lagi Yuk!");
    // Still the one fish from the first catch, so the escape neither added nor removed anything.
    EXPECT_EQ(count("IkanKoi") + count("IkanArwana"), 1);
    EXPECT_TRUE(shown(menu()->IdleMenu));
    Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Remove(sub);
}

TEST_F(OnTheLake, EachListIsDrawnByItsTapCountAndAnEmptyListFallsBack) {
    board();
    // Makes a real cast up to the bite, then passes in the tap count instead of playing for it. It
    // returns the outcome line from "fishing-" on.
    auto catchWith = [&](int taps) {
        castAndWaitForBite();
        menu()->CancelPullGame(); // the result is handed over here instead, as the finish would
        menu()->EndFishing();
        // The current trip number must go with the result, because a result from another trip is
        // ignored.
        fishing()->OnPullResult(taps, fishing()->trip());
        d->Seconds(1);
        // Searches from the end, so it finds this cast's outcome and not that of an earlier call
        // in the same test.
        for (auto it = d->transcript().rbegin(); it != d->transcript().rend(); ++it)
            if (it->find("fishing-catch") != std::string::npos ||
                it->find("fishing-escape") != std::string::npos)
                return it->substr(it->find("fishing-"));
        return std::string();
    };
    // rfind(text, 0) == 0 means "starts with". Only the list name is compared, because the item
    // after it is drawn at random. 4 is the last count for trash and 5 the first for common.
    EXPECT_EQ(catchWith(4).rfind("fishing-catch trash ", 0), 0u);
    EXPECT_EQ(catchWith(5).rfind("fishing-catch common ", 0), 0u);
    EXPECT_EQ(catchWith(8).rfind("fishing-catch rare ", 0), 0u);
    // With the two upper lists empty, ten taps go from legend past rare to common. The lists are
    // emptied step by step, so the order of these checks matters.
    fishing()->LegendFishItems.clear();
    fishing()->RareFishItems.clear();
    EXPECT_EQ(catchWith(10).rfind("fishing-catch common ", 0), 0u) << "falls back past two empty lists";
    fishing()->FishItems.clear();
    fishing()->TrashItems.clear();
    EXPECT_EQ(catchWith(10), "fishing-escape") << "nothing to draw from";
}

TEST_F(OnTheLake, AFullStorageSaysSoAndCountsNothing) {
    auto* pelet = Instance::Find<Inventory>()->references().at("Pelet");
    // Adds stacks of 50 until the storage refuses one, which works for any storage size.
    while (Inventory::Add(pelet, 50)) {
    }
    std::vector<std::string> events;
    auto sub = Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Add(
        [&](const std::string& e) { events.push_back(e); });
    board();
    castAndWaitForBite();
    const int trip = fishing()->trip();
    menu()->CancelPullGame(); // the result is handed over here instead, as the finish would
    menu()->EndFishing();
    // Six taps fall in the common range of 5 to 7, so a fish is really drawn and it is the storing
    // that fails.
    fishing()->OnPullResult(6, trip);
    d->Seconds(0.5);
    EXPECT_NE(toast().find("Penuh"), std::string::npos) << toast();
    // A fish that could not be stored must not count towards a mission either.
    for (const std::string& e : events)
        EXPECT_EQ(e.rfind("Fishing_Ikan", 0), std::string::npos) << e;
    EXPECT_EQ(count("IkanLele") + count("IkanNila") + count("IkanMujair"), 0);
    Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Remove(sub);
}

TEST_F(OnTheLake, AGameThatFinishesAfterTurunIsCancelledWholeAndPaysNothing) {
    board();
    castAndWaitForBite();
    play(0); // ends at once with a miss; the result comes a second later
    ASSERT_FALSE(menu()->Pulling);
    interaction()->OnInteract(); // TURUN during the pause
    // Outlasts the one second pause, so a result that was still on its way would have arrived by
    // now.
    d->Seconds(2);
    EXPECT_FALSE(boat()->Active);
    // Played to the end aboard, this miss would have logged an escape. No such line means the
    // result was dropped and not just hidden from the player.
    EXPECT_FALSE(saw("fishing-escape"));
    EXPECT_FALSE(shown(menu()->IdleMenu)) << "no cast controls off the boat";
    EXPECT_FALSE(shown(menu()->FishMenu));
    EXPECT_FALSE(shown(boat()->BoatControlUI));
    EXPECT_FALSE(menu()->Active());
    // The next ride keeps its view.
    board();
    d->Seconds(2);
    EXPECT_TRUE(shown(menu()->IdleMenu));
    // A stale result is ignored whole.
    fishing()->OnPullResult(10, fishing()->trip() - 1);
    // Ten taps would have brought a fish from the top list, so a count of zero shows that the old
    // trip number was enough to refuse it.
    EXPECT_EQ(count("IkanKoi") + count("IkanArwana"), 0);

    // Leaving while waiting for a bite: no pull game starts afterwards.
    fishing()->ThrowFishing();
    d->Seconds(1);
    ASSERT_EQ(fishing()->State, FishingController::FishingState::Waiting);
    leave();
    // A long wait, so that a bite timer still running after the trip would have time to fire.
    d->Seconds(30);
    EXPECT_FALSE(menu()->Pulling);
    EXPECT_EQ(fishing()->SplashCount(), 0) << "splash copies go with the trip";
    auto* wake = fishing()->CatchTrailFX->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_FALSE(wake->isPlaying());
}

TEST_F(OnTheLake, TheCastNeedsAnIdleTripAndThrowsWithoutItsReleaseEvent) {
    // Called before boarding.
    fishing()->ThrowFishing(); // no trip
    EXPECT_EQ(fishing()->State, FishingController::FishingState::Idle);
    board();
    fishing()->Throw(); // not throwing
    EXPECT_EQ(fishing()->State, FishingController::FishingState::Idle);
    // The release normally comes from the throw animation, and switching the animator off takes
    // that event away.
    fishing()->Anim->SetEnabled(false); // no release event will come
    fishing()->ThrowFishing();
    // The cast is still being thrown at 1.5 s and in the water by 2.2 s, so the fallback release
    // has to fall between these two times. Changing its delay means changing these waits.
    d->Seconds(1.5);
    EXPECT_EQ(fishing()->State, FishingController::FishingState::Throwing);
    d->Seconds(0.7);
    EXPECT_EQ(fishing()->State, FishingController::FishingState::Waiting);
    fishing()->Anim->SetEnabled(true);
    // The float never rests below the water or above 100 m before the bite.
    for (int i = 0; i < 120; ++i) {
        d->Frame();
        if (fishing()->State != FishingController::FishingState::Waiting) break;
        const float y = fishing()->FishingFloat->position().y;
        EXPECT_GE(y, content::lake::WaterLevel - 1e-3f);
        EXPECT_LE(y, 100.f);
    }
    // Reeling in without a fish puts the figure back to idle, ready for the next cast.
    fishing()->PullFishing();
    d->Frames(2);
    EXPECT_EQ(fishing()->State, FishingController::FishingState::Idle);
    EXPECT_TRUE(fishing()->Anim->GetCurrentAnimatorStateInfo(0).IsName("Mancing_Idle"));
    fishing()->PullFishing(); // ignored outside Waiting
    fishing()->ThrowFishing();
    d->Seconds(1.2);
    EXPECT_EQ(fishing()->State, FishingController::FishingState::Waiting);
}

TEST_F(OnTheLake, AScreenOpenedAboardTakesTurunAwayUntilItClosesAndLeavingClosesItFirst) {
    board();
    // The storage stands in for the boat wardrobe: any screen shown aboard.
    Inventory::Show();
    d->Frames(3);
    ASSERT_TRUE(Instance::Find<Velkor::UI::MenuManager>()->HasMenuShowed());
    EXPECT_EQ(offer(), "") << "no offer stands over an open screen";
    // Closes whatever is open without knowing which screen it is. Handles that no longer point to
    // a menu are skipped.
    for (auto& h : Instance::Find<Velkor::UI::MenuManager>()->Menus)
        if (auto* m = h.Get(); m && m->Active()) m->Close();
    d->Frames(3);
    EXPECT_EQ(offer(), "TURUN") << "offered again once the screen closed";
    // Leaving with a screen open (as the wardrobe's own leave would) closes it first.
    Inventory::Show();
    d->Frames(3);
    // Called directly, because TURUN is not on offer while a screen is open.
    boat()->Leave(nullptr);
    d->Frames(6);
    EXPECT_FALSE(Instance::Find<Velkor::UI::MenuManager>()->HasMenuShowed());
    EXPECT_FALSE(boat()->Active);
    EXPECT_TRUE(player()->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(OnTheLake, AnUnknownBoatSkinIsKeptAndTheBoatStillFloats) {
    auto* user = Instance::Find<Velkor::Data::UserData>();
    // Saved and then read back by a restart, so the unknown name takes the same path as one from
    // an old save.
    user->CurrentBoat = "PerahuHilang";
    user->Save();
    Restart();
    // A fatal failure inside Restart() returns from that call only, so it has to be checked here
    // before the map is used.
    ASSERT_FALSE(HasFatalFailure());
    d->SetFrameTime(1.f / 60.f);
    ASSERT_NE(boat()->CurrentSkin, nullptr);
    // The boat wears the default skin, but the saved name is left as it was and not overwritten by
    // the fallback.
    EXPECT_EQ(boat()->CurrentSkin->Key, "Default");
    EXPECT_EQ(Instance::Find<Velkor::Data::UserData>()->CurrentBoat, "PerahuHilang");
    board();
    d->Seconds(2);
    EXPECT_GT(boat()->transform()->position().y, 0.f) << "afloat, not sunk";
    // A chosen skin is worn and saved.
    boat()->ChangeSkin("PerahuNelayan");
    EXPECT_EQ(boat()->CurrentSkin->Key, "PerahuNelayan");
    EXPECT_EQ(Instance::Find<Velkor::Data::UserData>()->CurrentBoat, "PerahuNelayan");
    // An unknown name chosen in play changes nothing, and the skin already worn stays on.
    boat()->ChangeSkin("Tidak_Ada");
    EXPECT_EQ(boat()->CurrentSkin->Key, "PerahuNelayan");
}

// Needs no map: the list choice works on a bare controller and the draw is static.
TEST(FishingRules, TheGoodTapsChooseTheListAndTheLastItemIsTwiceAsLikely) {
    FishingController c;
    // Pairs of good taps and list number, taken at the edges of each band: 0 gives no list, 1 to 4
    // the first, 5 to 7 the second, 8 and 9 the third, and 10 the fourth.
    const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {9, 3}, {10, 4}};
    for (auto [taps, list] : table)
        EXPECT_EQ(c.ListFor(taps), list) << taps;
    // A fixed seed makes the 8000 draws the same on every run.
    Random::InitState(7);
    int hits[3] = {};
    for (int i = 0; i < 8000; ++i)
        ++hits[FishingController::PickIndex(3)];
    // With three items the weights are 1, 1 and 2 out of 4, so about 2000, 2000 and 4000 hits are
    // expected. The margin of 0.03 allows 240 hits either way.
    EXPECT_NEAR(hits[0] / 8000.0, 0.25, 0.03);
    EXPECT_NEAR(hits[1] / 8000.0, 0.25, 0.03);
    EXPECT_NEAR(hits[2] / 8000.0, 0.5, 0.03);
    // An empty list gives -1, which is no valid index, so callers must check for it before using
    // the result.
    EXPECT_EQ(FishingController::PickIndex(0), -1);
}

} // namespace
