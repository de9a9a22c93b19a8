#pragma once
// The renderers, cameras and lights enabled right now: the world's registry of that kind.
#include "engine/core/Registry.h"

namespace engine {

template <class T> using EnabledSet = Registry<T>;

} // namespace engine
