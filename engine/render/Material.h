#pragma once
// How a surface looks: named colour, texture and number properties. The renderer reads the
// main texture and the drawn colour: the surface colour "_BaseColor" once it is set (what the
// game's period looks write into shared materials), else the main colour. Other names are kept
// for game code and the sky. A material whose drawn colour has alpha below 1 is drawn blended,
// after the opaque ones.
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    static constexpr std::string_view MainColor = "BaseColor";
    static constexpr std::string_view MainTexture = "BaseTexture";
    static constexpr std::string_view SurfaceColor = "_BaseColor";

    Material();
    explicit Material(Color color, std::string texture = {});

    std::string name;

    Color color() const { return mainColor_; }
    // What the renderer draws: the surface colour when set, else the main colour.
    Color drawnColor() const { return hasSurface_ ? surfaceColor_ : mainColor_; }
    void SetColor(Color c) { SetColor(MainColor, c); }
    const std::string& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::string texture) { SetTexture(MainTexture, std::move(texture)); }

    void SetColor(std::string_view property, Color c);
    // Black when the property was never set.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;

    // An empty texture name clears the property.
    void SetTexture(std::string_view property, std::string texture);
    // Empty when the property was never set.
    const std::string& GetTexture(std::string_view property) const;
    bool HasTexture(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.f) const;

    bool transparent() const { return drawnColor().a < 1.f; }

    // The material renderers use until given another: plain light grey.
    static const std::shared_ptr<Material>& Default();

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    // The two the renderer reads for every draw, kept out of the maps' string look-ups.
    Color mainColor_ = Color::black();
    Color surfaceColor_ = Color::black();
    bool hasSurface_ = false;
    std::string mainTexture_;
};

} // namespace engine
