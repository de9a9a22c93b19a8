/*
 * Builds the body parts and clothes of blocky human figures out of boxes and capsules, each
 * attached to one bone and coloured through a swatch. The small mesh builders take a shape choice
 * and return one named mesh; the skin helpers wrap such a mesh with the type tags that describe
 * its cut. The look lists gather these skins for male, female and player figures, while bare skin
 * parts come separately from a cache. Clothes are sized slightly larger than the skin below them,
 * so a change to one size has to be checked against the other. Positions are relative to the bone,
 * in its own axes.
 */
#include "content/characters/HumanoidLooks.h"

#include "content/characters/SkinMeshBuilder.h"

#include <map>

namespace content::humanoid {

using engine::Vector3;
using B = SkinMeshBuilder;
using S = Swatch;

namespace {

// Both sides of a limb piece: `left` is the left bone; x positions mirror.
void pair(B& b, int left, int right, Vector3 c, float r, float len, S s) {
    // With c.x at 0, as for the limbs here, both sides get the same centre and only the bone
    // differs.
    b.Capsule(left, c, r, len, s);
    b.Capsule(right, {-c.x, c.y, c.z}, r, len, s);
}
void pairBox(B& b, int left, int right, Vector3 c, Vector3 size, S s) {
    // Only the centre is mirrored: an unrotated box is its own mirror image. The thumb at x 0.015
    // on the left hand lands at -0.015 on the right.
    b.Box(left, c, size, s);
    b.Box(right, {-c.x, c.y, c.z}, size, s);
}

std::shared_ptr<engine::Mesh> head() {
    B b;
    // Sets the reference surfaces for face and hair: the front lies at 0.01 + 0.22 / 2 = 0.12 and
    // the top at 0.11 + 0.24 / 2 = 0.23.
    b.Box(Head, {0, 0.11f, 0.01f}, {0.2f, 0.24f, 0.22f}, S::Skin)
        .Box(Head, {0, 0.085f, 0.125f}, {0.035f, 0.05f, 0.03f}, S::SkinShade)   // nose
        .Box(Head, {0.105f, 0.1f, 0.01f}, {0.02f, 0.05f, 0.035f}, S::SkinShade) // ears
        .Box(Head, {-0.105f, 0.1f, 0.01f}, {0.02f, 0.05f, 0.035f}, S::SkinShade)
        .Capsule(Neck, {0, 0.04f, 0}, 0.05f, 0.14f, S::Skin);
    return b.Build("Head");
}

// Eyes, brows and a mouth on the face's front (z = 0.12 on the head bone).
std::shared_ptr<engine::Mesh> face(const char* name, int mood) {
    B b;
    for (float x : {-0.048f, 0.048f}) {
        b.Box(Head, {x, 0.13f, 0.121f}, {0.04f, 0.03f, 0.006f}, S::EyeWhite);
        // Centred 0.003 in front of the white, so the two front surfaces do not coincide and
        // flicker.
        b.Box(Head, {x, 0.13f, 0.124f}, {0.018f, 0.026f, 0.006f}, S::Eye);
        // Opposite signs keep the tilted brows symmetrical. Only mood 2 tilts them, and only mood
        // 1 raises them, by 0.01.
        float tilt = mood == 2 ? (x < 0 ? -12.f : 12.f) : 0.f;
        b.Box(Head, {x, mood == 1 ? 0.175f : 0.165f, 0.122f}, {0.05f, 0.012f, 0.006f}, S::Eye, {0, 0, tilt});
    }
    switch (mood) {
    case 0: // smile
        // The corner blocks sit 0.007 higher than this bar and overlap its ends by 0.003, which
        // turns the mouth up without a gap.
        b.Box(Head, {0, 0.045f, 0.122f}, {0.06f, 0.014f, 0.006f}, S::Mouth);
        b.Box(Head, {-0.034f, 0.052f, 0.122f}, {0.014f, 0.014f, 0.006f}, S::Mouth);
        b.Box(Head, {0.034f, 0.052f, 0.122f}, {0.014f, 0.014f, 0.006f}, S::Mouth);
        break;
    case 1: // surprised
        b.Box(Head, {0, 0.045f, 0.122f}, {0.03f, 0.035f, 0.006f}, S::Mouth);
        break;
    default: // calm, or stern with tilted brows
        b.Box(Head, {0, 0.048f, 0.122f}, {0.055f, 0.012f, 0.006f}, S::Mouth);
        break;
    }
    return b.Build(name);
}

// The style number alone picks the shape; the name is just a label on the mesh. Any number outside
// 0 to 3 gives the headscarf.
std::shared_ptr<engine::Mesh> hair(const char* name, int style) {
    B b;
    switch (style) {
    case 0: // short crop
        // The top piece is wider than the head (0.215 against 0.2) but ends at z 0.1125, short of
        // the face at 0.12, so the forehead stays clear.
        b.Box(Head, {0, 0.225f, -0.005f}, {0.215f, 0.05f, 0.235f}, S::Hair)
            .Box(Head, {0, 0.16f, -0.1f}, {0.215f, 0.14f, 0.05f}, S::Hair)
            .Box(Head, {0.1f, 0.18f, 0.0f}, {0.025f, 0.08f, 0.18f}, S::Hair)
            .Box(Head, {-0.1f, 0.18f, 0.0f}, {0.025f, 0.08f, 0.18f}, S::Hair);
        break;
    case 1: // a black peci cap over short hair
        // The cap takes the eye swatch, not the hair one, so recolouring the hair leaves it alone,
        // while a new eye colour changes cap and brows together.
        b.Box(Head, {0, 0.255f, 0.0f}, {0.215f, 0.08f, 0.235f}, S::Eye)
            .Box(Head, {0, 0.16f, -0.1f}, {0.21f, 0.1f, 0.04f}, S::Hair);
        break;
    case 2: // long hair down the back
        // The last piece hangs on the chest bone, so it stays on the back when the head turns. Its
        // front, at z -0.11, just meets the back of the shirt.
        b.Box(Head, {0, 0.225f, -0.005f}, {0.22f, 0.05f, 0.235f}, S::Hair)
            .Box(Head, {0, 0.1f, -0.105f}, {0.22f, 0.3f, 0.05f}, S::Hair)
            .Box(Head, {0.105f, 0.13f, -0.02f}, {0.03f, 0.22f, 0.17f}, S::Hair)
            .Box(Head, {-0.105f, 0.13f, -0.02f}, {0.03f, 0.22f, 0.17f}, S::Hair)
            .Box(Chest, {0, 0.2f, -0.13f}, {0.2f, 0.16f, 0.04f}, S::Hair);
        break;
    case 3: // hair in a bun
        b.Box(Head, {0, 0.225f, -0.005f}, {0.215f, 0.05f, 0.235f}, S::Hair)
            .Box(Head, {0, 0.16f, -0.1f}, {0.215f, 0.14f, 0.05f}, S::Hair)
            .Box(Head, {0, 0.2f, -0.15f}, {0.09f, 0.09f, 0.08f}, S::Hair);
        break;
    default: // a headscarf over the head, ears and neck, draped on the chest
        // The scarf is coloured by the hair swatch. Its side panels reach x 0.1245, past the ears
        // at 0.115, and the chest piece is 0.38 wide over a shirt of 0.37, so neither shows
        // through.
        b.Box(Head, {0, 0.21f, -0.005f}, {0.235f, 0.1f, 0.25f}, S::Hair)
            .Box(Head, {0, 0.08f, -0.11f}, {0.235f, 0.3f, 0.05f}, S::Hair)
            .Box(Head, {0.112f, 0.08f, 0.0f}, {0.025f, 0.26f, 0.23f}, S::Hair)
            .Box(Head, {-0.112f, 0.08f, 0.0f}, {0.025f, 0.26f, 0.23f}, S::Hair)
            .Box(Head, {0, -0.02f, 0.08f}, {0.2f, 0.06f, 0.08f}, S::Hair)
            .Capsule(Neck, {0, 0.04f, 0}, 0.07f, 0.16f, S::Hair)
            .Box(Chest, {0, 0.18f, 0.01f}, {0.38f, 0.1f, 0.24f}, S::Hair);
        break;
    }
    return b.Build(name);
}

// Torso pieces: the chest always; the belly unless the body is short; sleeves by kind
// (0 none, 1 short, 2 long); a collar trim; `tunic` lengthens the body over the hips.
std::shared_ptr<engine::Mesh> shirt(const char* name, bool shortBody, int sleeves, bool tunic) {
    B b;
    b.Box(Chest, {0, 0.1f, 0}, {0.37f, 0.25f, 0.22f}, S::Shirt)
        .Box(Chest, {0, 0.225f, 0.02f}, {0.16f, 0.03f, 0.18f}, S::ShirtTrim);
    // A short body leaves the belly open, where the bare "Body" mesh can show.
    if (!shortBody) b.Box(Spine, {0, 0.1f, 0}, {0.32f, 0.22f, 0.2f}, S::Shirt);
    // Wider and deeper than the hip piece and belt of the pants (0.35 by 0.23 against 0.335 by
    // 0.215), so the tunic hangs outside them.
    if (tunic) b.Box(Hips, {0, -0.05f, 0}, {0.35f, 0.18f, 0.23f}, S::Shirt);
    if (sleeves == 1) pair(b, LeftArm, RightArm, {0, -0.07f, 0}, 0.062f, 0.17f, S::Shirt);
    if (sleeves == 2) {
        // Sleeve radii must stay above the bare arm's: 0.06 over 0.05 here, 0.053 over 0.045 on
        // the forearm. The cuff, at 0.056, stands out from the sleeve in turn.
        pair(b, LeftArm, RightArm, {0, -0.14f, 0}, 0.06f, 0.31f, S::Shirt);
        pair(b, LeftForeArm, RightForeArm, {0, -0.12f, 0}, 0.053f, 0.26f, S::Shirt);
        pair(b, LeftForeArm, RightForeArm, {0, -0.235f, 0}, 0.056f, 0.04f, S::ShirtTrim);
    }
    return b.Build(name);
}

std::shared_ptr<engine::Mesh> pants(const char* name, bool longLegs, bool skirt) {
    B b;
    b.Box(Hips, {0, -0.03f, 0}, {0.33f, 0.16f, 0.21f}, S::Pants)
        .Box(Hips, {0, 0.04f, 0}, {0.335f, 0.035f, 0.215f}, S::Belt);
    // A skirt is two wide leg tubes, so each half follows its own thigh and shin. The flag has no
    // effect on short legs.
    const float wide = skirt ? 0.105f : 0.085f;
    if (longLegs) {
        pair(b, LeftUpLeg, RightUpLeg, {0, -0.21f, 0}, wide, 0.47f, S::Pants);
        pair(b, LeftLeg, RightLeg, {0, -0.19f, 0}, skirt ? 0.09f : 0.07f, 0.4f, S::Pants);
    } else {
        pair(b, LeftUpLeg, RightUpLeg, {0, -0.13f, 0}, 0.088f, 0.3f, S::Pants);
    }
    return b.Build(name);
}

std::shared_ptr<engine::Mesh> shoes(const char* name, bool open) {
    B b;
    if (open) {
        // The sole's top, at y -0.06, lies 0.005 above the bottom of the bare foot, so foot and
        // sandal join without a gap.
        pairBox(b, LeftFoot, RightFoot, {0, -0.07f, 0.05f}, {0.11f, 0.02f, 0.26f}, S::Sole);
        pairBox(b, LeftFoot, RightFoot, {0, -0.045f, 0.08f}, {0.112f, 0.02f, 0.04f}, S::Shoes);
    } else {
        // Larger than the bare foot in every direction (0.115 by 0.09 by 0.265 against 0.095 by
        // 0.07 by 0.23), so the foot is fully enclosed.
        pairBox(b, LeftFoot, RightFoot, {0, -0.035f, 0.05f}, {0.115f, 0.09f, 0.265f}, S::Shoes);
        pairBox(b, LeftFoot, RightFoot, {0, -0.075f, 0.05f}, {0.12f, 0.02f, 0.27f}, S::Sole);
    }
    return b.Build(name);
}

} // namespace

// Each part is built on first request and then shared, so a change made to a returned mesh reaches
// everyone who holds it. A value outside the enumeration gives null.
std::shared_ptr<engine::Mesh> BareMesh(BarePart part) {
    static std::map<BarePart, std::shared_ptr<engine::Mesh>> made;
    // Creates an empty entry for a new part. The reference stays valid as the map grows, so each
    // case below can store its result through it.
    auto& m = made[part];
    if (m) return m;
    B b;
    switch (part) {
    case BarePart::Head:
        return m = head();
    case BarePart::Arm:
        pair(b, LeftArm, RightArm, {0, -0.14f, 0}, 0.05f, 0.3f, S::Skin);
        pair(b, LeftForeArm, RightForeArm, {0, -0.125f, 0}, 0.045f, 0.27f, S::Skin);
        return m = b.Build("Arm");
    case BarePart::Hand:
        pairBox(b, LeftHand, RightHand, {0, -0.06f, 0.005f}, {0.05f, 0.12f, 0.085f}, S::Skin);
        pairBox(b, LeftHand, RightHand, {0.015f, -0.03f, 0.05f}, {0.025f, 0.06f, 0.025f},
                S::SkinShade); // thumbs
        return m = b.Build("Hand");
    case BarePart::Body:
        // Only the belly needs skin: every shirt made here has a chest piece.
        b.Box(Spine, {0, 0.09f, 0}, {0.3f, 0.2f, 0.185f}, S::Skin);
        return m = b.Build("Body");
    case BarePart::LowerLeg: // shown with shorts: the thighs below them too, up inside their legs
        pair(b, LeftUpLeg, RightUpLeg, {0, -0.24f, 0}, 0.07f, 0.36f, S::Skin);
        pair(b, LeftLeg, RightLeg, {0, -0.2f, 0}, 0.058f, 0.42f, S::Skin);
        return m = b.Build("LowerLeg");
    case BarePart::Foot:
        pairBox(b, LeftFoot, RightFoot, {0, -0.03f, 0.05f}, {0.095f, 0.07f, 0.23f}, S::Skin);
        return m = b.Build("Foot");
    }
    return nullptr;
}

namespace {

// The mesh is moved into a list of one; the object carries the same name as the skin that owns it.
SkinObject object(const std::string& n, std::shared_ptr<engine::Mesh> mesh) {
    return {n, {std::move(mesh)}};
}

HairSkin hairSkin(const char* n, int style, HairType type) {
    HairSkin h;
    h.Name = n;
    h.Type = type;
    h.Object = object(n, hair(n, style));
    return h;
}

// Derives the tags from the same arguments that shape the mesh, so the two cannot disagree. Only
// sleeves == 2 counts as long: the sleeveless singlet (0) is tagged Short, like the tee (1).
ShirtSkin shirtSkin(const char* n, bool shortBody, int sleeves, bool tunic = false) {
    ShirtSkin s;
    s.Name = n;
    s.HandType = sleeves == 2 ? ShirtHandType::Long : ShirtHandType::Short;
    s.BodyType = shortBody ? ShirtBodyType::Short : ShirtBodyType::Long;
    s.Object = object(n, shirt(n, shortBody, sleeves, tunic));
    return s;
}

PantsSkin pantsSkin(const char* n, bool longLegs, bool skirt = false) {
    PantsSkin p;
    p.Name = n;
    p.Type = longLegs ? PantsType::Long : PantsType::Short;
    p.Object = object(n, pants(n, longLegs, skirt));
    return p;
}

ShoeSkin shoeSkin(const char* n, bool open) {
    ShoeSkin s;
    s.Name = n;
    s.Type = open ? ShoeType::Open : ShoeType::Full;
    s.Object = object(n, shoes(n, open));
    return s;
}

// The smile must stay first, because PlayerLook() takes entry 0. Each call builds new meshes.
std::vector<SkinObject> faces() {
    return {object("Expression_Smile", face("Expression_Smile", 0)),
            object("Expression_Surprised", face("Expression_Surprised", 1)),
            object("Expression_Calm", face("Expression_Calm", 2))};
}

std::vector<ShoeSkin> allShoes() {
    return {shoeSkin("Shoes", false), shoeSkin("Shoes_Sandal_ooo", true)};
}

} // namespace

// Built on the first call and kept, so references into the lists stay valid. Skins that also
// appear in another list, such as "Shirt_Tee", have their own separate meshes there.
const LookLists& MaleLooks() {
    static const LookLists l = [] {
        LookLists out;
        out.expressions = faces();
        out.hairs = {hairSkin("Hair_Short", 0, HairType::Normal), hairSkin("Hair_Peci", 1, HairType::Normal)};
        out.shirts = {shirtSkin("Shirt_Tee", false, 1), shirtSkin("Shirt_Singlet", false, 0),
                      shirtSkin("Shirt_Batik_lll", false, 2)};
        out.pants = {pantsSkin("Pants_Shorts", false), pantsSkin("Pants_Trousers_lll", true)};
        out.shoes = allShoes();
        return out;
    }();
    return l;
}

const LookLists& FemaleLooks() {
    static const LookLists l = [] {
        LookLists out;
        out.expressions = faces();
        // The headscarf alone is tagged FullyClosed, as the one style that covers ears and neck.
        out.hairs = {hairSkin("Hair_Long", 2, HairType::Normal), hairSkin("Hair_Bun", 3, HairType::Normal),
                     hairSkin("Hair_Hijab_hhh", 4, HairType::FullyClosed)};
        out.shirts = {shirtSkin("Shirt_Blouse_bbb", true, 1), shirtSkin("Shirt_Tee", false, 1),
                      shirtSkin("Shirt_Tunic_lll", false, 2, true)};
        out.pants = {pantsSkin("Pants_Shorts", false), pantsSkin("Pants_Skirt_lll", true, true)};
        out.shoes = allShoes();
        return out;
    }();
    return l;
}

// Exactly one entry per list, so index 0 is the only valid choice for the player.
const LookLists& PlayerLook() {
    static const LookLists l = [] {
        LookLists out;
        out.expressions = {faces()[0]};
        out.hairs = {hairSkin("Hair_Short", 0, HairType::Normal)};
        out.shirts = {shirtSkin("Shirt_Tee", false, 1)};
        out.pants = {pantsSkin("Pants_Trousers_lll", true)};
        out.shoes = {shoeSkin("Shoes", false)};
        return out;
    }();
    return l;
}

} // namespace content::humanoid
