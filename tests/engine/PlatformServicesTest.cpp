/*
 * Steps a headless frame loop to check when the realtime database, the rewarded ads and the device
 * identifier give their results. Systems are added to the driver's world, requests are made
 * between frames, and most answers are expected only once a frame has run, so the frame counts are
 * part of what is tested. Application's state is static and outlives a test, so the tests that
 * change it call Reset.
 */
#include "engine/core/Application.h"
#include "engine/platform/AdsClient.h"
#include "engine/platform/RealtimeDatabase.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;

namespace {
struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp fills in the X characters in place, so the template must be a writable array and
        // not a string literal.
        char t[] = "/tmp/lumbo-plat-XXXXXX";
        path = mkdtemp(t);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};
} // namespace

TEST(RealtimeDatabase, WritesAreAppendedAndConfirmedOnALaterFrame) {
    // Declared before the driver, so it is destroyed after it: the database is gone before its
    // folder is removed.
    TempDir dir;
    Application::Reset();
    HeadlessDriver d;
    auto* db = d.world().AddSystem<RealtimeDatabase>(dir.path);
    auto node = db->GetReference("BugReports").Child("dev123");
    int answers = 0;
    bool ok = false;
    // The quotes, the line break and the markup must come back unchanged, though the file holds
    // one record per line.
    node.Child("Title").SetValue("Ikan \"hilang\"\n<b>", [&](bool o, const std::string&) {
        ++answers;
        ok = o;
    });
    // The callback must not run inside SetValue, whatever the outcome of the write.
    EXPECT_EQ(answers, 0);
    // Written on the database's own thread; a headless run's answer frame waits for it.
    d.Frame();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(ok);
    auto all = db->ReadAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]["path"], "BugReports/dev123/Title");
    EXPECT_EQ(all[0]["value"], "Ikan \"hilang\"\n<b>");
}

// As the window plays: no frame waits, each answer comes once its write is on file. Writes land
// in the order made, and a database that goes finishes what it took.
TEST(RealtimeDatabase, PolledAnswersKeepTheOrderOfTheWritesAndNoneTakenIsLostAtTheEnd) {
    TempDir dir;
    Application::Reset();
    std::string file;
    std::vector<int> answered;
    {
        HeadlessDriver d;
        auto* db = d.world().AddSystem<RealtimeDatabase>(dir.path);
        file = db->filePath();
        db->SetAnswerWhenWritten(true);
        for (int i = 0; i < 200; ++i)
            db->GetReference("BugReports/r" + std::to_string(i))
                .SetValue(i, [&answered, i](bool ok, const std::string&) {
                    if (ok) answered.push_back(i);
                });
        // Stops at 100 answers or after 5000 frames, so up to half of the writes may still be
        // unanswered when the driver is destroyed.
        for (int i = 0; i < 5000 && answered.size() < 100; ++i) {
            d.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_GE(answered.size(), 100u);
    }
    // Read only after the scope above has ended, because destroying the database is what finishes
    // the pending writes.
    std::ifstream f(file);
    std::string line;
    int n = 0;
    while (std::getline(f, line)) {
        // Line n must hold value n, counted from 0, so one comparison catches a lost, doubled or
        // swapped write.
        EXPECT_EQ(nlohmann::json::parse(line)["value"], n) << line;
        ++n;
    }
    EXPECT_EQ(n, 200);
    for (std::size_t k = 0; k < answered.size(); ++k)
        EXPECT_EQ(answered[k], static_cast<int>(k)) << "answers come in the order of the writes";
}

TEST(RealtimeDatabase, RefusesOfflineScriptedAndBadKeys) {
    TempDir dir;
    HeadlessDriver d;
    auto* db = d.world().AddSystem<RealtimeDatabase>(dir.path);
    std::vector<std::string> errors;
    auto record = [&](bool ok, const std::string& e) {
        if (!ok) errors.push_back(e);
    };
    Application::internetReachability() = NetworkReachability::NotReachable;
    db->GetReference("BugReports/a").SetValue(1, record);
    Application::Reset();
    // Fails one write only: b takes the failure, c.d is refused for its key, and e goes through as
    // the single stored record.
    db->FailNextWrite();
    db->GetReference("BugReports/b").SetValue(1, record);
    db->GetReference("BugReports/c.d").SetValue(1, record);
    db->GetReference("BugReports/e").SetValue(1, record);
    d.Frame();
    EXPECT_EQ(errors,
              (std::vector<std::string>{"offline", "write failed", "invalid key in path 'BugReports/c.d'"}));
    EXPECT_EQ(db->ReadAll().size(), 1u);
}

TEST(AdsClient, RewardArrivesFromAnotherThreadAfterThePlayTime) {
    HeadlessDriver d(0.1f);
    auto* ads = d.world().AddSystem<AdsClient>();
    ads->SetLoadSeconds(0.5f);
    ads->SetPlaySeconds(1.f);
    std::shared_ptr<RewardedAd> ad;
    ads->LoadRewarded("unit", [&](std::shared_ptr<RewardedAd> a, const AdError*) { ad = a; });
    // With frames of 0.1 s, a load of 0.5 s is unfinished after four and done on the fifth. In the
    // same way the 1 s of play needs ten frames, so nine give no reward.
    d.Frames(4);
    EXPECT_FALSE(ad);
    d.Frame();
    ASSERT_TRUE(ad);
    ASSERT_TRUE(ad->CanShowAd());
    // The reward callback runs on another thread. It stores the thread id before setting this
    // flag, so a reader that sees true may also read the id.
    std::atomic<bool> rewarded{false};
    std::thread::id rewardThread;
    ad->Show([&](AdReward) {
        rewardThread = std::this_thread::get_id();
        rewarded = true;
    });
    EXPECT_FALSE(ad->CanShowAd());
    d.Frames(9);
    EXPECT_FALSE(rewarded);
    d.Frame();
    EXPECT_TRUE(rewarded);
    EXPECT_NE(rewardThread, std::this_thread::get_id());
}

TEST(AdsClient, AnAdStaysOnScreenUntilClosedAndClosedEarlyGivesNoReward) {
    HeadlessDriver d(0.25f);
    auto* ads = d.world().AddSystem<AdsClient>();
    ads->SetLoadSeconds(0.25f);
    ads->SetPlaySeconds(1.f);
    std::vector<std::shared_ptr<RewardedAd>> loaded;
    for (int i = 0; i < 2; ++i)
        ads->LoadRewarded("unit",
                          [&](std::shared_ptr<RewardedAd> a, const AdError*) { loaded.push_back(a); });
    d.Frames(2);
    ASSERT_EQ(loaded.size(), 2u);
    int rewards = 0, closed = 0;
    for (auto& ad : loaded)
        ad->OnAdFullScreenContentClosed.Add([&] { ++closed; });

    // Watched to the end: the reward, then the ad waits for its close.
    loaded[0]->Show([&](AdReward) { ++rewards; });
    EXPECT_TRUE(ads->showingAd());
    // Five frames of 0.25 s are 1.25 s, past the 1 s of play.
    d.Frames(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads->adRewardEarned());
    EXPECT_EQ(closed, 0);
    // A second one plays over it and is the one closed first, here before its end.
    loaded[1]->Show([&](AdReward) { ++rewards; });
    // Only 0.5 s of the second ad's 1 s has played, so closing it now forfeits its reward.
    d.Frames(2);
    EXPECT_FALSE(ads->adRewardEarned());
    EXPECT_TRUE(ads->CloseAd());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ads->adRewardEarned()); // the first is on top again
    EXPECT_TRUE(ads->CloseAd());
    EXPECT_FALSE(ads->CloseAd());
    // Two more seconds would be enough for the closed ad to pay out if it were still running.
    d.Frames(8);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(ads->showingAd());
    EXPECT_TRUE(d.world().transcript().Contains("ad-closed early, no reward"));
}

TEST(AdsClient, UnavailableAdsReportAnError) {
    for (AdAvailability a : {AdAvailability::NoFill, AdAvailability::LoadFails}) {
        HeadlessDriver d(0.5f);
        auto* ads = d.world().AddSystem<AdsClient>();
        bool failed = false;
        ads->SetAvailability(a);
        ads->LoadRewarded("unit",
                          [&](std::shared_ptr<RewardedAd> ad, const AdError* e) { failed = !ad && e; });
        d.Frames(3);
        EXPECT_TRUE(failed);
    }
}

TEST(Application, DeviceIdentifierIsMadeOnceAndKept) {
    TempDir dir;
    Application::Reset();
    // Set before the first request for the identifier, so that its file is made in the temporary
    // folder.
    Application::dataPath() = dir.path;
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    std::ifstream in(dir.path + "/device-id");
    std::string stored;
    std::getline(in, stored);
    EXPECT_EQ(stored, id);
    // Static state would otherwise keep naming a folder that is about to be removed.
    Application::Reset();
}
