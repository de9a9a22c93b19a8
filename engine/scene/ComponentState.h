#pragma once
// Where a component is in its life; the legal steps between states are listed, and kept, by
// ComponentLifecycle (engine/scene/ComponentLifecycle.h).
#include <cstdint>

namespace engine {

enum class ComponentState : uint8_t {
    Created,    // attached, no call yet
    Awake,      // Awake ran; not enabled, never started
    Enabled,    // OnEnable ran; waits for its Start
    Started,    // Start ran; enabled
    Disabled,   // Start ran; OnDisable since
    Destroying, // OnDestroy is running
    Gone,       // its calls are over
    Inert,      // takes no calls (a transform)
};

const char* StateName(ComponentState state);

} // namespace engine
