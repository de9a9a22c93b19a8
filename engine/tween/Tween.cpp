/*
 * Takes one tween's record through its life: waiting out the delay, reading the start value,
 * playing loops, completing, being killed. The functions in detail step or finish the record and
 * run its setter and callbacks, while a Tween handle locks its weak pointer for each call and
 * edits that same record. A callback may pause or kill its own tween through such a handle, so the
 * stepping code checks the flags again after a callback before it goes on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace detail {

namespace {
// Frame sums of float steps land a hair short of the duration; this much counts as there.
constexpr double kEps = 1e-6;

// A failing callback is logged and ends its tween, rather than failing every frame.
bool call(TweenState& s, const std::function<void()>& fn, const char* what) {
    // A missing function counts as success. False also covers a function that killed its own tween
    // through a handle, and callers stop at once on it.
    if (!fn) return true;
    if (!GuardedCall(fn, [what] { return std::string("A tween's ") + what; })) s.killed = true;
    return !s.killed;
}

bool backward(const TweenState& s, int loopIndex) {
    return s.loopType == LoopType::Yoyo && loopIndex % 2 == 1;
}

// Sets the value at a raw fraction of the given loop.
bool setAt(TweenState& s, int loopIndex, float raw) {
    if (!s.apply) return true;
    // Mirrored before easing, so a backward loop retraces the forward curve in reverse: a raw 0.25
    // is eased as 0.75.
    const float t = backward(s, loopIndex) ? 1.f - raw : raw;
    const float eased = Easing::Evaluate(s.ease, t);
    return call(
        s, [&] { s.apply(eased); }, "setter");
}

bool capture(TweenState& s) {
    if (s.captured) return true;
    // Set before the getter runs, so the start value is read at most once and a later restart
    // reuses it.
    s.captured = true;
    return call(s, s.capture, "getter");
}

// The last loop has just been counted: end value, then the callbacks.
void finish(TweenState& s) {
    s.started = true;
    s.position = s.duration;
    // The count already includes the loop that ended, hence the minus one. With two Yoyo loops the
    // index is 1, a backward loop, so the tween ends on its start value.
    if (!setAt(s, s.completedLoops - 1, 1.f)) return;
    if (!call(s, s.onUpdate, "OnUpdate")) return;
    s.complete = true;
    s.playing = false;
    if (!call(s, s.onStepComplete, "OnStepComplete")) return;
    if (!call(s, s.onComplete, "OnComplete")) return;
    // Read after OnComplete, so that callback can still turn auto-kill off and keep the tween.
    if (s.autoKill) s.killed = true;
}
} // namespace

void AdvanceTween(TweenState& s, double dt) {
    if (!s.live() || !s.playing || s.complete) return;
    if (!s.started) {
        s.delayElapsed += dt;
        if (s.delayElapsed + kEps < s.delay) return;
        // Only time past the delay goes into the first loop: with a delay of 0.5 and steps of 0.2,
        // the third step reaches 0.6 and plays 0.1.
        dt = std::max(0.0, s.delayElapsed - s.delay);
        s.delayElapsed = s.delay;
        s.started = true;
        if (!capture(s)) return;
        if (!call(s, s.onStart, "OnStart") || !s.playing) return;
    }
    s.position += dt;
    const double d = s.duration;
    // One long step can end several loops: an endless tween of 0.5 seconds stepped by 1.2 counts
    // two and keeps 0.2.
    while (d <= 0.0 || s.position + kEps >= d) {
        ++s.completedLoops;
        if (s.loops >= 0 && s.completedLoops >= std::max(1, s.loops)) {
            finish(s);
            return;
        }
        // A loop may end up to kEps early, and the clamp keeps the position from going negative
        // then.
        s.position = d > 0.0 ? std::max(0.0, s.position - d) : 0.0;
        if (!call(s, s.onStepComplete, "OnStepComplete") || !s.playing) return;
        if (d <= 0.0) break; // an endless zero-length tween: one loop a frame
    }
    if (!setAt(s, s.completedLoops, d > 0.0 ? static_cast<float>(s.position / d) : 0.f)) return;
    call(s, s.onUpdate, "OnUpdate");
}

void CompleteTween(TweenState& s) {
    if (!s.live() || s.complete) return;
    if (!capture(s)) return;
    // Loops in between are skipped, so OnStepComplete runs once here however many were left.
    s.completedLoops = s.loops >= 0 ? std::max(1, s.loops) : s.completedLoops + 1;
    finish(s);
}

} // namespace detail

namespace {
int64_t holdFrameNow() {
    World* w = World::CurrentOrNull();
    return w && w->framePhase() != FramePhase::Idle ? w->time().frameCount : -1;
}
} // namespace

std::shared_ptr<detail::TweenState> Tween::live() const {
    auto s = state_.lock();
    return s && s->live() ? s : nullptr;
}

bool Tween::IsActive() const {
    return live() != nullptr;
}
bool Tween::IsPlaying() const {
    auto s = live();
    return s && s->playing && !s->complete;
}
bool Tween::IsComplete() const {
    auto s = live();
    return s && s->complete;
}
float Tween::Duration() const {
    auto s = live();
    return s ? s->duration : 0.f;
}
float Tween::Delay() const {
    auto s = live();
    return s ? s->delay : 0.f;
}
float Tween::Elapsed() const {
    auto s = live();
    return s ? static_cast<float>(s->position) : 0.f;
}
int Tween::CompletedLoops() const {
    auto s = live();
    return s ? s->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto s = live()) s->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto s = live()) s->delay = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto s = live()) {
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
    if (auto s = live()) s->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto s = live()) s->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    if (auto s = live()) {
        s->target = target ? target->Id() : ObjectId{};
        s->hasTarget = target != nullptr;
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto s = live()) s->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto s = live()) s->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto s = live()) s->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto s = live()) s->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::Pause() {
    if (auto s = live()) s->playing = false;
    return *this;
}
Tween& Tween::Play() {
    if (auto s = live(); s && !s->complete) s->playing = true;
    return *this;
}
Tween& Tween::Restart(bool includeDelay) {
    auto s = live();
    if (!s) return *this;
    s->position = 0.0;
    s->completedLoops = 0;
    s->complete = false;
    s->playing = true;
    // Without the delay, a started tween stays started and OnStart does not run again. One still
    // waiting stays unstarted with its delay used up, so its next step reads the start value and
    // calls OnStart.
    s->started = s->started && !includeDelay;
    s->delayElapsed = includeDelay ? 0.0 : s->delay;
    s->holdFrame = holdFrameNow();
    // Shows the start value at once, even when a delay follows.
    if (s->captured) detail::setAt(*s, 0, 0.f);
    return *this;
}
void Tween::Kill(bool complete) {
    auto s = live();
    if (!s) return;
    if (complete) detail::CompleteTween(*s);
    // Needed after completing too, since a tween with auto-kill off would otherwise stay active.
    s->killed = true;
}

} // namespace engine
