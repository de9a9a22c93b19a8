#pragma once
// Restarts the tween animations of a panel each time it is shown: those on its object and on
// its active descendants, from their start.
#include "engine/scene/Component.h"

class TweenRestart : public engine::Component {
    ENGINE_TYPE(TweenRestart)

public:
    void OnEnable() override;
};
