#pragma once
// A new player's game booted through the splash onto the pond map, with the UI driver ready:
// the screens' tests start here and click with the pointer. A first start greets the player with
// the welcome and then the update notes; the fixture dismisses both with the pointer, as a player
// would, unless a test keeps them (KeepWelcome).
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/AdsClient.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

struct PondMap : ::testing::Test {
    TempDir dir;
    LogCapture quiet;
    std::unique_ptr<engine::HeadlessDriver> d;
    std::unique_ptr<engine::UiDriver> ui;
    bool KeepWelcome = false;
    // Saves go to this file when set (a restart then reads them back), else to memory.
    std::string PrefsFile;
    bool WithAds = false; // the emulated ads client, as the game has it
    bool Android = false; // `--platform android`: the touch controls shown

    // Call first in SetUp; check HasFatalFailure() after it.
    void BootToPondMap() {
        engine::Application::Reset();
        engine::Application::dataPath() = dir.Path().string();
        if (Android) engine::Application::platform() = engine::RuntimePlatform::Android;
        if (PrefsFile.empty())
            engine::PrefStore::Main().OpenInMemory();
        else
            engine::PrefStore::Main().Open(PrefsFile);
        d = std::make_unique<engine::HeadlessDriver>(0.05f);
        d->world().AddSystem<engine::CloudSave>(dir.Path().string(), engine::CloudMode::SignedIn);
        if (WithAds) d->world().AddSystem<engine::AdsClient>();
        content::RegisterScenes(d->world());
        d->Load(content::BootSceneIndex);
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == "Lumbo"; }, 2000));
        d->Frames(2);
        ui = std::make_unique<engine::UiDriver>(*d);
        if (!KeepWelcome) DismissWelcome();
    }
    void DismissWelcome() {
        const char* welcome = "UI/Menus/Welcome/WelcomeMenu/Window/Start";
        if (!ui->Exists(welcome) || !ui->IsVisible(welcome)) return;
        ASSERT_TRUE(ui->Click(welcome));
        d->Frame();
        if (ui->IsVisible("UI/Menus/Other/OtherMenu")) {
            ASSERT_TRUE(ui->Click("UI/Menus/Other/OtherMenu/Window/Close"));
            d->Frame();
        }
    }
    // Quits and starts the game again on the same saves.
    void Restart() {
        ui.reset();
        d.reset();
        engine::PrefStore::Main().Close();
        BootToPondMap();
    }
    void TearDown() override {
        ui.reset();
        d.reset();
        engine::PrefStore::Main().Close();
    }
};

} // namespace testing_support
