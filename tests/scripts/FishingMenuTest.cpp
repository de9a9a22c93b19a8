// The pull mini-game of the fishing screen: the zone edges, the speed per step, the three ways a
// game ends (each reported once), taps on other controls, and a game cancelled with its trip.
#include "Scripts/UI/FishingMenu.h"
#include "../support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/delay/Delay.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::ui;

namespace {

// Builds the fishing screen by hand and plays it by moving the target under the arrow, so a test
// decides how far off each tap is.
struct PullGame : ::testing::Test {
    HeadlessDriver d{1.f / 60.f};
    FishingMenu* menu = nullptr;
    RectTransform* target = nullptr;
    RectTransform* ignored = nullptr;
    // Every report is appended, so comparing the whole list checks both the number reported and
    // that it came once.
    std::vector<int> results;

    // tune runs right after the component is added and before the first frame, so a test's
    // settings are in place when the menu first updates.
    void Build(std::function<void(FishingMenu*)> tune = {}) {
        Screen::SetSize(1280, 720);
        d.Build([&] {
            GameObject::Create("Delay")->AddComponent<Delay>();
            Canvas* canvas = CreateCanvas("UI");
            RectTransform* root = CreateNode("Fishing", canvas);
            root->Stretch();
            menu = root->gameObject()->AddComponent<FishingMenu>();
            if (tune) tune(menu);
            RectTransform* idle = CreateNode("IdleMenu", root);
            RectTransform* fish = CreateNode("FishMenu", root);
            CreateNode("Waiting", fish);
            CreateNode("PullGame", fish);
            // Child 1 is PullGame because Waiting was created first. Swapping those two lines
            // would hang the bar under Waiting.
            RectTransform* bar = CreateNode("PullBar", fish->transform()->GetChild(1));
            target = CreateNode("TargetArea", bar);
            menu->Arrow = CreateNode("Arrow", bar);
            menu->TargetArea = target;
            menu->PullBar = bar;
            menu->IdleMenu = idle->gameObject();
            menu->FishMenu = fish->gameObject();
            // Anchor and pivot both sit at the 0,0 corner, so the area spans 0 to 200 on each
            // axis. The press at 50,50 falls on it and the one at 700,400 does not.
            ignored = CreateNode("Steering", canvas, {200, 200});
            ignored->SetAnchors({0, 0}, {0, 0});
            ignored->SetPivot({0, 0});
            ignored->SetAnchoredPosition({0, 0});
            menu->IgnoredTapAreas.emplace_back(ignored);
        });
        d.Frame();
    }
    void Start() {
        menu->StartFishing();
        menu->StartPullGame([this](int good) { results.push_back(good); });
    }
    // The game does not judge taps while TapDelay runs, so a test that expects a tap to count has
    // to wait it out first.
    void WaitForTaps() {
        while (menu->TapDelay > 0)
            d.Frame();
    }
    // With the arrow held at 0, targetX is the distance between the two. The target is placed
    // after the wait, directly before the tap, and the frame that follows lets the tap be judged.
    void TapAt(float targetX) {
        WaitForTaps();
        target->SetAnchoredPosition({targetX, 0});
        menu->Tap();
        d.Frame();
    }
};

TEST_F(PullGame, ATapExactlyOnTheGoodEdgeIsGoodOnTheSafeEdgeOnlyInTheZoneAndBeyondItEndsTheGame) {
    Build([](FishingMenu* m) { m->ArrowSpeed = {0, 0}; }); // the arrow stays at the centre
    Start();
    TapAt(menu->GoodAreaWidth);
    EXPECT_EQ(menu->StepCount, 1);
    EXPECT_EQ(menu->CompletedStep, 1);
    // The negative side shows that the distance counts in both directions. A tap here is a step
    // but not a good one, so only StepCount rises.
    TapAt(-menu->SafeAreaWidth);
    EXPECT_EQ(menu->StepCount, 2);
    EXPECT_EQ(menu->CompletedStep, 1);
    EXPECT_TRUE(menu->Pulling);
    TapAt(menu->SafeAreaWidth + 0.5f);
    EXPECT_FALSE(menu->Pulling);
    EXPECT_EQ(target->anchoredPosition().x, menu->SafeAreaWidth + 0.5f) << "a miss leaves the target";
    // 0.9 and then 1.1 seconds fall on either side of the one-second wait. The number reported is
    // the good taps, 1, and not the two steps taken.
    d.Seconds(0.9);
    EXPECT_TRUE(results.empty()) << "the result comes a second after the end";
    d.Seconds(0.2);
    ASSERT_EQ(results, std::vector<int>{1});
    EXPECT_FALSE(menu->Active());
}

TEST_F(PullGame, TenTapsInTheZoneEndItAndTheArrowGainsNineTenthsARadianPerStep) {
    Build([](FishingMenu* m) { m->FullAreaWidth = 0; }); // arrow and target both at 0: every tap good
    Start();
    EXPECT_FLOAT_EQ(menu->CurrentSpeed, 1.f);
    for (int k = 1; k <= 10; ++k) {
        TapAt(0);
        // The speed starts at 1, so it is 1.9 after the first tap and 10 after the tenth.
        EXPECT_NEAR(menu->CurrentSpeed, 1.f + 0.9f * static_cast<float>(k), 1e-4f) << k;
    }
    EXPECT_FALSE(menu->Pulling);
    d.Seconds(1.1);
    ASSERT_EQ(results, std::vector<int>{10});
    // Taps in the first half second of a game are not judged.
    Start();
    menu->Tap();
    d.Frame();
    EXPECT_EQ(menu->StepCount, 0);
}

TEST_F(PullGame, TimeRunsOutOnceEvenWithAMissInTheSameFrame) {
    Build([](FishingMenu* m) { m->ArrowSpeed = {0, 0}; });
    Start();
    // 14.9 seconds is just inside the default duration of 15, and the next 0.2 takes the game past
    // it.
    d.Seconds(14.9);
    EXPECT_TRUE(menu->Pulling);
    d.Seconds(0.2);
    EXPECT_FALSE(menu->Pulling);
    d.Seconds(1.1);
    EXPECT_EQ(results, std::vector<int>{0});

    results.clear();
    Start();
    // One good tap makes this game's result 1, which tells it from the 0 of the game before.
    TapAt(0);
    WaitForTaps();
    // Half a frame is left, about 0.008 seconds at 60 frames a second, so the time runs out in the
    // frame that also judges the miss. The wait for taps has to come first, since its frames would
    // use this time up.
    menu->PullRemainingDuration = 0.5f * d.world().time().deltaTime; // ends in the next frame
    target->SetAnchoredPosition({menu->SafeAreaWidth * 3, 0});
    menu->Tap();
    d.Frame();
    EXPECT_FALSE(menu->Pulling);
    // Long enough for a second report to arrive as well, if both endings had asked for one.
    d.Seconds(2);
    EXPECT_EQ(results, std::vector<int>{1});
}

TEST_F(PullGame, PressesOnOtherControlsAreNotPullTaps) {
    Build([](FishingMenu* m) { m->FullAreaWidth = 0; });
    Start();
    // Without this wait the count of 0 could come from the tap delay and not from the ignored
    // area.
    WaitForTaps();
    Input::PointerDown({50, 50}); // on the steering
    d.Frame();
    Input::PointerUp({50, 50});
    d.Frame();
    EXPECT_EQ(menu->StepCount, 0);
    Input::PointerDown({700, 400}); // anywhere else
    d.Frame();
    Input::PointerUp({700, 400});
    d.Frame();
    EXPECT_EQ(menu->StepCount, 1);
}

TEST_F(PullGame, TheResultArrivesWithFishingLeftSoControlsShownByItStay) {
    Build([](FishingMenu* m) { m->ArrowSpeed = {0, 0}; });
    menu->StartFishing();
    // Starts true so that a callback that never runs fails the test.
    bool wasActive = true;
    menu->StartPullGame([&](int) {
        wasActive = menu->Active();
        // The idle menu is shown from inside the callback. If the menu left fishing only after
        // reporting, it could hide these controls again.
        menu->ToggleThrowMenu(true);
    });
    TapAt(menu->SafeAreaWidth * 2);
    d.Seconds(1.1);
    EXPECT_FALSE(wasActive);
    EXPECT_TRUE(menu->IdleMenu->activeSelf());
    d.Seconds(1);
    EXPECT_TRUE(menu->IdleMenu->activeSelf());
}

TEST_F(PullGame, ACancelledGameFinishesNothingAtAll) {
    Build([](FishingMenu* m) { m->ArrowSpeed = {0, 0}; });
    Start();
    TapAt(menu->SafeAreaWidth * 2); // ended; the finish is due in a second
    // The cancel falls in the second between the end of the game and its report. A finish still
    // pending would report a result and close the view opened on the next line.
    menu->CancelPullGame();
    menu->StartFishing(); // the next trip's view
    d.Seconds(2);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(menu->Active()) << "the next ride's fishing view stays open";
    EXPECT_TRUE(menu->FishMenu->activeSelf());
}

TEST(PullGameSettings, AStepCountOrDurationOfZeroIsRefusedAtLoad) {
    HeadlessDriver d;
    FishingMenu* menu = nullptr;
    testing_support::LogCapture log;
    d.Build([&] {
        auto* g = GameObject::Create("Fishing");
        // The object stays inactive while the zeros are set, so the check made on activation sees
        // them and puts 10 steps and 15 seconds back.
        g->SetActive(false);
        menu = g->AddComponent<FishingMenu>();
        menu->MaxStepCount = 0;
        menu->PullDuration = 0;
        g->SetActive(true);
    });
    d.Frame();
    EXPECT_EQ(menu->MaxStepCount, 10);
    EXPECT_EQ(menu->PullDuration, 15.f);
    EXPECT_TRUE(log.HasError({"MaxStepCount 0 refused"}));
    EXPECT_TRUE(log.HasError({"PullDuration 0.0 refused"}));
}

} // namespace
