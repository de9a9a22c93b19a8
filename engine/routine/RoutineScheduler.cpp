/*
 * Runs coroutines on behalf of components and decides in which phase of which frame each goes on.
 * Start takes the first step at once; after that, Resume checks every live run for the given phase
 * and advances those whose wait is over. A run holds a stack of routines, the innermost on top,
 * and only the top one's yield is waited on. Stopping just marks a run. Compact erases marked runs
 * later, when no step is in progress, so pointers to runs stay good during a step.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Timer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <exception>

namespace engine {

struct RoutineScheduler::Run {
    uint64_t id = 0;
    Component* owner = nullptr;
    // Checked against the owner pointer before that pointer is followed, because the component may
    // be gone by then.
    ObjectId ownerId;
    std::vector<Routine> stack;
    bool stopped = false;
    // True while a step of this run is on the call stack, when its routines must not be released.
    bool running = false;
    bool fixedBeforePhysics = false;
    int64_t yieldFrame = 0;
    int64_t yieldFixed = 0;
    int64_t eofFrame = 0;
    double waitStart = 0;
    double waitStartReal = 0;
};

RoutineScheduler::RoutineScheduler(const TimeState& time, const FramePhase& phase)
    : time_(time), phase_(phase) {}

RoutineScheduler::~RoutineScheduler() = default;

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(runs_.begin(), runs_.end(), [](const auto& r) { return !r->stopped; }));
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!owner || !routine.Valid()) return {};
    // The same condition ends a run in Resume, so starting one here would give it only its first
    // step.
    if (!owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner->name() +
                     "' is inactive");
        return {};
    }
    auto run = std::make_unique<Run>();
    run->id = nextId_++;
    run->owner = owner;
    run->ownerId = owner->Id();
    run->stack.push_back(std::move(routine));
    Run* raw = run.get();
    runs_.push_back(std::move(run));
    byOwner_[owner].push_back(raw);
    // The first step runs before the caller has the id. The run is already in both lists, so a
    // step that stops its owner's routines reaches this one too.
    advance(*raw);
    // raw is still valid even if the routine has already ended, since advance() marks runs but
    // doesn't erase them.
    return {raw->id};
}

// With an owner, only that owner's runs are searched, and an id belonging to another component
// does nothing.
void RoutineScheduler::Stop(const Component* owner, Coroutine id) {
    if (owner) {
        auto it = byOwner_.find(owner);
        if (it == byOwner_.end()) return;
        // A run stopped from within its own step still continues to its next yield or end;
        // advance() then sees the mark and leaves the loop.
        for (Run* r : it->second)
            if (r->id == id.id) r->stopped = true;
        return;
    }
    for (auto& r : runs_)
        if (r->id == id.id) r->stopped = true;
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    for (Run* r : it->second)
        r->stopped = true;
}

void RoutineScheduler::ReleaseAllOf(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // Moved out first: a frame's destructor may start or stop routines.
    std::vector<Routine> frames;
    for (Run* r : it->second) {
        r->stopped = true;
        if (r->running) continue; // its own step is on the stack; it goes when the step ends
        for (auto& routine : r->stack)
            frames.push_back(std::move(routine));
        r->stack.clear();
    }
    frames.clear();
}

void RoutineScheduler::advance(Run& run) {
    // While depth_ is above zero Compact() does nothing, so a step that leads back into the
    // scheduler can't erase the run being advanced.
    ++depth_;
    const bool wasRunning = run.running;
    run.running = true;
    while (!run.stopped && !run.stack.empty()) {
        // A copy that shares the frame, so the frame outlives any change to the stack during the
        // step.
        Routine top = run.stack.back();
        bool more = false;
        // When the step throws, more stays false, so a failed routine is popped like a finished
        // one and the routine that yielded it goes on.
        GuardedCall(run.owner, "routine", [&] { more = top.Resume(); });
        if (run.stopped) break;
        if (!more) {
            run.stack.pop_back(); // the routine that ran it goes on at once
            continue;
        }
        const Yield& y = top.Current();
        if (auto* nested = std::get_if<NestedRoutine>(&y)) {
            Routine inner(nested->frame);
            // The inner routine takes its first step in this same pass. One that is empty or
            // already done is skipped, and the outer routine resumes at once.
            if (inner.Valid() && !inner.Done()) run.stack.push_back(inner);
            continue;
        }
        run.yieldFrame = time_.frameCount;
        run.yieldFixed = time_.fixedStepCount;
        run.fixedBeforePhysics = inFixedUpdates_;
        // A wait made in frame 10 before the end-of-frame phase is due at the end of frame 10; one
        // made in or after that phase is due in frame 11. A loop on this wait therefore runs once
        // a frame.
        run.eofFrame = phase_ < FramePhase::EndOfFrame ? time_.frameCount : time_.frameCount + 1;
        run.waitStart = time_.time;
        run.waitStartReal = time_.realtimeSinceStartup;
        break;
    }
    if (run.stack.empty()) run.stopped = true;
    run.running = wasRunning;
    --depth_;
}

bool RoutineScheduler::ready(const Run& run, FramePhase phase) const {
    // Needs a non-empty stack: advance() and ReleaseAllOf() mark a run as stopped when they empty
    // it, and Resume() skips stopped runs.
    const Yield& y = run.stack.back().Current();
    const bool nextFrame = time_.frameCount > run.yieldFrame;
    return std::visit(
        [&](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, WaitForFixedUpdate>) {
                if (phase != FramePhase::FixedStep) return false;
                // A wait made at step count 7 is due at 8, or still at 7 if it was made while
                // inFixedUpdates_ was set.
                return time_.fixedStepCount > run.yieldFixed ||
                       (run.fixedBeforePhysics && time_.fixedStepCount == run.yieldFixed);
            } else if constexpr (std::is_same_v<V, WaitForEndOfFrame>) {
                return phase == FramePhase::EndOfFrame && time_.frameCount >= run.eofFrame;
            } else {
                // The remaining waits take at least one frame, so even WaitForSeconds{0} doesn't
                // resume in the frame that yielded it.
                if (phase != FramePhase::Routines || !nextFrame) return false;
                if constexpr (std::is_same_v<V, WaitForSeconds>) {
                    return TimerDue(time_.time - run.waitStart, v.seconds);
                } else if constexpr (std::is_same_v<V, WaitForSecondsRealtime>) {
                    return TimerDue(time_.realtimeSinceStartup - run.waitStartReal, v.seconds);
                } else if constexpr (std::is_same_v<V, WaitForFrames>) {
                    // Yielded in frame 10, a wait of 3 is due in frame 13; zero or a negative
                    // count is taken as 1, so frame 11.
                    return time_.frameCount >= run.yieldFrame + std::max(1, v.frames);
                } else if constexpr (std::is_same_v<V, WaitUntil>) {
                    // An empty condition counts as met, here and in WaitWhile, because calling an
                    // empty std::function throws.
                    return !v.condition || v.condition();
                } else if constexpr (std::is_same_v<V, WaitWhile>) {
                    return !v.condition || !v.condition();
                } else {
                    return true; // a plain value or a one-frame wait
                }
            }
        },
        y);
}

void RoutineScheduler::Resume(FramePhase phase) {
    // The count is fixed at the start, so runs added during the pass wait for a later one.
    // Indexing is needed because a step may grow runs_ and move its storage; the Run objects
    // themselves stay put.
    for (std::size_t i = 0, n = runs_.size(); i < n; ++i) {
        Run* run = runs_[i].get();
        if (run->stopped) continue;
        if (Object::Resolve(run->ownerId) != run->owner || !run->owner->gameObject()->activeInHierarchy()) {
            // Deactivating the object ends its routines for good; they don't pick up again when it
            // is reactivated.
            run->stopped = true;
            continue;
        }
        bool due = false;
        // A wait condition that throws ends the run, as it would otherwise fail again on every
        // pass.
        if (!GuardedCall(run->owner, "routine wait", [&] { due = ready(*run, phase); })) run->stopped = true;
        if (due) advance(*run);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (depth_ > 0) return;
    bool any = false;
    for (auto& r : runs_)
        if (r->stopped) {
            any = true;
            // byOwner_ holds raw pointers, so they are removed before the runs are destroyed
            // below. The owner serves only as a key here and isn't dereferenced, as it may no
            // longer exist.
            auto it = byOwner_.find(r->owner);
            if (it != byOwner_.end()) {
                std::erase(it->second, r.get());
                if (it->second.empty()) byOwner_.erase(it);
            }
        }
    if (any) std::erase_if(runs_, [](const std::unique_ptr<Run>& r) { return r->stopped; });
}

} // namespace engine
