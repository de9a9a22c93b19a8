#pragma once
// Runs a list of timed routines one after another on an owner component.
//
// The runner starts in the constructor, and its first step runs there (the first routine's
// first step with it). Each routine runs to its end as part of the runner, so its waits are
// the runner's. When a routine ends, the last value it yielded decides what comes next:
//   no value (it ended on `co_yield nullptr`, or never yielded)   the cycle ends, no OnFinished
//   the whole number 220 (`SkipOnce()`)                         the next routine is skipped
//   the whole number 219 (`Jump(list)`)                         the list Jump installed runs from its start
//   anything else                                               the next routine
// Running past the end of the list raises OnFinished. A marker also waits one frame, as any
// plain value does.
//
// A Cycle is a handle: copies share one run. A default-made Cycle is the missing cycle and
// reads as false. Then on a cycle that has already finished runs its action at once, so the
// finish of an empty list (which happens inside the constructor) still reaches it.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Component;
}

class Cycle {
public:
    static constexpr int JumpMarker = 219;
    static constexpr int SkipMarker = 220;

    Cycle() = default;
    Cycle(engine::Component* owner, std::vector<engine::Routine> routines);

    // Adds a listener to OnFinished; returns this cycle.
    Cycle Then(std::function<void()> action);
    // Stops the runner and the routine it runs; OnFinished is not raised.
    void Stop();
    // As Stop, on the given component; the cycle's own flag ends it even if that is not the owner.
    void Stop(engine::Component* owner);
    // Replaces the list being run; yield the result as a routine's last value.
    int Jump(std::vector<engine::Routine> routines);
    static int SkipOnce() { return SkipMarker; }

    // True while the runner runs (and its owner is alive and active).
    bool Active() const;
    explicit operator bool() const { return Active(); }

private:
    struct State;
    struct RunnerGuard;
    static engine::Routine IRun(std::shared_ptr<State> state, std::vector<engine::Routine> routines);

    std::shared_ptr<State> state_;
};
