/*
 * Connects outfits to humanoid figures by giving the skin components an animator, an animation
 * root and an empty holder for clothes. DressPlayerRig does this for the third-person figure and
 * for separate first-person arms, BuildPlayerDoll for a standalone copy. Both rely on the child
 * order of the humanoid template.
 */
#include "content/player/PlayerSkins.h"

#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Controller/PlayerSkinController.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "content/characters/HumanoidController.h"
#include "content/characters/HumanoidSkeleton.h"
#include "content/characters/HumanoidTemplate.h"
#include "content/data/Catalogue.h"
#include "content/scenes/LumboPond.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace content {

using namespace engine;

namespace {

// The figure's parts that an outfit replaces: shirt to bare feet (children 4 to 11).
constexpr int FirstOutfitPart = 4, LastOutfitPart = 11;

// Hides the figure's own clothes and adds the outfit holder; returns the holder.
Transform* outfitHolder(GameObject* figure) {
    Transform* t = figure->transform();
    // The child count also bounds the loop: a figure with nine children has 4 to 8 hidden.
    for (int i = FirstOutfitPart; i <= LastOutfitPart && i < t->childCount(); ++i)
        t->GetChild(i)->gameObject()->SetActive(false);
    // Added after the loop; before it, the holder of a short figure could fall in the hidden
    // range.
    return GameObject::Create("Outfit", t)->transform();
}

} // namespace

PlayerSkinController* DressPlayerRig(Transform* firstPersonBody, GameObject* figure) {
    InstallLumboModels(); // outfits are models the catalogue names
    auto* skins = GameObject::Create("PlayerSkinController")->AddComponent<PlayerSkinController>();
    for (const PlayerSkin* s : Catalogue().All<PlayerSkin>())
        skins->SkinRefs.push_back(s);
    // The last skin keyed "Default" wins. Without one the first in the list is taken, and an empty
    // list adds no skin.
    for (const PlayerSkin* s : skins->SkinRefs)
        if (s->Key == "Default") skins->CurrentSkin = s;
    if (!skins->CurrentSkin && !skins->SkinRefs.empty()) skins->CurrentSkin = skins->SkinRefs.front();
    if (figure) {
        skins->ThirdPersonAnimator = figure->GetComponent<Animator>();
        // Child 0 must be the skeleton's root, the counterpart of bones.front() for the arms.
        skins->TPAnimRoot = figure->transform()->GetChild(0);
        skins->TPBody = outfitHolder(figure);
    }
    if (firstPersonBody) {
        // Set back a little so the eye, over the collar, sees the chest and arms below it.
        auto* arms = GameObject::Create("FPArms", firstPersonBody);
        arms->transform()->SetLocalPosition({0, 0, -0.14f});
        std::vector<Transform*> bones = humanoid::BuildSkeleton(arms->transform());
        auto* animator = arms->AddComponent<Animator>();
        animator->SetController(HumanoidController());
        skins->FirstPersonAnimator = animator;
        skins->FPAnimRoot = bones.front();
        skins->FPBody = GameObject::Create("Outfit", arms->transform())->transform();
    }
    return skins;
}

PlayerDoll* BuildPlayerDoll(const char* name, Transform* parent) {
    GameObject* figure = Instantiate(HumanoidTemplate(), parent);
    // A failed instantiation gives no doll, so callers must expect null.
    if (!figure) return nullptr;
    figure->SetName(name);
    auto* doll = figure->AddComponent<PlayerDoll>();
    doll->ThirdPersonAnimator = figure->GetComponent<Animator>();
    doll->TPAnimRoot = figure->transform()->GetChild(0);
    doll->TPBody = outfitHolder(figure);
    return doll;
}

} // namespace content
