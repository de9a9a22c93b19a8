#pragma once
// A random stream of its own for the clock and the weather, seeded from the shared generator's
// present state without drawing from it: the run's seed still decides every hour, shower and
// rocket, and the rest of the game draws exactly the numbers it drew before they existed.
#include "engine/core/Random.h"

#include <cstdint>

inline engine::Rng OwnStream(uint64_t salt) {
    engine::Rng peek = engine::Random::Shared(); // a copy: the shared stream does not move
    return engine::Rng(peek.NextU64() ^ (salt * 0x9E3779B97F4A7C15ull));
}
