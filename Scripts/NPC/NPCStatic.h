#pragma once
// A marker that scenes put on villagers who stand in one place (the traders); it does nothing.
#include "engine/scene/Component.h"

class NPCStatic : public engine::Component {
    ENGINE_TYPE(NPCStatic)
};
