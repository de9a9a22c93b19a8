/*
 * Assembles three playable maps from coloured primitives. Each builder follows the same order:
 * shared systems and UI, camera and sun, ground, buildings, and the player rig last, because the
 * rig takes the `SceneUi` returned by the first step. Solid pieces go through one helper that sets
 * transform and colour and adds a collider, so whatever is drawn that way can also be bumped into.
 */
#include "Scripts/Data/GameInit.h"
#include "Scripts/Gameplay/DelayInit.h"
#include "Scripts/Gameplay/UIParticleBurst.h"
#include "Scripts/Lumbo/Loket.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/Scenes.h"
#include "content/ui/ParticleBurstTemplate.h"
#include "content/ui/SceneParts.h"
#include "content/ui/SceneUi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "framework/ui/ParticleBurst.h"

namespace content {

using namespace engine;

namespace {

// What every map carries: the start step, deferred calls, the UI root with its counters and
// the coin bursts flying to them.
SceneUi buildMapBasics() {
    auto* systems = GameObject::Create("Systems");
    systems->AddComponent<GameInit2>();
    systems->AddComponent<Rivadan::Gameplay::DelayInit>();
    SceneUi ui = BuildSceneUi();
    BuildCounters(ui.canvas);
    GameObject* burst = Instantiate(ParticleBurstTemplate(), ui.canvas->transform());
    if (auto* b = burst ? burst->GetComponent<Velkor::UI::ParticleBurst>() : nullptr) {
        // The bars are looked up by name among the canvas's children, so the counters have to be
        // built before this. A counter that isn't found leaves its bar unset, and the rest of the
        // map still builds.
        if (auto* money = ui.canvas->transform()->Find("MoneyCounter"))
            b->MoneyBar = ui::RectTransform::Of(money->gameObject());
        // The diamond counter is the target for the burst's `GoldBar`; the two names differ but
        // mean the same bar here.
        if (auto* diamond = ui.canvas->transform()->Find("DiamondCounter"))
            b->GoldBar = ui::RectTransform::Of(diamond->gameObject());
    }
    return ui;
}

GameObject* shape(PrimitiveType type, const char* name, Vector3 pos, Vector3 scale, Color color) {
    GameObject* g = CreatePrimitive(type, name);
    g->transform()->SetPosition(pos);
    g->transform()->SetLocalScale(scale);
    g->GetComponent<MeshRenderer>()->material().SetColor(color);
    // Something to stand on and bump into: the primitive's own box (a plane is a thin slab).
    auto* box = g->AddComponent<BoxCollider>();
    if (type == PrimitiveType::Plane) {
        // The slab is 0.1 thick and centred 0.05 down, so its top is at -0.05 + 0.05 = 0, level
        // with the plane that is drawn.
        box->size = {10, 0.1f, 10};
        box->center = {0, -0.05f, 0};
    }
    return g;
}

} // namespace

void BuildLumboScene() {
    SceneUi ui = buildMapBasics();
    BuildCameraAndSun({0, 9, -16}, {30, 0, 0}, colors::Sky);
    shape(PrimitiveType::Plane, "Ground", {0, 0, 0}, {4, 1, 4}, {0.36f, 0.55f, 0.25f, 1});
    shape(PrimitiveType::Cube, "Pond", {0, 0.05f, 0}, {8, 0.1f, 6}, {0.16f, 0.42f, 0.62f, 1});
    shape(PrimitiveType::Cube, "Loket", {-7, 1, 2}, {2, 2, 2}, {0.75f, 0.45f, 0.25f, 1})
        ->AddComponent<Loket>();
    shape(PrimitiveType::Cube, "Warung", {7, 1, 2}, {3, 2, 2}, {0.85f, 0.7f, 0.35f, 1});
    PlacePlayerRig(ui, {0, 0, -10}, 0);
}

void BuildKampungScene() {
    SceneUi ui = buildMapBasics();
    BuildCameraAndSun({0, 8, -14}, {28, 0, 0}, colors::Sky);
    shape(PrimitiveType::Plane, "Ground", {0, 0, 0}, {4, 1, 4}, {0.45f, 0.6f, 0.3f, 1});
    // x runs -9, -3, 3, 9; houses 4 wide therefore stand 2 apart. y is half the height of 3, which
    // rests them on the ground.
    for (int i = 0; i < 4; ++i)
        shape(PrimitiveType::Cube, ("House" + std::to_string(i)).c_str(), {-9.f + 6.f * i, 1.5f, 6},
              {4, 3, 4}, {0.8f, 0.6f - 0.05f * i, 0.45f, 1});
    PlacePlayerRig(ui, {0, 0, -8}, 0);
}

void BuildKotaScene() {
    SceneUi ui = buildMapBasics();
    BuildCameraAndSun({0, 10, -18}, {30, 0, 0}, colors::Sky);
    shape(PrimitiveType::Plane, "Road", {0, 0, 0}, {4, 1, 4}, {0.3f, 0.3f, 0.32f, 1});
    // x runs -8, 0, 8, leaving 3 between towers 5 wide, and y = 4 is half their height of 8.
    for (int i = 0; i < 3; ++i)
        shape(PrimitiveType::Cube, ("Tower" + std::to_string(i)).c_str(), {-8.f + 8.f * i, 4, 8}, {5, 8, 5},
              {0.6f, 0.65f, 0.75f - 0.1f * i, 1});
    PlacePlayerRig(ui, {0, 0, -8}, 0);
}

} // namespace content
