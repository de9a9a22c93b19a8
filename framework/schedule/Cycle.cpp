#include "framework/schedule/Cycle.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

struct Cycle::State {
    engine::Handle<engine::Component> owner;
    engine::Coroutine routine;
    std::vector<engine::Routine> currentRoutines;
    engine::Event<> onFinished;
    bool active = false;
    bool finished = false; // ran past the end of its list
    bool stopped = false;
    bool ended = false; // the runner is gone, whatever the reason
};

// Lives in the runner's frame. When the engine frees the runner (finished, stopped, or its
// owner gone), the routines and listeners go too: they may hold copies of this very cycle.
struct Cycle::RunnerGuard {
    std::shared_ptr<State> state;
    ~RunnerGuard() {
        state->active = false;
        state->ended = true;
        state->currentRoutines.clear();
        state->onFinished.Clear();
    }
};

Cycle::Cycle(engine::Component* owner, std::vector<engine::Routine> routines)
    : state_(std::make_shared<State>()) {
    state_->owner = owner;
    if (!owner) {
        engine::Log::Error("Cycle: no owner to run on");
        state_->ended = true;
        return;
    }
    state_->routine = owner->StartCoroutine(IRun(state_, std::move(routines)));
    if (!state_->routine) state_->ended = true; // the owner is inactive (the engine logged it)
}

engine::Routine Cycle::IRun(std::shared_ptr<State> s, std::vector<engine::Routine> routines) {
    RunnerGuard guard{s};
    s->active = true;
    s->currentRoutines = std::move(routines);
    std::size_t index = 0;
    for (;;) {
        if (index >= s->currentRoutines.size()) {
            s->active = false;
            s->finished = true;
            s->onFinished.Invoke();
            co_return;
        }
        // A copy: Jump may replace the list while this routine runs.
        engine::Routine routine = s->currentRoutines[index++];
        // An ended routine would only repeat its last value; a stale jump marker would spin here.
        if (routine.Done()) {
            engine::Log::Warning("Cycle: a routine that had already ended was passed over");
            continue;
        }
        while (routine.MoveNext()) {
            if (s->stopped) co_return;
            if (routine.HasValue())
                co_yield routine.Current();
            else
                co_yield nullptr;
        }
        if (s->stopped) co_return;
        if (!routine.HasValue()) {
            s->active = false;
            co_return;
        }
        int marker = 0;
        if (engine::Routine::IntegerOf(routine.Current(), marker)) {
            if (marker == SkipMarker)
                ++index;
            else if (marker == JumpMarker)
                index = 0;
        }
    }
}

Cycle Cycle::Then(std::function<void()> action) {
    if (!state_ || !action) return *this;
    if (state_->finished)
        action();
    else if (!state_->stopped && !state_->ended)
        state_->onFinished.Add(std::move(action));
    return *this;
}

void Cycle::Stop() {
    if (state_) Stop(state_->owner.Get());
}

void Cycle::Stop(engine::Component* owner) {
    if (!state_) return;
    state_->stopped = true;
    state_->active = false;
    if (owner && state_->routine) owner->StopCoroutine(state_->routine);
}

int Cycle::Jump(std::vector<engine::Routine> routines) {
    // Once the runner is gone nothing would let go of the list again.
    if (state_ && !state_->ended) state_->currentRoutines = std::move(routines);
    return JumpMarker;
}

bool Cycle::Active() const {
    if (!state_ || !state_->active) return false;
    // The engine ends the runner with its owner's object; the guard hears of it only later.
    engine::Component* owner = state_->owner.Get();
    return owner && owner->gameObject() && owner->gameObject()->activeInHierarchy();
}
