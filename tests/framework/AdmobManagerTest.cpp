/*
 * Runs AdmobManager inside a HeadlessDriver world whose AdsClient has set load and play times, so
 * loads, shows and rewards can be checked by frame. A typical test gets a manager with an ad
 * already loaded, asks for a show, hangs callbacks on the returned AdShowInfo, then steps frames
 * and reads the client's counters and the recorded rewards. Nothing advances between driver calls,
 * so the number of frames stepped is part of what each test asserts. The test without a client
 * builds its own driver, because the shared fixture adds an AdsClient.
 */
#include "framework/ads/AdmobManager.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;
using Velkor::Sauce::AdmobManager;
using Velkor::Sauce::AdShowInfo;

namespace {

// Every error line, kept off stderr.
struct ErrorLines {
    ErrorLines() {
        Log::SetPrintToStderr(false);
        // The listener holds this object's address, so an ErrorLines must stay where it was
        // constructed and must not be copied.
        id = Log::AddListener([this](const std::string& message, const std::string&, LogType t) {
            if (t == LogType::Error) lines.push_back(message);
        });
    }
    ~ErrorLines() {
        // The destructor body runs before the members are destroyed, so the listener is removed
        // while lines still exists.
        Log::RemoveListener(id);
        Log::SetPrintToStderr(true);
    }
    std::vector<std::string> lines;
    int id = 0;
};

// Each reward with the frame and the thread it reached the caller on.
struct Rewards {
    // The three vectors grow together in Callback, so one index describes one reward in all of
    // them.
    std::vector<int64_t> frames;
    std::vector<std::thread::id> threads;
    std::vector<std::string> tags;
    // The returned function keeps a pointer to this object but its own copy of tag, so Rewards
    // must outlive any callback that can still run.
    std::function<void(AdReward)> Callback(std::string tag = "") {
        return [this, tag](AdReward reward) {
            EXPECT_EQ(reward.type, "coins");
            frames.push_back(Time::frameCount());
            threads.push_back(std::this_thread::get_id());
            tags.push_back(tag);
        };
    }
};

// Frames are 0.25 s; an ad loads in 0.5 s (2 frames) and plays for 1 s (4 frames).
class AdmobManagerTest : public ::testing::Test {
protected:
    AdmobManagerTest() : driver(0.25f) {
        client = driver.world().AddSystem<AdsClient>();
        client->SetLoadSeconds(0.5f);
        client->SetPlaySeconds(1.f);
    }
    ~AdmobManagerTest() override {
        // Both are static and would otherwise carry over into the next test in the same process.
        AdmobManager::TestIds = nullptr;
        AdmobManager::ShowDebug = false;
    }
    // Started, with its first ad loaded.
    AdmobManager* LoadedManager() {
        auto* m = GameObject::Create("Ads")->AddComponent<AdmobManager>();
        // The start request and the two loading frames fit well within the limit of 10, so a
        // manager that never loads fails here instead of looping forever.
        EXPECT_TRUE(driver.Until([&] { return m->rewardedAdLoaded(); }, 10));
        return m;
    }

    HeadlessDriver driver;
    AdsClient* client = nullptr;
    Rewards rewards;
};

TEST_F(AdmobManagerTest, StartRegistersStartsTheClientWithTheTestDevicesAndLoads) {
    // Set before the object is built, so the ids are there when the manager starts the client in
    // its first frame.
    AdmobManager::TestIds = [] { return std::vector<std::string>{"dev-1", "dev-2"}; };
    driver.Build([] {
        auto* holder = GameObject::Create("Systems");
        // Placed under a parent on purpose: the later check for a null parent then proves that the
        // manager detached itself.
        GameObject::Create("Ads", holder->transform())->AddComponent<AdmobManager>();
    });
    // Building the object is not enough to start the client; that happens in the frame that
    // follows.
    EXPECT_FALSE(client->initialized());
    driver.Frame();
    auto* manager = Instance::Get<AdmobManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->transform()->parent(), nullptr);
    EXPECT_TRUE(manager->gameObject()->keptAcrossLoads());
    EXPECT_TRUE(client->initialized());
    EXPECT_EQ(client->testDeviceIds(), (std::vector<std::string>{"dev-1", "dev-2"}));
    EXPECT_FALSE(manager->TestMode);
    EXPECT_EQ(client->loadsRequested(), 1);
    // The load was requested in the first frame and takes 0.5 s, which is two more frames of 0.25
    // s.
    driver.Frames(2);
    EXPECT_TRUE(manager->rewardedAdLoaded());
}

TEST_F(AdmobManagerTest, LoadedAdShowsNextFrameAndTheRewardComesOnTheMainThreadInTheNextUpdate) {
    AdmobManager* manager = LoadedManager();
    const int64_t asked = Time::frameCount();
    manager->ShowRewardedAd()->OnRewarded(rewards.Callback());
    // The request alone shows nothing, even with an ad ready; the show happens in frame asked+1.
    EXPECT_EQ(client->adsShown(), 0);
    driver.Frame();
    EXPECT_EQ(client->adsShown(), 1);
    // Showing uses the ad up, so the manager has none until another load finishes.
    EXPECT_FALSE(manager->rewardedAdLoaded());
    // The ad plays through frame asked+5, whose systems' update delivers the reward off-thread.
    driver.Frames(4);
    EXPECT_TRUE(rewards.frames.empty());
    driver.Frame();
    ASSERT_EQ(rewards.frames.size(), 1u);
    EXPECT_EQ(rewards.frames[0], asked + 6);
    // The client hands the reward over on another thread, so matching ids prove that the manager
    // carried it across to the main thread.
    EXPECT_EQ(rewards.threads[0], std::this_thread::get_id());
    // Ten further frames would expose a reward that is delivered twice.
    driver.Frames(10);
    EXPECT_EQ(rewards.frames.size(), 1u);
    EXPECT_EQ(client->loadsRequested(), 1); // no new ad until the next request
}

TEST_F(AdmobManagerTest, RequestWithNoAdLoadedLoadsOneAndShowsItWhenLoaded) {
    AdmobManager* manager = LoadedManager();
    // Uses up the ad from the start. It is shown in frame 1 and rewarded in frame 6, so after 8
    // frames that request is finished and no ad is loaded.
    manager->ShowRewardedAd();
    driver.Frames(8);
    ASSERT_FALSE(manager->rewardedAdLoaded());
    const int64_t asked = Time::frameCount();
    manager->ShowRewardedAd()->OnRewarded(rewards.Callback());
    driver.Frame();
    EXPECT_EQ(client->loadsRequested(), 2);
    driver.Frames(2); // loaded in asked+3; its show waits a frame
    EXPECT_EQ(client->adsShown(), 1);
    driver.Frame();
    EXPECT_EQ(client->adsShown(), 2);
    driver.Frames(5);
    // Request in asked+1, loaded in asked+3, shown in asked+4, and the reward five frames after
    // the show: asked+9.
    EXPECT_EQ(rewards.frames, std::vector<int64_t>{asked + 9});
}

TEST_F(AdmobManagerTest, TwoRequestsInOneFrameShowTheLoadedAdThenANewOne) {
    AdmobManager* manager = LoadedManager();
    manager->ShowRewardedAd()->OnRewarded(rewards.Callback("first"));
    manager->ShowRewardedAd()->OnRewarded(rewards.Callback("second"));
    driver.Frame();
    EXPECT_EQ(client->adsShown(), 1);
    // One load from the start and one for the second request, which is issued in the same frame
    // that shows the first ad.
    EXPECT_EQ(client->loadsRequested(), 2);
    driver.Frames(20);
    EXPECT_EQ(client->adsShown(), 2);
    EXPECT_EQ(rewards.tags, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AdmobManagerTest, ClickReachesTheRecordAndClosedOrFailedNeverRun) {
    client->SetClickOnShow(true);
    AdmobManager* manager = LoadedManager();
    int clicks = 0, others = 0;
    // The first call goes through the shared pointer and the rest use a dot, because each setter
    // returns the record itself for chaining.
    manager->ShowRewardedAd()
        ->OnClick([&] { ++clicks; })
        .OnClosed([&] { ++others; })
        .OnFailed([&] { ++others; })
        .OnRewarded(rewards.Callback());
    driver.Frames(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(rewards.frames.size(), 1u);
}

struct FailCase {
    AdAvailability availability;
    bool showDebug;
    // Expected number of error lines over the whole test, counting the load at start and the load
    // for the request.
    std::size_t errors;
};

class AdmobManagerFails : public AdmobManagerTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(AdmobManagerFails, FailedLoadNeverRewardsAndIsLoggedOnlyWithShowDebug) {
    ErrorLines log;
    AdmobManager::ShowDebug = GetParam().showDebug;
    // Set before the manager exists, so that the load at its start fails as well as the one for
    // the request.
    client->SetAvailability(GetParam().availability);
    auto* manager = GameObject::Create("Ads")->AddComponent<AdmobManager>();
    driver.Frame();
    manager->ShowRewardedAd()->OnRewarded(rewards.Callback());
    // 40 frames are 10 s, twenty times the load time, so an automatic retry would show up in
    // loadsRequested.
    driver.Frames(40);
    EXPECT_TRUE(rewards.frames.empty());
    EXPECT_EQ(client->adsShown(), 0);
    EXPECT_EQ(client->loadsRequested(), 2); // at start and for the request; no retry loop
    ASSERT_EQ(log.lines.size(), GetParam().errors);
    if (GetParam().errors > 0) {
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // the line begins with this text.
        EXPECT_EQ(log.lines[0].rfind("Rewarded ad failed to load an ad with error : Code ", 0), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, AdmobManagerFails,
                         ::testing::Values(FailCase{AdAvailability::NoFill, false, 0},
                                           FailCase{AdAvailability::NoFill, true, 2},
                                           FailCase{AdAvailability::LoadFails, true, 2}));

TEST_F(AdmobManagerTest, AdsOffReturnsAnInertRecordAndRequestsNothing) {
    AdmobManager* manager = LoadedManager();
    // Pass 0 sets DisableAds while ShowAds stays true, and pass 1 clears both, so each switch is
    // shown to turn ads off by itself.
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode);
        manager->DisableAds = mode == 0;
        manager->ShowAds = mode == 0;
        std::shared_ptr<AdShowInfo> info = manager->ShowRewardedAd();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->inert());
        int calls = 0;
        info->OnRewarded([&](AdReward) { ++calls; }).OnClick([&] { ++calls; });
        // An inert record drops the callback it is given instead of keeping it, while the chained
        // calls still work.
        EXPECT_FALSE(info->OnRewardedCallback);
        manager->showRewardedAd();
        manager->LoadRewardedAd([&] { ++calls; });
        driver.Frames(10);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(client->adsShown(), 0);
        // Still the single load from the start: neither the request nor the direct calls reached
        // the client.
        EXPECT_EQ(client->loadsRequested(), 1);
    }
    // The ad loaded before the switches changed is kept, not discarded.
    EXPECT_TRUE(manager->rewardedAdLoaded());
}

TEST_F(AdmobManagerTest, SecondCopyDestroysItselfAtItsStart) {
    AdmobManager* first = LoadedManager();
    // A Handle turns false once its object is destroyed, so it can be tested afterwards where a
    // raw pointer would dangle.
    Handle<AdmobManager> second(GameObject::Create("Ads2")->AddComponent<AdmobManager>());
    EXPECT_TRUE(second); // until its first frame
    driver.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(Instance::Get<AdmobManager>(), first);
    EXPECT_EQ(client->loadsRequested(), 1);
}

TEST_F(AdmobManagerTest, ServiceGoneBeforeTheRewardArrivesIsHarmless) {
    AdmobManager* manager = LoadedManager();
    manager->ShowRewardedAd()->OnRewarded(rewards.Callback());
    driver.Frame();
    ASSERT_EQ(client->adsShown(), 1);
    // Destroyed while the ad is playing. The reward would be due about five frames after the show,
    // so the ten frames below run past that moment.
    Destroy(manager->gameObject());
    driver.Frames(10);
    EXPECT_TRUE(rewards.frames.empty());
}

TEST(AdmobManagerNoClient, LogsAndShowsNothing) {
    HeadlessDriver driver;
    ErrorLines log;
    auto* manager = GameObject::Create("Ads")->AddComponent<AdmobManager>();
    driver.Frame();
    // One error from the manager's start; the request further down adds the second.
    EXPECT_EQ(log.lines.size(), 1u);
    bool rewarded = false;
    std::shared_ptr<AdShowInfo> info = manager->ShowRewardedAd();
    // Callers may chain on the result without a null check even when there is no client.
    ASSERT_NE(info, nullptr);
    info->OnRewarded([&](AdReward) { rewarded = true; });
    driver.Frames(5);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(log.lines.size(), 2u);
}

} // namespace

TEST_F(AdmobManagerTest, ARewardTiedToAScreenThatHasGoneIsSkipped) {
    AdmobManager* manager = LoadedManager();
    auto* screen = GameObject::Create("Screen");
    auto* stays = GameObject::Create("Stays");
    manager->ShowRewardedAd()->TiedTo(screen).OnRewarded(rewards.Callback("gone"));
    driver.Frame();
    // The second request is tied to an object that survives, which shows that the missing reward
    // comes from the destroyed screen and not from tying as such.
    manager->ShowRewardedAd()->TiedTo(stays).OnRewarded(rewards.Callback("kept"));
    Destroy(screen);
    driver.Frames(30);
    ASSERT_EQ(rewards.tags.size(), 1u);
    EXPECT_EQ(rewards.tags[0], "kept");
}
