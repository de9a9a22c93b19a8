#pragma once
// A villager's random look on a generic person model: face, hair, shirt, trousers and shoes
// chosen from the model's part lists, one of four colour variants (materials) each for skin,
// hair, shirt, trousers and shoes, bare skin where short clothes leave it, and a size from 1 to
// 1.1. The ten chosen indexes are kept in `Profile`, so the same look can be given again.
//
// Random choices use engine::Random. A list entry is drawn as min(Range(0, count + 1), count - 1),
// so the last entry comes twice as often as each other. A headscarf (`HairType::FullyClosed`)
// redraws the shirt while it is short-sleeved or short-bodied and then the trousers while they are
// short, at most 300 times each.
//
// The model data should give every list an entry and four materials; when it does not, or when a
// given index is out of range (a look stored from another model), that part is left as it is with
// a warning instead of failing.
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "framework/skin/HairSkin.h"
#include "framework/skin/PantsSkin.h"
#include "framework/skin/ShirtSkin.h"
#include "framework/skin/ShoeSkin.h"
#include "framework/skin/SkinObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class NPCSkinController : public engine::Component {
    ENGINE_TYPE(NPCSkinController)

public:
    struct NPCProfile {
        int Expression = 0, Hair = 0, Shirt = 0, Pants = 0, Shoe = 0;
        int SkinUV = 0, ShirtUV = 0, ShoeUV = 0, PantsUV = 0, HairUV = 0;
        bool operator==(const NPCProfile&) const = default;
    };

    bool InitializeOnAwake = true;
    bool IsFat = false;                         // not read
    engine::Handle<engine::Transform> Head;     // the head bone
    engine::Handle<engine::Transform> LeftHand; // the left-hand bone
    // Bare-skin parts, shown where short clothes leave them.
    engine::Handle<engine::GameObject> Arm, Hand, Body, LowerLeg, Foot;
    // Part holders (AccesoriesObject is not read).
    engine::Handle<engine::Transform> ShirtObject, PantsObject, ShoesObject, AccesoriesObject, HairObject,
        HeadObject, ExpressionObject;
    std::vector<HairSkin> Hairs;
    std::vector<SkinObject> Expressions;
    std::vector<ShirtSkin> Shirts;
    std::vector<PantsSkin> Pants;
    std::vector<ShoeSkin> Shoes;
    std::vector<std::shared_ptr<engine::Material>> Mats;
    NPCProfile Profile;
    // Authoring only: the model AutoDetects reads its parts from.
    engine::Template SourceModel;

    void Awake() override;

    // A random look, applied.
    void Activate();
    // A given look, applied and kept in Profile.
    void Activate(int expression, int hair, int shirt, int pants, int shoe, int skinUV, int hairUV,
                  int shirtUV, int pantsUV, int shoeUV);

    // Every skinned mesh under `skinObject` (inactive ones too), in order, takes the mesh of the
    // same index, or the last mesh when there are fewer meshes than renderers.
    static void SetSkin(engine::Transform* skinObject, const std::string& skin_Name,
                        const std::vector<std::shared_ptr<engine::Mesh>>& skin_meshes);
    // Material m (or a random one of the first four) on every skinned mesh under `skin`.
    void RandomizeUV(engine::Transform* skin, int m);
    void RandomizeUV(engine::Transform* skin);
    float GetRandomSize() const;

    // Authoring: rebuilds the five lists from the children of SourceModel by their names (see
    // the .cpp), and drops missing renderers from the model's detail levels.
    void AutoDetects();

private:
    void applyMaterial(engine::GameObject* part, int m, const char* what);
    void applyMaterial(engine::Transform* part, int m, const char* what);
};
