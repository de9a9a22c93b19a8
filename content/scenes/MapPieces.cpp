/*
 * Sets up what every map needs before its own layout and supplies the static pieces it is laid out
 * with. BuildMapBasics comes first in a map build: it readies navigation, the start systems, the
 * lamp material and the UI. The larger shapes are a Group at a pose with Piece calls under it in
 * local coordinates, so moving or turning the group carries everything along. Piece is where
 * shape, collider and navigation role are kept in agreement. House windows and street lamps take
 * the map's shared lamp material in place of their own.
 */
#include "content/scenes/MapPieces.h"

#include "content/scenes/MapLooks.h"

#include "Scripts/Data/GameInit.h"
#include "Scripts/Gameplay/DelayInit.h"
#include "Scripts/Gameplay/ScheduleInit.h"
#include "content/scenes/MapContent.h"
#include "content/ui/DialoguePanel.h"
#include "content/ui/ParticleBurstTemplate.h"
#include "content/ui/SceneParts.h"
#include "content/ui/SceneUi.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "framework/ui/ParticleBurst.h"

#include <cmath>

namespace content {

using namespace engine;

SceneUi BuildMapBasics() {
    // The walkers' mesh is baked as soon as the builder is done, before any creation call.
    World::Current().GetSystem<NavigationSystem>();
    auto* systems = GameObject::Create("Systems");
    systems->AddComponent<GameInit2>();
    systems->AddComponent<Rivadan::Gameplay::DelayInit>();
    // Has to come before any house or lamp post is made, since those fetch the lamp material as
    // they are built.
    BeginMapMaterials();
    systems->AddComponent<Rivadan::Gameplay::ScheduleInit>();
    SceneUi ui = BuildSceneUi();
    BuildCounters(ui.canvas);
    BuildDialoguePanel(ui);
    BuildMapContent(ui);
    // Created after the counters because it finds their bars by object name under the canvas. A
    // missing counter just leaves that bar unset, so renaming one must be matched here.
    GameObject* burst = Instantiate(ParticleBurstTemplate(), ui.canvas->transform());
    if (auto* b = burst ? burst->GetComponent<Velkor::UI::ParticleBurst>() : nullptr) {
        if (auto* money = ui.canvas->transform()->Find("MoneyCounter"))
            b->MoneyBar = ui::RectTransform::Of(money->gameObject());
        if (auto* diamond = ui.canvas->transform()->Find("DiamondCounter"))
            b->GoldBar = ui::RectTransform::Of(diamond->gameObject());
    }
    return ui;
}

GameObject* Group(const std::string& name, Transform* parent, Vector3 position, Vector3 euler) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(position);
    g->transform()->SetLocalEulerAngles(euler);
    return g;
}

// The pose and scale are local to `parent`. The collider and the navigation role are independent:
// a piece without a collider can still be walkable or cut the mesh.
GameObject* Piece(PrimitiveType type, const std::string& name, Transform* parent, Vector3 position,
                  Vector3 scale, Color color, Nav nav, bool collider, Vector3 euler) {
    GameObject* g = CreatePrimitive(type, name, parent);
    g->transform()->SetLocalPosition(position);
    g->transform()->SetLocalEulerAngles(euler);
    g->transform()->SetLocalScale(scale);
    g->GetComponent<MeshRenderer>()->material().SetColor(color);
    // The shape's own box in local space: what a collider and a blocked area cover.
    Vector3 box = Vector3::one(), center;
    // Cylinders and capsules are 2 high before scaling, so a y scale of 1.6 gives a pole 3.2 tall,
    // centred on its position.
    if (type == PrimitiveType::Cylinder || type == PrimitiveType::Capsule) box = {1, 2, 1};
    if (type == PrimitiveType::Plane) {
        // A plane has no thickness, so it gets a thin slab whose top lies at 0, level with the
        // visible surface.
        box = {10, 0.1f, 10};
        center = {0, -0.05f, 0};
    }
    if (collider) {
        if (type == PrimitiveType::Sphere) {
            g->AddComponent<SphereCollider>();
        } else if (type == PrimitiveType::Cylinder || type == PrimitiveType::Capsule) {
            g->AddComponent<CapsuleCollider>();
        } else {
            auto* c = g->AddComponent<BoxCollider>();
            c->size = box;
            c->center = center;
        }
    }
    if (nav == Nav::Walkable) g->AddComponent<NavMeshWalkable>();
    if (nav == Nav::Block) {
        // The blocked area is this box for round shapes too: a trunk 0.4 across cuts a 0.4 by 0.4
        // square.
        auto* v = g->AddComponent<NavMeshBlockVolume>();
        v->size = box;
        v->center = center;
    }
    return g;
}

// A plane is 10 wide before scaling, so this one reaches 500 each way from the origin.
GameObject* Backdrop(Color color) {
    return Piece(PrimitiveType::Plane, "Backdrop", nullptr, {0, -0.02f, 0}, {100, 1, 100}, color, Nav::None);
}

GameObject* Strip(const std::string& name, Transform* parent, Vector3 center, Vector2 size, Color color,
                  float lift, float yaw) {
    // The slab is 0.04 thick and its top lies exactly at `lift`; center.y is ignored. Strips that
    // cross need different lifts, or their surfaces will flicker against each other.
    return Piece(PrimitiveType::Cube, name, parent, {center.x, lift - 0.02f, center.z},
                 {size.x, 0.04f, size.y}, color, Nav::Walkable, false, {0, yaw, 0});
}

GameObject* Tree(const std::string& name, Transform* parent, Vector3 position, float height) {
    GameObject* tree = Group(name, parent, position);
    Transform* t = tree->transform();
    // For a height of 4 the trunk is 2 tall, the crown spans 1.8 to 3.8 and so hides the trunk's
    // end, and the top tier spans 3.3 to 4.7. The tree thus ends somewhat above `height`.
    const float trunk = height * 0.5f;
    Piece(PrimitiveType::Cylinder, "Trunk", t, {0, trunk / 2, 0}, {0.4f, trunk / 2, 0.4f}, palette::Trunk,
          Nav::Block);
    Piece(PrimitiveType::Sphere, "Crown", t, {0, trunk + height * 0.2f, 0},
          {height * 0.65f, height * 0.5f, height * 0.65f}, palette::Leaves, Nav::None, false);
    Piece(PrimitiveType::Sphere, "CrownTop", t, {0, trunk + height * 0.5f, 0},
          {height * 0.4f, height * 0.35f, height * 0.4f}, palette::LightLeaves, Nav::None, false);
    return tree;
}

GameObject* Fence(const std::string& name, Transform* parent, Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    // Length and yaw ignore the height difference, so a fence between points at different heights
    // stands level at their average. A run along +z gives a yaw of -90.
    const float length = Vector3{d.x, 0, d.z}.Magnitude();
    const float yaw = std::atan2(-d.z, d.x) * Mathf::Rad2Deg; // turns local +x along a -> b
    GameObject* fence = Group(name, parent, (a + b) * 0.5f, {0, yaw, 0});
    Transform* t = fence->transform();
    auto* c = fence->AddComponent<BoxCollider>();
    c->center = {0, 0.6f, 0};
    c->size = {length, 1.2f, 0.2f};
    // Uses the same box as the collider, so walkers are kept out exactly where bodies are stopped.
    auto* v = fence->AddComponent<NavMeshBlockVolume>();
    v->center = c->center;
    v->size = c->size;
    // This counts gaps, and the loop sets one post more: a length of 10 gives 4 gaps and 5 posts
    // at -5, -2.5, 0, 2.5 and 5. The minimum of 1 puts a post at each end of a short fence and
    // keeps the division below from being by zero.
    const int posts = std::max(1, static_cast<int>(std::round(length / 2.5f)));
    for (int i = 0; i <= posts; ++i)
        Piece(PrimitiveType::Cube, "Post", t, {-length / 2 + length * i / posts, 0.55f, 0},
              {0.14f, 1.1f, 0.14f}, palette::DarkWood, Nav::None, false);
    for (float y : {0.4f, 0.85f})
        Piece(PrimitiveType::Cube, "Rail", t, {0, y, 0}, {length, 0.08f, 0.06f}, palette::Wood, Nav::None,
              false);
    return fence;
}

GameObject* House(const std::string& name, Transform* parent, Vector3 position, Vector3 size, Color wall,
                  Color roof, float yaw) {
    GameObject* house = Group(name, parent, position, {0, yaw, 0});
    Transform* t = house->transform();
    Piece(PrimitiveType::Cube, "Walls", t, {0, size.y / 2, 0}, size, wall, Nav::Block);
    Piece(PrimitiveType::Cube, "Door", t, {0, 1.0f, -size.z / 2 - 0.03f}, {1.0f, 2.0f, 0.06f},
          palette::DarkWood, Nav::None, false);
    // Narrow houses get no windows. At the limit width of 4 they sit at ±1.2 and reach in to 0.75,
    // clear of the door's edge at 0.5.
    for (float side : {-1.f, 1.f})
        if (size.x >= 4.f)
            Piece(PrimitiveType::Cube, "Window", t,
                  {side * size.x * 0.3f, size.y * 0.6f, -size.z / 2 - 0.03f}, {0.9f, 0.8f, 0.06f},
                  palette::Window, Nav::None, false)
                ->GetComponent<MeshRenderer>()
                ->SetSharedMaterial(MapLampMaterial());
    // A gable roof: a square beam turned 45 degrees about its ridge, as wide as the house is deep.
    const float side = size.z / std::sqrt(2.f) * 1.08f;
    // Turned 45 degrees, the beam is as wide as its diagonal, 1.08 times the depth. A house 5 deep
    // gets 5.4, so the eaves stick out 0.2 on each side and the ridge rises 2.7 above the walls,
    // while the lower half sinks into the house.
    Piece(PrimitiveType::Cube, "Roof", t, {0, size.y, 0}, {size.x + 0.6f, side, side}, roof, Nav::None, false,
          {45, 0, 0});
    return house;
}

GameObject* LampPost(const std::string& name, Transform* parent, Vector3 position) {
    GameObject* post = Group(name, parent, position);
    Transform* t = post->transform();
    Piece(PrimitiveType::Cylinder, "Pole", t, {0, 1.6f, 0}, {0.14f, 1.6f, 0.14f}, palette::Asphalt,
          Nav::Block);
    Piece(PrimitiveType::Cube, "Arm", t, {0, 3.15f, -0.35f}, {0.1f, 0.1f, 0.8f}, palette::Asphalt, Nav::None,
          false);
    // The lamp hangs near the arm's outer end at z -0.75. The shared material replaces the colour
    // passed here.
    Piece(PrimitiveType::Sphere, "Lamp", t, {0, 3.0f, -0.7f}, {0.45f, 0.35f, 0.45f}, palette::Window,
          Nav::None, false)
        ->GetComponent<MeshRenderer>()
        ->SetSharedMaterial(MapLampMaterial());
    return post;
}

} // namespace content
