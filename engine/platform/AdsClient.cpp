/*
 * Runs load timers and ad sessions against world time. LoadRewarded queues a timer whose callback
 * hands out a RewardedAd; Show on that ad comes back here and pushes a session holding its
 * AdScreen. Update first ticks the sessions, which counts down and delivers rewards, and then
 * fires the due timers. CloseAd takes the session at the back of the list, whichever way the close
 * was asked for.
 */
#include "engine/platform/AdsClient.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/input/Input.h"

#include <charconv>
#include <cmath>

#include <thread>

namespace engine {

namespace {
std::string amountText(double amount) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, amount);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}
} // namespace

AdsClient::~AdsClient() {
    // The world is going: its objects go with it, the panels are not destroyed one by one.
    for (auto& s : sessions_)
        s->screen->Release();
}

AdsClient* AdsClient::Main() {
    World* w = World::CurrentOrNull();
    return w ? w->FindSystem<AdsClient>() : nullptr;
}

void AdsClient::Initialize(std::vector<std::string> testDeviceIds) {
    testDevices_ = std::move(testDeviceIds);
    initialized_ = true;
}

void AdsClient::LoadRewarded(const std::string& unitId, LoadDone done) {
    ++loads_;
    double due = world().time().time + loadSeconds_;
    // Availability is fixed when the load is requested, so changing the setting afterwards affects
    // later loads but not this one.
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
                           // This list holds a strong reference, and show() searches it to get
                           // from a plain reference to a shared pointer.
                           live_.push_back(ad);
                           if (done) done(ad, nullptr);
                       }});
}

void RewardedAd::Show(std::function<void(AdReward)> onReward) {
    // A second Show on the same ad ends here, because shown_ is already set.
    if (!CanShowAd() || !client_) return;
    shown_ = true;
    client_->show(*this, std::move(onReward));
}

void AdsClient::show(RewardedAd& ad, std::function<void(AdReward)> onReward) {
    ++shows_;
    auto session = std::make_unique<Session>();
    for (auto& l : live_)
        if (l.get() == &ad) session->ad = l;
    session->unitId = ad.unitId_;
    session->onReward = std::move(onReward);
    // Rounds up, with a small tolerance so float noise adds no extra second: 5 shows 5, 5.2 shows
    // 6.
    const int seconds = static_cast<int>(std::ceil(playSeconds_ - 1e-6f));
    session->due = world().time().time + playSeconds_;
    session->secondsShown = seconds;
    session->screen = std::make_unique<AdScreen>(
        seconds, AdScreen::SortOrder + static_cast<int>(sessions_.size()), [this] { CloseAd(); });
    Transcript::Write("ad-shown " + session->unitId + " " + std::to_string(seconds) + "s");
    sessions_.push_back(std::move(session));
    // Raised after the push, so a click handler that calls CloseAd finds this ad on top.
    if (clickOnShow_) ad.OnAdClicked.Invoke();
}

void AdsClient::tick(Session& session) {
    if (session.earned) return;
    const double left = session.due - world().time().time;
    if (left > 1e-9) {
        const int seconds = static_cast<int>(std::ceil(left - 1e-6));
        // Acts only when the rounded-up number drops: from 3.2 to 3.1 seconds left the text stays
        // at 4, and at 2.9 it becomes 3.
        if (seconds < session.secondsShown) {
            session.secondsShown = seconds;
            session.screen->SetSecondsLeft(seconds);
            Transcript::Write("ad-countdown " + std::to_string(seconds));
        }
        return;
    }
    session.earned = true;
    session.screen->SetEarned();
    const AdReward reward;
    Transcript::Write("ad-reward-earned " + reward.type + " " + amountText(reward.amount));
    // The reward arrives off the main thread.
    if (auto onReward = session.onReward) {
        std::thread worker([onReward, reward] { onReward(reward); });
        // The main thread is blocked here until the handler returns, so the handler must not wait
        // for work on the main thread.
        worker.join();
    }
}

bool AdsClient::CloseAd() {
    if (sessions_.empty()) return false;
    // The session leaves the list before its closed event is raised, so a handler already sees the
    // ad as gone and may show or close another.
    std::unique_ptr<Session> closing = std::move(sessions_.back());
    sessions_.pop_back();
    closing->screen.reset();
    Transcript::Write(closing->earned ? "ad-closed" : "ad-closed early, no reward");
    if (auto a = closing->ad.lock()) a->OnAdFullScreenContentClosed.Invoke();
    return true;
}

void AdsClient::ApplyInput() {
    // The back key closes an ad, earned or not; the game under it never sees that press.
    if (sessions_.empty() || !Input::GetKeyDown("escape")) return;
    Input::ConsumeKeyDown("escape");
    CloseAd();
}

void AdsClient::Update(float) {
    for (std::size_t i = 0; i < sessions_.size(); ++i)
        tick(*sessions_[i]);
    if (timers_.empty()) return;
    double now = world().time().time + 1e-9;
    std::vector<Timer> due, keep;
    for (auto& t : timers_)
        (t.due <= now ? due : keep).push_back(std::move(t));
    // The list is replaced before any callback runs. A callback that calls LoadRewarded adds to
    // the new list, and that load waits for a later update even with a load time of zero.
    timers_ = std::move(keep);
    for (auto& t : due) {
        GuardedCall([&] { t.fn(); }, "An ads callback");
    }
    // A use count of 1 means only this list still holds the ad.
    std::erase_if(live_,
                  [](const std::shared_ptr<RewardedAd>& a) { return a->destroyed_ || a.use_count() == 1; });
}

} // namespace engine
