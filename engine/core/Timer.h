#pragma once
// The one way every wait counts time: routine waits (WaitForSeconds, WaitForSecondsRealtime),
// Delay.Wait, Schedule periods and sound cooldowns.
//
// Elapsed time is the sum of the frame times since the wait began, kept in a double (which is
// what the world clock's differences are: a double sum of the float frame times, exact for
// hours). A wait of `duration` is due in the first frame whose elapsed time reaches it within
// TimerTolerance (10 us). The tolerance absorbs the float rounding of the frame time, so a wait
// that should end exactly on a frame (5 s of 0.02 s frames: frame 250; 60 s of 1/60 s frames:
// frame 3600) never costs a frame more, and no frame time in use comes near 10 us.
namespace engine {

inline constexpr double TimerTolerance = 1e-5;

inline bool TimerDue(double elapsed, double duration) {
    return elapsed + TimerTolerance >= duration;
}

} // namespace engine
