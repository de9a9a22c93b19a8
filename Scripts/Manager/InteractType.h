#pragma once
// Which icon the interaction button shows; nothing else reads it.
#include <cstdint>

namespace Rivadan::Interaction {

enum class InteractType : int32_t {
    Dialogue = 0,
    EnterRoom = 1,
    InteractObject = 2,
    Sleep = 3,
    Pickup = 4,
    Skin = 5,
};

} // namespace Rivadan::Interaction
