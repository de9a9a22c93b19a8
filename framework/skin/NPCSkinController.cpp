/*
 * Dresses a person model by swapping meshes and materials on its existing renderers. The
 * argument-free Activate draws ten indexes and hands them to the ten-argument one, which records
 * them in Profile, swaps the meshes, shows or hides the bare-skin parts and then sets the
 * materials. AutoDetects is a separate authoring step that fills the part lists those indexes
 * point into. Indexes are looked up through entry, so one outside its list skips that part instead
 * of reading past the end.
 */
#include "framework/skin/NPCSkinController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/LODGroup.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {

// A list entry, the last one twice as likely as each other.
int drawIndex(std::size_t count) {
    // With 3 entries Range gives 0 to 3, and 3 is lowered to 2. With none the result is min(0, -1)
    // = -1, which entry turns into null.
    int n = static_cast<int>(count);
    return std::min(engine::Random::Range(0, n + 1), n - 1);
}

// The result points into the list itself, so it holds only until that list is changed.
template <class T> const T* entry(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

bool contains(const std::string& text, const char* piece) {
    return text.find(piece) != std::string::npos;
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter
    // for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

void NPCSkinController::Awake() {
    if (InitializeOnAwake) Activate();
}

void NPCSkinController::Activate() {
    int expression = drawIndex(Expressions.size());
    int hair = drawIndex(Hairs.size());
    int shirt = drawIndex(Shirts.size());
    int pants = drawIndex(Pants.size());
    int shoe = drawIndex(Shoes.size());
    // With 6 materials only indexes 0 to 3 are drawn; with 2, only 0 and 1.
    int variants = static_cast<int>(std::min<std::size_t>(4, Mats.size()));
    int skinUV = engine::Random::Range(0, variants);
    int hairUV = engine::Random::Range(0, variants);
    int shirtUV = engine::Random::Range(0, variants);
    int pantsUV = engine::Random::Range(0, variants);
    int shoeUV = engine::Random::Range(0, variants);

    const HairSkin* h = entry(Hairs, hair);
    // The redraw comes before the look is applied, so Profile records the final indexes.
    if (h && h->Type == HairType::FullyClosed) {
        // A missing shirt counts as not short, so an empty list ends the redraw at once.
        auto shortShirt = [&](int i) {
            const ShirtSkin* s = entry(Shirts, i);
            return s && (s->BodyType == ShirtBodyType::Short || s->HandType == ShirtHandType::Short);
        };
        // The limit ends the loop when the list holds nothing but short shirts; the last one drawn
        // is then worn.
        for (int tries = 0; tries < 300 && shortShirt(shirt); ++tries)
            shirt = drawIndex(Shirts.size());
        auto shortPants = [&](int i) {
            const PantsSkin* p = entry(Pants, i);
            return p && p->Type == PantsType::Short;
        };
        for (int tries = 0; tries < 300 && shortPants(pants); ++tries)
            pants = drawIndex(Pants.size());
    }
    Activate(expression, hair, shirt, pants, shoe, skinUV, hairUV, shirtUV, pantsUV, shoeUV);
}

void NPCSkinController::Activate(int expression, int hair, int shirt, int pants, int shoe, int skinUV,
                                 int hairUV, int shirtUV, int pantsUV, int shoeUV) {
    // The initializer follows the field order of NPCProfile (skin, shirt, shoe, pants, hair), not
    // the parameter order (skin, hair, shirt, pants, shoe). All are ints, so a swap would compile
    // unnoticed. Indexes are stored unchecked, even those that match no entry.
    Profile = {expression, hair, shirt, pants, shoe, skinUV, shirtUV, shoeUV, pantsUV, hairUV};
    // Drawn anew on each call and not part of Profile, so the same ten indexes can come out at a
    // different scale.
    const float size = GetRandomSize();
    transform()->SetLocalScale({size, size, size});

    auto missing = [&](const char* what, int index) {
        engine::Log::Warning("NPCSkinController on '" + name() + "': no " + what + " " +
                             std::to_string(index) + "; that part is left as it is");
    };
    const SkinObject* e = entry(Expressions, expression);
    const HairSkin* h = entry(Hairs, hair);
    const ShirtSkin* s = entry(Shirts, shirt);
    const PantsSkin* p = entry(Pants, pants);
    const ShoeSkin* f = entry(Shoes, shoe);
    if (e)
        SetSkin(ExpressionObject.Get(), e->Name, e->meshes);
    else
        missing("expression", expression);
    if (h)
        SetSkin(HairObject.Get(), h->Name, h->Object.meshes);
    else
        missing("hair", hair);
    if (s)
        SetSkin(ShirtObject.Get(), s->Name, s->Object.meshes);
    else
        missing("shirt", shirt);
    if (p)
        SetSkin(PantsObject.Get(), p->Name, p->Object.meshes);
    else
        missing("pants", pants);
    if (f)
        SetSkin(ShoesObject.Get(), f->Name, f->Object.meshes);
    else
        missing("shoe", shoe);

    auto show = [](const engine::Handle<engine::GameObject>& part, bool visible) {
        if (engine::GameObject* g = part.Get()) g->SetActive(visible);
    };
    // A shirt with short sleeves and a long body shows Arm and hides Body. Without a shirt entry
    // both keep their present state, matching the clothes left in place.
    if (s) {
        show(Arm, s->HandType == ShirtHandType::Short);
        show(Body, s->BodyType == ShirtBodyType::Short);
    }
    if (p) show(LowerLeg, p->Type == PantsType::Short);
    if (f) show(Foot, f->Type == ShoeType::Open);

    // Hidden skin parts get the material too, so they already match when a later look shows them.
    // All seven share skinUV, which keeps face and limbs the same tone.
    applyMaterial(Arm.Get(), skinUV, "skin");
    applyMaterial(Hand.Get(), skinUV, "skin");
    applyMaterial(Body.Get(), skinUV, "skin");
    applyMaterial(LowerLeg.Get(), skinUV, "skin");
    applyMaterial(Foot.Get(), skinUV, "skin");
    applyMaterial(HeadObject.Get(), skinUV, "skin");
    applyMaterial(ExpressionObject.Get(), skinUV, "skin");
    applyMaterial(HairObject.Get(), hairUV, "hair");
    applyMaterial(ShirtObject.Get(), shirtUV, "shirt");
    applyMaterial(PantsObject.Get(), pantsUV, "pants");
    applyMaterial(ShoesObject.Get(), shoeUV, "shoe");
}

void NPCSkinController::applyMaterial(engine::GameObject* part, int m, const char* what) {
    if (part) applyMaterial(part->transform(), m, what);
}

void NPCSkinController::applyMaterial(engine::Transform* part, int m, const char* what) {
    if (!part) return;
    const auto* mat = entry(Mats, m);
    // Covers both an index outside Mats and an empty slot within it; in either case the renderers
    // are not touched.
    if (!mat || !*mat) {
        engine::Log::Warning("NPCSkinController on '" + name() + "': no material " + std::to_string(m) +
                             " for the " + what + "; its colour is left as it is");
        return;
    }
    // Takes every kind of renderer, inactive ones included, whereas RandomizeUV changes skinned
    // meshes only.
    for (auto* r : part->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->SetSharedMaterial(*mat);
}

void NPCSkinController::SetSkin(engine::Transform* skinObject, const std::string& /*skin_Name*/,
                                const std::vector<std::shared_ptr<engine::Mesh>>& skin_meshes) {
    if (!skinObject || skin_meshes.empty()) return;
    auto renderers = skinObject->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    // Three renderers and two meshes give meshes 0, 1, 1; surplus meshes are ignored. The
    // subtraction relies on the empty check above, since size() - 1 would wrap around at zero.
    for (std::size_t i = 0; i < renderers.size(); ++i)
        renderers[i]->SetSharedMesh(skin_meshes[std::min(i, skin_meshes.size() - 1)]);
}

// Unlike applyMaterial, this returns without a warning when the material is missing, and Profile
// is not updated.
void NPCSkinController::RandomizeUV(engine::Transform* skin, int m) {
    if (!skin) return;
    const auto* mat = entry(Mats, m);
    if (!mat || !*mat) return;
    for (auto* r : skin->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        r->SetSharedMaterial(*mat);
}

void NPCSkinController::RandomizeUV(engine::Transform* skin) {
    RandomizeUV(skin, engine::Random::Range(0, static_cast<int>(std::min<std::size_t>(4, Mats.size()))));
}

float NPCSkinController::GetRandomSize() const {
    return engine::Random::Range(1.f, 1.1f);
}

// Children named with "shirt" become shirts (sleeves long with "lll", body short with "bbb"),
// "pants" trousers (long with "lll"), "shoes" shoes (open with "ooo"), "hair" hair (covering the
// head with "hhh"), "expression" faces; "mixamorig:Hips" and names with "xxx" are skipped. Names
// are matched in any letter case.
void NPCSkinController::AutoDetects() {
    if (!SourceModel) return;
    // Built inactive under a scratch parent, so nothing in it wakes.
    engine::GameObject* scratch = engine::GameObject::Create("AutoDetects");
    scratch->SetActive(false);
    engine::GameObject* model = engine::Instantiate(SourceModel, scratch->transform());
    if (!model) {
        engine::Destroy(scratch);
        return;
    }
    // Cleared only once the model exists, so a missing or failed source keeps the old lists.
    Hairs.clear();
    Expressions.clear();
    Shirts.clear();
    Pants.clear();
    Shoes.clear();
    for (engine::Transform* child : model->transform()->children()) {
        const std::string& childName = child->gameObject()->name();
        const std::string n = lower(childName);
        // The bone name must match exactly in its original spelling; the other markers are looked
        // for in the lowercase copy.
        if (childName == "mixamorig:Hips" || contains(n, "xxx")) continue;
        SkinObject obj{childName, {}};
        // The order found here is the order in which SetSkin later pairs meshes with renderers.
        for (auto* r : child->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            obj.meshes.push_back(r->sharedMesh());
        // The first matching word decides, so "Shirt_Hair" becomes a shirt. Children matching none
        // of the words are dropped.
        if (contains(n, "shirt")) {
            ShirtSkin s;
            s.Name = childName;
            // The two markers default in opposite directions: plain "Shirt01" has short sleeves
            // and a long body, "Shirt_LLL_BBB" long sleeves and a short body.
            s.HandType = contains(n, "lll") ? ShirtHandType::Long : ShirtHandType::Short;
            s.BodyType = contains(n, "bbb") ? ShirtBodyType::Short : ShirtBodyType::Long;
            s.Object = std::move(obj);
            Shirts.push_back(std::move(s));
        } else if (contains(n, "pants")) {
            PantsSkin p;
            p.Name = childName;
            p.Type = contains(n, "lll") ? PantsType::Long : PantsType::Short;
            p.Object = std::move(obj);
            Pants.push_back(std::move(p));
        } else if (contains(n, "shoes")) {
            ShoeSkin s;
            s.Name = childName;
            s.Type = contains(n, "ooo") ? ShoeType::Open : ShoeType::Full;
            s.Object = std::move(obj);
            Shoes.push_back(std::move(s));
        } else if (contains(n, "hair")) {
            HairSkin h;
            h.Name = childName;
            h.Type = contains(n, "hhh") ? HairType::FullyClosed : HairType::Normal;
            h.Object = std::move(obj);
            Hairs.push_back(std::move(h));
        } else if (contains(n, "expression")) {
            Expressions.push_back(std::move(obj));
        }
    }
    // The scratch parent takes the model with it; the lists keep their meshes through shared
    // pointers.
    engine::Destroy(scratch);
    if (auto* lod = GetComponent<engine::LODGroup>()) {
        for (engine::LOD& level : lod->lods)
            level.renderers.erase(
                std::remove_if(level.renderers.begin(), level.renderers.end(),
                               [](const engine::Handle<engine::Renderer>& r) { return !r; }),
                level.renderers.end());
    }
}
