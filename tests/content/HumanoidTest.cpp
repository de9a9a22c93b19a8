#include "content/characters/HumanoidController.h"
#include "content/characters/HumanoidLooks.h"
#include "content/characters/HumanoidPalette.h"
#include "content/characters/HumanoidSkeleton.h"
#include "content/characters/HumanoidTemplate.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/skin/NPCSkinController.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace content;

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

struct Warnings {
    Warnings() {
        Log::SetPrintToStderr(false);
        id = Log::AddListener([this](const std::string& m, const std::string&, LogType t) {
            if (t != LogType::Log) lines.push_back(m);
        });
    }
    ~Warnings() {
        Log::RemoveListener(id);
        Log::SetPrintToStderr(true);
    }
    std::vector<std::string> lines;
    int id = 0;
};

TEST(HumanoidContent, ClipsControllerAndTemplatesAreSound) {
    HeadlessDriver driver;
    ClipFile file = ClipLibrary::Load(std::string(LUMBO_CONTENT_DIR) + "/" + HumanoidClipFile);
    EXPECT_EQ(joined(file.errors), "");
    EXPECT_EQ(file.skeleton, "Humanoid");
    for (const ClipPtr& c : file.clips)
        for (const BoneCurve& curve : c->curves)
            EXPECT_GE(humanoid::BoneIndex(curve.bone), 0)
                << c->name << " moves an unknown bone " << curve.bone;

    auto controller = HumanoidController();
    EXPECT_EQ(joined(controller->Validate()), "");
    // Every state the header names plays a clip, except the empty pass-through ones.
    for (const AnimatorControllerLayer& l : controller->layers)
        for (const AnimatorState& s : l.states)
            EXPECT_TRUE(s.clip || (l.name != "Base" && s.name == "Idle")) << l.name << "/" << s.name;
    for (const char* state :
         {"Idle", "Walk", "Run", "Jump", "Sit", "Default", "Mancing_Idle", "Mancing_Throw", "Mancing_Wait",
          "Mancing_Pull", "Mancing_Catch", "Mancing_Empty"})
        EXPECT_NE(controller->layers[0].FindState(state), nullptr) << state;
    EXPECT_NE(controller->layers[1].FindState("Talk"), nullptr);
    EXPECT_NE(controller->layers[1].FindState("Throw"), nullptr);
    EXPECT_NE(controller->layers[2].FindState("Idle"), nullptr);

    EXPECT_EQ(joined(HumanoidIndexMap("Humanoid", false).Validate(HumanoidTemplate())), "");
    EXPECT_EQ(joined(HumanoidIndexMap("Villager_Male", true).Validate(VillagerTemplate(false))), "");
    EXPECT_EQ(joined(HumanoidIndexMap("Villager_Female", true).Validate(VillagerTemplate(true))), "");
}

// Receives the cast's release.
struct CastEvents : Component, AnimationEventReceiver {
    ENGINE_TYPE(CastEvents)
    std::vector<double> at;
    CastEvents() {
        OnAnimationEvent("Throw", [this](const AnimationEvent&) { at.push_back(Time::timeAsDouble()); });
    }
};

TEST(HumanoidFigure, PlaysTheLayoutHeadlessAndPosesItsMeshes) {
    Warnings warnings;
    HeadlessDriver driver(0.02f);
    GameObject* figure = nullptr;
    driver.Build([&] { figure = Instantiate(HumanoidTemplate()); });
    auto* animator = figure->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_GE(animator->boundBoneCount(), 15); // every bone a clip moves (not the shoulders)
    EXPECT_EQ(joined(warnings.lines), "");
    Transform* thigh = figure->transform()->Find("mixamorig:Hips/mixamorig:LeftUpLeg");
    ASSERT_NE(thigh, nullptr);
    driver.Frames(5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

    animator->SetFloat("Speed", 2.f);
    driver.Seconds(0.5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Walk");
    animator->SetFloat("Speed", 5.f);
    driver.Seconds(0.5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Run");
    animator->SetFloat("Speed", 0.f);
    animator->SetBool("Sit", true);
    driver.Seconds(1.0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Sit");
    // Seated: the thigh points forwards, so the knee is in front of the hip and near its height.
    Transform* knee = thigh->GetChild(0);
    EXPECT_GT(knee->position().z - thigh->position().z, 0.35f);
    EXPECT_LT(std::fabs(knee->position().y - thigh->position().y), 0.1f);

    // The skinned shirt follows the bones: its posed box sits lower than when standing.
    auto* pants = figure->transform()->Find("Pants")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    Mesh posed;
    pants->BakeMesh(posed);
    EXPECT_LT(posed.bounds().max().y, 0.75f);
    EXPECT_GT(posed.bounds().max().z, 0.35f);

    // The cast sends "Throw" once, 0.6 s after it starts.
    auto* events = figure->AddComponent<CastEvents>();
    const double start = driver.world().time().time;
    animator->CrossFade("Mancing_Throw", 0.3f, 0, 0.f);
    driver.Seconds(1.5);
    ASSERT_EQ(events->at.size(), 1u);
    EXPECT_NEAR(events->at[0] - start, 0.6, 0.021);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Mancing_Wait");
    animator->SetTrigger("Throw");
    driver.Seconds(0.2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Throw");
    driver.Seconds(1.0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Idle");
}

TEST(SkinnedMeshRebinding, MovesAMeshOntoAnotherRigByBoneName) {
    Warnings warnings;
    HeadlessDriver driver;
    GameObject *a = nullptr, *b = nullptr, *partial = nullptr;
    driver.Build([&] {
        a = Instantiate(HumanoidTemplate());
        b = Instantiate(HumanoidTemplate());
        b->transform()->SetPosition({5, 0, 0});
        // A rig with only the hips and the spine.
        partial = GameObject::Create("Partial");
        partial->transform()->SetPosition({-5, 0, 0});
        auto* hips = GameObject::Create("mixamorig:Hips", partial->transform());
        hips->transform()->SetLocalPosition({0, 0.95f, 0});
        GameObject::Create("mixamorig:Spine", hips->transform())->transform()->SetLocalPosition({0, 0.1f, 0});
    });
    a->GetComponent<Animator>()->SetEnabled(false);
    b->GetComponent<Animator>()->SetEnabled(false);
    auto* shirt = a->transform()->Find("Shirt")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    Mesh before;
    shirt->BakeMesh(before);

    // Onto b: every slot finds its bone; the shirt now follows b's bones.
    shirt->transform()->SetParent(b->transform(), false);
    EXPECT_EQ(shirt->RebindTo(b->transform()), humanoid::BoneCount);
    EXPECT_TRUE(shirt->bones()[humanoid::Chest]->IsChildOf(b->transform()));
    EXPECT_EQ(shirt->rootBone()->gameObject()->name(), "mixamorig:Hips");
    EXPECT_TRUE(shirt->rootBone()->IsChildOf(b->transform()));
    Mesh moved;
    shirt->BakeMesh(moved);
    EXPECT_NEAR(moved.bounds().center.x - before.bounds().center.x, 5.f, 1e-3f);
    b->transform()->Find("mixamorig:Hips")->SetLocalPosition({0, 1.95f, 0});
    shirt->BakeMesh(moved);
    EXPECT_NEAR(moved.bounds().center.y - before.bounds().center.y, 1.f, 1e-3f);
    EXPECT_TRUE(warnings.lines.empty());

    // Onto a rig lacking most bones: the missing ones are named once, their slots emptied, and
    // their vertices stay where the mesh was made, under the renderer.
    shirt->transform()->SetParent(partial->transform(), false);
    EXPECT_EQ(shirt->RebindTo(partial->transform()), 2);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("has no bone 'mixamorig:Spine1'"), std::string::npos);
    EXPECT_NE(warnings.lines[0].find("'mixamorig:RightForeArm'"), std::string::npos);
    EXPECT_FALSE(shirt->bones()[humanoid::Chest]);
    Mesh half;
    shirt->BakeMesh(half);
    for (Vector3 v : half.vertices())
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(half.bounds().center.x - before.bounds().center.x, -5.f, 1e-3f);
    EXPECT_NEAR(half.bounds().center.y, before.bounds().center.y, 1e-3f);
}

TEST(VillagerLook, AVillagerWearsTheLookItDrew) {
    HeadlessDriver driver;
    Random::InitState(11);
    GameObject* v = nullptr;
    driver.Build([&] { v = Instantiate(VillagerTemplate(true)); });
    auto* skin = v->GetComponent<NPCSkinController>();
    ASSERT_NE(skin, nullptr);
    const auto& p = skin->Profile;
    const humanoid::LookLists& look = humanoid::FemaleLooks();
    auto meshOf = [&](const char* part) {
        return v->transform()->Find(part)->gameObject()->GetComponent<SkinnedMeshRenderer>();
    };
    EXPECT_EQ(meshOf("Shirt")->sharedMesh(), look.shirts[static_cast<std::size_t>(p.Shirt)].Object.meshes[0]);
    EXPECT_EQ(meshOf("Hair")->sharedMesh(), look.hairs[static_cast<std::size_t>(p.Hair)].Object.meshes[0]);
    EXPECT_EQ(meshOf("Pants")->sharedMaterial(), humanoid::Materials()[static_cast<std::size_t>(p.PantsUV)]);
    EXPECT_EQ(meshOf("Head")->sharedMaterial(), humanoid::Materials()[static_cast<std::size_t>(p.SkinUV)]);
    EXPECT_EQ(skin->Head->gameObject()->name(), "mixamorig:Head");
    EXPECT_EQ(skin->LeftHand->gameObject()->name(), "mixamorig:LeftHand");

    // A headscarf with the female lists always comes with long clothes.
    for (int i = 0; i < 50; ++i) {
        skin->Activate();
        if (look.hairs[static_cast<std::size_t>(skin->Profile.Hair)].Type != HairType::FullyClosed) continue;
        EXPECT_EQ(look.shirts[static_cast<std::size_t>(skin->Profile.Shirt)].HandType, ShirtHandType::Long);
        EXPECT_EQ(look.pants[static_cast<std::size_t>(skin->Profile.Pants)].Type, PantsType::Long);
        EXPECT_FALSE(v->transform()->Find("Arm")->gameObject()->activeSelf());
    }
    // The palette gives each variant its own skin tone.
    EXPECT_NE(humanoid::SwatchColor(0, humanoid::Swatch::Skin),
              humanoid::SwatchColor(3, humanoid::Swatch::Skin));
}

} // namespace
