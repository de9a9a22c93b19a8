#pragma once
// Deferred calls: run an action after some seconds, on the next frame, after some frames, at the
// end of the frame, or once a condition holds. One Delay per scene; the static calls act on the
// one created last, and with none alive they log an error and drop the call.
//
// Timing, on the frame contract:
//   Wait        counted in the Delay's Update (frame phase 4) the engine's way (engine/core/
//               Timer.h): runs there in the first frame whose summed frame time reaches the
//               delay within TimerTolerance, the frame a routine's WaitForSeconds resumes in. Calls that come
//               due together run in the order queued; a call queued by a running action is visited in the
//               same pass, so a zero Wait queued from an action runs in the same frame.
//   NextFrame   a routine on the Delay: next frame, when routines resume (after Update).
//   Frames      as NextFrame, n times; n <= 0 runs before the call returns.
//   EndOfFrame  at the end of the current frame (the next one, when called between frames).
//   Until       tested once a frame from the next frame on, when routines resume.
// Routines stop when the Delay's object is deactivated or its scene unloads; pending calls go
// with the Delay. An action that throws is logged and never run again.
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

class Delay : public engine::Component {
    ENGINE_TYPE(Delay)

public:
    struct DelayedCallInfo {
        std::function<void()> Method;
        float CountDown = 0.f; // seconds left, for reading; the wait counts Elapsed
        float Duration = 0.f;
        double Elapsed = 0.0;
    };

    static void Wait(std::function<void()> action, float delay);
    static void NextFrame(std::function<void()> action);
    static void Frames(std::function<void()> action, int frameCount);
    static void EndOfFrame(std::function<void()> action);
    static void Until(std::function<bool()> condition, std::function<void()> action);

    // The Delay created last, or null once it is gone.
    static Delay* Instance();

    // Pending Wait calls, in the order queued.
    std::vector<DelayedCallInfo> Calls;

    void Awake() override;
    void Update() override;

private:
    static Delay* Require(const char* operation);
    static void Run(const std::function<void()>& action, const char* operation);
    static engine::Routine INextFrame(std::function<void()> action);
    static engine::Routine IFrames(std::function<void()> action, int frameCount);
    static engine::Routine IEndOfFrame(std::function<void()> action);
    static engine::Routine IUntil(std::function<bool()> condition, std::function<void()> action);
};
