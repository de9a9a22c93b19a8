#pragma once
// Runs the routines of one world: starts them, resumes each at its frame phase, stops them
// with their owner. The world owns one and calls it at the frame's routine phases.
#include "engine/core/Object.h"
#include "engine/core/TimeState.h"
#include "engine/routine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler(const TimeState& time, const FramePhase& phase);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once. An owner on an inactive object gets none (logged).
    Coroutine Start(Component* owner, Routine routine);
    // Marks the routine (of `owner`, when given) stopped; it never runs again.
    void Stop(const Component* owner, Coroutine id);
    void StopAllOf(const Component* owner);
    // Stops them and frees their coroutine frames now, while the owner is still alive, so a
    // routine local whose destructor touches its component is safe. Called just before the
    // owner is freed.
    void ReleaseAllOf(const Component* owner);
    // True while a routine step is running.
    bool running() const { return depth_ > 0; }
    // Set around the fixed updates of a step: a WaitForFixedUpdate yielded there resumes after
    // that same step's physics; yielded anywhere else, after the next step's.
    void SetInFixedUpdates(bool value) { inFixedUpdates_ = value; }
    // Resumes the routines whose wait is over at `phase` (FixedStep, Routines or EndOfFrame).
    void Resume(FramePhase phase);
    // Frees the stopped routines (their coroutine frames and locals) unless one is running.
    void Compact();
    std::size_t Count() const;
    bool HasRoutines(const Component* owner) const { return byOwner_.count(owner) != 0; }

private:
    struct Run;
    void advance(Run& run);
    bool ready(const Run& run, FramePhase phase) const;

    const TimeState& time_;
    const FramePhase& phase_;
    std::vector<std::unique_ptr<Run>> runs_;
    // The runs of each owner, so stopping an owner's routines does not scan every routine.
    std::unordered_map<const Component*, std::vector<Run*>> byOwner_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    bool inFixedUpdates_ = false;
};

} // namespace engine
