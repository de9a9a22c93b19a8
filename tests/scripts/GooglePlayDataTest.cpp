/*
 * Checks how records travel between the device store and cloud snapshots: when a save is sent, how
 * a load proceeds, which copy wins and what is kept of the other. Bridge puts a record set and a
 * GooglePlayData over an in-memory store and a cloud service working in a temporary folder. A
 * record's Save writes the store and then the snapshot; a load weighs both copies and fills the
 * record. Cloud answers arrive through callbacks in later frames, so tests run the driver until
 * one has come. Copies adds restarts and snapshots with a chosen play time.
 */
#include "Scripts/Data/GooglePlayData.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "RecordFixture.h"
#include "engine/core/Application.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace Velkor::Data;

namespace {

// Members are destroyed in reverse order, so the driver and its world go before the store and the
// folder that its systems work with.
struct Bridge : ::testing::Test {
    testing_support::TempDir dir;
    scriptstest::MemoryStore store;
    HeadlessDriver d{0.1f};
    CloudSave* cloud = nullptr;
    std::unique_ptr<GameData> set;
    GooglePlayData* gpg = nullptr;
    std::vector<std::string> status;

    void SetUp() override {
        // Reachability is static state, so a test that went offline would otherwise affect the
        // next one.
        Application::Reset();
        store.Install();
        cloud = d.world().AddSystem<CloudSave>(dir.Path().string(), CloudMode::SignedIn);
        set = scriptstest::MakeRecordSet();
        gpg = GameObject::Create("GPG")->AddComponent<GooglePlayData>();
        gpg->Init(set.get(), [this](const std::string& s) { status.push_back(s); });
        cloud->SignInSilently(nullptr);
        // Gives the silent sign-in time to answer; loads and saves are refused while signed out.
        d.Frames(2);
    }
    // Opening comes first because a commit needs the metadata that the open hands over. The
    // metadata change is left empty, so a play time already on the snapshot stays.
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
        // Peek is used so that looking at a snapshot does not add to the opens that tests count.
        auto b = cloud->Peek(key);
        return {b.begin(), b.end()};
    }
    // Stores the records as they are now. A test can then change one in memory and see whether a
    // load brings the old value back.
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
    // Changed after both Save calls, yet the first commit already carries it: the text is made
    // when the commit happens and not when Save is called.
    user.PlayerName = "Dewi Ayu";
    d.Frames(1);
    EXPECT_EQ(cloud->opens(), 1);
    EXPECT_EQ(cloud->commits(), 1);
    EXPECT_NE(cloudText("UserData").find("\"Dewi Ayu\""), std::string::npos) << "the text of the commit";
    d.Frames(4);
    EXPECT_EQ(cloud->opens(), 2) << "the queued save follows the first";
    EXPECT_EQ(cloud->commits(), 2);
    // rfind with position 0 can only match at the start, so this tests for a prefix.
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
    // Back online before any frame runs, so the 0 opens below also show that the refused save is
    // not tried again later.
    Application::Reset();
    d.Frames(3);
    EXPECT_EQ(cloud->opens(), 0);
    EXPECT_EQ(store.values.count("CurrencyData"), 1u); // the device copy is written regardless
    bool loaded = false;
    gpg->Load(
        set->GetData<CurrencyData>(), [&](bool) { loaded = true; }, nullptr);
    // No frame has run since Load, so the read is still under way. Writing now could replace the
    // snapshot before its contents were taken.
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
    // Changed in memory only, so the load has to bring back the name that fillCloud stored.
    set->GetData<UserData>().PlayerName = "changed";
    std::vector<float> progress;
    bool completed = false, all = false;
    double started = d.world().time().time;
    gpg->LoadData([&](bool a) { completed = true, all = a; }, [] { FAIL() << "no failure expected"; },
                  [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(d.Until([&] { return completed; }, 500));
    EXPECT_TRUE(all);
    EXPECT_GE(d.world().time().time - started, 8.0);
    // Each of the eight records adds 1/8. These fractions are exact in a float, so comparing with
    // == is sound.
    EXPECT_EQ(progress, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.f}));
    EXPECT_EQ(set->GetData<UserData>().PlayerName, "Varad");
    EXPECT_EQ(status.back(), "Berhasil Memuat Data.");
    EXPECT_EQ(status.front(), "Memuat Data Lumbo . . .");
}

TEST_F(Bridge, AnEmptyOrUnreadableSnapshotCountsAsNoCloudCopy) {
    fillCloud();
    putCloud("CurrencyData", "");                       // fourth record: empty
    putCloud("OtherData", "{\"SoundVolume\":\"loud\""); // eighth: unreadable
    // Memory holds 0.3 and the device 0.7, so the value after the load tells which one was used.
    set->GetData<OtherData>().SoundVolume = 0.3f;
    store.values["OtherData"] = R"({"SoundVolume":0.7})";
    bool completed = false, all = true;
    testing_support::LogCapture logs;
    gpg->LoadData([&](bool a) { completed = true, all = a; }, [] {}, [](float) {});
    ASSERT_TRUE(d.Until([&] { return completed; }, 500));
    // The load still completes when records lack a usable cloud copy; the flag only says that not
    // all came from the cloud.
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
    // A full load takes about eight seconds, so after twenty a sequence that had gone on would
    // have completed. InventoryData comes third, which leaves progress at 2/8.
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
    // No frame has run since LoadData, so the failure is reported from inside the call. Progress
    // goes straight to 1.
    EXPECT_TRUE(failed);
    EXPECT_EQ(last, 1.f);
    EXPECT_EQ(status.back(), "Gagal Terhubung . . .");
}

namespace {
// One record read through the bridge: what it reported.
struct ReadOutcome {
    // loaded and failed tell which callback came. all is the flag passed to the loaded one and
    // means nothing unless loaded is set.
    bool loaded = false, all = false, failed = false;
};
} // namespace

TEST_F(Bridge, TheCopyPlayedLongerWinsAndTheCloudOnATie) {
    struct Case {
        double device, cloud;
        int64_t money; // after the read
    };
    // The device wins only with strictly more time: 50 against 40 keeps 111, while 40 against 50
    // and the tie at 40 both take 222.
    for (Case c : {Case{50, 40, 111}, Case{40, 50, 222}, Case{40, 40, 222}}) {
        SCOPED_TRACE(std::to_string(c.device) + " on the device, " + std::to_string(c.cloud) +
                     " in the cloud");
        store.values["CurrencyData"] = R"({"Money":111,"Diamond":1})";
        store.values["CurrencyData.PlayTime"] = std::to_string(c.device);
        bool done = false;
        // This first commit sets only the play time. putCloud then writes the text without
        // touching it.
        cloud->Open("CurrencyData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                    [&](SnapshotStatus, SnapshotMetadata m) {
                        cloud->CommitUpdate(m, {std::nullopt, c.cloud}, std::vector<uint8_t>{},
                                            [&](SnapshotStatus, SnapshotMetadata) { done = true; });
                    });
        d.Until([&] { return done; }, 10);
        putCloud("CurrencyData", R"({"Money":222,"Diamond":2})");
        auto& currency = set->GetData<CurrencyData>();
        ReadOutcome out;
        gpg->Load(
            currency, [&](bool ok) { out.loaded = true, out.all = ok; }, [&] { out.failed = true; });
        ASSERT_TRUE(d.Until([&] { return out.loaded || out.failed; }, 20));
        EXPECT_TRUE(out.all);
        EXPECT_EQ(currency.Money, c.money);
        // The record goes on from the longer of the two times, whichever copy won.
        EXPECT_DOUBLE_EQ(currency.PlayTime(), std::max(c.device, c.cloud));
        EXPECT_TRUE(currency.Loaded());
    }
}

TEST_F(Bridge, EverySnapshotCarriesItsRecordsPlayTime) {
    set->LoadAllData();
    set->AddPlayTime(75.5);
    set->GetData<UserData>().Save();
    d.Frames(4);
    EXPECT_DOUBLE_EQ(cloud->PeekMetadata("UserData")->playedTimeSeconds, 75.5);
    // The device keeps the time as text with three decimals, so 75.5 seconds is stored as 75.500.
    EXPECT_EQ(store.values.at("UserData.PlayTime"), "75.500");
}

TEST_F(Bridge, ACloudCopyWithNoneOfTheMembersCountsAsNone) {
    // Both texts are valid JSON but hold no member of the record. Accepting them would fill it
    // with defaults in place of the 5000 on the device.
    for (const char* text : {"{}", R"({"Unknown":1})"}) {
        SCOPED_TRACE(text);
        store.values["CurrencyData"] = R"({"Money":5000,"Diamond":3})";
        putCloud("CurrencyData", text);
        auto& currency = set->GetData<CurrencyData>();
        ReadOutcome out;
        gpg->Load(
            currency, [&](bool ok) { out.loaded = true, out.all = ok; }, [&] { out.failed = true; });
        ASSERT_TRUE(d.Until([&] { return out.loaded || out.failed; }, 20));
        EXPECT_FALSE(out.all);
        EXPECT_EQ(currency.Money, 5000) << "the device copy, not the defaults";
        EXPECT_EQ(gpg->LoadedFromCloud().count("CurrencyData"), 0u);
    }
}

TEST_F(Bridge, APartlyBadCloudCopyKeepsWhatFitsAndAnUnreadableOneIsKeptAside) {
    testing_support::LogCapture logs;
    // Money fits its type, but Diamond is a string where an integer is expected. Money is taken,
    // Diamond keeps its 20, and the whole text is put aside.
    putCloud("CurrencyData", R"({"Money":12345678,"Diamond":"250"})");
    auto& currency = set->GetData<CurrencyData>();
    ReadOutcome out;
    gpg->Load(
        currency, [&](bool ok) { out.loaded = true, out.all = ok; }, [&] { out.failed = true; });
    ASSERT_TRUE(d.Until([&] { return out.loaded; }, 20));
    EXPECT_EQ(currency.Money, 12345678);
    EXPECT_EQ(currency.Diamond, 20);
    EXPECT_TRUE(logs.HasError({"CurrencyData", "Diamond: expected integer"}));
    EXPECT_EQ(store.values.at("CurrencyData.corrupt"), R"({"Money":12345678,"Diamond":"250"})");

    putCloud("UserData", R"({"PlayerName":)");
    // Cleared for reuse; otherwise loaded would still be true from the first read and the wait
    // would end at once.
    out = {};
    gpg->Load(
        set->GetData<UserData>(), [&](bool ok) { out.loaded = true, out.all = ok; },
        [&] { out.failed = true; });
    ASSERT_TRUE(d.Until([&] { return out.loaded; }, 20));
    EXPECT_FALSE(out.all);
    // Flushed before the folder is inspected, so that the service's pending file work is done.
    cloud->Flush();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "cloud" / "UserData.unreadable-1.snap"));
    EXPECT_FALSE(cloud->Exists("UserData")) << "a later save cannot replace the only copy";
}

// Two ways to be unreadable: LumboData.snap is a directory where a file belongs, and FishTankData
// has a play time that is an array. Both must answer through the failure callback and still leave
// the record loaded.
TEST_F(Bridge, AnUnreadableSnapshotFailsThroughTheFailureRoad) {
    // Made before the service first reads its folder.
    std::filesystem::create_directories(dir.Path() / "cloud" / "LumboData.snap");
    std::ofstream(dir.Path() / "cloud" / "FishTankData.snap") << "{}";
    std::ofstream(dir.Path() / "cloud" / "FishTankData.meta") << R"({"playedTime":[1]})";
    for (const char* key : {"LumboData", "FishTankData"}) {
        SCOPED_TRACE(key);
        testing_support::LogCapture logs;
        ReadOutcome out;
        // The two branches have different record types, so one is cast to the shared base to give
        // the conditional a common type.
        BaseData& record = key == std::string("LumboData") ? static_cast<BaseData&>(set->GetData<LumboData>())
                                                           : set->GetData<FishTankData>();
        gpg->Load(
            record, [&](bool) { out.loaded = true; }, [&] { out.failed = true; });
        ASSERT_TRUE(d.Until([&] { return out.loaded || out.failed; }, 20)) << "the read never answered";
        EXPECT_TRUE(out.failed);
        EXPECT_TRUE(record.Loaded()) << "the device copy stands in";
        cloud->Flush();
        EXPECT_TRUE(
            std::filesystem::exists(dir.Path() / "cloud" / (std::string(key) + ".unreadable-1.snap")));
    }
}

namespace {
const char* kThreePonds = R"({"LumboInfos":[{"UnlockedSpot":12},{"UnlockedSpot":9},{"UnlockedSpot":15}]})";

struct Copies : Bridge {
    // A new run's record set over the same store and cloud.
    void restart() {
        // Rebind comes before the move, because the assignment destroys the old set. In the other
        // order the bridge would hold a pointer to a destroyed set for a moment.
        auto fresh = scriptstest::MakeRecordSet();
        gpg->Rebind(fresh.get());
        set = std::move(fresh);
    }
    // A snapshot with its text and play time, as a commit of another run left it.
    void putCloudAt(const std::string& key, const std::string& text, double seconds) {
        // Unlike putCloud, this sets the play time in the same commit as the text, so a test
        // controls who wins the comparison.
        bool done = false;
        cloud->Open(key, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                    [&](SnapshotStatus, SnapshotMetadata m) {
                        cloud->CommitUpdate(m, {std::nullopt, seconds},
                                            std::vector<uint8_t>(text.begin(), text.end()),
                                            [&](SnapshotStatus, SnapshotMetadata) { done = true; });
                    });
        d.Until([&] { return done; }, 10);
    }
    // Returns when either callback has come. If neither does within the limit, loaded and failed
    // both stay false.
    ReadOutcome read(BaseData& record) {
        ReadOutcome out;
        gpg->Load(
            record, [&](bool ok) { out.loaded = true, out.all = ok; }, [&] { out.failed = true; });
        d.Until([&] { return out.loaded || out.failed; }, 20);
        return out;
    }
    std::vector<int> spots(const LumboData& lumbo) {
        std::vector<int> out;
        for (const auto& pond : lumbo.LumboInfos)
            out.push_back(pond.UnlockedSpot);
        return out;
    }
};
} // namespace

TEST_F(Copies, AnUnreadableDeviceCopyNeverWinsHoweverLongItWasPlayed) {
    const char* damaged[] = {
        R"({"LumboInfos":[{"UnlockedSpot":)", // cut short
        "kolam",                              // not JSON
        "[]",                                 // not an object
        R"({"LumboInfos":"kolam"})",          // its only member bad
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Clears what the last case left, including its text under the corrupt key, before the new
        // record set is made.
        store.values.clear();
        restart();
        store.values["LumboData"] = text;
        // By time alone the device would win, 5000 seconds against 100, so only the damage can
        // decide for the cloud.
        store.values["LumboData.PlayTime"] = "5000.000";
        putCloudAt("LumboData", kThreePonds, 100);
        auto& lumbo = set->GetData<LumboData>();
        auto out = read(lumbo);
        EXPECT_TRUE(out.loaded && out.all);
        EXPECT_EQ(spots(lumbo), (std::vector<int>{12, 9, 15})) << "the readable cloud copy";
        EXPECT_EQ(store.values["LumboData.corrupt"], text) << "the damaged text is kept aside";
        // Saving straight after the load shows that the record really holds the ponds and that
        // neither copy is overwritten with defaults.
        lumbo.Save();
        d.Frames(4);
        EXPECT_NE(cloudText("LumboData").find("\"UnlockedSpot\":15"), std::string::npos)
            << "the cloud keeps the ponds, not a new player's";
        EXPECT_NE(store.values["LumboData"].find("\"UnlockedSpot\":15"), std::string::npos);
    }
}

TEST_F(Copies, AnUnreadableCloudCopyNeverWinsEither) {
    for (const char* text : {R"({"LumboInfos":"kolam"})", R"({"LumboInfos":[{"UnlockedSpot":)"}) {
        SCOPED_TRACE(text);
        store.values.clear();
        restart();
        store.values["LumboData"] = kThreePonds;
        store.values["LumboData.PlayTime"] = "100.000";
        // The mirror of the case before: here the cloud has 5000 seconds against 100 and must
        // still lose. Its text goes under the same corrupt key that a damaged device copy uses.
        putCloudAt("LumboData", text, 5000);
        auto& lumbo = set->GetData<LumboData>();
        read(lumbo);
        EXPECT_EQ(spots(lumbo), (std::vector<int>{12, 9, 15})) << "the readable device copy";
        EXPECT_EQ(store.values["LumboData.corrupt"], text) << "the damaged cloud text is kept aside";
    }
}

TEST_F(Copies, TheTextThatLostIsKeptAsideOnEitherSide) {
    const std::string onePond = R"({"LumboInfos":[{"UnlockedSpot":20}]})";
    struct Case {
        double device, cloud;
        std::vector<int> spots;
        const char* aside; // the key the losing text is kept under
        std::string lost;
    };
    // Both copies are readable here, so time decides. 500 against 100 keeps the device's single
    // pond and puts the cloud text aside; 100 against 500 does the reverse.
    const Case cases[] = {
        {500, 100, {20}, "LumboData.cloud-lost", kThreePonds},
        {100, 500, {12, 9, 15}, "LumboData.device-lost", onePond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aside);
        store.values.clear();
        restart();
        store.values["LumboData"] = onePond;
        store.values["LumboData.PlayTime"] = std::to_string(c.device);
        putCloudAt("LumboData", kThreePonds, c.cloud);
        auto& lumbo = set->GetData<LumboData>();
        read(lumbo);
        EXPECT_EQ(spots(lumbo), c.spots);
        EXPECT_EQ(store.values[c.aside], c.lost);
    }
}

TEST_F(Copies, BothSidesCompareTheStoredTimeSoTheLaterCommitWins) {
    set->LoadAllData();
    auto& currency = set->GetData<CurrencyData>();
    // The fourth decimal is finer than the three that the store writes. If the cloud got the raw
    // number, the two sides of one commit would not compare as equal.
    set->AddPlayTime(10.0004);
    currency.Money = 1;
    currency.Save();
    d.Frames(4);
    // The comma ends the number, so 1 cannot match the start of a longer one such as 12.
    ASSERT_NE(cloudText("CurrencyData").find("\"Money\":1,"), std::string::npos);
    EXPECT_EQ(cloud->PeekMetadata("CurrencyData")->playedTimeSeconds, currency.StoredPlayTime())
        << "the cloud carries the very value stored on the device";
    // A change in the same millisecond still gets a later time, and its cloud write never lands.
    cloud->FailNextCommit("CurrencyData");
    currency.Money = 2;
    currency.Save();
    d.Frames(4);
    // No play time was added between the saves, yet the stored time must grow. With equal times
    // the cloud would win the tie at the next start and bring back the 1.
    EXPECT_GT(currency.StoredPlayTime(), cloud->PeekMetadata("CurrencyData")->playedTimeSeconds);

    // The next start: the device copy, the later commit, wins.
    restart();
    auto& again = set->GetData<CurrencyData>();
    read(again);
    EXPECT_EQ(again.Money, 2);
}

TEST_F(Copies, DataGoogleTakesTheCloudCopiesForOneLoadOnly) {
    store.values["LumboData"] = R"({"LumboInfos":[{"UnlockedSpot":20}]})";
    store.values["LumboData.PlayTime"] = "900.000";
    putCloudAt("LumboData", kThreePonds, 100);
    // The other records get cloud copies too, so each step of the load has a snapshot to read.
    for (auto& r : set->Datas())
        if (r->Key() != "LumboData") putCloudAt(r->Key(), r->EncodeJson(), 1);
    // The device has 900 seconds against 100, so without this switch its single pond would win.
    gpg->PreferCloudCopies(true);
    bool completed = false;
    gpg->LoadData([&](bool) { completed = true; }, nullptr, nullptr);
    ASSERT_TRUE(d.Until([&] { return completed; }, 200));
    EXPECT_EQ(spots(set->GetData<LumboData>()), (std::vector<int>{12, 9, 15})) << "the cloud copy";
    EXPECT_EQ(store.values["LumboData.device-lost"], R"({"LumboInfos":[{"UnlockedSpot":20}]})");

    // The next load compares the times again.
    restart();
    read(set->GetData<LumboData>());
    // The device text and its 900 seconds are still in the store, so they win again once the
    // switch no longer applies.
    EXPECT_EQ(spots(set->GetData<LumboData>()), (std::vector<int>{20}));
}

TEST_F(Copies, ARecordThatStartedOverLeavesTheCloudCopyForTheNextStart) {
    store.values["LumboData"] = R"({"LumboInfos":[{"UnlockedSpot":)";
    store.values["LumboData.PlayTime"] = "5000.000";
    putCloudAt("LumboData", kThreePonds, 100);
    set->LoadAllData(); // the device road: the cloud is not read
    auto& lumbo = set->GetData<LumboData>();
    EXPECT_TRUE(lumbo.StartedOver());
    // One pond with 7 spots is what a new record holds; the damaged text contributed nothing.
    EXPECT_EQ(spots(lumbo), (std::vector<int>{7}));
    lumbo.Save();
    d.Frames(4);
    EXPECT_EQ(cloudText("LumboData"), kThreePonds) << "not replaced by a new player's record";
    // The 5000 seconds of the damaged copy must not carry over. The new record has to stay below
    // the cloud's 100, or it would win the comparison after the restart.
    EXPECT_LT(lumbo.StoredPlayTime(), 100) << "a new player's record has no play time behind it";

    restart();
    read(set->GetData<LumboData>());
    EXPECT_EQ(spots(set->GetData<LumboData>()), (std::vector<int>{12, 9, 15}));
}
