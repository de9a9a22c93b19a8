#pragma once
// The ad service as the boot scene carries it; it behaves exactly as its base.
#include "framework/ads/AdmobManager.h"

namespace Rivadan::Gameplay {

class AdsManager : public Velkor::Sauce::AdmobManager {
    ENGINE_TYPE(AdsManager)
    ~AdsManager() override;
};

} // namespace Rivadan::Gameplay
