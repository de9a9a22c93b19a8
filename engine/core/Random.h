#pragma once
// Seedable random numbers. Integer ranges exclude the top; real ranges include both ends.
// `Random` is the game's one shared generator; components that need a stream of their own
// keep an `Rng`.
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Rng {
public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // [lo, hi) for integers; lo when hi <= lo.
    int Range(int lo, int hi);
    // [lo, hi] for reals.
    float Range(float lo, float hi);
    // [0, 1], both ends included.
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    uint64_t s_[4]{};
};

class Random {
public:
    static void InitState(uint64_t seed) { Shared().Seed(seed); }
    static int Range(int lo, int hi) { return Shared().Range(lo, hi); }
    static float Range(float lo, float hi) { return Shared().Range(lo, hi); }
    static float value() { return Shared().Value(); }
    static Vector2 insideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 onUnitSphere() { return Shared().OnUnitSphere(); }
    static Rng& Shared();
};

} // namespace engine
