#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/Gameplay/InGameNotif.h"
#include "Scripts/Gameplay/TweenRestart.h"
#include "engine/input/Cursor.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/tween/TweenAnimation.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(MenuShell, TheGameSubclassesAreFoundUnderTheFrameworkNames) {
    HeadlessDriver driver;
    auto* manager = GameObject::Create("UI")->AddComponent<Rivadan::Gameplay::GameMenuManager>();
    auto* toast = GameObject::Create("Toast")->AddComponent<InGameNotif>();
    EXPECT_STREQ(manager->TypeName(), "GameMenuManager");
    EXPECT_EQ(Instance::Find<Velkor::UI::MenuManager>(), manager);
    EXPECT_TRUE(static_cast<bool>(manager->PopupController.Instantiate)); // Init ran at creation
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
        off->SetActive(false);
    });
    driver.Frames(5);
    EXPECT_NEAR(child->transform()->localScale().x, 0.5f, 1e-4f);
    panel->SetActive(false);
    panel->SetActive(true);
    for (TweenAnimation* a : {own, child})
        EXPECT_EQ(a->transform()->localScale(), Vector3::zero());
    EXPECT_FALSE(hidden->tween().IsActive());
    driver.Frames(20);
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());
}
