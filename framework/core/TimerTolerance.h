#pragma once
// Timers step by the frame time in floats. Without some slack, rounding pushes a timer that
// should end exactly on a frame (1 s of 0.02 s frames) one frame late; 10 us early is harmless.
namespace Velkor::Core {

inline constexpr float TimerTolerance = 1e-5f;

} // namespace Velkor::Core
