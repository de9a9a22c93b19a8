#pragma once
// The game's villager look: the framework's look controller, nothing of its own. Looks are
// found and driven through the base class.
#include "framework/skin/NPCSkinController.h"

class NPCSkin : public NPCSkinController {
    ENGINE_TYPE(NPCSkin)
};
