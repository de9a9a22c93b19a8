/*
 * Stores layer names and a collision matrix with one 32-bit row per layer, where bit y of row x
 * says whether x and y collide. Layer numbers are range-checked before they index an array or
 * shift a bit, and SetCollision writes both halves to keep the matrix symmetric. The LayerMask
 * functions look up the current world on each call.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
bool inRange(int layer) {
    return layer >= 0 && layer < LayerSettings::Count;
}
} // namespace

LayerSettings::LayerSettings() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    collide_.fill(Everything);
}

const std::string& LayerSettings::Name(int layer) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    return inRange(layer) ? names_[static_cast<std::size_t>(layer)] : none;
}

void LayerSettings::SetName(int layer, std::string name) {
    if (!inRange(layer)) {
        Log::Error("Layer " + std::to_string(layer) + " is out of range (0.." + std::to_string(Count - 1) +
                   ")");
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerSettings::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them, layer 3 by default.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

uint32_t LayerSettings::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    // "Default" and "UI" at their default places give 1 | 32 = 33.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void LayerSettings::SetCollision(int a, int b, bool collide) {
    if (!inRange(a) || !inRange(b)) {
        Log::Error("Layer pair " + std::to_string(a) + "/" + std::to_string(b) + " is out of range");
        return;
    }
    // Turning off 0 and 5 clears bit 5 in row 0 and bit 0 in row 5.
    auto set = [&](int x, int y) {
        auto& row = collide_[static_cast<std::size_t>(x)];
        row = collide ? (row | (1u << y)) : (row & ~(1u << y));
    };
    set(a, b);
    set(b, a);
}

bool LayerSettings::Collide(int a, int b) const {
    if (!inRange(a) || !inRange(b)) return false;
    return (collide_[static_cast<std::size_t>(a)] >> b) & 1u;
}

uint32_t LayerSettings::CollisionMask(int layer) const {
    return inRange(layer) ? collide_[static_cast<std::size_t>(layer)] : 0u;
}

int LayerMask::NameToLayer(std::string_view name) {
    return World::Current().layers().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return World::Current().layers().Name(layer);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    return World::Current().layers().GetMask(names);
}

} // namespace engine
