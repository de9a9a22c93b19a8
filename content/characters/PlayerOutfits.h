#pragma once
// The player's outfits (PlayerSkin.SkinObject "Model_Baju_..."), each a template of
//   0 "mixamorig:Hips"  a skeleton, so the outfit stands on its own in a preview
//   1 "Outfit"          the mesh holder: 0 "Clothing" (shirt, trousers or skirt, shoes; the
//                       first-person body wears it), 1 "Kulit" (the skin the clothes leave bare,
//                       and the hat, which would sit over the first-person eye)
// Both meshes are skinned to the humanoid skeleton and painted in the outfit's own colours; the
// head, face and hair stay the figure's own. Every outfit differs in colours and in shapes
// (sleeves, leg length, skirt, belly, hat, shoes).
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace content {

// The outfit of that model name, or an empty template.
engine::Template PlayerOutfitTemplate(const std::string& modelName);
std::vector<std::string> PlayerOutfitNames();

} // namespace content
