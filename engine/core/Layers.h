#pragma once
// Named layers (0..31) and which pairs of layers collide. Each world keeps its own
// (`world.layers()`); `LayerMask` reads the current world's for game code.
//
// Defaults: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; every pair
// collides until told otherwise. A mask has bit `layer` set for each layer it includes.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerSettings {
public:
    static constexpr int Count = 32;
    static constexpr uint32_t Everything = 0xffffffffu;

    LayerSettings();

    // Empty for an unnamed or out-of-range layer.
    const std::string& Name(int layer) const;
    // Out-of-range layers are ignored (logged).
    void SetName(int layer, std::string name);
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers; unknown names add nothing.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    // The collision matrix, symmetric.
    void SetCollision(int a, int b, bool collide);
    void IgnoreCollision(int a, int b, bool ignore = true) { SetCollision(a, b, !ignore); }
    bool Collide(int a, int b) const;
    // The layers that `layer` collides with.
    uint32_t CollisionMask(int layer) const;

private:
    std::array<std::string, Count> names_;
    std::array<uint32_t, Count> collide_;
};

// The current world's layer names, for game code.
struct LayerMask {
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
