#pragma once
// Warns the player every CheckRate seconds while the device has no internet connection: the
// cloud copy of the save cannot be kept up then.
#include "engine/scene/Component.h"

class OfflinePopup : public engine::Component {
    ENGINE_TYPE(OfflinePopup)

public:
    float CheckRate = 60.f;
    float checkTime = 0.f;

    void Update() override;
};
