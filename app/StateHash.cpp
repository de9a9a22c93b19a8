/*
 * Folds text into one running 64-bit value, byte by byte with an xor and a multiply. The result
 * depends on the order of the calls, so two runs compare equal only when they add the same pieces
 * in the same order.
 */
#include "StateHash.h"

#include <cmath>
#include <cstdio>

namespace app {

void StateHash::Add(std::string_view text) {
    // Unsigned, so a byte above 127 does not sign-extend into the upper bits.
    for (unsigned char c : text) {
        h_ ^= c;
        h_ *= 0x100000001b3ull;
    }
    h_ ^= 0xff; // separator, so "ab"+"c" differs from "a"+"bc"
    h_ *= 0x100000001b3ull;
}

void StateHash::AddScenes(const engine::World& world) {
    // A std::function, because the lambda has to call itself. Depth is hashed so that a child and
    // a sibling differ.
    std::function<void(const engine::GameObject*, int)> walk = [&](const engine::GameObject* g, int depth) {
        auto p = g->transform()->position();
        char buf[96];
        // Millimetres: enough to see a change, blind to float noise.
        std::snprintf(buf, sizeof buf, "%d|%ld|%ld|%ld|%d", depth, std::lround(p.x * 1000),
                      std::lround(p.y * 1000), std::lround(p.z * 1000), g->activeSelf() ? 1 : 0);
        Add(g->name());
        Add(buf);
        for (auto& c : g->components())
            Add(c->TypeName());
        for (auto* child : g->transform()->children())
            walk(child->gameObject(), depth + 1);
    };
    for (auto* root : world.AllRoots())
        walk(root, 0);
}

std::string StateHash::Hex() const {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
    return buf;
}

} // namespace app
