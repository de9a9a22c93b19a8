/*
 * Paints each colour variant as a small picture of flat squares and makes the materials that show
 * it. Mesh faces carry SwatchUV() coordinates, so the material alone decides the colours a mesh
 * appears in. Pictures are kept in the texture library by name, and both functions that return
 * materials register a picture only when its name isn't found there, so calling them again brings
 * back pictures the library has lost.
 */
#include "content/characters/HumanoidPalette.h"

#include "engine/render/Image.h"

#include <string>

namespace content::humanoid {

using engine::Color;

namespace {

// Four cells a side give 16 squares of 16 x 16 pixels, a 64 x 64 picture. SwatchUV() divides by
// the same constant, which keeps coordinates and picture in step.
constexpr int Cells = 4;
constexpr int CellPixels = 16;

// Rows are variants; columns follow Swatch.
constexpr Color Palette[VariantCount][12] = {
    // skin, shade, hair, shirt, trim, pants, shoes, sole, eye, white, mouth, belt
    {{0.80f, 0.60f, 0.45f, 1},
     {0.68f, 0.47f, 0.35f, 1},
     {0.08f, 0.07f, 0.06f, 1},
     {0.16f, 0.55f, 0.60f, 1},
     {0.93f, 0.90f, 0.80f, 1},
     {0.17f, 0.22f, 0.38f, 1},
     {0.40f, 0.25f, 0.14f, 1},
     {0.15f, 0.12f, 0.10f, 1},
     {0.07f, 0.05f, 0.05f, 1},
     {0.95f, 0.95f, 0.92f, 1},
     {0.55f, 0.24f, 0.22f, 1},
     {0.30f, 0.20f, 0.12f, 1}},
    {{0.64f, 0.45f, 0.32f, 1},
     {0.52f, 0.35f, 0.25f, 1},
     {0.22f, 0.13f, 0.08f, 1},
     {0.78f, 0.30f, 0.18f, 1},
     {0.95f, 0.80f, 0.35f, 1},
     {0.62f, 0.55f, 0.38f, 1},
     {0.12f, 0.12f, 0.13f, 1},
     {0.30f, 0.30f, 0.30f, 1},
     {0.07f, 0.05f, 0.05f, 1},
     {0.95f, 0.95f, 0.92f, 1},
     {0.48f, 0.20f, 0.18f, 1},
     {0.20f, 0.14f, 0.10f, 1}},
    {{0.90f, 0.73f, 0.58f, 1},
     {0.78f, 0.60f, 0.47f, 1},
     {0.16f, 0.15f, 0.15f, 1},
     {0.95f, 0.78f, 0.25f, 1},
     {0.30f, 0.45f, 0.75f, 1},
     {0.30f, 0.31f, 0.34f, 1},
     {0.85f, 0.85f, 0.82f, 1},
     {0.45f, 0.45f, 0.45f, 1},
     {0.07f, 0.05f, 0.05f, 1},
     {0.95f, 0.95f, 0.92f, 1},
     {0.62f, 0.30f, 0.28f, 1},
     {0.15f, 0.15f, 0.15f, 1}},
    {{0.50f, 0.34f, 0.24f, 1},
     {0.40f, 0.26f, 0.18f, 1},
     {0.12f, 0.08f, 0.05f, 1},
     {0.30f, 0.58f, 0.28f, 1},
     {0.85f, 0.85f, 0.85f, 1},
     {0.42f, 0.28f, 0.18f, 1},
     {0.16f, 0.20f, 0.40f, 1},
     {0.10f, 0.10f, 0.10f, 1},
     {0.06f, 0.04f, 0.04f, 1},
     {0.95f, 0.95f, 0.92f, 1},
     {0.42f, 0.18f, 0.16f, 1},
     {0.45f, 0.32f, 0.20f, 1}},
};

std::string paletteName(int variant) {
    return "Humanoid_Palette_" + std::to_string(variant);
}

// An entry of paints wins over the table, and the last entry wins if a swatch is listed twice. The
// variant is used as an index unchecked, so it must be 0 to VariantCount - 1.
engine::Image paletteImage(int variant, const std::vector<std::pair<Swatch, Color>>& paints = {}) {
    engine::Image img(Cells * CellPixels, Cells * CellPixels);
    for (int s = 0; s < Cells * Cells; ++s) {
        // Swatch names 12 cells; the four left over, the last row, become magenta.
        Color c = s < 12 ? Palette[variant][s] : Color{1, 0, 1, 1};
        for (const auto& [swatch, colour] : paints)
            if (static_cast<int>(swatch) == s) c = colour;
        engine::Rgba8 px = engine::ToRgba8(c);
        int cx = (s % Cells) * CellPixels, cy = (s / Cells) * CellPixels;
        for (int y = 0; y < CellPixels; ++y)
            for (int x = 0; x < CellPixels; ++x)
                img.Set(cx + x, cy + y, px);
    }
    return img;
}

} // namespace

engine::Vector2 SwatchUV(Swatch swatch) {
    // The half cell aims at the middle of the square, away from neighbouring colours. Sole is 7,
    // so column 3 and row 1 give u = 3.5 / 4 = 0.875 and v = 1.5 / 4 = 0.375.
    int s = static_cast<int>(swatch);
    // The picture's first row is uploaded as texture row 0.
    float u = (static_cast<float>(s % Cells) + 0.5f) / Cells;
    float v = (static_cast<float>(s / Cells) + 0.5f) / Cells;
    return {u, v};
}

Color SwatchColor(int variant, Swatch swatch) {
    // A variant out of range falls back to variant 0.
    if (variant < 0 || variant >= VariantCount) variant = 0;
    return Palette[variant][static_cast<int>(swatch)];
}

const std::vector<std::shared_ptr<engine::Material>>& Materials() {
    static const std::vector<std::shared_ptr<engine::Material>> mats = [] {
        std::vector<std::shared_ptr<engine::Material>> out;
        for (int v = 0; v < VariantCount; ++v) {
            auto m = std::make_shared<engine::Material>(Color::white(), paletteName(v));
            m->name = "Humanoid_" + std::to_string(v);
            out.push_back(m);
        }
        return out;
    }();
    // Runs on every call, not just the first: the static materials name their pictures and outlast
    // a reset of the library, so missing pictures are painted again here.
    for (int v = 0; v < VariantCount; ++v)
        if (!engine::TextureLibrary::Find(paletteName(v)))
            engine::TextureLibrary::Register(paletteName(v), paletteImage(v));
    return mats;
}

std::shared_ptr<engine::Material> RepaintedMaterial(const std::string& name,
                                                    const std::vector<std::pair<Swatch, Color>>& paints) {
    // A name stands for one set of paints: while its picture is registered, a call with other
    // paints still gets the old picture. The material is new on each call.
    if (!engine::TextureLibrary::Find(name)) engine::TextureLibrary::Register(name, paletteImage(0, paints));
    auto m = std::make_shared<engine::Material>(Color::white(), name);
    m->name = name;
    return m;
}

} // namespace content::humanoid
