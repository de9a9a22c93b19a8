#pragma once
// The deferred-call service as the game's scenes carry it.
#include "framework/delay/Delay.h"

namespace Rivadan::Gameplay {

class DelayInit : public Delay {
    ENGINE_TYPE(DelayInit)
    ~DelayInit() override;
};

} // namespace Rivadan::Gameplay
