/*
 * Keeps named colours, textures and numbers in three maps, and mirrors the main colour, surface
 * colour and main texture in plain members. The setters by name write both map and mirror; a new
 * way of writing must do the same or the two drift apart. The getters search the maps and add no
 * entry for an unknown name.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material() : Material(Color::white()) {}

Material::Material(Color color, std::string texture) {
    // Going through the setter also fills the map, so HasColor(MainColor) is true from the start.
    SetColor(color);
    if (!texture.empty()) SetMainTexture(std::move(texture));
}

void Material::SetColor(std::string_view property, Color c) {
    if (property == MainColor) mainColor_ = c;
    if (property == SurfaceColor) {
        surfaceColor_ = c;
        // No setter lowers this flag again, so later changes of the main colour no longer show in
        // drawnColor().
        hasSurface_ = true;
    }
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), c);
    else
        it->second = c;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::black() : it->second;
}

bool Material::HasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

void Material::SetTexture(std::string_view property, std::string texture) {
    // Must copy before the moves below empty the argument; an empty name clears the mirror too.
    if (property == MainTexture) mainTexture_ = texture;
    auto it = textures_.find(property);
    if (texture.empty()) {
        if (it != textures_.end()) textures_.erase(it);
    } else if (it == textures_.end()) {
        textures_.emplace(std::string(property), std::move(texture));
    } else {
        it->second = std::move(texture);
    }
}

const std::string& Material::GetTexture(std::string_view property) const {
    // Static because the caller gets a reference that must outlive this call.
    static const std::string none;
    auto it = textures_.find(property);
    return it == textures_.end() ? none : it->second;
}

bool Material::HasTexture(std::string_view property) const {
    return textures_.find(property) != textures_.end();
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), value);
    else
        it->second = value;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

const std::shared_ptr<Material>& Material::Default() {
    // Built once and shared, so a change made through it reaches every holder.
    static const std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>(Color{0.8f, 0.8f, 0.8f, 1.f});
        d->name = "Default";
        return d;
    }();
    return m;
}

} // namespace engine
