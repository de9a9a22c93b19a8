/*
 * Postpones actions by time, by frames or until a condition holds, through one shared Delay. The
 * static calls look it up with Require, which logs when there is none, and the request is dropped.
 * Wait puts an entry in Calls, which Update counts down, while the other forms normally start a
 * coroutine on the instance. Both paths end in Run, which makes the guarded call. The overloads
 * with an owner wrap the action with engine::Tied and then use the plain forms.
 */
#include "framework/delay/Delay.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Tied.h"
#include "engine/core/World.h"
#include "framework/core/TimerTolerance.h"

#include <exception>
#include <string>

namespace {
// Weak, so a Delay that went with its scene reads as absent rather than dangling.
engine::Handle<Delay>& instanceHandle() {
    static engine::Handle<Delay> handle;
    return handle;
}
} // namespace

Delay* Delay::Instance() {
    return instanceHandle().Get();
}

// The last Delay to awake becomes the instance; calls already queued on an earlier one stay in
// that one's list.
void Delay::Awake() {
    instanceHandle() = this;
}

Delay* Delay::Require(const char* operation) {
    Delay* d = Instance();
    if (!d) engine::Log::Error(std::string("Delay.") + operation + ": no Delay exists, the call is dropped");
    return d;
}

void Delay::Run(const std::function<void()>& action, const char* operation) {
    if (!action) return;
    engine::GuardedCall(action,
                        [operation] { return std::string("Delay.") + operation + ": a deferred call"; });
}

void Delay::Wait(std::function<void()> action, float delay) {
    Delay* d = Require("Wait");
    if (!d || !action) return;
    d->Calls.push_back({std::move(action), delay, delay, 0.0});
}

void Delay::NextFrame(std::function<void()> action) {
    Delay* d = Require("NextFrame");
    if (!d || !action) return;
    d->StartCoroutine(INextFrame(std::move(action)));
}

void Delay::Frames(std::function<void()> action, int frameCount) {
    Delay* d = Require("Frames");
    if (!d || !action) return;
    // Zero or fewer frames means now: the action runs inside this call, before Frames returns.
    if (frameCount <= 0) {
        Run(action, "Frames");
        return;
    }
    d->StartCoroutine(IFrames(std::move(action), frameCount));
}

void Delay::EndOfFrame(std::function<void()> action) {
    Delay* d = Require("EndOfFrame");
    if (!d || !action) return;
    d->StartCoroutine(IEndOfFrame(std::move(action)));
}

void Delay::Until(std::function<bool()> condition, std::function<void()> action) {
    Delay* d = Require("Until");
    if (!d || !action) return;
    d->StartCoroutine(IUntil(std::move(condition), std::move(action)));
}

void Delay::Wait(const engine::Object* owner, std::function<void()> action, float delay) {
    Wait(engine::Tied(owner, std::move(action)), delay);
}

void Delay::NextFrame(const engine::Object* owner, std::function<void()> action) {
    NextFrame(engine::Tied(owner, std::move(action)));
}

void Delay::Frames(const engine::Object* owner, std::function<void()> action, int frameCount) {
    Frames(engine::Tied(owner, std::move(action)), frameCount);
}

void Delay::EndOfFrame(const engine::Object* owner, std::function<void()> action) {
    EndOfFrame(engine::Tied(owner, std::move(action)));
}

void Delay::Until(const engine::Object* owner, std::function<bool()> condition,
                  std::function<void()> action) {
    // The lambda keeps the owner's id and not the pointer, because the owner may be gone by the
    // time the condition is tested.
    if (owner && condition) {
        // Gone owner: the wait ends without testing the condition, and the tied action is skipped.
        condition = [id = owner->Id(), c = std::move(condition)] {
            return !engine::Object::Resolve(id) || c();
        };
    }
    Until(std::move(condition), engine::Tied(owner, std::move(action)));
}

void Delay::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Handle<Delay> self(this);
    // The end is re-read at every step: calls queued by the actions below join this pass.
    for (std::size_t i = 0; i < Calls.size();) {
        DelayedCallInfo& call = Calls[i];
        // A call that joins during this pass gets the full dt as well: with dt 0.1, a Wait of 0.5
        // queued by an action here ends the pass with a CountDown of 0.4.
        call.Elapsed += dt;
        call.CountDown = static_cast<float>(call.Duration - call.Elapsed);
        if (!engine::TimerDue(call.Elapsed, call.Duration)) {
            // Only a call that stays moves the index on; after an erase the next call already sits
            // at i.
            ++i;
            continue;
        }
        // Out of the list before it runs, so an action that throws cannot come back every frame.
        std::function<void()> method = std::move(Calls[i].Method);
        Calls.erase(Calls.begin() + static_cast<std::ptrdiff_t>(i));
        Run(method, "Wait");
        // The action may have destroyed this Delay, and Calls with it, so the loop must not touch
        // either again.
        if (!self) return;
    }
}

engine::Routine Delay::INextFrame(std::function<void()> action) {
    co_yield nullptr;
    Run(action, "NextFrame");
}

engine::Routine Delay::IFrames(std::function<void()> action, int frameCount) {
    // With a frameCount of 3 the loop yields at counter 0, 1 and 2, and the action runs when the
    // coroutine resumes from the third yield.
    for (int counter = 0; counter < frameCount; ++counter)
        co_yield nullptr;
    Run(action, "Frames");
}

engine::Routine Delay::IEndOfFrame(std::function<void()> action) {
    co_yield engine::WaitForEndOfFrame{};
    Run(action, "EndOfFrame");
}

engine::Routine Delay::IUntil(std::function<bool()> condition, std::function<void()> action) {
    co_yield engine::WaitUntil{std::move(condition)};
    Run(action, "Until");
}
