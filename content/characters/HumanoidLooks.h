#pragma once
// The parts people are dressed from, as skinned meshes on the humanoid skeleton, and the part
// lists of the villager looks. Names follow the look lists' marks: "lll" long, "bbb" short body,
// "ooo" open shoes, "hhh" a head-covering hair piece. Meshes are made once and shared.
//
// Bare skin: "Head" (head, neck, nose), "Arm" (both arms), "Hand", "Body" (the belly a short
// shirt leaves bare), "LowerLeg" (the shins shorts leave bare), "Foot" (bare feet for sandals).
#include "engine/render/Mesh.h"
#include "framework/skin/HairSkin.h"
#include "framework/skin/PantsSkin.h"
#include "framework/skin/ShirtSkin.h"
#include "framework/skin/ShoeSkin.h"
#include "framework/skin/SkinObject.h"

#include <memory>
#include <string>
#include <vector>

namespace content::humanoid {

enum class BarePart { Head, Arm, Hand, Body, LowerLeg, Foot };
std::shared_ptr<engine::Mesh> BareMesh(BarePart part);

struct LookLists {
    std::vector<SkinObject> expressions;
    std::vector<HairSkin> hairs;
    std::vector<ShirtSkin> shirts;
    std::vector<PantsSkin> pants;
    std::vector<ShoeSkin> shoes;
};
// The male and the female villagers' choices.
const LookLists& MaleLooks();
const LookLists& FemaleLooks();
// The player's figure: a smiling face, short hair, a T-shirt, long trousers and shoes.
const LookLists& PlayerLook();

} // namespace content::humanoid
