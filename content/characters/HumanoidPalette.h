#pragma once
// The people's colours: one small palette picture per colour variant, 4 x 4 swatches each, and a
// material per variant. Meshes point each face's texture coordinate at a swatch, so the same
// mesh takes a variant's colours from whichever material it wears: a shirt worn with material 2
// shows variant 2's shirt colour, a head with material 1 variant 1's skin tone (its eyes and
// mouth stay dark in every variant). Variant 0 is the player's default look.
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content::humanoid {

enum class Swatch { Skin, SkinShade, Hair, Shirt, ShirtTrim, Pants, Shoes, Sole, Eye, EyeWhite, Mouth, Belt };

inline constexpr int VariantCount = 4;

// The centre of a swatch in texture space.
engine::Vector2 SwatchUV(Swatch swatch);
// A variant's colour of a swatch.
engine::Color SwatchColor(int variant, Swatch swatch);
// The palette pictures are registered with the texture library on first use.
const std::vector<std::shared_ptr<engine::Material>>& Materials();
// A material of variant 0's colours with some swatches repainted (an outfit's own colours),
// its picture registered under `name` on first use.
std::shared_ptr<engine::Material>
RepaintedMaterial(const std::string& name, const std::vector<std::pair<Swatch, engine::Color>>& paints);

} // namespace content::humanoid
