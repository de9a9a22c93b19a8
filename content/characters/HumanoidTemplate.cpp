/*
 * Assembles people from a skeleton, eleven skinned parts and an animator. buildFigure() makes the
 * tree shared by the player and the villagers; the player's template then hides the parts its
 * clothes cover, while a villager's hands all parts and look lists to an NPCSkinController.
 * HumanoidIndexMap() describes the same tree by child index, so a change in the order of creation
 * has to be made there too.
 */
#include "content/characters/HumanoidTemplate.h"

#include "content/characters/HumanoidController.h"
#include "content/characters/HumanoidLooks.h"
#include "content/characters/HumanoidPalette.h"
#include "content/characters/HumanoidSkeleton.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/skin/NPCSkinController.h"

namespace content {

using namespace engine;
using namespace content::humanoid;

namespace {

// The position in this list is the part's number throughout: in meshes[] of buildFigure(), in the
// calls of part() and, plus one for the skeleton at child 0, in HumanoidIndexMap(). A part added
// or moved here has to follow in all of them.
const char* const PartNames[] = {"Head", "Expression", "Hair", "Shirt",    "Pants", "Shoes",
                                 "Arm",  "Hand",       "Body", "LowerLeg", "Foot"};

struct Figure {
    GameObject* root = nullptr;
    std::vector<Transform*> bones;
    std::vector<SkinnedMeshRenderer*> parts; // in PartNames order
};

// Every list of the look needs at least one entry with at least one mesh, as the figure starts out
// in the first of each. Skeleton, parts and Accessories are created in that order, which gives
// them the child indexes 0, 1 to 11 and 12.
Figure buildFigure(const char* name, Transform* parent, const LookLists& look) {
    Figure f;
    f.root = GameObject::Create(name, parent);
    f.bones = BuildSkeleton(f.root->transform());
    const auto& mats = Materials();
    const std::shared_ptr<Mesh> meshes[] = {BareMesh(BarePart::Head),
                                            look.expressions.front().meshes.front(),
                                            look.hairs.front().Object.meshes.front(),
                                            look.shirts.front().Object.meshes.front(),
                                            look.pants.front().Object.meshes.front(),
                                            look.shoes.front().Object.meshes.front(),
                                            BareMesh(BarePart::Arm),
                                            BareMesh(BarePart::Hand),
                                            BareMesh(BarePart::Body),
                                            BareMesh(BarePart::LowerLeg),
                                            BareMesh(BarePart::Foot)};
    for (std::size_t i = 0; i < std::size(PartNames); ++i) {
        auto* part = GameObject::Create(PartNames[i], f.root->transform());
        auto* r = part->AddComponent<SkinnedMeshRenderer>();
        r->SetSharedMesh(meshes[i]);
        r->SetBones(f.bones);
        // The bones come in Bone order, so the enum value picks the right one.
        r->SetRootBone(f.bones[Hips]);
        r->SetSharedMaterial(mats[0]);
        f.parts.push_back(r);
    }
    GameObject::Create("Accessories", f.root->transform());
    f.root->AddComponent<Animator>()->SetController(HumanoidController());
    return f;
}

GameObject* part(const Figure& f, int i) {
    return f.parts[static_cast<std::size_t>(i)]->gameObject();
}

} // namespace

Template HumanoidTemplate() {
    return {"Humanoid", [](Transform* parent) {
                Figure f = buildFigure("Humanoid", parent, PlayerLook());
                // A T-shirt and long trousers: bare arms, covered belly, shins and feet.
                part(f, 8)->SetActive(false);
                // Parts 8, 9 and 10 are Body, LowerLeg and Foot. They are built and then switched
                // off rather than left out, so the child indexes stay equal to a villager's.
                part(f, 9)->SetActive(false);
                part(f, 10)->SetActive(false);
                return f.root;
            }};
}

Template VillagerTemplate(bool female) {
    const char* name = female ? "Villager_Female" : "Villager_Male";
    // The name points to a string literal, so the captured pointer stays valid for as long as the
    // template is kept.
    return {name, [female, name](Transform* parent) {
                // The lists are fetched when a figure is created, not when the template is made.
                const LookLists& look = female ? FemaleLooks() : MaleLooks();
                Figure f = buildFigure(name, parent, look);
                // People of the world pose their bones only when seen or read.
                f.root->GetComponent<Animator>()->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
                // The controller is given the objects built above instead of looking them up, and
                // the same lists that dressed the figure in its first look.
                auto* skin = f.root->AddComponent<NPCSkinController>();
                skin->Head = f.bones[humanoid::Head];
                skin->LeftHand = f.bones[LeftHand];
                skin->HeadObject = part(f, 0)->transform();
                skin->ExpressionObject = part(f, 1)->transform();
                skin->HairObject = part(f, 2)->transform();
                skin->ShirtObject = part(f, 3)->transform();
                skin->PantsObject = part(f, 4)->transform();
                skin->ShoesObject = part(f, 5)->transform();
                skin->Arm = part(f, 6);
                skin->Hand = part(f, 7);
                skin->Body = part(f, 8);
                skin->LowerLeg = part(f, 9);
                skin->Foot = part(f, 10);
                // Accessories is child 12, after the skeleton and the 11 parts. Anything added to
                // the root before it would shift this index.
                skin->AccesoriesObject = f.root->transform()->GetChild(12);
                skin->Expressions = look.expressions;
                skin->Hairs = look.hairs;
                skin->Shirts = look.shirts;
                skin->Pants = look.pants;
                skin->Shoes = look.shoes;
                skin->Mats = Materials();
                return f.root;
            }};
}

IndexMap HumanoidIndexMap(const std::string& templateName, bool villager) {
    IndexMap map{templateName, {}};
    map.Add<Animator>("", templateName);
    if (villager) map.Add<NPCSkinController>("", templateName);
    map.Add("0", BoneName(Hips));
    // Child 0 is the skeleton, so Shirt, number 3 in PartNames, has the path 4.
    for (std::size_t i = 0; i < std::size(PartNames); ++i)
        map.Add<SkinnedMeshRenderer>(std::to_string(i + 1), PartNames[i]);
    map.Add("12", "Accessories");
    return map;
}

} // namespace content
