#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/GameInit.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/UI/SplashScreenUI.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

#include <set>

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
    for (const char* key : {"LumboData", "UserData"})
        EXPECT_EQ(saves(key), atLoad + 1) << key;
    // The welcome of a first start clears FirstOpen and saves the settings record once more.
    EXPECT_EQ(saves("OtherData"), atLoad + 2);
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

// "Data Google" ("Ini Akan Menghapus Data Lokal Kamu!") takes the cloud copies, even of records
// played longer on the device since; the device texts it replaces are kept aside.
TEST_F(Boot, DataGoogleAtAReloginTakesTheCloudCopies) {
    start(CloudMode::SignedIn);
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
    d->Seconds(2);
    cloud->Flush();
    const int64_t inTheCloud = Instance::Get<Velkor::Data::CurrencyData>()->Money;
    cloud->SignOut();
    *Money::Main + 5000; // saved on the device only
    d->Seconds(12);      // and played on, so the device copy is the longer one
    ASSERT_GT(Instance::Get<Velkor::Data::CurrencyData>()->StoredPlayTime(),
              cloud->PeekMetadata("CurrencyData")->playedTimeSeconds);
    init()->ManualAuth(true);
    d->Frames(3);
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 3000));
    EXPECT_EQ(Instance::Get<Velkor::Data::CurrencyData>()->Money, inTheCloud);
    EXPECT_TRUE(PrefStore::Main().HasKey("CurrencyData.device-lost"));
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

TEST_F(Boot, QuittingDuringTheSplashWritesOnlyWhatWasLoaded) {
    struct Case {
        CloudMode mode;
        double seconds;
    };
    // The first frame on either road; two seconds into a signed-in start, when only the first
    // records have been read from the cloud.
    for (Case c :
         {Case{CloudMode::SignedOut, 0}, Case{CloudMode::SignedIn, 0}, Case{CloudMode::SignedIn, 2}}) {
        SCOPED_TRACE(c.seconds);
        start(c.mode);
        d->Frame();
        d->Seconds(c.seconds);
        std::set<std::string> loaded;
        for (auto& record : init()->Data->Datas())
            if (record->Loaded()) loaded.insert(record->Key());
        EXPECT_LT(loaded.size(), 8u);
        d.reset(); // the world ends: every object is destroyed
        for (const auto& key : PrefStore::Main().Keys()) {
            const std::string record = key.substr(0, key.find('.'));
            EXPECT_TRUE(loaded.count(record)) << key << " was written before it was loaded";
        }
        PrefStore::Main().Close();
    }
}

TEST_F(Boot, TheSaveOnQuitReachesTheCloud) {
    start(CloudMode::SignedIn);
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
    d->Seconds(3);
    auto& currency = Velkor::Data::GameData::Get<Velkor::Data::CurrencyData>();
    currency.Money = 4242; // changed in the last frame, without a save of its own
    const std::string expected = currency.EncodeJson();
    d.reset();
    CloudSave reader(dir.Path().string(), CloudMode::SignedIn);
    auto bytes = reader.Peek("CurrencyData");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    EXPECT_EQ(PrefStore::Main().GetString("CurrencyData"), expected);
    EXPECT_GT(reader.PeekMetadata("CurrencyData")->playedTimeSeconds, 3.0) << "the play time went with it";
}

TEST_F(Boot, ReplacingTheRecordSetMovesEveryHolderToTheNewOne) {
    start(CloudMode::SignedIn);
    ASSERT_TRUE(d->Until([&] { return onMap(); }, 2000));
    auto* fresh = GameInit::NewData(); // the cloud-save test scene's new-data command
    auto* again = GameInit::NewData(); // the first one is freed here
    EXPECT_EQ(init()->Data, again);
    EXPECT_EQ(Velkor::Data::GameData::Main, again);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(init()->otherData.Get(), &again->GetData<Velkor::Data::OtherData>());
    again->LoadAllData();
    *Money::Main + 5; // the currency works on the new record
    EXPECT_EQ(again->GetData<Velkor::Data::CurrencyData>().Money, 90005);
    d->Seconds(11); // auto-save and cloud saves on the new set
    EXPECT_EQ(cloud->Peek("CurrencyData").empty(), false);
    d.reset();
}
