// The pieces every map carries, seen on the pond map as a new player has it: screens and popups
// that open with their animation, the rewarded ad of the fry boost played full screen, the
// schedule service and the settings' switches.
#include "PondMapFixture.h"
#include "Scripts/Gameplay/ScheduleInit.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/CustomToggle.h"
#include "Scripts/UI/FishTankMenu.h"
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/SettingsMenu.h"
#include "content/ui/OpeningAnimation.h"
#include "engine/core/Transcript.h"
#include "engine/input/Input.h"
#include "engine/platform/AdsClient.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "framework/instance/Instance.h"
#include "framework/schedule/Schedule.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using Velkor::UI::PopupInspector;

namespace {

const std::string Missions = "UI/Menus/Missions/MissionMenu/Window";

struct OnPondMap : testing_support::PondMap {
    void SetUp() override { BootToPondMap(); }

    float scaleOf(const std::string& path) { return ui->Find(path)->transform()->localScale().x; }
    float alphaOf(const std::string& path) {
        return ui->Find(path)->GetComponent<ui::CanvasGroup>()->alpha();
    }
    bool transcriptHas(const std::string& line) { return d->world().transcript().Contains(line); }
};

} // namespace

TEST_F(OnPondMap, AScreenGrowsAndFadesInOverAFifthOfASecondAndAStillOneOpensAtOnce) {
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/MissionButton"));
    // The click's own frame: the window starts small and faint, and its tweens run.
    EXPECT_NEAR(scaleOf(Missions), content::OpeningScale, 0.1f);
    EXPECT_LT(alphaOf(Missions), 0.7f);
    d->Frame();
    const float halfway = scaleOf(Missions);
    EXPECT_GT(halfway, content::OpeningScale);
    EXPECT_LT(halfway, 1.1f); // an eased overshoot, never a jump past it
    EXPECT_GT(alphaOf(Missions), content::OpeningAlpha);
    EXPECT_LT(alphaOf(Missions), 1.f);
    d->Frames(4); // 0.25 s in
    EXPECT_FLOAT_EQ(scaleOf(Missions), 1.f);
    EXPECT_FLOAT_EQ(alphaOf(Missions), 1.f);

    // Opened again, it plays again from the start.
    auto* missions = Instance::Find<MissionMenu>();
    missions->Close();
    d->Frame();
    missions->Show();
    d->Frame();
    EXPECT_LT(scaleOf(Missions), 1.f);
    EXPECT_LT(alphaOf(Missions), 1.f);
    d->Frames(5);
    missions->Close();
    d->Frame();

    // With Animation off the screen opens still.
    ui->Find("UI/Menus/Missions/MissionMenu")->GetComponent<Velkor::UI::Menu>()->Animation = false;
    d->Frames(10);
    missions->Show();
    EXPECT_FLOAT_EQ(scaleOf(Missions), 1.f);
    EXPECT_FLOAT_EQ(alphaOf(Missions), 1.f);
    d->Frame();
    EXPECT_FLOAT_EQ(scaleOf(Missions), 1.f);
    EXPECT_FLOAT_EQ(alphaOf(Missions), 1.f);
}

TEST_F(OnPondMap, EveryListedScreenAndEveryPopupCarriesTheOpeningAnimation) {
    auto* manager = Instance::Find<Velkor::UI::MenuManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_GE(manager->Menus.size(), 10u);
    for (const auto& entry : manager->Menus) {
        Velkor::UI::MenuController* screen = entry.Get();
        if (!screen) continue; // the welcome, gone once dismissed
        GameObject* root = screen->MenuObject();
        ASSERT_NE(root, nullptr) << screen->TypeName();
        auto* menu = root->GetComponent<Velkor::UI::Menu>();
        if (!menu) continue; // the dialogue panel is no window
        EXPECT_TRUE(menu->Animation) << screen->TypeName();
        int scales = 0;
        for (auto* t : root->GetComponentsInChildren<TweenAnimation>(true))
            scales += t->type == TweenAnimationType::Scale && !t->autoplay &&
                      t->transform()->parent() == root->transform();
        EXPECT_EQ(scales, 1) << screen->TypeName() << ": one window opens";
    }

    Velkor::UI::MenuManager::Popup(Velkor::UI::PopupMenuType::Text, "Info", "Halo");
    const std::string window = "UI/Popups/Popup_TextOnly/Window";
    EXPECT_LT(scaleOf(window), 1.f);
    d->Frame();
    EXPECT_GT(scaleOf(window), content::OpeningScale);
    EXPECT_LT(alphaOf(window), 1.f);
    d->Frames(5);
    EXPECT_FLOAT_EQ(scaleOf(window), 1.f);
    EXPECT_FLOAT_EQ(alphaOf(window), 1.f);
    EXPECT_TRUE(ui->Click(window + "/Close"));
}

namespace {

// The first fry tank's screen open on one fry, its boost asked and confirmed.
struct BoostOnPondMap : OnPondMap {
    FishTank* tank = nullptr;
    AdsClient* ads = nullptr;
    const std::string Fish = "UI/Menus/FishTankScreen/Menu/Window/Panels/FishPanel/";

    void SetUp() override {
        WithAds = true;
        OnPondMap::SetUp();
        if (HasFatalFailure()) return;
        auto* manager = Instance::Find<FishTankManager>();
        ASSERT_TRUE(manager && !manager->FishTanks.empty());
        tank = manager->FishTanks[0].Get();
        ads = AdsClient::Main();
        ASSERT_TRUE(tank && ads);
        tank->SmallFishs.clear();
        tank->SmallFishs.push_back({0, 0, 600, Inventory::Ref<SmallFishItem>("BibitMas")});
        tank->Interact();
        d->Frames(8);
        ASSERT_TRUE(ui->Click(Fish + "SmallFishSlots/Fry0"));
        d->Frame();
        ASSERT_TRUE(ui->Click(Fish + "FryInfo/Boost"));
        d->Frame();
        ASSERT_EQ(PopupInspector::Top().title, "Boost Bibit");
        ASSERT_TRUE(PopupInspector::Press("Boost"));
        ASSERT_TRUE(d->Until([&] { return ads->showingAd(); }, 100));
    }
    float growTime() { return tank->SmallFishs.at(0).GrowTime; }
};

} // namespace

TEST_F(BoostOnPondMap, TheAdCoversTheScreenCountsDownRewardsAndClosesByItsButton) {
    EXPECT_TRUE(transcriptHas("ad-shown lumbo-sample-rewarded 5s"));
    EXPECT_TRUE(ui->IsVisible("AdScreen/Panel"));
    EXPECT_EQ(ui->TextOf("AdScreen/Panel/Countdown"), "Hadiah dalam 5 detik");
    EXPECT_FALSE(ui->IsVisible("AdScreen/Panel/Close"));
    // The panel takes the clicks meant for the screen under it.
    EXPECT_FALSE(ui->Click(Fish + "FryInfo/Boost"));
    const float before = growTime();

    d->Frames(30); // 1.5 s of the ad
    EXPECT_TRUE(transcriptHas("ad-countdown 4"));
    EXPECT_EQ(ui->TextOf("AdScreen/Panel/Countdown"), "Hadiah dalam 4 detik");
    ASSERT_TRUE(d->Until([&] { return ads->adRewardEarned(); }, 100));
    d->Frame(); // the reward is handed over in the service's next update
    EXPECT_TRUE(transcriptHas("ad-reward-earned coins 1"));
    EXPECT_TRUE(transcriptHas("tank-boost 0 fry 0"));
    EXPECT_GE(growTime(), before + 180.f - 1.f);
    EXPECT_EQ(ui->TextOf("AdScreen/Panel/Countdown"), "Hadiah didapat");
    EXPECT_TRUE(ui->IsVisible("AdScreen/Panel/Close"));

    ASSERT_TRUE(ui->Click("AdScreen/Panel/Close"));
    d->Frame();
    EXPECT_TRUE(transcriptHas("ad-closed"));
    EXPECT_FALSE(ads->showingAd());
    EXPECT_FALSE(ui->Exists("AdScreen"));
    EXPECT_TRUE(ui->Click(Fish + "FryInfo/Boost")); // the screen is in reach again
}

TEST_F(BoostOnPondMap, ClosedEarlyByTheBackKeyTheAdGivesNoReward) {
    d->Frames(40); // 2 s of 5
    const float before = growTime();
    Input::KeyDown("escape");
    Input::KeyUp("escape");
    d->Frame();
    EXPECT_TRUE(transcriptHas("ad-closed early, no reward"));
    EXPECT_FALSE(ads->showingAd());
    // The press was the ad's: the screen under it stays open.
    EXPECT_TRUE(Instance::Find<Rivadan::UI::FishTankMenu>()->Active());
    d->Frames(120);
    EXPECT_FALSE(transcriptHas("ad-reward-earned"));
    EXPECT_FALSE(transcriptHas("tank-boost 0"));
    EXPECT_LT(growTime(), before + 10.f); // grown by time alone
}

TEST_F(OnPondMap, TheMapCarriesTheScheduleService) {
    GameObject* systems = d->world().Find("Systems");
    ASSERT_NE(systems, nullptr);
    auto* schedule = systems->GetComponent<Schedule>();
    ASSERT_NE(schedule, nullptr);
    EXPECT_NE(dynamic_cast<Rivadan::Gameplay::ScheduleInit*>(schedule), nullptr);
    EXPECT_EQ(schedule->gameObject()->scene(), d->world().activeScene());
    int calls = 0;
    Schedule::Start([&] { ++calls; }, {}, 1.f, 2);
    d->Frames(22); // 1 s counted, then the call
    EXPECT_EQ(calls, 1);
    d->Frames(60);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(schedule->Schedules().empty());
}

TEST_F(OnPondMap, TheRainAndFireworksSettingsShowTheirSwitchFaces) {
    const std::string other = "UI/Menus/Settings/SettingsMenu/Window/OtherPanel/";
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/SettingsButton"));
    d->Frames(6);
    ASSERT_TRUE(ui->Click("UI/Menus/Settings/SettingsMenu/Window/Toolbar/Tab2"));
    d->Frame();
    // A new game: rain off, fireworks on.
    EXPECT_FALSE(ui->IsVisible(other + "Rain/Toggle/On"));
    EXPECT_TRUE(ui->IsVisible(other + "Rain/Toggle/Off"));
    EXPECT_EQ(ui->TextOf(other + "Rain/Toggle/Off"), "Mati");
    EXPECT_TRUE(ui->IsVisible(other + "DailyFireworks/Toggle/On"));
    EXPECT_EQ(ui->TextOf(other + "DailyFireworks/Toggle/On"), "Nyala");
    EXPECT_FALSE(ui->IsVisible(other + "DailyFireworks/Toggle/Off"));
    EXPECT_NE(ui->Find(other + "Rain/Toggle")->GetComponent<CustomToggle>(), nullptr);

    ASSERT_TRUE(ui->Click(other + "DailyFireworks/Toggle"));
    d->Frame();
    EXPECT_FALSE(Instance::Find<SettingsMenu>()->DailyFireworksToggle->isOn());
    EXPECT_FALSE(ui->IsVisible(other + "DailyFireworks/Toggle/On"));
    EXPECT_TRUE(ui->IsVisible(other + "DailyFireworks/Toggle/Off"));

    // Set from code without a notice (as the start step may), the faces follow on the next showing.
    Instance::Find<SettingsMenu>()->DailyFireworksToggle->SetIsOnWithoutNotify(true);
    ASSERT_TRUE(ui->Click("UI/Menus/Settings/SettingsMenu/Window/Toolbar/Tab0"));
    ASSERT_TRUE(ui->Click("UI/Menus/Settings/SettingsMenu/Window/Toolbar/Tab2"));
    d->Frame();
    EXPECT_TRUE(ui->IsVisible(other + "DailyFireworks/Toggle/On"));
    EXPECT_FALSE(ui->IsVisible(other + "DailyFireworks/Toggle/Off"));
}
