#include "Scripts/Data/GooglePlayData.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "RecordFixture.h"
#include "engine/core/Application.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace Velkor::Data;

namespace {

struct Bridge : ::testing::Test {
    testing_support::TempDir dir;
    scriptstest::MemoryStore store;
    HeadlessDriver d{0.1f};
    CloudSave* cloud = nullptr;
    std::unique_ptr<GameData> set;
    GooglePlayData* gpg = nullptr;
    std::vector<std::string> status;

    void SetUp() override {
        Application::Reset();
        store.Install();
        cloud = d.world().AddSystem<CloudSave>(dir.Path().string(), CloudMode::SignedIn);
        set = scriptstest::MakeRecordSet();
        gpg = GameObject::Create("GPG")->AddComponent<GooglePlayData>();
        gpg->Init(set.get(), [this](const std::string& s) { status.push_back(s); });
        cloud->SignInSilently(nullptr);
        d.Frames(2);
    }
    void putCloud(const std::string& key, const std::string& text) {
        bool done = false;
        cloud->Open(key, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                    [&](SnapshotStatus, SnapshotMetadata m) {
                        cloud->CommitUpdate(m, {}, std::vector<uint8_t>(text.begin(), text.end()),
                                            [&](SnapshotStatus, SnapshotMetadata) { done = true; });
                    });
        d.Until([&] { return done; }, 10);
    }
    std::string cloudText(const std::string& key) {
        auto b = cloud->Peek(key);
        return {b.begin(), b.end()};
    }
    void fillCloud() {
        for (auto& r : set->Datas())
            putCloud(r->Key(), r->EncodeJson());
    }
};

} // namespace

TEST_F(Bridge, ASaveOfTheSetWritesEverySnapshotWithTheTextOfTheCommit) {
    set->LoadAllData();
    auto& user = set->GetData<UserData>();
    user.PlayerName = "Adé Ñoño";
    user.Save();
    user.Save(); // same frame: queued while the first is in flight
    user.PlayerName = "Dewi Ayu";
    d.Frames(1);
    EXPECT_EQ(cloud->opens(), 1);
    EXPECT_EQ(cloud->commits(), 1);
    EXPECT_NE(cloudText("UserData").find("\"Dewi Ayu\""), std::string::npos) << "the text of the commit";
    d.Frames(4);
    EXPECT_EQ(cloud->opens(), 2) << "the queued save follows the first";
    EXPECT_EQ(cloud->commits(), 2);
    EXPECT_EQ(cloud->PeekMetadata("UserData")->description.rfind("Save ", 0), 0u);
    set->SaveAllData();
    d.Frames(4);
    for (auto& r : set->Datas())
        EXPECT_EQ(cloudText(r->Key()), r->EncodeJson()) << r->Key();
}

TEST_F(Bridge, SavesAreRefusedOfflineSignedOutAndWhileReading) {
    set->LoadAllData();
    Application::internetReachability() = NetworkReachability::NotReachable;
    set->GetData<CurrencyData>().Save();
    Application::Reset();
    d.Frames(3);
    EXPECT_EQ(cloud->opens(), 0);
    EXPECT_EQ(store.values.count("CurrencyData"), 1u); // the device copy is written regardless
    bool loaded = false;
    gpg->Load(
        set->GetData<CurrencyData>(), [&](bool) { loaded = true; }, nullptr);
    set->GetData<CurrencyData>().Save(); // while its snapshot is being read
    d.Frames(4);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(cloud->commits(), 0);
    cloud->SignOut();
    set->GetData<CurrencyData>().Save();
    d.Frames(3);
    EXPECT_EQ(cloud->commits(), 0);
}

TEST_F(Bridge, LoadingEightRecordsReportsProgressAndTakesEightSeconds) {
    fillCloud();
    set->GetData<UserData>().PlayerName = "changed";
    std::vector<float> progress;
    bool completed = false, all = false;
    double started = d.world().time().time;
    gpg->LoadData([&](bool a) { completed = true, all = a; }, [] { FAIL() << "no failure expected"; },
                  [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(d.Until([&] { return completed; }, 500));
    EXPECT_TRUE(all);
    EXPECT_GE(d.world().time().time - started, 8.0);
    EXPECT_EQ(progress, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.f}));
    EXPECT_EQ(set->GetData<UserData>().PlayerName, "Varad");
    EXPECT_EQ(status.back(), "Berhasil Memuat Data.");
    EXPECT_EQ(status.front(), "Memuat Data Lumbo . . .");
}

TEST_F(Bridge, AnEmptyOrUnreadableSnapshotCountsAsNoCloudCopy) {
    fillCloud();
    putCloud("CurrencyData", "");                       // fourth record: empty
    putCloud("OtherData", "{\"SoundVolume\":\"loud\""); // eighth: unreadable
    set->GetData<OtherData>().SoundVolume = 0.3f;
    store.values["OtherData"] = R"({"SoundVolume":0.7})";
    bool completed = false, all = true;
    testing_support::LogCapture logs;
    gpg->LoadData([&](bool a) { completed = true, all = a; }, [] {}, [](float) {});
    ASSERT_TRUE(d.Until([&] { return completed; }, 500));
    EXPECT_FALSE(all);
    EXPECT_FLOAT_EQ(set->GetData<OtherData>().SoundVolume, 0.7f); // from the device
    EXPECT_TRUE(logs.HasError({"OtherData"}));
    EXPECT_EQ(gpg->LoadedFromCloud().count("UserData"), 1u);
    EXPECT_EQ(gpg->LoadedFromCloud().count("CurrencyData"), 0u);
    EXPECT_EQ(gpg->LoadedFromCloud().count("OtherData"), 0u);
    EXPECT_EQ(status.back(), "Gagal Memuat Data.");
}

TEST_F(Bridge, ASnapshotThatFailsToOpenStopsTheSequence) {
    fillCloud();
    cloud->FailNextOpen("InventoryData");
    int failures = 0;
    std::vector<float> progress;
    bool completed = false;
    gpg->LoadData([&](bool) { completed = true; }, [&] { ++failures; },
                  [&](float p) { progress.push_back(p); });
    d.Seconds(20);
    EXPECT_FALSE(completed);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(progress, (std::vector<float>{0.125f, 0.25f}));
    EXPECT_EQ(status.back(), "Data Penyimpanan Gagal Dimuat.");
}

TEST_F(Bridge, NotSignedInFailsAtOnce) {
    cloud->SignOut();
    bool failed = false;
    float last = 0;
    gpg->LoadData([](bool) {}, [&] { failed = true; }, [&](float p) { last = p; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(last, 1.f);
    EXPECT_EQ(status.back(), "Gagal Terhubung . . .");
}
