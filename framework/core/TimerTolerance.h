#pragma once
// The framework's timers count time the engine's way (engine/core/Timer.h).
#include "engine/core/Timer.h"

namespace Velkor::Core {

inline constexpr float TimerTolerance = static_cast<float>(engine::TimerTolerance);

} // namespace Velkor::Core
