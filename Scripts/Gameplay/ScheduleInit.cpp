#include "Scripts/Gameplay/ScheduleInit.h"

namespace Rivadan::Gameplay {

ScheduleInit::~ScheduleInit() = default;

} // namespace Rivadan::Gameplay
