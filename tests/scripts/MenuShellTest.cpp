/*
 * Runs menu and label scripts in a HeadlessDriver without a window and checks the state they leave
 * on their GameObjects. Most tests build a small scene inside driver.Build, step a fixed number of
 * frames and then read transforms, locks or active flags. Where a step of 0.1 is passed to the
 * driver, frame counts stand for time, so five frames are half a second. The billboard tests
 * switch the component off and call Update themselves, which ties each expectation to an exact
 * call. Cursor state is static, so the tests that create the menu manager reset it at their end.
 */
#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/Gameplay/InGameNotif.h"
#include "Scripts/Gameplay/TweenRestart.h"
#include "Scripts/UI/Billboard.h"
#include "Scripts/UI/CustomToggle.h"
#include "engine/input/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Selectable.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuController.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

TEST(MenuShell, TheGameSubclassesAreFoundUnderTheFrameworkNames) {
    HeadlessDriver driver;
    auto* manager = GameObject::Create("UI")->AddComponent<Rivadan::Gameplay::GameMenuManager>();
    auto* toast = GameObject::Create("Toast")->AddComponent<InGameNotif>();
    EXPECT_STREQ(manager->TypeName(), "GameMenuManager");
    EXPECT_EQ(Instance::Find<Velkor::UI::MenuManager>(), manager);
    EXPECT_TRUE(static_cast<bool>(manager->PopupController.Instantiate)); // Init ran at creation
    // Creating the manager is enough to hide the cursor; no frame has run yet.
    EXPECT_FALSE(Cursor::visible());
    EXPECT_EQ(Instance::Find<Velkor::UI::GameNotif>(), toast);
    Cursor::Reset();
}

TEST(MenuShell, TweenRestartPlaysThePanelsTweensFromTheStartAtEachShowing) {
    HeadlessDriver driver(0.1f);
    GameObject* panel = nullptr;
    TweenAnimation *own = nullptr, *child = nullptr, *hidden = nullptr;
    auto animate = [](GameObject* g) {
        auto* a = g->AddComponent<TweenAnimation>();
        a->type = TweenAnimationType::Scale;
        a->from = Vector3::zero();
        a->to = Vector3::one();
        a->duration = 1;
        a->ease = Ease::Linear;
        // With autoplay off, movement in this test can only come from TweenRestart.
        a->autoplay = false;
        return a;
    };
    driver.Build([&] {
        panel = GameObject::Create("Panel");
        panel->AddComponent<TweenRestart>();
        own = animate(panel);
        child = animate(GameObject::Create("Child", panel->transform()));
        GameObject* off = GameObject::Create("Off", panel->transform());
        hidden = animate(off);
        // Switched off while the scene is still being built, so this child is inactive at each
        // showing of the panel.
        off->SetActive(false);
    });
    // Five frames of 0.1 cover half of the one-second linear tween, so the scale is halfway from 0
    // to 1.
    driver.Frames(5);
    EXPECT_NEAR(child->transform()->localScale().x, 0.5f, 1e-4f);
    // Hiding and showing must put both tweens back to their start value at once, as no frame runs
    // before the check.
    panel->SetActive(false);
    panel->SetActive(true);
    for (TweenAnimation* a : {own, child})
        EXPECT_EQ(a->transform()->localScale(), Vector3::zero());
    // Restarting leaves the inactive child alone: its tween was not started.
    EXPECT_FALSE(hidden->tween().IsActive());
    // Two seconds are well past the duration, so the scale must rest at exactly one.
    driver.Frames(20);
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());
}

namespace {
// An empty screen whose class name is the text that the mission actions below must match.
class ProbeMenu : public Velkor::UI::MenuController {
    ENGINE_TYPE(ProbeMenu)
    ~ProbeMenu() override = default;
};
// The control: no action names this class, so its lock must stay off throughout.
class OtherMenu : public Velkor::UI::MenuController {
    ENGINE_TYPE(OtherMenu)
    ~OtherMenu() override = default;
};
} // namespace

TEST(MenuShell, MissionActionsLockAndUnlockScreensByClassNameHalfASecondLater) {
    HeadlessDriver driver(0.1f);
    ProbeMenu* probe = nullptr;
    OtherMenu* other = nullptr;
    driver.Build([&] {
        GameObject::Create("Delay")->AddComponent<Delay>();
        auto* manager = GameObject::Create("UI")->AddComponent<Rivadan::Gameplay::GameMenuManager>();
        probe = GameObject::Create("Probe")->AddComponent<ProbeMenu>();
        other = GameObject::Create("Other")->AddComponent<OtherMenu>();
        manager->Menus = {probe, other};
    });
    using Velkor::Gameplay::Missions::MissionManager;
    // The name is in capitals here while the class is ProbeMenu, so matching has to ignore case.
    MissionManager::OnMissionAction.Invoke("MENU_DISABLE_PROBEMENU");
    driver.Frames(3);
    EXPECT_FALSE(probe->Locked); // still inside the half second
    // Six frames make 0.6 seconds in all, just past the delay.
    driver.Frames(3);
    EXPECT_TRUE(probe->Locked);
    EXPECT_FALSE(other->Locked);

    struct Case {
        const char* action;
        bool probeLocked;
    };
    // The rows share one menu and run in order, so a row that matches nothing expects the lock
    // left by the row before it. For example, "menu_enable_probemenu_now" expects true because the
    // second row locked the menu. Moving a row can change what the next ones must expect.
    const Case cases[] = {
        {"menu_enable_ProbeMenu", false},
        {"Menu_Disable_probemenu", true},
        {"menu_enable_probemenu_now", true}, // more text after the name: no match
        {"menu_enable_probemenu", false},
        {"menu_disable_probemenu_x", false},
        {"menu_enable_probemenu menu_disable_probemenu", false}, // the disable word wins, nothing matches
        {"menu_disable_menu_enable_probemenu", false},
        {"menu_disable_nothing", false},
    };
    for (const Case& c : cases) {
        MissionManager::OnMissionAction.Invoke(c.action);
        // Long enough for the half second to pass before the lock is read.
        driver.Frames(6);
        EXPECT_EQ(probe->Locked, c.probeLocked) << c.action;
        EXPECT_FALSE(other->Locked) << c.action;
    }
    Cursor::Reset();
}

TEST(MenuShell, ABillboardTurnsOnItsFirstFrameThenEveryThirdFrame) {
    HeadlessDriver driver(0.1f);
    Billboard* label = nullptr;
    driver.Build([&] {
        auto* camObj = GameObject::Create("Cam");
        auto* cam = camObj->AddComponent<Camera>();
        camObj->transform()->SetPosition({0, 0, 10});
        label = GameObject::Create("Label")->AddComponent<Billboard>();
        label->Cam = cam;
        // Disabled so that only the direct Update calls below are counted.
        label->SetEnabled(false);
    });
    std::vector<int> turned;
    for (int frame = 1; frame <= 9; ++frame) {
        // Turned away to (1, 0, 0) before each call, so a turn back towards the camera at z 10
        // shows as forward (0, 0, 1). Without this, a frame that skips the turn would look the
        // same as one that makes it.
        label->transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
        label->Update();
        if (Vector3::Distance(label->transform()->forward(), Vector3(0, 0, 1)) < 1e-3f)
            turned.push_back(frame);
    }
    EXPECT_EQ(turned, (std::vector<int>{1, 4, 7}));
}

TEST(MenuShell, ABillboardTurnsAgainOnlyWhenItOrItsCameraMoved) {
    HeadlessDriver driver(0.1f);
    Billboard* label = nullptr;
    Transform* holder = nullptr;
    Transform* camera = nullptr;
    driver.Build([&] {
        auto* camObj = GameObject::Create("Cam");
        auto* cam = camObj->AddComponent<Camera>();
        camera = camObj->transform();
        camera->SetPosition({0, 0, 10});
        holder = GameObject::Create("Holder")->transform();
        label = GameObject::Create("Label", holder)->AddComponent<Billboard>();
        label->Cam = cam;
        label->SetEnabled(false);
    });
    Transform* t = label->transform();
    auto facing = [&](Vector3 direction) { return Vector3::Distance(t->forward(), direction) < 1e-3f; };
    label->Update();
    EXPECT_TRUE(facing({0, 0, 1}));
    // Nothing moved: the next turning frames leave the label untouched.
    const uint64_t still = t->localVersion();
    // Calls two to seven include the turning frames four and seven, so an unchanged version shows
    // that those were skipped for lack of movement.
    for (int frame = 0; frame < 6; ++frame)
        label->Update();
    EXPECT_EQ(t->localVersion(), still);
    struct Move {
        const char* what;
        std::function<void()> move;
        Vector3 facing;
    };
    // Each move starts from where the previous one ended. With the holder at (10, 0, 10) and the
    // camera still at (0, 0, 10), the label must face (-1, 0, 0); the camera then goes to (10, 0,
    // 30) and the answer is (0, 0, 1) again.
    const Move moves[] = {
        {"the holder turned",
         [&] {
             // Only the parent changes, so the label's own local values cannot reveal this move.
             holder->SetRotation(Quaternion::Euler({0, 90, 0}));
         },
         {0, 0, 1}},
        {"the holder moved",
         [&] {
             holder->SetPosition({10, 0, 10});
         },
         {-1, 0, 0}},
        {"the camera moved",
         [&] {
             camera->SetPosition({10, 0, 30});
         },
         {0, 0, 1}},
    };
    for (const Move& m : moves) {
        m.move();
        // Three calls in a row contain one turning frame wherever the cycle stands.
        for (int frame = 0; frame < 3; ++frame)
            label->Update();
        EXPECT_TRUE(facing(m.facing)) << m.what;
    }
}

TEST(MenuShell, ABillboardWithAPictureTurnsOnlyWhileSeenAndNotForACameraBob) {
    HeadlessDriver driver(0.1f);
    Billboard* label = nullptr;
    Camera* cam = nullptr;
    driver.Build([&] {
        auto* camObj = GameObject::Create("Cam");
        cam = camObj->AddComponent<Camera>();
        camObj->transform()->SetPosition({0, 0, 10});
        camObj->transform()->SetRotation(Quaternion::LookRotation({0, 0, -1}));
        label = GameObject::Create("Label")->AddComponent<Billboard>();
        label->transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
        // The child quad gives the label something to be drawn, so being seen now matters.
        CreatePrimitive(PrimitiveType::Quad, "Picture", label->transform());
        label->Cam = cam;
        label->SetEnabled(false);
    });
    Transform* t = label->transform();
    auto facing = [&](Vector3 direction) { return Vector3::Distance(t->forward(), direction) < 1e-3f; };
    RenderView view;
    // The view is collected after Update, so a label drawn in one frame can act on it only in the
    // next. That is why two drawn frames are needed below before it turns.
    auto frame = [&](bool drawn) {
        driver.Frame();
        label->Update();
        if (drawn) CollectView(*cam, view);
    };
    for (int i = 0; i < 4; ++i)
        frame(false);
    EXPECT_TRUE(facing({1, 0, 0})) << "never seen: never turned";
    frame(true);
    frame(true);
    EXPECT_TRUE(facing({0, 0, 1})) << "seen again: turned at once";
    // A camera bob of a centimetre leaves it; a step of a metre turns it.
    const uint64_t still = t->localVersion();
    cam->transform()->SetPosition({0.01f, 0, 10});
    for (int i = 0; i < 6; ++i)
        frame(true);
    EXPECT_EQ(t->localVersion(), still);
    cam->transform()->SetPosition({10, 0, 0});
    // The camera is turned along with the move so that the label at the origin stays in view.
    cam->transform()->SetRotation(Quaternion::LookRotation({-1, 0, 0}));
    for (int i = 0; i < 4; ++i)
        frame(true);
    EXPECT_TRUE(facing({1, 0, 0}));
    // Out of sight, the camera's moves leave it.
    cam->transform()->SetPosition({0, 0, -10});
    // Only the position changed: the camera still looks along -x, so the label has left its view.
    for (int i = 0; i < 4; ++i)
        frame(true);
    EXPECT_TRUE(facing({1, 0, 0})) << "behind the camera, so not drawn";
}

TEST(MenuShell, ACustomToggleShowsTheOnOrOffPictureWithItsToggle) {
    HeadlessDriver driver;
    ui::Toggle* toggle = nullptr;
    GameObject *on = nullptr, *off = nullptr;
    CustomToggle* custom = nullptr;
    driver.Build([&] {
        auto* g = GameObject::Create("Switch");
        toggle = g->AddComponent<ui::Toggle>();
        // Set without notifying, so the first pictures must come from the toggle's state and not
        // from an event.
        toggle->SetIsOnWithoutNotify(true);
        on = GameObject::Create("On", g->transform());
        off = GameObject::Create("Off", g->transform());
        custom = g->AddComponent<CustomToggle>();
        custom->OnObj = on;
        custom->OffObj = off;
    });
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Carries the new value to the pictures when Press flips the toggle from on to off.
    toggle->onValueChanged.AddListener([custom](bool v) { custom->Toggle(v); });
    toggle->Press();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}
