#pragma once
// A 64-bit digest of what a run leaves behind: the saved records and the live scenes.
#include "engine/core/World.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class StateHash {
public:
    void Add(std::string_view text);
    void AddScenes(const engine::World& world);
    uint64_t value() const { return h_; }
    // 16 lowercase hex digits.
    std::string Hex() const;

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

} // namespace app
