#pragma once
// Layer names and masks. A scene object sits on one of 32 layers (GameObject::layer); queries
// take a mask with one bit per layer. The names are fixed here, as an editor's tag manager
// would hold them.
#include <cstdint>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int32_t AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast": what casts use when no mask is given.
    static constexpr int32_t DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    template <class... Names> static int32_t GetMask(Names... names) {
        int32_t mask = 0;
        for (std::string_view n : {std::string_view(names)...}) {
            int layer = NameToLayer(n);
            if (layer >= 0) mask |= int32_t(1u << layer);
        }
        return mask;
    }
    static bool Contains(int32_t mask, int layer) {
        return layer >= 0 && layer < 32 && (uint32_t(mask) >> layer) & 1u;
    }
};

} // namespace engine
