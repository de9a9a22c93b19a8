#pragma once
// A running tween, as the tween manager hands it out: a weak handle to its record. Every
// setter returns the handle, so a tween is shaped in one expression:
//   manager.Move(t, {0, 2, 0}, 1.f).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete([] { ... });
// A handle to a tween that has been killed (or finished, with auto-kill on) is inert: its
// setters do nothing and it reads as inactive. A default-made handle is inert too.
//
// Timing: after `delay` seconds the tween reads its start value (tweens made with an explicit
// start have it already) and plays `loops` times `duration` seconds (-1 loops: for ever);
// Yoyo plays every second loop backwards. On its last loop it sets the end value exactly and
// calls OnComplete once. A tween made during a frame first moves in the next frame's update.
// The ease is OutQuad unless set.
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenState {
    ObjectId target;
    bool hasTarget = false;
    float duration = 0.f;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;

    std::function<void()> capture;    // reads the start value
    std::function<void(float)> apply; // sets the value at an eased fraction
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    double delayElapsed = 0.0;
    double position = 0.0; // seconds into the current loop
    int completedLoops = 0;
    bool captured = false;
    bool started = false; // the delay is over
    bool playing = true;
    bool complete = false;
    bool killed = false;
    int64_t holdFrame = -1; // made or restarted during this frame: no move in it

    bool targetGone() const { return hasTarget && !Object::Resolve(target); }
    bool live() const { return !killed && !targetGone(); }
};

// Moves a tween by dt seconds of its clock.
void AdvanceTween(TweenState& state, double dt);
// Jumps to the end of the last loop and completes (an endless tween ends its current loop).
void CompleteTween(TweenState& state);
} // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Not killed, and its target (if any) still exists. A finished tween kept by
    // SetAutoKill(false) stays active.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration() const;
    float Delay() const;
    // Seconds into the current loop.
    float Elapsed() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays; -1 for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: moves by the frame's real time, ignoring every time scale.
    Tween& SetUpdate(bool unscaled);
    // false keeps the tween after it completes, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The object the tween belongs to: it dies with it, and Kill(target) finds it.
    Tween& SetTarget(const Object* target);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    Tween& Pause();
    Tween& Play();
    // Back to the start value and playing from the beginning (with the delay unless told not).
    Tween& Restart(bool includeDelay = true);
    // Ends the tween; with `complete`, first jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);

private:
    std::shared_ptr<detail::TweenState> live() const;
    std::weak_ptr<detail::TweenState> state_;
};

} // namespace engine
