#include "content/scenes/LumboPond.h"

#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "content/audio/MapSounds.h"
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

// The ground cannot be cut, so the water's surface plane sits a little above the grass inside
// the border walls (the object itself stays at the water height the pond sets: 0.82 m lower, at a
// y scale of 0.1), see-through so the fish show, and the carver shows as a muddy floor under it.
Template PondWaterTemplate() {
    return {"PondWater", [](Transform* parent) {
                GameObject* w = GameObject::Create("WaterMesh", parent);
                Color water = palette::Water;
                water.a = 0.7f;
                Piece(P::Plane, "Surface", w->transform(), {0, 8.2f, 0}, {1, 1, 1}, water, Nav::None, false);
                AddWaterSound(w->transform());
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
    World::BuildScope scope(world);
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
    // The swimmers' box is placed by the pond under the water height; lifted with the surface
    // drawn above the grass, so they swim just under it where they can be seen.
    Transform* lift = Group("FishLift", t, {0, 0.67f, 0})->transform();
    GameObject* fish = Group("SwimmerFish", lift);
    lumbo->SwimmerFish = fish->AddComponent<SwimmingFishArea>();
    lumbo->SwimmerFish->SurfaceThreshold = 0.1f;

    const AssetDatabase& db = Catalogue();
    lumbo->Skin = db.Find<LumboSkinItem>("Lumbo_Skin_Biasa");
    lumbo->DefaultChair = db.Find<ChairSkinItem>("KursiDefault");
    lumbo->DefaultRoof = db.Find<RoofSkinItem>("AtapDefault");
    lumbo->Chairs = db.All<ChairSkinItem>();
    lumbo->Roofs = db.All<RoofSkinItem>();
    return lumbo;
}

} // namespace content
