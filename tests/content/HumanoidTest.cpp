/*
 * Runs the humanoid characters through a HeadlessDriver and checks their clips, controller,
 * templates, looks and meshes. A test usually instantiates a template inside driver.Build, steps
 * time with Frames or Seconds, then reads animator states or bakes a skinned mesh to see where its
 * vertices ended up. Validation results and captured log lines are compared as text, so a failure
 * prints the messages themselves. Tests that draw a random look seed Random before building,
 * because the look is picked while the villager is created. The later tests compare mesh geometry
 * directly: the leg parts against each other, then coarser copies against their full meshes.
 */
#include "content/characters/HumanoidController.h"
#include "content/characters/HumanoidLooks.h"
#include "content/characters/HumanoidPalette.h"
#include "content/characters/HumanoidSkeleton.h"
#include "content/characters/HumanoidTemplate.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/skin/NPCSkinController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace engine;
using namespace content;

namespace {

// Comparing this with "" instead of testing for an empty list makes gtest print the messages when
// the check fails.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// Collects what is logged during its lifetime while keeping it off stderr. The listener holds this
// object's address, so an instance must stay where it was constructed.
struct Warnings {
    Warnings() {
        Log::SetPrintToStderr(false);
        id = Log::AddListener([this](const std::string& m, const std::string&, LogType t) {
            // Plain Log messages are dropped; any other log type is kept, so an empty list means
            // that neither warnings nor errors were reported.
            if (t != LogType::Log) lines.push_back(m);
        });
    }
    ~Warnings() {
        // The listener goes before lines is destroyed, because a destructor's body runs ahead of
        // its members' destruction. A listener left behind would write into a dead vector.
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
    // BoneIndex is expected to give a negative number for a name outside the humanoid skeleton, so
    // a misspelt bone in the clip file fails here with its clip and bone named.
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
    // Layer 0 carries whole-body states, looked up by name. Other code has to pass these exact
    // strings to the animator, so renaming a state breaks this list.
    for (const char* state :
         {"Idle", "Walk", "Run", "Jump", "Sit", "Default", "Mancing_Idle", "Mancing_Throw", "Mancing_Wait",
          "Mancing_Pull", "Mancing_Catch", "Mancing_Empty"})
        EXPECT_NE(controller->layers[0].FindState(state), nullptr) << state;
    EXPECT_NE(controller->layers[1].FindState("Talk"), nullptr);
    EXPECT_NE(controller->layers[1].FindState("Throw"), nullptr);
    EXPECT_NE(controller->layers[2].FindState("Idle"), nullptr);

    // The bool passed with the villager maps is false for the plain humanoid, and each map is
    // validated against the template it is paired with. The villager template's own bool selects
    // female when true.
    EXPECT_EQ(joined(HumanoidIndexMap("Humanoid", false).Validate(HumanoidTemplate())), "");
    EXPECT_EQ(joined(HumanoidIndexMap("Villager_Male", true).Validate(VillagerTemplate(false))), "");
    EXPECT_EQ(joined(HumanoidIndexMap("Villager_Female", true).Validate(VillagerTemplate(true))), "");
}

// Receives the cast's release.
struct CastEvents : Component, AnimationEventReceiver {
    ENGINE_TYPE(CastEvents)
    std::vector<double> at;
    CastEvents() {
        // Stores the world time at which the event arrives, not just a count, so the test can
        // check both how often the release fires and when.
        OnAnimationEvent("Throw", [this](const AnimationEvent&) { at.push_back(Time::timeAsDouble()); });
    }
};

TEST(HumanoidFigure, PlaysTheLayoutHeadlessAndPosesItsMeshes) {
    // Declared before the driver and therefore destroyed after it, so anything logged while the
    // driver is torn down still reaches a live listener.
    Warnings warnings;
    HeadlessDriver driver(0.02f);
    GameObject* figure = nullptr;
    driver.Build([&] { figure = Instantiate(HumanoidTemplate()); });
    auto* animator = figure->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_GE(animator->boundBoneCount(), 15); // every bone a clip moves (not the shoulders)
    // Checked straight after the build, so a problem in instantiating or binding the figure shows
    // before any animation has run.
    EXPECT_EQ(joined(warnings.lines), "");
    Transform* thigh = figure->transform()->Find("mixamorig:Hips/mixamorig:LeftUpLeg");
    ASSERT_NE(thigh, nullptr);
    // Five frames of 0.02 s, or 0.1 s, with no parameter set: the layer has to rest in Idle by
    // itself.
    driver.Frames(5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

    animator->SetFloat("Speed", 2.f);
    // Half a second is 25 frames, which leaves time for the transition to finish, so the state
    // reported is the target and not the one being left.
    driver.Seconds(0.5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Walk");
    animator->SetFloat("Speed", 5.f);
    driver.Seconds(0.5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Run");
    // Speed returns to zero together with Sit being set, so the running parameter no longer
    // competes with the seated state.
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
    // Baking applies the current bone pose to the vertices, so these bounds describe the seated
    // trousers: the top stays under 0.75 and the front reaches past 0.35 along z, the way the
    // thighs point.
    pants->BakeMesh(posed);
    EXPECT_LT(posed.bounds().max().y, 0.75f);
    EXPECT_GT(posed.bounds().max().z, 0.35f);

    // The cast sends "Throw" once, 0.6 s after it starts.
    auto* events = figure->AddComponent<CastEvents>();
    // Read before the cross-fade begins, so the measured delay covers the whole cast, including
    // its blend.
    const double start = driver.world().time().time;
    animator->CrossFade("Mancing_Throw", 0.3f, 0, 0.f);
    driver.Seconds(1.5);
    ASSERT_EQ(events->at.size(), 1u);
    // An event can only be seen on a frame step, so the tolerance is one 0.02 s frame plus a
    // little for rounding: a release at 0.62 s passes, one at 0.64 s does not.
    EXPECT_NEAR(events->at[0] - start, 0.6, 0.021);
    // Nothing was set since the cross-fade, so the controller must have moved on from the throw to
    // the wait on its own.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Mancing_Wait");
    // The trigger acts on layer 1, apart from the cast on layer 0. That layer plays its own Throw
    // and must be back in Idle 1.2 s after the trigger.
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
    // With the animators off, the bones stay where the test puts them. A running clip could move
    // the hips and spoil the exact offsets measured below.
    a->GetComponent<Animator>()->SetEnabled(false);
    b->GetComponent<Animator>()->SetEnabled(false);
    auto* shirt = a->transform()->Find("Shirt")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    Mesh before;
    shirt->BakeMesh(before);

    // Onto b: every slot finds its bone; the shirt now follows b's bones.
    shirt->transform()->SetParent(b->transform(), false);
    // RebindTo returns how many slots found a bone of the same name under the given root; a
    // complete rig fills all of them.
    EXPECT_EQ(shirt->RebindTo(b->transform()), humanoid::BoneCount);
    EXPECT_TRUE(shirt->bones()[humanoid::Chest]->IsChildOf(b->transform()));
    EXPECT_EQ(shirt->rootBone()->gameObject()->name(), "mixamorig:Hips");
    EXPECT_TRUE(shirt->rootBone()->IsChildOf(b->transform()));
    Mesh moved;
    shirt->BakeMesh(moved);
    // Rig a stands at x = 0 and b at x = 5, both in the same pose, so the baked centre must shift
    // by exactly that distance.
    EXPECT_NEAR(moved.bounds().center.x - before.bounds().center.x, 5.f, 1e-3f);
    // The hips are lifted from 0.95 to 1.95. The shirt's bones all hang below them, so its centre
    // must rise by 1.
    b->transform()->Find("mixamorig:Hips")->SetLocalPosition({0, 1.95f, 0});
    shirt->BakeMesh(moved);
    EXPECT_NEAR(moved.bounds().center.y - before.bounds().center.y, 1.f, 1e-3f);
    EXPECT_TRUE(warnings.lines.empty());

    // Onto a rig lacking most bones: the missing ones are named once, their slots emptied, and
    // their vertices stay where the mesh was made, under the renderer.
    shirt->transform()->SetParent(partial->transform(), false);
    // Only the hips and the spine exist on this rig, hence 2.
    EXPECT_EQ(shirt->RebindTo(partial->transform()), 2);
    // One message covers the whole rebind. The next two checks look for an early and a late
    // missing bone in that same line, which shows the names are gathered and not logged one at a
    // time.
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("has no bone 'mixamorig:Spine1'"), std::string::npos);
    EXPECT_NE(warnings.lines[0].find("'mixamorig:RightForeArm'"), std::string::npos);
    EXPECT_FALSE(shirt->bones()[humanoid::Chest]);
    Mesh half;
    shirt->BakeMesh(half);
    // Vertices weighted to emptied slots must still bake to finite numbers; a single NaN or
    // infinity would also make the bounds compared below meaningless.
    for (Vector3 v : half.vertices())
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    // The partial rig stands at x = -5, and its hips are back at 0.95, so the centre moves
    // sideways but returns to its first height, without the lift given to b.
    EXPECT_NEAR(half.bounds().center.x - before.bounds().center.x, -5.f, 1e-3f);
    EXPECT_NEAR(half.bounds().center.y, before.bounds().center.y, 1e-3f);
}

TEST(VillagerLook, AVillagerWearsTheLookItDrew) {
    HeadlessDriver driver;
    // A fixed seed makes the drawn look, and so the indices compared below, the same on each run.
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
    // The profile stores indices into the look lists, so the mesh worn must be the very object
    // held in the list, not an equal copy.
    EXPECT_EQ(meshOf("Shirt")->sharedMesh(), look.shirts[static_cast<std::size_t>(p.Shirt)].Object.meshes[0]);
    EXPECT_EQ(meshOf("Hair")->sharedMesh(), look.hairs[static_cast<std::size_t>(p.Hair)].Object.meshes[0]);
    // The UV fields index the shared material table, not the look lists; Pants and Head must point
    // at those shared materials.
    EXPECT_EQ(meshOf("Pants")->sharedMaterial(), humanoid::Materials()[static_cast<std::size_t>(p.PantsUV)]);
    EXPECT_EQ(meshOf("Head")->sharedMaterial(), humanoid::Materials()[static_cast<std::size_t>(p.SkinUV)]);
    EXPECT_EQ(skin->Head->gameObject()->name(), "mixamorig:Head");
    EXPECT_EQ(skin->LeftHand->gameObject()->name(), "mixamorig:LeftHand");

    // A headscarf with the female lists always comes with long clothes.
    for (int i = 0; i < 50; ++i) {
        // Activate is run again to draw a fresh profile, and draws without a fully closed
        // headscarf are skipped, since the rule says nothing about them.
        skin->Activate();
        if (look.hairs[static_cast<std::size_t>(skin->Profile.Hair)].Type != HairType::FullyClosed) continue;
        EXPECT_EQ(look.shirts[static_cast<std::size_t>(skin->Profile.Shirt)].HandType, ShirtHandType::Long);
        EXPECT_EQ(look.pants[static_cast<std::size_t>(skin->Profile.Pants)].Type, PantsType::Long);
        // Long sleeves cover the arm, so the bare arm part must be switched off.
        EXPECT_FALSE(v->transform()->Find("Arm")->gameObject()->activeSelf());
    }
    // The palette gives each variant its own skin tone.
    EXPECT_NE(humanoid::SwatchColor(0, humanoid::Swatch::Skin),
              humanoid::SwatchColor(3, humanoid::Swatch::Skin));
}

// A villager in shorts shows bare skin from the shorts' hem to the shin: nothing of the leg is
// missing between them.
TEST(VillagerLook, ShortsLeaveNoGapAboveTheKnee) {
    using namespace humanoid;
    const std::shared_ptr<Mesh> bare = BareMesh(BarePart::LowerLeg);
    auto span = [](const Mesh& m, int bone, float& low, float& high) {
        // Widens low and high without resetting them, so calls on two meshes give their combined
        // range. A vertex counts for a bone only if its first influence is that bone with more
        // than half the weight, which leaves out vertices blended evenly at a joint.
        for (std::size_t i = 0; i < m.vertices().size(); ++i)
            if (m.boneWeights()[i].boneIndex0 == bone && m.boneWeights()[i].weight0 > 0.5f) {
                low = std::min(low, m.vertices()[i].y);
                high = std::max(high, m.vertices()[i].y);
            }
    };
    // The range starts inverted, so if no vertex belongs to the shin it stays inverted and the
    // assertion below stops the test.
    float shinLow = 1e9f, shinTop = -1e9f;
    span(*bare, LeftLeg, shinLow, shinTop);
    ASSERT_LT(shinLow, shinTop);
    int shorts = 0;
    for (const LookLists* looks : {&MaleLooks(), &FemaleLooks()})
        for (const PantsSkin& p : looks->pants) {
            if (p.Type != PantsType::Short) continue;
            ++shorts;
            // The thigh's range joins the shorts with the bare lower-leg mesh, because either may
            // supply the skin above the knee. Its lowest point must come down to the shin's top,
            // give or take 0.01.
            float thighLow = 1e9f, thighTop = -1e9f;
            span(*p.Object.meshes[0], LeftUpLeg, thighLow, thighTop);
            span(*bare, LeftUpLeg, thighLow, thighTop);
            EXPECT_LE(thighLow, shinTop + 0.01f) << p.Name << ": the thigh stops above the shin";
        }
    // Without a single pair of shorts in the lists, the loop would pass having checked nothing.
    EXPECT_GT(shorts, 0);
}

// Far people draw coarser copies of their parts: the same pieces on the same bones in the
// same colours, fewer triangles, inside the full part's box and at most the capsules' round
// error short of it; near people draw their parts as built.
TEST(HumanoidFarFigure, DrawsCoarserCopiesOfTheSameLookAndNearOnesAsBuilt) {
    using humanoid::LookLists;
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (const LookLists* l : {&humanoid::MaleLooks(), &humanoid::FemaleLooks(), &humanoid::PlayerLook()}) {
        for (const auto& e : l->expressions)
            meshes.push_back(e.meshes.front());
        for (const auto& h : l->hairs)
            meshes.push_back(h.Object.meshes.front());
        for (const auto& s : l->shirts)
            meshes.push_back(s.Object.meshes.front());
        for (const auto& p : l->pants)
            meshes.push_back(p.Object.meshes.front());
        for (const auto& f : l->shoes)
            meshes.push_back(f.Object.meshes.front());
    }
    using humanoid::BarePart;
    for (BarePart b :
         {BarePart::Head, BarePart::Arm, BarePart::Hand, BarePart::Body, BarePart::LowerLeg, BarePart::Foot})
        meshes.push_back(humanoid::BareMesh(b));
    // Colours are picked by UV position, so two meshes with the same set of distinct UV pairs use
    // the same colours, however many vertices they have.
    auto colours = [](const Mesh& m) {
        std::set<std::pair<float, float>> out;
        for (Vector2 uv : m.uv())
            out.insert({uv.x, uv.y});
        return out;
    };
    int coarsened = 0;
    for (const auto& full : meshes) {
        SCOPED_TRACE(full->name);
        // Parts that have no coarser copies are passed over here; the count after the loop makes
        // sure enough parts did have them.
        if (!full->hasLowDetail()) continue;
        ++coarsened;
        // Level 1 is the full mesh itself; coarser copies begin at level 2.
        EXPECT_EQ(Mesh::LowDetailOf(full.get(), 1), full.get());
        const Mesh* before = full.get();
        for (int level = 2; level <= Mesh::LowDetailLevels; ++level) {
            SCOPED_TRACE(level);
            const Mesh* copy = Mesh::LowDetailOf(full.get(), level);
            ASSERT_NE(copy, full.get());
            EXPECT_TRUE(copy->IsValid());
            // Compared with the previous level this may stay equal, but against the full mesh the
            // count has to drop.
            EXPECT_LE(copy->triangleCount(), before->triangleCount());
            EXPECT_LT(copy->triangleCount(), full->triangleCount());
            EXPECT_EQ(copy->WeightedSlots(), full->WeightedSlots());
            EXPECT_EQ(copy->bindposes(), full->bindposes());
            EXPECT_EQ(colours(*copy), colours(*full));
            EXPECT_EQ(copy->name, full->name);
            // Squares inside the full part's octagons: at most 1 - cos 45 of the thickest
            // capsule's radius (a skirt's thigh, 0.105) short on a side.
            const Vector3 lo = copy->bounds().min(), hi = copy->bounds().max();
            const Vector3 flo = full->bounds().min(), fhi = full->bounds().max();
            for (int a = 0; a < 3; ++a) {
                EXPECT_GE(lo[a], flo[a] - 1e-5f);
                EXPECT_LE(hi[a], fhi[a] + 1e-5f);
                // 1 - cos 45 is about 0.293, and 0.293 × 0.105 is about 0.0308, which rounds up to
                // this limit.
                EXPECT_LE(lo[a] - flo[a], 0.031f);
                EXPECT_LE(fhi[a] - hi[a], 0.031f);
            }
            before = copy;
        }
    }
    // Every part with capsules: bare arms, shins and necks, trousers, sleeves, headscarves.
    EXPECT_GE(coarsened, 10);

    // A villager seen from 3 m and from 30 m by a 60-degree camera on a 720-pixel picture.
    HeadlessDriver driver;
    Random::InitState(5);
    GameObject* v = nullptr;
    Camera* camera = nullptr;
    driver.Build([&] {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 60.f;
        v = Instantiate(VillagerTemplate(true));
        // Figures face +z and the camera looks along +z from the origin, so the half turn makes
        // the villager face it.
        v->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    });
    auto drawn = [&](float distance) {
        v->transform()->SetPosition({0, -1.f, distance});
        // A frame is run after the move, so the view is collected from the new position.
        driver.Frame();
        RenderView view;
        CollectView(*camera, view);
        std::map<std::string, std::pair<const Mesh*, const Material*>> out;
        for (const MeshDraw& d : view.opaque) {
            auto* r = static_cast<SkinnedMeshRenderer*>(Object::Resolve(d.renderer));
            // Level 0 means draw the mesh as built. The draw entry itself keeps the full mesh at
            // any distance, and the coarser copy is looked up from it afterwards.
            const int level = DetailLevelOnScreen(d, view, 720);
            const Mesh* mesh = level ? Mesh::LowDetailOf(d.mesh, level) : d.mesh;
            EXPECT_EQ(d.mesh, r->sharedMesh().get());
            // Keyed by the renderer's name, so the same part can be matched across distances
            // whatever the draw order.
            out[r->name()] = {mesh, d.material};
        }
        return out;
    };
    // 187 px tall (as the queue by the booth is seen), 94 px and 37 px: the thickest capsule
    // 12.4 px, 5.8 px and 2.2 px round, so all parts draw as built, then at level 2, then 4.
    const auto near = drawn(6.f), mid = drawn(12.f), far = drawn(30.f);
    // Equal sizes mean that distance changes a part's mesh but never drops the part.
    ASSERT_EQ(near.size(), far.size());
    ASSERT_EQ(near.size(), mid.size());
    ASSERT_GE(near.size(), 7u);
    int nearTriangles = 0, farTriangles = 0, farCopies = 0;
    for (const auto& [part, n] : near) {
        SCOPED_TRACE(part);
        auto* r = v->transform()->Find(part)->gameObject()->GetComponent<SkinnedMeshRenderer>();
        EXPECT_EQ(n.first, r->sharedMesh().get()) << "a near part is drawn as built";
        const auto& m = mid.at(part);
        const auto& f = far.at(part);
        EXPECT_EQ(m.second, n.second) << "the same colours farther off";
        EXPECT_EQ(f.second, n.second) << "the same colours far off";
        if (r->sharedMesh()->hasLowDetail()) {
            EXPECT_EQ(m.first, Mesh::LowDetailOf(n.first, 2)) << "every part at one level";
            EXPECT_EQ(f.first, Mesh::LowDetailOf(n.first, Mesh::LowDetailLevels))
                << "every part at one level";
            ++farCopies;
        } else {
            EXPECT_EQ(m.first, n.first);
            EXPECT_EQ(f.first, n.first);
        }
        nearTriangles += n.first->triangleCount();
        farTriangles += f.first->triangleCount();
    }
    EXPECT_GE(farCopies, 3); // the head's neck, the arms or sleeves, the legs at least
    // Counted over the whole figure, including parts without coarser copies, the far one must use
    // less than half the near one's triangles.
    EXPECT_LT(farTriangles * 2, nearTriangles);
}

} // namespace
