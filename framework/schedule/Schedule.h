#pragma once
// Repeating timed calls: every TargetTime seconds, gated by a condition, up to a call limit.
// One Schedule per scene; the static calls act on the one created last (logged and dropped
// when none is alive).
//
// Each frame (Update, phase 4), for each schedule in the order started:
//   paused                  passed over
//   Time below TargetTime   Time += frame time, nothing else (counted the engine's way,
//                           engine/core/Timer.h, as every timer is)
//   else, type Pass         Time = 0; when Condition holds, call Method and count it; at the
//                           call limit (above 0) the schedule is removed
//   else, type Wait         nothing: the schedule stays idle (no code starts one)
// So the first call comes in the first frame that begins with the period counted, and then
// every period plus one frame. A call that throws is logged and still counts; a condition
// that throws counts as false. Schedules started during the pass join from the next frame.
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

class Schedule : public engine::Component {
    ENGINE_TYPE(Schedule)

public:
    enum class ConditionType { Wait = 0, Pass = 1 };

    // Framework-side record; callers keep the pointer only as a handle for Pause and Stop.
    struct ScheduleInfo {
        std::function<void()> Method;
        std::function<bool()> Condition; // empty: always true
        float Time = 0.f;                // seconds into the period, for reading; the period counts Elapsed
        float TargetTime = 1.f;
        double Elapsed = 0.0;
        int Calls = 0;
        int CallLimit = -1; // 0 or less: no limit
        bool Paused = false;
        Schedule::ConditionType ConditionType = Schedule::ConditionType::Pass;
    };
    using ScheduleHandle = std::shared_ptr<ScheduleInfo>;

    static ScheduleHandle Start(std::function<void()> action, float scheduleTime);
    static ScheduleHandle Start(std::function<void()> action, std::function<bool()> condition,
                                float scheduleTime);
    static ScheduleHandle Start(std::function<void()> action, std::function<bool()> condition,
                                float scheduleTime, int scheduleCount);
    static ScheduleHandle Start(std::function<void()> action, std::function<bool()> condition,
                                float scheduleTime, int scheduleCount, ConditionType conditionType);
    // Nothing clears it again.
    static void Pause(const ScheduleHandle& schedule);
    static void Stop(const ScheduleHandle& schedule);
    static void Stop(const ScheduleHandle& schedule, bool callAction);
    void StopSchedule(const ScheduleHandle& schedule, bool callAction);

    const std::vector<ScheduleHandle>& Schedules() const { return schedules_; }

    using engine::Component::Start;
    void Awake() override;
    void Update() override;

private:
    static Schedule* Instance();
    static Schedule* Require(const char* operation);
    static void Call(ScheduleInfo& schedule);
    void Remove(const ScheduleHandle& schedule);

    std::vector<ScheduleHandle> schedules_;
};
