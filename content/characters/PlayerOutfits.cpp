/*
 * Builds each outfit from a row of colours and shape choices. A template looks its row up by model
 * name; when a figure is created, built() supplies two meshes, one of clothes and one of bare skin
 * with the hat, and a material in the outfit's colours, and the template hangs both meshes on a
 * fresh skeleton. The two mesh functions read the same row and must agree: what clothing() leaves
 * uncovered, bareSkin() has to fill. Meshes are kept by name and shared between figures.
 */
#include "content/characters/PlayerOutfits.h"

#include "content/characters/HumanoidPalette.h"
#include "content/characters/HumanoidSkeleton.h"
#include "content/characters/SkinMeshBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <map>

namespace content {

using namespace content::humanoid;
using engine::Color;
using engine::Vector3;
using B = SkinMeshBuilder;
using S = Swatch;

namespace {

// Sleeves, legs and feet are each read twice, by clothing() for the cloth and by bareSkin() for
// the skin that shows, so a new value needs handling in both. The hat is read by hat() alone.
enum class Sleeves { None, Short, Long };
enum class Legs { Shorts, ThreeQuarter, Long, Sarong };
enum class Feet { Shoes, Sandals, Boots };
enum class Hat { None, Caping, Bucket, Cap, Bun };

// Filled by position in looks(), so the order of the fields matters, and a look that sets a later
// flag must write out the ones before it. The colour hat paints the Hair swatch, which only hat()
// uses here, so it has no effect with Hat::None.
struct Look {
    Color shirt, trim, pants, belt, shoes, hat;
    Sleeves sleeves;
    Legs legs;
    Feet feet;
    Hat hat_;
    bool belly = false;  // a big round belly
    bool broad = false;  // broad shoulders and thick arms
    bool collar = false; // a buttoned shirt: collar and a placket
};

// Takes the centre for the left side and negates x for the right. Left bones lie at negative x, so
// a negative c.x moves both pieces outwards and a positive one moves both inwards.
void pair(B& b, int left, int right, Vector3 c, float r, float len, S s) {
    b.Capsule(left, c, r, len, s);
    b.Capsule(right, {-c.x, c.y, c.z}, r, len, s);
}
// Mirrors like pair(), for boxes.
void pairBox(B& b, int left, int right, Vector3 c, Vector3 size, S s) {
    b.Box(left, c, size, s);
    b.Box(right, {-c.x, c.y, c.z}, size, s);
}

// Builds the garments from simple shapes, each fixed to one bone. Strips that lie on other pieces
// are made slightly larger so that they show: the belt measures 0.335 by 0.215 around trousers of
// 0.33 by 0.21.
std::shared_ptr<engine::Mesh> clothing(const std::string& name, const Look& l) {
    B b;
    // Shirt.
    const float chestW = l.broad ? 0.44f : l.belly ? 0.42f : 0.37f;
    // The width tests broad before belly, while the depth looks at belly alone: a look with both
    // would get a chest 0.44 wide and 0.26 deep.
    b.Box(Chest, {0, 0.1f, 0}, {chestW, 0.25f, l.belly ? 0.26f : 0.22f}, S::Shirt)
        .Box(Chest, {0, 0.225f, 0.02f}, {0.16f, 0.03f, 0.18f}, S::ShirtTrim);
    // The belly box takes the place of the plain waist box and sits 0.05 forward; the second box,
    // on the hips, carries the shirt down over the top of the trousers.
    if (l.belly)
        b.Box(Spine, {0, 0.07f, 0.05f}, {0.44f, 0.3f, 0.34f}, S::Shirt)
            .Box(Hips, {0, 0.03f, 0.05f}, {0.4f, 0.08f, 0.3f}, S::Shirt);
    else
        b.Box(Spine, {0, 0.1f, 0}, {l.broad ? 0.36f : 0.32f, 0.22f, 0.2f}, S::Shirt);
    // Both strips sit at the front of a chest 0.22 deep, which ends at z = 0.11. No look joins a
    // collar with a belly, whose deeper chest ends at 0.13 and would swallow them.
    if (l.collar)
        b.Box(Chest, {0, 0.2f, 0.11f}, {0.2f, 0.06f, 0.02f}, S::ShirtTrim)
            .Box(Chest, {0, 0.02f, 0.115f}, {0.03f, 0.3f, 0.01f}, S::ShirtTrim);
    // The radius of short sleeves. It must stay above the bare arm's in bareSkin(), or skin would
    // show through the cloth: 0.072 over 0.062 when broad, otherwise 0.062 over 0.05.
    const float arm = l.broad ? 0.072f : 0.062f;
    if (l.sleeves == Sleeves::Short) pair(b, LeftArm, RightArm, {0, -0.07f, 0}, arm, 0.17f, S::Shirt);
    if (l.sleeves == Sleeves::Long) {
        // Upper arm and forearm get separate pieces so that the sleeve bends at the elbow. The
        // cuff, at 0.056, stands out from the 0.053 forearm. These radii ignore broad.
        pair(b, LeftArm, RightArm, {0, -0.14f, 0}, 0.06f, 0.31f, S::Shirt);
        pair(b, LeftForeArm, RightForeArm, {0, -0.12f, 0}, 0.053f, 0.26f, S::Shirt);
        pair(b, LeftForeArm, RightForeArm, {0, -0.235f, 0}, 0.056f, 0.04f, S::ShirtTrim);
    }
    if (l.sleeves == Sleeves::None) // a singlet's straps
        pairBox(b, LeftShoulder, RightShoulder, {-0.02f, 0.0f, 0}, {0.06f, 0.03f, 0.2f}, S::Shirt);
    // Trousers, shorts or a sarong skirt.
    b.Box(Hips, {0, -0.03f, 0}, {l.belly ? 0.38f : 0.33f, 0.16f, l.belly ? 0.26f : 0.21f}, S::Pants)
        .Box(Hips, {0, 0.04f, 0}, {l.belly ? 0.385f : 0.335f, 0.035f, l.belly ? 0.265f : 0.215f}, S::Belt);
    // Legs that reach past the knee need one piece on the thigh bone and another on the shin bone,
    // so that they follow a bent knee.
    switch (l.legs) {
    case Legs::Shorts:
        pair(b, LeftUpLeg, RightUpLeg, {0, -0.13f, 0}, 0.09f, 0.3f, S::Pants);
        break;
    case Legs::ThreeQuarter:
        pair(b, LeftUpLeg, RightUpLeg, {0, -0.21f, 0}, 0.085f, 0.47f, S::Pants);
        pair(b, LeftLeg, RightLeg, {0, -0.08f, 0}, 0.072f, 0.18f, S::Pants);
        // The rolled hem shares the Belt swatch, so it always has the belt's colour.
        pair(b, LeftLeg, RightLeg, {0, -0.17f, 0}, 0.074f, 0.03f, S::Belt);
        break;
    case Legs::Long:
        pair(b, LeftUpLeg, RightUpLeg, {0, -0.21f, 0}, 0.085f, 0.47f, S::Pants);
        pair(b, LeftLeg, RightLeg, {0, -0.19f, 0}, 0.07f, 0.4f, S::Pants);
        break;
    case Legs::Sarong: // a long batik skirt to the ankles, with a band at the hem
        // The negative x pushes both legs 0.03 outwards, and radii of 0.12 and 0.105, against
        // 0.085 and 0.07 for long trousers, make the two tubes read as a skirt.
        pair(b, LeftUpLeg, RightUpLeg, {-0.03f, -0.21f, 0}, 0.12f, 0.47f, S::Pants);
        pair(b, LeftLeg, RightLeg, {-0.03f, -0.18f, 0}, 0.105f, 0.4f, S::Pants);
        pair(b, LeftLeg, RightLeg, {-0.03f, -0.34f, 0}, 0.108f, 0.04f, S::Belt);
        break;
    }
    // Shoes.
    switch (l.feet) {
    case Feet::Shoes:
        pairBox(b, LeftFoot, RightFoot, {0, -0.035f, 0.05f}, {0.115f, 0.09f, 0.265f}, S::Shoes);
        pairBox(b, LeftFoot, RightFoot, {0, -0.075f, 0.05f}, {0.12f, 0.02f, 0.27f}, S::Sole);
        break;
    case Feet::Sandals:
        pairBox(b, LeftFoot, RightFoot, {0, -0.07f, 0.05f}, {0.11f, 0.02f, 0.26f}, S::Sole);
        pairBox(b, LeftFoot, RightFoot, {0, -0.045f, 0.08f}, {0.112f, 0.02f, 0.04f}, S::Shoes);
        break;
    case Feet::Boots: // rubber boots up the shins
        pairBox(b, LeftFoot, RightFoot, {0, -0.035f, 0.05f}, {0.12f, 0.09f, 0.27f}, S::Shoes);
        // At 0.075 the shaft is wider than the bare shin (0.058) and the trouser legs (up to
        // 0.074), so it covers them; a sarong's 0.105 would hide it.
        pair(b, LeftLeg, RightLeg, {0, -0.28f, 0}, 0.075f, 0.26f, S::Shoes);
        break;
    }
    return b.Build(name);
}

// The headwear, with the bare skin: the third-person body's alone (in first person it would sit
// over the eye).
void hat(B& b, const Look& l) {
    // Hat.
    switch (l.hat_) {
    case Hat::None:
        break;
    case Hat::Caping: // the farmer's wide conical bamboo hat
        // Layers that shrink from 0.52 to 0.05 as they rise form a stepped cone. The same square
        // laid twice, once turned by 45 degrees, gives the brim an eight-pointed outline.
        b.Box(Head, {0, 0.26f, 0}, {0.52f, 0.025f, 0.52f}, S::Hair)
            .Box(Head, {0, 0.26f, 0}, {0.52f, 0.025f, 0.52f}, S::Hair, {0, 45, 0})
            .Box(Head, {0, 0.29f, 0}, {0.32f, 0.04f, 0.32f}, S::Hair, {0, 22, 0})
            .Box(Head, {0, 0.32f, 0}, {0.15f, 0.04f, 0.15f}, S::Hair)
            .Box(Head, {0, 0.345f, 0}, {0.05f, 0.03f, 0.05f}, S::ShirtTrim);
        break;
    case Hat::Bucket:
        b.Box(Head, {0, 0.25f, -0.005f}, {0.25f, 0.1f, 0.26f}, S::Hair)
            .Box(Head, {0, 0.205f, -0.005f}, {0.36f, 0.02f, 0.37f}, S::Hair);
        break;
    case Hat::Cap:
        // The crown, then a peak reaching forwards (z is forward) and a small badge in the trim
        // colour above it.
        b.Box(Head, {0, 0.245f, -0.005f}, {0.235f, 0.07f, 0.25f}, S::Hair)
            .Box(Head, {0, 0.215f, 0.16f}, {0.2f, 0.02f, 0.12f}, S::Hair)
            .Box(Head, {0, 0.265f, 0.1f}, {0.08f, 0.04f, 0.02f}, S::ShirtTrim);
        break;
    case Hat::Bun: // hair in a bun with a flower in it
        // The bun takes the look's hat colour. The one look that wears it sets 0.08, 0.07, 0.06,
        // equal to variant 0's hair, so it matches hair painted in that variant.
        b.Box(Head, {0, 0.2f, -0.14f}, {0.13f, 0.12f, 0.1f}, S::Hair)
            .Box(Head, {0.07f, 0.23f, -0.12f}, {0.05f, 0.05f, 0.05f}, S::ShirtTrim);
        break;
    }
}

// Adds skin only where the look's clothes leave some bare. Hands are drawn for every look, as no
// sleeve covers them.
std::shared_ptr<engine::Mesh> bareSkin(const std::string& name, const Look& l) {
    B b;
    hat(b, l);
    const float arm = l.broad ? 0.062f : 0.05f;
    if (l.sleeves != Sleeves::Long) {
        pair(b, LeftArm, RightArm, {0, -0.14f, 0}, arm, 0.3f, S::Skin);
        // The forearm is 0.005 thinner than the upper arm, so 0.045 normally and 0.057 when broad.
        pair(b, LeftForeArm, RightForeArm, {0, -0.125f, 0}, arm - 0.005f, 0.27f, S::Skin);
    }
    pairBox(b, LeftHand, RightHand, {0, -0.06f, 0.005f}, {0.05f, 0.12f, 0.085f}, S::Skin);
    // The positive x puts this small darker box on the inner side of each hand, towards the body,
    // and z puts it at the front.
    pairBox(b, LeftHand, RightHand, {0.015f, -0.03f, 0.05f}, {0.025f, 0.06f, 0.025f}, S::SkinShade);
    if (l.legs == Legs::Shorts) // the thighs below the shorts
        pair(b, LeftUpLeg, RightUpLeg, {0, -0.24f, 0}, 0.07f, 0.36f, S::Skin);
    // Shorts and three-quarter trousers both bare the shin. The skin runs on beneath the cloth,
    // whose larger radius hides it.
    if (l.legs == Legs::Shorts || l.legs == Legs::ThreeQuarter)
        pair(b, LeftLeg, RightLeg, {0, -0.2f, 0}, 0.058f, 0.42f, S::Skin);
    // Shoes and boots enclose the foot, so only sandals need one.
    if (l.feet == Feet::Sandals)
        pairBox(b, LeftFoot, RightFoot, {0, -0.03f, 0.05f}, {0.095f, 0.07f, 0.23f}, S::Skin);
    return b.Build(name);
}

// The map is static and never changed after it is filled, so pointers to its looks stay valid;
// PlayerOutfitTemplate() relies on that.
const std::map<std::string, Look>& looks() {
    static const std::map<std::string, Look> all = {
        // Everyday: a teal T-shirt, navy trousers, brown shoes.
        {"Model_Baju_Default",
         {{0.16f, 0.55f, 0.60f, 1},
          {0.93f, 0.90f, 0.80f, 1},
          {0.17f, 0.22f, 0.38f, 1},
          {0.30f, 0.20f, 0.12f, 1},
          {0.40f, 0.25f, 0.14f, 1},
          {0.1f, 0.1f, 0.1f, 1},
          Sleeves::Short,
          Legs::Long,
          Feet::Shoes,
          Hat::None}},
        // Farmer: a long-sleeved green shirt, rolled-up brown trousers, sandals, a caping.
        {"Model_Baju_Petani",
         {{0.33f, 0.52f, 0.22f, 1},
          {0.85f, 0.80f, 0.55f, 1},
          {0.45f, 0.32f, 0.18f, 1},
          {0.25f, 0.18f, 0.1f, 1},
          {0.2f, 0.15f, 0.1f, 1},
          {0.86f, 0.76f, 0.45f, 1},
          Sleeves::Long,
          Legs::ThreeQuarter,
          Feet::Sandals,
          Hat::Caping,
          false,
          false,
          true}},
        // Fisherman: a white singlet on broad shoulders, blue shorts, yellow boots, a bucket hat.
        {"Model_Baju_Nelayan",
         {{0.95f, 0.95f, 0.92f, 1},
          {0.2f, 0.35f, 0.65f, 1},
          {0.15f, 0.30f, 0.62f, 1},
          {0.1f, 0.15f, 0.35f, 1},
          {0.95f, 0.8f, 0.15f, 1},
          {0.55f, 0.6f, 0.35f, 1},
          Sleeves::None,
          Legs::Shorts,
          Feet::Boots,
          Hat::Bucket,
          false,
          true}},
        // Big tee: an orange oversized shirt over a round belly, checked grey shorts, sandals.
        {"Model_Baju_Gendut",
         {{0.92f, 0.52f, 0.15f, 1},
          {0.98f, 0.85f, 0.3f, 1},
          {0.45f, 0.45f, 0.48f, 1},
          {0.2f, 0.2f, 0.22f, 1},
          {0.15f, 0.35f, 0.7f, 1},
          {0.1f, 0.1f, 0.1f, 1},
          Sleeves::Short,
          Legs::Shorts,
          Feet::Sandals,
          Hat::None,
          true}},
        // School uniform: a white collared shirt, red shorts, black shoes, a red cap.
        {"Model_Baju_Anak",
         {{0.97f, 0.97f, 0.97f, 1},
          {0.85f, 0.12f, 0.12f, 1},
          {0.82f, 0.12f, 0.14f, 1},
          {0.1f, 0.1f, 0.1f, 1},
          {0.08f, 0.08f, 0.08f, 1},
          {0.82f, 0.12f, 0.14f, 1},
          Sleeves::Short,
          Legs::Shorts,
          Feet::Shoes,
          Hat::Cap,
          false,
          false,
          true}},
        // Kebaya: a red long-sleeved blouse with gold trim, a brown batik sarong, sandals, a bun.
        {"Model_Baju_Kebaya",
         {{0.80f, 0.12f, 0.18f, 1},
          {0.95f, 0.78f, 0.25f, 1},
          {0.50f, 0.30f, 0.15f, 1},
          {0.95f, 0.78f, 0.25f, 1},
          {0.6f, 0.4f, 0.25f, 1},
          {0.08f, 0.07f, 0.06f, 1},
          Sleeves::Long,
          Legs::Sarong,
          Feet::Sandals,
          Hat::Bun}},
    };
    return all;
}

// What the figures of one outfit share.
struct Built {
    std::shared_ptr<engine::Mesh> clothing, skin;
    std::shared_ptr<engine::Material> material;
};

// Returns the outfit's meshes and material. The meshes are made on the first call for a name and
// reused after that, so a name must always come with the same look. Skin swatches aren't repainted
// and keep variant 0's tone.
const Built& built(const std::string& name, const Look& l) {
    static std::map<std::string, Built> cache;
    // Adds an empty entry for a new name. Entries of a std::map don't move when others are added,
    // so the returned reference stays valid.
    Built& b = cache[name];
    // A missing clothing mesh marks an entry as new; both meshes are then made together.
    if (!b.clothing) {
        b.clothing = clothing(name + "_Clothing", l);
        b.skin = bareSkin(name + "_Kulit", l);
    }
    // The picture is registered again after a texture library reset.
    b.material = RepaintedMaterial(name + "_Palette", {{S::Shirt, l.shirt},
                                                       {S::ShirtTrim, l.trim},
                                                       {S::Pants, l.pants},
                                                       {S::Belt, l.belt},
                                                       {S::Shoes, l.shoes},
                                                       {S::Sole, {0.12f, 0.1f, 0.08f, 1}},
                                                       {S::Hair, l.hat}});
    return b;
}

} // namespace

engine::Template PlayerOutfitTemplate(const std::string& modelName) {
    auto it = looks().find(modelName);
    // An unknown model name gives an empty template, which the caller has to expect.
    if (it == looks().end()) return {};
    // Captured by the template below, which may run long after this function has returned; the
    // pointer leads into the static map, not to a local.
    const Look* look = &it->second;
    return {modelName, [modelName, look](engine::Transform* parent) {
                // Meshes and material are requested at each creation, so the first figure pays for
                // building them and later ones restore a lost picture.
                const Built& b = built(modelName, *look);
                auto* root = engine::GameObject::Create(modelName, parent);
                std::vector<engine::Transform*> bones = BuildSkeleton(root->transform());
                // Created after the skeleton, which makes it child 1 of the root. The list below
                // likewise fixes Clothing as its child 0 and Kulit as its child 1.
                auto* holder = engine::GameObject::Create("Outfit", root->transform());
                const std::pair<const char*, std::shared_ptr<engine::Mesh>> meshes[] = {
                    {"Clothing", b.clothing}, {"Kulit", b.skin}};
                for (const auto& [n, mesh] : meshes) {
                    auto* g = engine::GameObject::Create(n, holder->transform());
                    auto* r = g->AddComponent<engine::SkinnedMeshRenderer>();
                    r->SetSharedMesh(mesh);
                    r->SetBones(bones);
                    r->SetRootBone(bones[Hips]);
                    r->SetSharedMaterial(b.material);
                }
                return root;
            }};
}

// The names come in the map's alphabetical order, Model_Baju_Anak first, not in the order they are
// written in looks().
std::vector<std::string> PlayerOutfitNames() {
    std::vector<std::string> names;
    for (const auto& [name, look] : looks())
        names.push_back(name);
    return names;
}

} // namespace content
