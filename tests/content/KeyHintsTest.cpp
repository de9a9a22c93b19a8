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
    // The boat's view button, shown aboard.
    EXPECT_EQ(ui->TextOf("UI/Hud/ChangeCam"), desktop ? "Kamera (C)" : "Kamera");
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, KeyHintsOnPondMap, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Android" : "Desktop"; });

} // namespace
