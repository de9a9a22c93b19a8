#pragma once
// One rewarded-ad show request, filled in by the caller right after asking (the service acts on
// it a frame later). Each setter stores its callback and returns the same record.
//
// The service hands records out as std::shared_ptr and never hands out a null one. When it
// cannot act (ads off) it returns an inert record: the setters accept their callbacks, drop
// them, and nothing ever calls them.
#include "engine/core/Object.h"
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
    // Ties the record to the screen (or any object) that asked: once it is gone, the service
    // calls none of its callbacks. Untied records are called whatever happened to the caller.
    AdShowInfo& TiedTo(const engine::Object* owner);
    // True when tied and the owner has been freed.
    bool ownerGone() const { return tied_ && !engine::Object::Resolve(owner_); }

    // A fresh record that keeps nothing set on it.
    static std::shared_ptr<AdShowInfo> Inert();
    bool inert() const { return inert_; }

private:
    bool inert_ = false;
    bool tied_ = false;
    engine::ObjectId owner_;
};

} // namespace Velkor::Sauce
