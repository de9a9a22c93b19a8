/*
 * Maps layer names to indices and back through one fixed table, by linear search one way and a
 * bounds-checked lookup the other.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 32> names = {
    "Default",  "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "MotorWay", "Player",        "Interactable",
};
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Array places without a name are empty too, so an empty name would match one of them.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? names[layer] : std::string_view{};
}

} // namespace engine
