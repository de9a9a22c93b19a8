#pragma once
// The ad service: starts the ads client, keeps a rewarded ad ready, shows it when asked and
// hands the earned reward to the request's callback on the main thread.
//
// One for the whole run: at its start (the first frame after creation) a second copy destroys
// itself; the first registers under "AdmobManager" and is kept across scene loads. In a world
// without an ads client it logs and shows nothing.
//
// A request: ShowRewardedAd() returns a record that the caller fills in the same frame; a frame
// later the loaded ad is shown, or, with none loaded, one is loaded and shown once it is. A
// failed load ends the request quietly (logged with ShowDebug): no callback runs. The service
// calls the click and reward callbacks, never the closed or failed ones. After a show no ad is
// loaded until the next request.
//
// The reward handler may run on another thread. It only posts (record, reward) to a hand-over
// box shared with it under a lock, so it touches neither this component nor the record; the
// next Update takes everything posted and calls each record's reward callback then. Rewards
// wait in order, so none is lost if two arrive before an update.
//
// ShowRewardedAd() never returns null: with ads off it returns AdShowInfo::Inert().
#include "engine/platform/AdsClient.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/ads/AdShowInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velkor::Sauce {

class AdmobManager : public engine::Component {
    ENGINE_TYPE(AdmobManager)

public:
    AdmobManager();
    ~AdmobManager() override;

    static constexpr const char* RewardedAdsTestID = "lumbo-test-rewarded";

    // Forced to false (TestMode) and true (ShowAds) at start outside the editor.
    bool TestMode = true;
    bool ShowAds = true;
    bool DisableAds = false;
    std::string RewardedAdsID = "lumbo-sample-rewarded";

    // The test-device ids for the ads client; the game installs it.
    static inline std::function<std::vector<std::string>()> TestIds;
    static inline bool ShowDebug = false;

    // Ads off (ShowAds false or DisableAds set): an inert record, and nothing is requested.
    std::shared_ptr<AdShowInfo> ShowRewardedAd();
    // Shows for `info`, or for a new record when it is null; returns the record shown for.
    std::shared_ptr<AdShowInfo> ShowRewardedAd(std::shared_ptr<AdShowInfo> info);
    // For buttons bound by the content.
    void showRewardedAd();
    // Drops the ad held and loads a new one; OnLoaded runs once it has loaded.
    void LoadRewardedAd(std::function<void()> OnLoaded = nullptr);

    bool rewardedAdLoaded() const { return RewardedAdLoaded; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct RewardHandOver;
    engine::Routine IShowRewardedAd(std::shared_ptr<AdShowInfo> info);

    std::shared_ptr<engine::RewardedAd> rewardedAd;
    bool RewardedAdLoaded = false;
    std::shared_ptr<RewardHandOver> handOver;
};

} // namespace Velkor::Sauce
