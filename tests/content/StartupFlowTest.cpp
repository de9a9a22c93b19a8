#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "Scripts/Data/GameInit.h"
#include "Scripts/UI/SplashScreenUI.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::UI::PopupInspector;

namespace {

struct Boot : ::testing::Test {
    testing_support::TempDir dir;
    testing_support::LogCapture quiet;
    std::unique_ptr<HeadlessDriver> d;
    CloudSave* cloud = nullptr;

    void start(CloudMode mode) {
        Application::Reset();
        Application::dataPath() = dir.Path().string();
        PrefStore::Main().OpenInMemory();
        d = std::make_unique<HeadlessDriver>(0.05f);
        cloud = d->world().AddSystem<CloudSave>(dir.Path().string(), mode);
        content::RegisterScenes(d->world());
        d->Load(content::BootSceneIndex);
    }
    void TearDown() override {
        d.reset();
        PrefStore::Main().Close();
    }
    GameInit* init() { return Instance::Get<GameInit>(); }
    int saves(const std::string& key = "CurrencyData") {
        int n = 0;
        for (auto& l : d->transcript())
            n += l.find("save " + key) != std::string::npos;
        return n;
    }
    bool onMap() { return d->world().activeScene()->name() == "Lumbo"; }
};

} // namespace

TEST_F(Boot, AutoSaveRunsOnlyOnceLoadedEveryPeriod) {
    start(CloudMode::SignedIn);
    d->Seconds(8);
    EXPECT_EQ(saves(), 0); // nothing is saved before the records are loaded
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
    int atLoad = saves();
    EXPECT_EQ(atLoad, 1); // the save of the device road
    d->Seconds(10.1);
    EXPECT_EQ(saves(), atLoad + 1);
    for (const char* key : {"LumboData", "OtherData", "UserData"})
        EXPECT_EQ(saves(key), atLoad + 1) << key;
    d->Seconds(10);
    EXPECT_EQ(saves(), atLoad + 2);
}

TEST_F(Boot, ASecondBootSceneKeepsOneBootObjectWhichTakesTheNewStatusLine) {
    start(CloudMode::SignedIn);
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
    GameInit* first = init();
    d->world().LoadSceneNow(content::BootSceneIndex);
    d->Frame();
    EXPECT_EQ(init(), first);
    EXPECT_EQ(d->world().FindObjectsOfType<GameInit>(true).size(), 1u);
    EXPECT_EQ(d->world().FindObjectsOfType<GooglePlayData>(true).size(), 1u);
    auto* status = d->world().Find("SplashCanvas/Status")->GetComponent<ui::Text>();
    EXPECT_EQ(first->LogText.Get(), status);
}

TEST_F(Boot, ReloginWhileSignedInOnlyStoresTheChoice) {
    start(CloudMode::SignedIn);
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
    init()->ManualAuth(false);
    d->Frames(10);
    EXPECT_TRUE(onMap());
    EXPECT_FALSE(init()->useGoogleData);
    EXPECT_TRUE(init()->DataLoaded);
}

TEST_F(Boot, ReloginWhileSignedOutReloadsTheBootSceneAndSignsInByHand) {
    start(CloudMode::SignedOut);
    d->Seconds(1);
    ASSERT_TRUE(PopupInspector::Press("Oke"));
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
    int before = saves();
    init()->ManualAuth(false); // keep the device copies and write them to the cloud
    d->Frames(3);
    EXPECT_EQ(d->world().activeScene()->name(), "Boot");
    EXPECT_FALSE(init()->DataLoaded);
    EXPECT_EQ(saves(), before); // no auto-save between a re-login and its load
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
    EXPECT_TRUE(cloud->IsAuthenticated());
    EXPECT_TRUE(cloud->Exists("CurrencyData"));
}

TEST_F(Boot, AFailedReloginCanBeGivenUpAlsoByClosingThePopup) {
    for (const char* giveUp : {"Batal", "Close"}) {
        start(CloudMode::Offline);
        d->Seconds(1);
        ASSERT_TRUE(PopupInspector::Press("Oke"));
        ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
        init()->ManualAuth(true);
        ASSERT_TRUE(d->Until([&] { return PopupInspector::Top().title == "Gagal"; }, 200)) << giveUp;
        EXPECT_EQ(PopupInspector::Top().text, "Gagal terhubung ke google play games");
        ASSERT_TRUE(PopupInspector::Press(giveUp));
        EXPECT_TRUE(d->Until([&] { return onMap(); }, 2000)) << giveUp; // never left on the splash
        EXPECT_TRUE(init()->DataLoaded);
        TearDown();
    }
}

TEST_F(Boot, TheBootObjectSavesEveryRecordWhenItGoes) {
    start(CloudMode::SignedOut); // the cloud bridge is never set up on this road before the popup
    d->Seconds(1);
    int before = saves("OtherData");
    d.reset(); // the world ends: every object is destroyed
    int after = 0;
    for (const auto& key : PrefStore::Main().Keys())
        after += key == "OtherData";
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
}
