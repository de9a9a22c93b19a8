#pragma once
// A simulated mobile ads client. A rewarded ad loads after a set time (or fails to, as set),
// "plays" for a set time, and then delivers its reward from a worker thread, as a real client
// may. The worker is joined within the same update, so runs stay repeatable.
#include "engine/core/Event.h"
#include "engine/core/World.h"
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

    void Update(float dt) override;

private:
    friend class RewardedAd;
    struct Timer {
        double due;
        std::function<void()> fn;
    };
    void show(RewardedAd& ad, std::function<void(AdReward)> onReward);

    bool initialized_ = false;
    std::vector<std::string> testDevices_;
    AdAvailability availability_ = AdAvailability::Available;
    float loadSeconds_ = 1.f, playSeconds_ = 5.f;
    bool clickOnShow_ = false;
    int loads_ = 0, shows_ = 0;
    std::vector<Timer> timers_;
    std::vector<std::shared_ptr<RewardedAd>> live_;
};

} // namespace engine
