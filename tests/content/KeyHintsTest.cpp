// The keys the HUD names are the desktop's: on a phone (`--platform android`) no control names a
// key the phone does not have.
#include "PondMapFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyHintsOnPondMap : testing_support::PondMap, ::testing::WithParamInterface<bool> {
    void SetUp() override {
        Android = GetParam();
        BootToPondMap();
    }
    void TearDown() override {
        PondMap::TearDown();
        engine::Application::Reset();
    }
};

TEST_P(KeyHintsOnPondMap, TheInteractionButtonTheRodAndTheBoatNameTheirKeysOnlyOnTheDesktop) {
    const bool desktop = !Android;
    ASSERT_TRUE(ui->Exists("UI/Hud/InteractButton"));
    EXPECT_EQ(ui->Exists("UI/Hud/InteractButton/Key"), desktop);
    if (desktop) {
        EXPECT_EQ(ui->TextOf("UI/Hud/InteractButton/Key"), "E");
    }
    ASSERT_TRUE(ui->Exists("UI/Menus/Fishing/IdleMenu/Cast"));
    EXPECT_EQ(ui->Exists("UI/Menus/Fishing/IdleMenu/Key"), desktop);
    EXPECT_EQ(ui->Exists("UI/Menus/Fishing/FishMenu/Waiting/Key"), desktop);
    EXPECT_EQ(ui->Exists("UI/Menus/SceneButtons/StorageButton/Key"), desktop);
    // The boat's view button, shown aboard, and the bike's buttons, shown while riding: their keys
    // stand in their corners. A phone has the bike's view button among its bike controls.
    EXPECT_EQ(ui->TextOf("UI/Hud/ChangeCam"), "Kamera");
    EXPECT_EQ(ui->Exists("UI/Hud/ChangeCam/Key"), desktop);
    EXPECT_EQ(ui->Exists("UI/Hud/BikeSkinButton/Key"), desktop);
    EXPECT_EQ(ui->Exists("UI/Hud/BikeCamButton"), desktop);
    if (desktop) {
        EXPECT_EQ(ui->TextOf("UI/Hud/ChangeCam/Key"), "C");
        EXPECT_EQ(ui->TextOf("UI/Hud/BikeSkinButton/Key"), "B");
        EXPECT_EQ(ui->TextOf("UI/Hud/BikeCamButton/Key"), "C");
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, KeyHintsOnPondMap, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Android" : "Desktop"; });

} // namespace
