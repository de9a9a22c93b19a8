#pragma once
// The fry pond screen's rules: the counters and growth fills it shows, the rewarded-ad boost of
// a chosen fry and the capacity upgrade. Its window template is not built yet; the sim
// commands and tests drive these directly.
#include "Scripts/Lumbo/FishTank.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace Rivadan::UI {

class FishTankMenu : public engine::Component {
    ENGINE_TYPE(FishTankMenu)

public:
    static constexpr float BOOST_SECONDS = 180.f;

    engine::Handle<FishTank> currentTank;
    int SelectedSmallFish = -1; // index into the tank's fry, -1: none
    int TargetUpgradeCount = 0;
    bool Locked = false;

    void Awake() override;

    void Show(FishTank* tank);
    void Close();

    // Remaining-time text: "{s}d" under a minute, else "{m}m {s}d". A time already up reads "0d".
    static std::string Counter(int second);
    // A fry's growth bar, always within 0 .. 1.
    static float GrowthFill(const FishTank::FishInfo& fry);

    // "Boost": asks for a rewarded ad; the reward adds 3 minutes of growth (up to the target) to
    // the fry selected when it arrives. With ads off the request is inert and nothing happens.
    void BoostSelectedSmallFish();

    void AddUpgradeCapacity();
    void MinUpgradeCapacity();
    // Pays TargetUpgradeCount points; false (and the top-up offer) when money is short.
    bool ConfirmUpdate();
};

} // namespace Rivadan::UI
