#include "content/scenes/LumboPond.h"

#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "content/data/Catalogue.h"
#include "content/data/ItemModels.h"
#include "content/scenes/MapPieces.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content {

using namespace engine;
using P = PrimitiveType;

void InstallLumboModels() {
    Rivadan::Ponds::LumboModels::Lookup = [](const std::string& name) { return ItemModel(name); };
}

// The ground cannot be cut, so the water's surface plane sits just above the grass inside the
// border walls (the object itself stays at the water height the pond sets: 0.56 m lower, at a
// y scale of 0.1), and the carver shows as a muddy rim just under it.
Template PondWaterTemplate() {
    return {"PondWater", [](Transform* parent) {
                GameObject* w = GameObject::Create("WaterMesh", parent);
                Piece(P::Plane, "Surface", w->transform(), {0, 5.6f, 0}, {1, 1, 1}, palette::Water, Nav::None,
                      false);
                return w;
            }};
}

Template PondCarverTemplate() {
    return {"PondCarver", [](Transform* parent) {
                GameObject* c = GameObject::Create("GroundCarver", parent);
                Piece(P::Plane, "Mud", c->transform(), {0, 0.25f, 0}, {1, 1, 1}, palette::BareEarth,
                      Nav::None, false);
                return c;
            }};
}

Lumbo* BuildPond(Transform* site, Vector3 localPosition, int columns, int rows, int idx) {
    InstallLumboModels();
    World& world = World::Current();
    world.BeginBuild();
    GameObject* pond = Group("Lumbo", site, localPosition);
    Transform* t = pond->transform();
    auto* lumbo = pond->AddComponent<Lumbo>();
    lumbo->GridSize = {columns, rows};
    lumbo->LumboIdx = idx;
    lumbo->LumboVisualParent = Group("LumboVisual", t)->transform();
    lumbo->RoofVisualParent = Group("RoofVisual", t)->transform();
    lumbo->ChairVisualParent = Group("ChairVisual", t)->transform();
    lumbo->WaterTemplate = PondWaterTemplate();
    lumbo->CarverTemplate = PondCarverTemplate();
    lumbo->WaterMesh = Instantiate(lumbo->WaterTemplate, t)->transform();
    lumbo->GroundCarver = Instantiate(lumbo->CarverTemplate, t)->transform();
    // Nothing dug yet: no water to show until the pond is built.
    lumbo->WaterMesh->SetLocalScale({0, 0.1f, 0});
    lumbo->GroundCarver->SetLocalScale({0, 0.1f, 0});
    GameObject* fish = Group("SwimmerFish", t);
    lumbo->SwimmerFish = fish->AddComponent<SwimmingFishArea>();
    lumbo->SwimmerFish->SurfaceThreshold = 1.5f;

    const AssetDatabase& db = Catalogue();
    lumbo->Skin = db.Find<LumboSkinItem>("Lumbo_Skin_Biasa");
    lumbo->DefaultChair = db.Find<ChairSkinItem>("KursiDefault");
    lumbo->DefaultRoof = db.Find<RoofSkinItem>("AtapDefault");
    lumbo->Chairs = db.All<ChairSkinItem>();
    lumbo->Roofs = db.All<RoofSkinItem>();
    world.EndBuild();
    return lumbo;
}

} // namespace content
