/*
 * Fills in a show request through setters that can be chained; an inert record skips the store, so
 * its callbacks stay empty for whoever tests them later.
 */
#include "framework/ads/AdShowInfo.h"

namespace Velkor::Sauce {

AdShowInfo& AdShowInfo::OnClick(std::function<void()> callback) {
    if (!inert_) OnClickedCallback = std::move(callback);
    return *this;
}

AdShowInfo& AdShowInfo::OnClosed(std::function<void()> callback) {
    if (!inert_) OnClosedCallback = std::move(callback);
    return *this;
}

AdShowInfo& AdShowInfo::OnRewarded(std::function<void(engine::AdReward)> callback) {
    if (!inert_) OnRewardedCallback = std::move(callback);
    return *this;
}

AdShowInfo& AdShowInfo::OnFailed(std::function<void()> callback) {
    if (!inert_) OnFailedCallback = std::move(callback);
    return *this;
}

// A null owner changes nothing, so an earlier tie stays. Only the owner's id is kept: ownerGone()
// looks it up again each time instead of holding a pointer that could dangle.
AdShowInfo& AdShowInfo::TiedTo(const engine::Object* owner) {
    if (!owner) return *this;
    tied_ = true;
    owner_ = owner->Id();
    return *this;
}

std::shared_ptr<AdShowInfo> AdShowInfo::Inert() {
    auto info = std::make_shared<AdShowInfo>();
    info->inert_ = true;
    return info;
}

} // namespace Velkor::Sauce
