#include "engine/platform/AdsClient.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

#include <thread>

namespace engine {

AdsClient* AdsClient::Main() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<AdsClient>() : nullptr;
}

void AdsClient::Initialize(std::vector<std::string> testDeviceIds) {
    testDevices_ = std::move(testDeviceIds);
    initialized_ = true;
}

void AdsClient::LoadRewarded(const std::string& unitId, LoadDone done) {
    ++loads_;
    double due = World::Current().time().time + loadSeconds_;
    AdAvailability a = availability_;
    timers_.push_back({due, [this, unitId, done, a] {
                           if (a != AdAvailability::Available) {
                               AdError e{a == AdAvailability::NoFill ? 3 : 0,
                                         a == AdAvailability::NoFill ? "No fill." : "Internal error."};
                               if (done) done(nullptr, &e);
                               return;
                           }
                           auto ad = std::make_shared<RewardedAd>();
                           ad->unitId_ = unitId;
                           ad->loaded_ = true;
                           ad->client_ = this;
                           live_.push_back(ad);
                           if (done) done(ad, nullptr);
                       }});
}

void RewardedAd::Show(std::function<void(AdReward)> onReward) {
    if (!CanShowAd() || !client_) return;
    shown_ = true;
    client_->show(*this, std::move(onReward));
}

void AdsClient::show(RewardedAd& ad, std::function<void(AdReward)> onReward) {
    ++shows_;
    if (clickOnShow_) ad.OnAdClicked.Invoke();
    std::weak_ptr<RewardedAd> weak;
    for (auto& l : live_)
        if (l.get() == &ad) weak = l;
    timers_.push_back({World::Current().time().time + playSeconds_, [weak, onReward] {
                           // The reward arrives off the main thread.
                           if (onReward) {
                               std::thread worker([onReward] { onReward(AdReward{}); });
                               worker.join();
                           }
                           if (auto a = weak.lock()) a->OnAdFullScreenContentClosed.Invoke();
                       }});
}

void AdsClient::Update(float) {
    if (timers_.empty()) return;
    double now = World::Current().time().time + 1e-9;
    std::vector<Timer> due, keep;
    for (auto& t : timers_)
        (t.due <= now ? due : keep).push_back(std::move(t));
    timers_ = std::move(keep);
    for (auto& t : due) {
        GuardedCall([&] { t.fn(); }, "An ads callback");
    }
    std::erase_if(live_,
                  [](const std::shared_ptr<RewardedAd>& a) { return a->destroyed_ || a.use_count() == 1; });
}

} // namespace engine
