/*
 * Generates a xoshiro256** stream and derives ranges, reals and points in or on a unit shape from
 * it, so equal seeds and equal call sequences give equal results.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

// Even a zero seed is spread into four mixed words; an all-zero state would make the generator
// return zeros forever.
void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : s_)
        s = splitmix(x);
}

// xoshiro256**
uint64_t Rng::NextU64() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Rng::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Keeping the high 64 bits of the product scales the draw to 0..span-1: with span 10, a draw
    // of 2^63 gives 5.
    unsigned __int128 m = static_cast<unsigned __int128>(NextU64()) * span;
    return static_cast<int>(lo + static_cast<int64_t>(m >> 64));
}

float Rng::Value() {
    constexpr uint32_t top = (1u << 24) - 1;
    uint32_t v = static_cast<uint32_t>(NextU64() >> 40) % (top + 1);
    return static_cast<float>(v) / static_cast<float>(top);
}

float Rng::Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}

Vector2 Rng::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Rejecting points outside keeps the density even, so the number of draws used varies.
        if (p.SqrMagnitude() <= 1.f) return p;
    }
}

Vector3 Rng::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.SqrMagnitude() <= 1.f) return p;
    }
}

Vector3 Rng::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        if (p.SqrMagnitude() > 1e-4f) return p.Normalized();
    }
}

Rng& Random::Shared() {
    static Rng rng(1);
    return rng;
}

} // namespace engine
