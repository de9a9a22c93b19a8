#pragma once
#include "framework/schedule/Cycle.h"

class CycleExtension {
public:
    // A new cycle running `routines` on `owner`; see Cycle.
    static Cycle StartCycle(engine::Component* owner, std::vector<engine::Routine> routines);
};
