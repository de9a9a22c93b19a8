#pragma once
// A rock's impact puff: grows a little and is gone after `Duration` seconds.
#include "engine/scene/Component.h"

namespace content {

class ImpactPuff : public engine::Component {
    ENGINE_TYPE(ImpactPuff)

public:
    float Duration = 0.4f;
    void Update() override;

private:
    float age_ = 0;
};

} // namespace content
