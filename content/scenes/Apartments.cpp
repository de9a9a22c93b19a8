/*
 * Builds enterable flats from primitive pieces: an outer shell, a furnished room in the same
 * space, a doorway that refers to both, and a sign that carries the price. BuildApartment puts
 * these together in local space, with the front along -z, so position and yaw place the whole
 * flat. The shell starts visible and the room hidden. BuildDoor makes the animated front door and
 * can be used by itself, and the last two functions place one flat each with its own key, colours
 * and price.
 */
#include "content/scenes/Apartments.h"

#include "Scripts/Gameplay/Apartment/Apartment.h"
#include "Scripts/Gameplay/Apartment/ApartmentUnlock.h"
#include "Scripts/Gameplay/Bed.h"
#include "Scripts/Gameplay/Door.h"
#include "content/scenes/MapLooks.h"
#include "content/scenes/MapPieces.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <memory>

namespace content {

using namespace engine;
using P = PrimitiveType;

namespace {

// Shared by shell and room so that both fit the same footprint. Depth runs along z, which puts the
// front face at z = -4, and Wall is the thickness of the room's walls.
constexpr float Width = 9;
constexpr float Depth = 8;
constexpr float RoomHeight = 3.2f;
constexpr float Wall = 0.2f;

const Color Floorboards{0.66f, 0.48f, 0.30f, 1};
const Color RoomWalls{0.95f, 0.90f, 0.80f, 1};
const Color Blanket{0.36f, 0.55f, 0.78f, 1};
const Color Curtain{0.86f, 0.42f, 0.36f, 1};
const Color Rug{0.62f, 0.28f, 0.30f, 1};

// Made once and shared by the doors that BuildDoor makes; each door has its own Animator and so
// its own state.
std::shared_ptr<const AnimatorController> doorController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto pose = [](const char* name, float yaw) {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = name;
            clip->length = 0.5f;
            clip->loop = false;
            BoneCurve hinge;
            // The curve finds its target by name, so this must match the "Hinge" group in
            // BuildDoor. If one is renamed alone, the leaf no longer turns.
            hinge.bone = "Hinge";
            // A single key holds one fixed pose for the whole clip. The visible swing comes from
            // the fade between the two states, not from the clips.
            hinge.rotation = {{0, Quaternion::Euler(0, yaw, 0)}};
            clip->curves.push_back(hinge);
            return clip;
        };
        auto c = std::make_shared<AnimatorController>();
        c->name = "Door";
        c->AddParameter("Open", AnimatorControllerParameterType::Bool);
        AnimatorControllerLayer& base = c->AddLayer("Base");
        base.AddState("Closed", pose("Closed", 0))
            .AddTransition("Opened")
            .When(AnimatorConditionMode::If, "Open")
            .Fade(0.4f);
        // The open pose goes 15 degrees past a right angle. The two transitions test the same bool
        // in opposite ways, so changing "Open" in mid-swing sends the door back.
        base.AddState("Opened", pose("Opened", -105))
            .AddTransition("Closed")
            .When(AnimatorConditionMode::IfNot, "Open")
            .Fade(0.6f);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Sill, mullion and curtains lie on the local +z side of the pane, so the yaw must turn +z into
// the room: 90 on the left wall, 180 on the back wall.
void window(Transform* parent, const std::string& name, Vector3 at, float yaw) {
    Transform* w = Group(name, parent, at, {0, yaw, 0})->transform();
    Piece(P::Cube, "Pane", w, {0, 0, 0}, {1.6f, 1.1f, 0.04f}, palette::Window, Nav::None, false)
        ->GetComponent<MeshRenderer>()
        ->SetSharedMaterial(MapLampMaterial());
    Piece(P::Cube, "Sill", w, {0, -0.6f, 0.05f}, {1.8f, 0.08f, 0.16f}, palette::White, Nav::None, false);
    Piece(P::Cube, "Mullion", w, {0, 0, 0.03f}, {0.06f, 1.1f, 0.04f}, palette::White, Nav::None, false);
    for (float side : {-1.f, 1.f})
        Piece(P::Cube, "Curtain", w, {side * 1.0f, -0.05f, 0.07f}, {0.4f, 1.35f, 0.04f}, Curtain, Nav::None,
              false);
}

void tableAndChairs(Transform* parent, Vector3 at) {
    Transform* t = Group("Meja", parent, at)->transform();
    Piece(P::Cube, "Top", t, {0, 0.75f, 0}, {1.4f, 0.08f, 0.9f}, palette::Wood, Nav::None);
    for (float x : {-0.62f, 0.62f})
        for (float z : {-0.38f, 0.38f})
            Piece(P::Cube, "Leg", t, {x, 0.36f, z}, {0.07f, 0.72f, 0.07f}, palette::DarkWood, Nav::None,
                  false);
    Piece(P::Cylinder, "Vase", t, {0.3f, 0.88f, 0.1f}, {0.14f, 0.1f, 0.14f}, palette::White, Nav::None,
          false);
    Piece(P::Sphere, "Flowers", t, {0.3f, 1.02f, 0.1f}, {0.22f, 0.18f, 0.22f}, {0.95f, 0.55f, 0.65f, 1},
          Nav::None, false);
    // The chair's back is on its local -z side. The one at z = -0.8 keeps yaw 0 and the one at
    // +0.8 is turned by 180, so both face the table.
    for (float side : {-1.f, 1.f}) {
        Transform* chair =
            Group("Kursi", t, {0, 0, side * 0.8f}, {0, side > 0 ? 180.f : 0.f, 0})->transform();
        Piece(P::Cube, "Seat", chair, {0, 0.45f, 0}, {0.5f, 0.06f, 0.5f}, palette::Wood, Nav::None);
        Piece(P::Cube, "Back", chair, {0, 0.75f, -0.23f}, {0.5f, 0.6f, 0.05f}, palette::Wood, Nav::None,
              false);
        for (float x : {-0.21f, 0.21f})
            for (float z : {-0.21f, 0.21f})
                Piece(P::Cube, "Leg", chair, {x, 0.21f, z}, {0.05f, 0.42f, 0.05f}, palette::DarkWood,
                      Nav::None, false);
    }
}

// The flat: floor, walls, ceiling with its lamp, the bed, the table, windows, a wardrobe, a rug.
GameObject* room(Transform* parent) {
    GameObject* g = Group("Room", parent);
    Transform* r = g->transform();
    // Centre lines of the walls, not their inner faces: hw is 4.3 and hd is 3.8, and with walls
    // 0.2 thick the clear space ends at 4.2 and 3.7. The furniture is placed from these two
    // values, so it follows when Width or Depth changes.
    const float hw = Width / 2 - Wall, hd = Depth / 2 - Wall;
    Piece(P::Cube, "Floor", r, {0, 0.05f, 0}, {Width - 2 * Wall, 0.1f, Depth - 2 * Wall}, Floorboards,
          Nav::None);
    Piece(P::Cube, "BackWall", r, {0, RoomHeight / 2, hd}, {Width, RoomHeight, Wall}, RoomWalls, Nav::None);
    Piece(P::Cube, "LeftWall", r, {-hw, RoomHeight / 2, 0}, {Wall, RoomHeight, Depth}, RoomWalls, Nav::None);
    Piece(P::Cube, "RightWall", r, {hw, RoomHeight / 2, 0}, {Wall, RoomHeight, Depth}, RoomWalls, Nav::None);
    // The front wall either side of the door and over it.
    const float side = (Width - 1.4f) / 2;
    // The doorway is 1.4 wide, which leaves (9 - 1.4) / 2 = 3.8 for each side. The centres are at
    // 0.7 + 1.9 = 2.6, so a piece runs from 0.7 to 4.5.
    for (float s : {-1.f, 1.f})
        Piece(P::Cube, "FrontWall", r, {s * (0.7f + side / 2), RoomHeight / 2, -hd}, {side, RoomHeight, Wall},
              RoomWalls, Nav::None);
    // Fills the gap over the doorway from 2.3 up to the ceiling at 3.2: 0.9 high and centred at
    // 2.75.
    Piece(P::Cube, "Lintel", r, {0, 2.3f + (RoomHeight - 2.3f) / 2, -hd}, {1.4f, RoomHeight - 2.3f, Wall},
          RoomWalls, Nav::None, false);
    // A plain panel without hinge or Animator; the door that swings belongs to the shell.
    Piece(P::Cube, "InsideDoor", r, {0, 1.15f, -hd + 0.12f}, {1.3f, 2.3f, 0.05f}, palette::DarkWood,
          Nav::None, false);
    Piece(P::Sphere, "DoorKnob", r, {0.45f, 1.05f, -hd + 0.17f}, {0.08f, 0.08f, 0.08f}, palette::StallYellow,
          Nav::None, false);
    Piece(P::Cube, "Ceiling", r, {0, RoomHeight, 0}, {Width, 0.1f, Depth}, palette::White, Nav::None, false);
    Piece(P::Cube, "Skirting", r, {0, 0.15f, hd - 0.12f}, {Width - 2 * Wall, 0.1f, 0.04f}, palette::DarkWood,
          Nav::None, false);
    Piece(P::Sphere, "CeilingLamp", r, {0, RoomHeight - 0.2f, 0}, {0.5f, 0.25f, 0.5f}, palette::Window,
          Nav::None, false)
        ->GetComponent<MeshRenderer>()
        ->SetSharedMaterial(MapLampMaterial());
    // The floor's top is at 0.1, so a centre of 0.11 and a thickness of 0.02 lay the rug exactly
    // on it.
    Piece(P::Cube, "Rug", r, {0.2f, 0.11f, 0.2f}, {2.6f, 0.02f, 1.8f}, Rug, Nav::None, false);

    // Stands on the floor's top at 0.1, not at the room's origin, which is the underside of the
    // floor.
    Bed* bed = BuildBed("Bed", r, {hw - 1.0f, 0.1f, hd - 1.35f}, 0.f);
    // The bed may bring a camera of its own; it starts switched off so that it does not compete
    // with the player's view.
    if (bed->Camera) bed->Camera->SetActive(false);
    Piece(P::Cube, "Nightstand", r, {hw - 2.1f, 0.3f, hd - 0.4f}, {0.5f, 0.5f, 0.45f}, palette::Wood,
          Nav::None);
    Piece(P::Sphere, "BedsideLamp", r, {hw - 2.1f, 0.68f, hd - 0.4f}, {0.22f, 0.26f, 0.22f},
          {1.f, 0.9f, 0.7f, 1}, Nav::None, false)
        ->GetComponent<MeshRenderer>()
        ->SetSharedMaterial(MapLampMaterial());
    tableAndChairs(r, {-hw + 1.3f, 0, 0.6f});
    // The 0.12 is half the wall, 0.1, plus half the pane, 0.02: the pane rests on the wall's inner
    // face at -4.2 without sinking into it. The back window uses the same offset.
    window(r, "SideWindow", {-hw + 0.12f, 1.6f, 0.6f}, 90.f);
    window(r, "BackWindow", {-1.2f, 1.6f, hd - 0.12f}, 180.f);
    Transform* wardrobe = Group("Lemari", r, {hw - 0.45f, 0, -hd + 1.6f})->transform();
    Piece(P::Cube, "Body", wardrobe, {0, 1.0f, 0}, {0.6f, 2.0f, 1.3f}, palette::DarkWood, Nav::None);
    Piece(P::Cube, "Split", wardrobe, {-0.31f, 1.0f, 0}, {0.02f, 1.9f, 0.02f}, palette::Wood, Nav::None,
          false);
    Transform* plant = Group("Tanaman", r, {-hw + 0.5f, 0, hd - 0.5f})->transform();
    Piece(P::Cylinder, "Pot", plant, {0, 0.25f, 0}, {0.4f, 0.25f, 0.4f}, palette::TileRoof, Nav::None);
    Piece(P::Sphere, "Leaves", plant, {0, 0.8f, 0}, {0.7f, 0.8f, 0.7f}, palette::Leaves, Nav::None, false);
    return g;
}

// The outside: a two-storey block with windows, a balcony, a flat roof and the front door.
GameObject* shell(Transform* parent, const ApartmentLook& look) {
    GameObject* g = Group("Building", parent);
    Transform* b = g->transform();
    // Two storeys plus 0.6, which makes 7.0. The front pieces higher up are measured from
    // RoomHeight, so they move with it.
    const float height = 2 * RoomHeight + 0.6f;
    // One solid block, not four walls, so the room lies inside it and the two cannot sensibly be
    // shown together. It is also the one piece here that is marked Nav::Block; the others leave
    // that to it.
    Piece(P::Cube, "Walls", b, {0, height / 2, 0}, {Width, height, Depth}, look.walls, Nav::Block);
    Piece(P::Cube, "Roof", b, {0, height + 0.15f, 0}, {Width + 0.6f, 0.3f, Depth + 0.6f}, look.roof,
          Nav::None, false);
    Piece(P::Cube, "FloorBand", b, {0, RoomHeight + 0.3f, -Depth / 2 - 0.05f}, {Width + 0.1f, 0.2f, 0.1f},
          palette::White, Nav::None, false);
    Piece(P::Cube, "Balcony", b, {0, RoomHeight + 0.45f, -Depth / 2 - 0.6f}, {3.2f, 0.12f, 1.2f},
          palette::Sidewalk, Nav::None, false);
    Piece(P::Cube, "Railing", b, {0, RoomHeight + 0.95f, -Depth / 2 - 1.15f}, {3.2f, 0.9f, 0.06f},
          palette::DarkWood, Nav::None, false);
    // The rows are at 1.6 and 1.6 + 3.5 = 5.1. At x = 2.9 a window covers 2.1 to 3.7, clear of the
    // balcony, which ends at 1.6.
    for (int floor = 0; floor < 2; ++floor)
        for (float x : {-2.9f, 2.9f}) {
            Piece(P::Cube, "Window", b, {x, 1.6f + floor * (RoomHeight + 0.3f), -Depth / 2 - 0.03f},
                  {1.6f, 1.1f, 0.06f}, palette::Window, Nav::None, false)
                ->GetComponent<MeshRenderer>()
                ->SetSharedMaterial(MapLampMaterial());
        }
    Piece(P::Cube, "DoorFrame", b, {0, 1.2f, -Depth / 2 - 0.02f}, {1.5f, 2.45f, 0.06f}, palette::White,
          Nav::None, false);
    Piece(P::Cube, "Step", b, {0, 0.06f, -Depth / 2 - 0.5f}, {2.0f, 0.12f, 1.0f}, palette::Sidewalk,
          Nav::None, false);
    // Set 0.06 in front of the wall, so the leaf's face at -4.09 stands clear of the frame's at
    // -4.05 and the two do not flicker into each other.
    BuildDoor("Door", b, {0, 0, -Depth / 2 - 0.06f}, 1.3f, 2.3f);
    return g;
}

} // namespace

Door* BuildDoor(const std::string& name, Transform* parent, Vector3 position, float width, float height) {
    GameObject* g = Group(name, parent, position);
    // The hinge sits at the left edge and the leaf is moved back by half its width: closed, the
    // leaf is centred on the door's position, and a turn of the hinge swings it about its edge and
    // not its middle.
    Transform* hinge = Group("Hinge", g->transform(), {-width / 2, 0, 0})->transform();
    Piece(P::Cube, "Leaf", hinge, {width / 2, height / 2, 0}, {width, height, 0.06f}, palette::DarkWood,
          Nav::None, false);
    Piece(P::Sphere, "Knob", hinge, {width - 0.15f, height * 0.45f, -0.06f}, {0.08f, 0.08f, 0.08f},
          palette::StallYellow, Nav::None, false);
    auto* anim = g->AddComponent<Animator>();
    anim->SetController(doorController());
    // The trigger is on the door itself and not on the hinge, so it stays put while the leaf
    // swings.
    auto* trigger = g->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, height / 2, -1.f};
    // With the centre at z = -1 and a depth of 4 it reaches 3 units in front of the door and 1
    // behind, and 0.8 past the leaf on either side.
    trigger->size = {width + 1.6f, height, 4.f};
    auto* door = g->AddComponent<Door>();
    door->Anim = anim;
    return door;
}

Apartment* BuildApartment(const std::string& name, Transform* parent, Vector3 position, float yaw,
                          const ApartmentLook& look) {
    Transform* root = Group(name, parent, position, {0, yaw, 0})->transform();
    GameObject* building = shell(root, look);
    GameObject* inside = room(root);
    // Starts off because it shares its space with the solid shell.
    inside->SetActive(false);

    // The doorway: one box through the wall, offered from the step outside and from the room.
    GameObject* doorway = Group("Pintu", root, {0, 0, -Depth / 2});
    // The box belongs to the root's own child, not to the shell or the room, so switching either
    // of those off leaves it working from both sides.
    auto* box = doorway->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = {0, 1.2f, 0};
    // From the wall plane at z = -4 this reaches 0.7 outwards and, past the room's inner face at
    // -3.7, 0.4 into the room.
    box->size = {1.6f, 2.4f, 1.4f};
    auto* apartment = doorway->AddComponent<Apartment>();
    apartment->Building = building;
    apartment->Room = inside;
    // Turned by 180 to look along -z, away from the building, so the player comes out with the
    // door behind. The point is 2.2 in front of the wall, beyond the step that ends at 1.0.
    apartment->OutsideSpawnPoint =
        Group("OutsideSpawnPoint", root, {0, 0.05f, -Depth / 2 - 2.2f}, {0, 180, 0})->transform();
    // Yaw 0 looks along +z into the room. The height of 0.15 is 0.05 above the floor's top, the
    // same margin as outside.
    apartment->InsideSpawnPoint =
        Group("InsideSpawnPoint", inside->transform(), {0, 0.15f, -Depth / 2 + 2.0f})->transform();

    // The sign in front of the door until the flat is bought.
    GameObject* sign = Group("ApartmentUnlock", root, {1.6f, 0, -Depth / 2 - 3.f});
    Piece(P::Cylinder, "Post", sign->transform(), {0, 0.7f, 0}, {0.1f, 0.7f, 0.1f}, palette::DarkWood,
          Nav::None, false);
    Piece(P::Cube, "Board", sign->transform(), {0, 1.5f, 0}, {1.2f, 0.7f, 0.06f}, palette::StallYellow,
          Nav::None, false);
    Piece(P::Cube, "Banner", sign->transform(), {0, 1.5f, -0.04f}, {1.0f, 0.2f, 0.02f}, palette::TileRoof,
          Nav::None, false);
    auto* signBox = sign->AddComponent<BoxCollider>();
    // Covers the sign from the ground up to 2.0. At x = 1.6 the box begins at 0.95, so the way to
    // the door, whose leaf ends at 0.65, stays free.
    signBox->center = {0, 1.0f, 0};
    signBox->size = {1.3f, 2.0f, 0.4f};
    auto* unlock = sign->AddComponent<ApartmentUnlock>();
    // Both flats are built under the object name "Apartemen", so the key is what tells them apart
    // and must differ for each flat.
    unlock->Key = look.key;
    unlock->Name = look.name;
    unlock->Price = look.price;
    unlock->Label = "Beli Unit"; // the interaction button holds one short line
    unlock->Icon = "Icon_Apartemen";
    // Takes the doorway object, which holds both the trigger box and the Apartment component, not
    // the component alone.
    unlock->Apartment = doorway;
    return apartment;
}

// With no parent the position is in world space. Yaw -90 turns the front from -z to +x, so the
// front wall is at x = -5 and the sign at x = -2.
void BuildKampungApartments() {
    // South-west of the crossroads, its door facing the road to the fields.
    BuildApartment(
        "Apartemen", nullptr, {-9, 0, -25}, -90.f,
        {"Apartemen_Kampung", "Apartemen Kampung", 50000, {0.88f, 0.80f, 0.66f, 1}, palette::TileRoof});
}

// Yaw 180 turns the front to +z, so the front wall is at z = -10 and the sign at z = -7. This flat
// costs three times as much as the other.
void BuildKotaApartments() {
    // On the block south of the street the player arrives by, facing that street.
    BuildApartment("Apartemen", nullptr, {-48, 0, -14}, 180.f,
                   {"Apartemen_Kota", "Apartemen Kota", 150000, {0.72f, 0.78f, 0.86f, 1}, palette::Sidewalk});
}

} // namespace content
