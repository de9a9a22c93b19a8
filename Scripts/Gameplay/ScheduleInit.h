#pragma once
// The schedule service as the game's scenes carry it.
#include "framework/schedule/Schedule.h"

namespace Rivadan::Gameplay {

class ScheduleInit : public Schedule {
    ENGINE_TYPE(ScheduleInit)
    ~ScheduleInit() override;
};

} // namespace Rivadan::Gameplay
