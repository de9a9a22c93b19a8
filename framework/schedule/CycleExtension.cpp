/*
 * Starts a Cycle by handing the owner and the moved routine list to its constructor.
 */
#include "framework/schedule/CycleExtension.h"

Cycle CycleExtension::StartCycle(engine::Component* owner, std::vector<engine::Routine> routines) {
    return Cycle(owner, std::move(routines));
}
