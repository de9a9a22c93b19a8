#pragma once
// The world's clock and the named phases of its frame (see engine/core/World.h for the order).
#include <cstdint>

namespace engine {

// Where the frame loop is. The numbers are the steps of the frame contract; Idle is between
// frames (start-up, tests, LoadSceneNow from outside the frame).
enum class FramePhase : int {
    Idle = 0,
    Start = 1,
    FixedStep = 2,
    Input = 3,
    Update = 4,
    Routines = 5,
    LateUpdate = 6,
    Draw = 7,
    EndOfFrame = 8,
    Destruction = 9,
    SceneLoad = 10,
};

struct TimeState {
    float deltaTime = 0.f;         // scaled by timeScale
    float unscaledDeltaTime = 0.f; // the frame's real time (after the caps)
    float fixedDeltaTime = 0.02f;
    double time = 0.0; // scaled game time
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    // Game time runs at this rate (0 pauses it; negative reads as 0). Unscaled time ignores it.
    float timeScale = 1.f;
    // The fixed steps of one frame catch up at most this much (unscaled) frame time; the rest is
    // dropped, so one long frame cannot run hundreds of physics steps. The frame clocks keep the
    // whole frame time.
    float maximumDeltaTime = 1.f / 3.f;
    // The first frame after a scene load is capped at this.
    float maximumFirstFrameDelta = 1.f / 3.f;
};

} // namespace engine
