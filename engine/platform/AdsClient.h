#pragma once
// A simulated mobile ads client. A rewarded ad loads after a set time (or fails to, as set) and
// plays full screen, as a real client's would: its AdScreen covers the game with the ad and a
// countdown; when the play time has passed the reward is delivered from a worker thread, as a
// real client may, and the close button appears. Closing (that button, the back key "escape",
// or CloseAd) takes the panel down and raises the ad's closed event; closed before the end, the
// ad gives no reward. An ad shown while another is up plays over it, and closes first.
// The worker is joined within the same update, so runs stay repeatable.
//
// Transcript: "ad-shown UNIT Ns", "ad-countdown N" as each second passes, "ad-reward-earned
// TYPE AMOUNT", then "ad-closed" or "ad-closed early, no reward".
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/platform/AdScreen.h"
#include "engine/platform/AnswerQueue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const { return "Code " + std::to_string(code) + ": " + message; }
};

enum class AdAvailability { Available, NoFill, LoadFails };

class RewardedAd {
public:
    bool CanShowAd() const { return loaded_ && !shown_ && !destroyed_; }
    // Plays the ad; the reward handler runs on another thread when the ad has played.
    void Show(std::function<void(AdReward)> onReward);
    void Destroy() { destroyed_ = true; }
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentClosed;
    const std::string& unitId() const { return unitId_; }

private:
    friend class AdsClient;
    std::string unitId_;
    bool loaded_ = false, shown_ = false, destroyed_ = false;
    class AdsClient* client_ = nullptr;
};

class AdsClient : public System {
public:
    ~AdsClient() override;
    static AdsClient* Main();

    void Initialize(std::vector<std::string> testDeviceIds);
    bool initialized() const { return initialized_; }
    const std::vector<std::string>& testDeviceIds() const { return testDevices_; }

    // Settings of the simulation.
    void SetAvailability(AdAvailability a) { availability_ = a; }
    void SetLoadSeconds(float s) { loadSeconds_ = s; }
    void SetPlaySeconds(float s) { playSeconds_ = s; }
    // Makes the shown ad report a click once it starts.
    void SetClickOnShow(bool click) { clickOnShow_ = click; }

    using LoadDone = std::function<void(std::shared_ptr<RewardedAd>, const AdError* error)>;
    void LoadRewarded(const std::string& unitId, LoadDone done);

    int loadsRequested() const { return loads_; }
    int adsShown() const { return shows_; }

    // An ad is on screen (playing, or earned and waiting to be closed).
    bool showingAd() const { return !sessions_.empty(); }
    // Whether the top one on screen has earned its reward.
    bool adRewardEarned() const { return !sessions_.empty() && sessions_.back()->earned; }
    // Closes the top ad on screen (the player's close or back); false when none is shown.
    bool CloseAd();

    // After the input system: the ad on screen takes the back key first.
    int order() const override { return 100; }
    void ApplyInput() override;
    void Update(float dt) override;

private:
    friend class RewardedAd;
    struct Timer {
        double due;
        std::function<void()> fn;
    };
    struct Session {
        std::weak_ptr<RewardedAd> ad;
        std::string unitId;
        std::function<void(AdReward)> onReward;
        double due = 0; // world time at which the reward is earned
        int secondsShown = 0;
        bool earned = false;
        std::unique_ptr<AdScreen> screen;
    };
    void show(RewardedAd& ad, std::function<void(AdReward)> onReward);
    void tick(Session& session);

    bool initialized_ = false;
    std::vector<std::string> testDevices_;
    AdAvailability availability_ = AdAvailability::Available;
    float loadSeconds_ = 1.f, playSeconds_ = 5.f;
    bool clickOnShow_ = false;
    int loads_ = 0, shows_ = 0;
    std::vector<Timer> timers_;
    std::vector<std::shared_ptr<RewardedAd>> live_;
    std::vector<std::unique_ptr<Session>> sessions_; // on screen, the newest on top
};

} // namespace engine
