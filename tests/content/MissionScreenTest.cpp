// The missions screen on the pond map, driven with the pointer through the headless UI driver.
#include "content/ui/MissionScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "PondMapFixture.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/UI/MissionMenu.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::Gameplay::Missions::MissionManager;

namespace {

const std::string Window = "UI/Menus/Missions/MissionMenu/Window/";

struct MissionsOnMap : testing_support::PondMap {
    MissionMenu* menu = nullptr;
    MissionManager* missions = nullptr;

    void SetUp() override {
        BootToPondMap();
        if (HasFatalFailure()) return;
        menu = Instance::Find<MissionMenu>();
        missions = Instance::Find<MissionManager>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(missions, nullptr);
    }
    int64_t money() { return Instance::Find<Velkor::Data::CurrencyData>()->Money; }
    // Lists a panel's active slots by their real child index. The list can change when a mission
    // does, so the tests fetch it again after each update.
    std::vector<std::string> slots(const std::string& panel) {
        std::vector<std::string> live;
        const std::string path = Window + panel + "/Scroll/List";
        GameObject* g = ui->Find(path);
        for (int i = 0; i < g->transform()->childCount(); ++i)
            if (g->transform()->GetChild(i)->gameObject()->activeSelf())
                live.push_back(path + "/" + std::to_string(i));
        return live;
    }
    // Writes the progress straight into the mission, without the game events that would normally
    // raise it, and then announces the update so that the open screen redraws. A key that matches
    // no mission changes nothing but still sends the update.
    void setProgress(const std::string& key, int progress) {
        for (auto& m : missions->Missions())
            if (m.MissionKey == key) m.Progress = progress;
        MissionManager::OnMissionUpdated.Invoke();
    }
};

} // namespace

TEST_F(MissionsOnMap, TabsListMainThenSideAndAFinishedMissionIsClaimedOnce) {
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/MissionButton"));
    d->Frames(2);
    ASSERT_TRUE(menu->Active());
    auto all = slots("AllPanel");
    ASSERT_EQ(all.size(), missions->Missions().size());
    EXPECT_TRUE(content::MissionSlotIndexMap().Check(ui->Find(all[0])).empty());
    EXPECT_EQ(ui->TextOf(all[0] + "/1/0"), "Perluas Kolam"); // the main mission first
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab2"));
    auto side = slots("SidePanel");
    ASSERT_EQ(side.size(), 2u);
    // Found by its title, since its place in the list may differ after an update.
    std::string fishing;
    for (const auto& s : side)
        if (ui->TextOf(s + "/1/0") == "Memancing di Sungai") fishing = s;
    ASSERT_FALSE(fishing.empty());
    setProgress("Side_Memancing", 1);
    side = slots("SidePanel");
    for (const auto& s : side)
        if (ui->TextOf(s + "/1/0") == "Memancing di Sungai") fishing = s;
    // With a progress of 1 the mission is unfinished and its claim button stays hidden; with 3,
    // below, it appears.
    EXPECT_FALSE(ui->IsVisible(fishing + "/2/0"));

    setProgress("Side_Memancing", 3);
    for (const auto& s : slots("SidePanel"))
        if (ui->TextOf(s + "/1/0") == "Memancing di Sungai") fishing = s;
    ASSERT_TRUE(ui->IsVisible(fishing + "/2/0"));
    const int64_t before = money();
    // Two presses on the same button in one frame: the second finds it spent.
    ASSERT_TRUE(ui->Click(fishing + "/2/0", UiDriver::Via::Direct));
    // The result is left unchecked because this press may be refused or simply do nothing. What
    // counts is the money: one reward of 6000, not 12000.
    ui->Click(fishing + "/2/0", UiDriver::Via::Direct);
    d->Frames(2);
    EXPECT_EQ(money(), before + 6000);
    auto left = slots("SidePanel");
    // The claimed mission has left the list, which goes from two slots to one.
    EXPECT_EQ(left.size(), 1u);
    EXPECT_EQ(ui->TextOf(left[0] + "/1/0"), "Bersihkan Sampah");
}

TEST_F(MissionsOnMap, ASlotExpandsToItsDescriptionAndCollapsesBack) {
    menu->Show();
    d->Frames(2);
    auto all = slots("AllPanel");
    ASSERT_FALSE(all.empty());
    // Kept through both clicks: opening and closing resizes this same slot instead of replacing
    // it.
    auto* rect = ui::RectTransform::Of(ui->Find(all[0]));
    EXPECT_FALSE(ui->IsVisible(all[0] + "/3"));
    ASSERT_TRUE(ui->Click(all[0], UiDriver::Via::Direct));
    d->Frames(2);
    EXPECT_TRUE(ui->IsVisible(all[0] + "/3"));
    const float block = ui::RectTransform::Of(ui->Find(all[0] + "/3"))->rect().height;
    // The open slot grows with its text: a description block 100 high gives 340, while a closed
    // slot has a fixed height of 220.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, block + 240);
    ASSERT_TRUE(ui->Click(all[0], UiDriver::Via::Direct));
    d->Frames(2);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 220);
    EXPECT_FALSE(ui->IsVisible(all[0] + "/3"));
}
