/*
 * Carries a rewarded ad from request to reward. A request starts the IShowRewardedAd routine,
 * which shows the held ad a frame later or, with none held, loads one and sends the same record
 * through the routine again. The client's reward callback posts into the RewardHandOver box, and
 * Update empties it. The held ad and RewardedAdLoaded change together, except at a show, which
 * clears only the flag and keeps the ad object.
 */
#include "framework/ads/AdmobManager.h"

#include "engine/core/Guarded.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/instance/Instance.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

using engine::Log;

namespace Velkor::Sauce {

struct AdmobManager::RewardHandOver {
    struct Waiting {
        std::shared_ptr<AdShowInfo> info;
        engine::AdReward reward;
    };

    // Any thread.
    void Post(std::shared_ptr<AdShowInfo> info, engine::AdReward reward) {
        std::lock_guard lock(mutex);
        waiting.push_back({std::move(info), std::move(reward)});
        // Set while the lock is held, as Take clears it under the same lock; otherwise a reward
        // pushed around the clearing could be left in the list with the flag down.
        shouldCallRewardedCallback.store(true, std::memory_order_release);
    }
    // Main thread.
    std::vector<Waiting> Take() {
        // Spares the lock on frames with nothing posted. A post just missed here is picked up by a
        // later Update.
        if (!shouldCallRewardedCallback.load(std::memory_order_acquire)) return {};
        std::lock_guard lock(mutex);
        shouldCallRewardedCallback.store(false, std::memory_order_relaxed);
        return std::exchange(waiting, {});
    }

    std::mutex mutex;
    std::vector<Waiting> waiting;
    std::atomic<bool> shouldCallRewardedCallback{false};
};

// The box exists from creation: a request may run before Start (a disabled component).
AdmobManager::AdmobManager() : handOver(std::make_shared<RewardHandOver>()) {}

AdmobManager::~AdmobManager() = default;

void AdmobManager::Start() {
    if (auto* existing = Instance::Find<AdmobManager>(); existing && existing != this) {
        // The return keeps the second copy from replacing the registered one or starting the
        // client again.
        engine::Destroy(gameObject());
        return;
    }
    Instance::Set<AdmobManager>(this);
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());

    engine::AdsClient* client = engine::AdsClient::Main();
    if (!client) {
        Log::Error("AdmobManager: this world has no ads client; no ad will be shown");
        return;
    }
    // Calling an empty std::function throws, so an unset TestIds becomes an empty list.
    client->Initialize(TestIds ? TestIds() : std::vector<std::string>{});

    // Outside the editor both flags are overwritten, whatever the content set; DisableAds is left
    // alone and still stops the load below.
    if (!engine::Application::isEditor()) {
        TestMode = false;
        ShowAds = true;
    } else if (!ShowAds) {
        return;
    }
    LoadRewardedAd();
}

std::shared_ptr<AdShowInfo> AdmobManager::ShowRewardedAd() {
    if (!ShowAds || DisableAds) return AdShowInfo::Inert();
    return ShowRewardedAd(nullptr);
}

// Unlike the overload without arguments, this one does not test the ad switches. The routine and
// the caller share the record, so callbacks set after the return are still seen.
std::shared_ptr<AdShowInfo> AdmobManager::ShowRewardedAd(std::shared_ptr<AdShowInfo> info) {
    if (!info) info = std::make_shared<AdShowInfo>();
    StartCoroutine(IShowRewardedAd(info));
    return info;
}

void AdmobManager::showRewardedAd() {
    ShowRewardedAd();
}

void AdmobManager::LoadRewardedAd(std::function<void()> OnLoaded) {
    if (!ShowAds || DisableAds) return;
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
    RewardedAdLoaded = false;

    engine::AdsClient* client = engine::AdsClient::Main();
    if (!client) {
        Log::Error("AdmobManager: this world has no ads client; no rewarded ad is loaded");
        return;
    }
    // The load can finish after this component is gone, so the callback holds a handle and not
    // `this`. An ad that arrives too late has no holder and is destroyed on the spot.
    engine::Handle<AdmobManager> self(this);
    const std::string unit = TestMode ? RewardedAdsTestID : RewardedAdsID;
    client->LoadRewarded(unit, [self, OnLoaded = std::move(OnLoaded)](std::shared_ptr<engine::RewardedAd> ad,
                                                                      const engine::AdError* error) {
        AdmobManager* manager = self.Get();
        if (!manager) {
            if (ad) ad->Destroy();
            return;
        }
        if (error || !ad) {
            if (ShowDebug)
                Log::Error("Rewarded ad failed to load an ad with error : " +
                           (error ? error->ToString() : std::string("no ad")));
            return;
        }
        manager->rewardedAd = std::move(ad);
        manager->RewardedAdLoaded = true;
        if (OnLoaded) OnLoaded();
    });
}

// The record is taken by value, so the suspended routine shares ownership of it across the frame
// it waits.
engine::Routine AdmobManager::IShowRewardedAd(std::shared_ptr<AdShowInfo> info) {
    // The caller sets its callbacks meanwhile.
    co_yield nullptr;
    if (RewardedAdLoaded && rewardedAd) {
        if (!rewardedAd->CanShowAd()) co_return;
        rewardedAd->OnAdClicked.Add(this, [info] {
            if (info->OnClickedCallback && !info->ownerGone()) info->OnClickedCallback();
        });
        // Cleared so that the next request loads a new ad instead of showing this one again.
        RewardedAdLoaded = false;
        // Runs on the client's thread: it may only post.
        rewardedAd->Show(
            [box = handOver, info](engine::AdReward reward) { box->Post(info, std::move(reward)); });
        co_return;
    }
    engine::Handle<AdmobManager> self(this);
    LoadRewardedAd([self, info] {
        if (AdmobManager* manager = self.Get()) manager->ShowRewardedAd(info);
    });
}

void AdmobManager::Update() {
    // Not a structured binding: clang 14 cannot capture those in the lambda below.
    for (auto& entry : handOver->Take()) {
        auto& info = entry.info;
        auto& reward = entry.reward;
        // Take has already emptied the box, so an entry skipped here is dropped, not tried again.
        if (!info || !info->OnRewardedCallback || info->ownerGone()) continue;
        engine::GuardedCall([&] { info->OnRewardedCallback(reward); }, "AdmobManager: a reward callback");
    }
}

void AdmobManager::OnDestroy() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
    RewardedAdLoaded = false;
}

} // namespace Velkor::Sauce
