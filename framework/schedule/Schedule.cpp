/*
 * Runs timed callbacks from the per-frame Update of the component that Awake recorded. The static
 * Start overloads put a shared ScheduleInfo on that component's list and return it as the handle
 * for Pause and Stop. Update adds frame time to an entry until it is due, then tests its
 * condition, calls it and removes it once its call limit is reached.
 */
#include "framework/schedule/Schedule.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/TimerTolerance.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {
engine::Handle<Schedule>& instanceHandle() {
    static engine::Handle<Schedule> handle;
    return handle;
}

template <class F> bool guarded(const char* what, F&& fn) {
    return engine::GuardedCall(std::forward<F>(fn), [what] { return std::string("Schedule: ") + what; });
}
} // namespace

Schedule* Schedule::Instance() {
    return instanceHandle().Get();
}

// The most recently awakened Schedule takes over; entries held by an earlier one stay in that
// one's own list.
void Schedule::Awake() {
    instanceHandle() = this;
}

Schedule* Schedule::Require(const char* operation) {
    Schedule* s = Instance();
    if (!s)
        engine::Log::Error(std::string("Schedule.") + operation +
                           ": no Schedule exists, the call is dropped");
    return s;
}

// The -1 means no limit: Update removes an entry only when CallLimit is above 0, so the action
// repeats every scheduleTime seconds until stopped.
Schedule::ScheduleHandle Schedule::Start(std::function<void()> action, float scheduleTime) {
    return Start(std::move(action), nullptr, scheduleTime, -1, ConditionType::Pass);
}

Schedule::ScheduleHandle Schedule::Start(std::function<void()> action, std::function<bool()> condition,
                                         float scheduleTime) {
    return Start(std::move(action), std::move(condition), scheduleTime, -1, ConditionType::Pass);
}

Schedule::ScheduleHandle Schedule::Start(std::function<void()> action, std::function<bool()> condition,
                                         float scheduleTime, int scheduleCount) {
    return Start(std::move(action), std::move(condition), scheduleTime, scheduleCount, ConditionType::Pass);
}

// Returns null when no Schedule exists, which Pause and Stop accept. An entry started from inside
// a running callback is first visited on the next Update, since the current pass works on a copy
// of the list.
Schedule::ScheduleHandle Schedule::Start(std::function<void()> action, std::function<bool()> condition,
                                         float scheduleTime, int scheduleCount, ConditionType conditionType) {
    Schedule* s = Require("Start");
    if (!s) return nullptr;
    auto info = std::make_shared<ScheduleInfo>();
    info->Method = std::move(action);
    info->Condition = std::move(condition);
    info->TargetTime = scheduleTime;
    info->CallLimit = scheduleCount;
    info->ConditionType = conditionType;
    s->schedules_.push_back(info);
    return info;
}

void Schedule::Pause(const ScheduleHandle& schedule) {
    if (schedule) schedule->Paused = true;
}

void Schedule::Stop(const ScheduleHandle& schedule) {
    Stop(schedule, false);
}

void Schedule::Stop(const ScheduleHandle& schedule, bool callAction) {
    if (Schedule* s = Require("Stop")) s->StopSchedule(schedule, callAction);
}

// The final call ignores the timer, the condition, the pause and the call limit. It also happens
// for a handle that has already left the list, where the removal then does nothing.
void Schedule::StopSchedule(const ScheduleHandle& schedule, bool callAction) {
    if (!schedule) return;
    if (callAction) Call(*schedule);
    Remove(schedule);
}

void Schedule::Call(ScheduleInfo& schedule) {
    if (schedule.Method) guarded("a scheduled call", schedule.Method);
}

void Schedule::Remove(const ScheduleHandle& schedule) {
    std::erase(schedules_, schedule);
}

void Schedule::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Handle<Schedule> self(this);
    // A snapshot: calls may start or stop schedules; one stopped meanwhile is not visited.
    const std::vector<ScheduleHandle> pass = schedules_;
    for (const ScheduleHandle& s : pass) {
        // A callback may destroy this component, after which schedules_ must not be touched; the
        // weak handle tells, and `pass` is a local that outlives it.
        if (!self) return;
        if (std::find(schedules_.begin(), schedules_.end(), s) == schedules_.end()) continue;
        if (s->Paused) continue;
        // Time is added only while the entry is not yet due, so the frame that makes the call adds
        // none of its own.
        if (!engine::TimerDue(s->Elapsed, s->TargetTime)) {
            s->Elapsed += dt;
            s->Time = static_cast<float>(s->Elapsed);
            continue;
        }
        if (s->ConditionType != ConditionType::Pass) continue;
        // Reset before the condition is tested, so a false condition costs a full wait: with a
        // TargetTime of 2, the next test comes about 2 seconds later, not on the next frame.
        s->Time = 0.f;
        s->Elapsed = 0.0;
        bool holds = true;
        // A condition that fails under the guard counts as not holding, so the action is not
        // called.
        if (s->Condition && !guarded("a schedule condition", [&] { holds = s->Condition(); })) holds = false;
        if (!holds) continue;
        Call(*s);
        // Counts calls made, not times due: with a limit of 3, rounds refused by the condition use
        // up none of the three.
        ++s->Calls;
        if (s->CallLimit > 0 && s->Calls >= s->CallLimit) Remove(s);
    }
}
