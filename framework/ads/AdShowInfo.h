#pragma once
// One rewarded-ad show request, filled in by the caller right after asking (the service acts on
// it a frame later). Each setter stores its callback and returns the same record.
//
// The service hands records out as std::shared_ptr and never hands out a null one. When it
// cannot act (ads off) it returns an inert record: the setters accept their callbacks, drop
// them, and nothing ever calls them.
#include "engine/platform/AdsClient.h"

#include <functional>
#include <memory>

namespace Velkor::Sauce {

class AdShowInfo {
public:
    std::function<void()> OnClickedCallback;
    std::function<void()> OnClosedCallback;
    std::function<void(engine::AdReward)> OnRewardedCallback;
    std::function<void()> OnFailedCallback;

    AdShowInfo& OnClick(std::function<void()> callback);
    AdShowInfo& OnClosed(std::function<void()> callback);
    AdShowInfo& OnRewarded(std::function<void(engine::AdReward)> callback);
    AdShowInfo& OnFailed(std::function<void()> callback);

    // A fresh record that keeps nothing set on it.
    static std::shared_ptr<AdShowInfo> Inert();
    bool inert() const { return inert_; }

private:
    bool inert_ = false;
};

} // namespace Velkor::Sauce
