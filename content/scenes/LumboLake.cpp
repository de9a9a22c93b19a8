/*
 * Builds the lake scenery, the moored boat with its seated angler, and the interface for steering
 * and fishing, all from code at scene start. The lake part comes first and hands back the mooring,
 * the player's spawn point and the catch trail. The boat is then placed at the mooring, and the
 * angler's controller receives the trail. Screen parts come last because they bind to the finished
 * boat and controller and look up controls stored on the boat a few steps earlier. Positions
 * derive from the constants in the lake namespace, so moving the lake there moves its walls, jetty
 * and mooring too, while the reed spots are fixed coordinates.
 */
#include "content/scenes/LumboLake.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/BodyInputReceiver.h"
#include "Scripts/Controller/FishingController.h"
#include "Scripts/Controller/MobileInputs.h"
#include "Scripts/Controller/OnScreenControls.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Controller/PlayerFishingEventManager.h"
#include "Scripts/Controller/Rideable/Boat.h"
#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/BoatSkin.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/UI/FishingMenu.h"
#include "Scripts/UI/Virtual/UIVirtualSteer.h"
#include "Scripts/UI/Virtual/UIVirtualSteerButton.h"
#include "content/data/Catalogue.h"
#include "content/data/ItemModels.h"
#include "content/player/ImpactPuff.h"
#include "content/player/PlayerSkins.h"
#include "content/player/VehicleControls.h"
#include "content/scenes/MapPieces.h"
#include "content/ui/FishingScreen.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine;
using namespace engine::ui;
using P = PrimitiveType;

namespace {

const Color Wood{0.55f, 0.38f, 0.2f, 1}, DarkWood{0.36f, 0.24f, 0.13f, 1}, Reed{0.45f, 0.6f, 0.25f, 1};

// An invisible wall: keeps the boat on the water and walkers off it.
void wall(Transform* parent, const char* name, Vector3 centre, Vector3 size) {
    // The centre is a world position whatever the parent is, so callers with a parent away from
    // the origin must add its position themselves, as the jetty rails do. The object gets a
    // collider and no renderer.
    auto* g = GameObject::Create(name, parent);
    g->transform()->SetPosition(centre);
    g->AddComponent<BoxCollider>()->size = size;
}

// The lake: water, banks, reeds and the jetty. Returns the mooring.
Transform* lakeAndJetty(Transform* root, Transform*& playerSpawn, Transform*& trail) {
    using namespace lake;
    // With the present constants this gives w = 38, d = 14 and a centre of (25, 0, 29).
    const float w = MaxX - MinX, d = MaxZ - MinZ;
    const Vector3 c{(MinX + MaxX) / 2, 0, (MinZ + MaxZ) / 2};
    // Centred at half the water level and as tall as that level, so the slab stands on the ground
    // and its top face lies exactly at WaterLevel.
    Piece(P::Cube, "Water", root, {c.x, WaterLevel / 2, c.z}, {w, WaterLevel, d}, palette::Water, Nav::None,
          false);
    // The volume is 39 by 15 m and reaches from the ground to 2 m, half a metre past the water on
    // every side. Its centre can be the world centre of the lake because the root is created
    // without an offset.
    auto* block = root->gameObject()->AddComponent<NavMeshBlockVolume>();
    block->center = c + Vector3{0, 1, 0};
    block->size = {w + 1, 2, d + 1};
    // Muddy banks around the water, a little wider than it.
    const Color bank{0.5f, 0.42f, 0.3f, 1};
    // Strips are 1.2 m wide and centred 0.6 m outside the water, so their inner edges meet it. The
    // north and south ones are 2.4 m longer than the lake to fill the corners.
    Strip("BankSouth", root, {c.x, 0, MinZ - 0.6f}, {w + 2.4f, 1.2f}, bank, 0.015f);
    Strip("BankNorth", root, {c.x, 0, MaxZ + 0.6f}, {w + 2.4f, 1.2f}, bank, 0.015f);
    Strip("BankWest", root, {MinX - 0.6f, 0, c.z}, {1.2f, d}, bank, 0.015f);
    Strip("BankEast", root, {MaxX + 0.6f, 0, c.z}, {1.2f, d}, bank, 0.015f);
    const float h = 1.4f;
    // Walls are 0.4 m thick and centred 0.2 m outside the water, which puts their inner faces
    // flush with its edge. The north wall is 0.8 m longer so that it closes both corners.
    wall(root, "WallNorth", {c.x, h / 2, MaxZ + 0.2f}, {w + 0.8f, h, 0.4f});
    wall(root, "WallWest", {MinX - 0.2f, h / 2, c.z}, {0.4f, h, d});
    wall(root, "WallEast", {MaxX + 0.2f, h / 2, c.z}, {0.4f, h, d});
    // The south bank is open only where the jetty starts.
    const float gapL = JettyX - 0.9f, gapR = JettyX + 0.9f;
    // The extra 0.4 m is shared by both ends, so this wall reaches 0.2 m into the gap, as does its
    // eastern twin. With gapL = 24.1 and gapR = 25.9 the clear opening runs from x = 24.3 to 25.7,
    // or 1.4 m. Change the gap and this allowance together.
    wall(root, "WallSouthWest", {(MinX + gapL) / 2, h / 2, MinZ - 0.2f}, {gapL - MinX + 0.4f, h, 0.4f});
    wall(root, "WallSouthEast", {(gapR + MaxX) / 2, h / 2, MinZ - 0.2f}, {MaxX - gapR + 0.4f, h, 0.4f});
    // Counts on across the clumps, so the eight spots of three stems get distinct names, Reed0 to
    // Reed23.
    int i = 0;
    for (Vector3 at :
         {Vector3{8, 0, 23}, Vector3{9.5f, 0, 34.5f}, Vector3{16, 0, 35.2f}, Vector3{33, 0, 35},
          Vector3{42.6f, 0, 33}, Vector3{42.8f, 0, 24}, Vector3{12, 0, 22.6f}, Vector3{37, 0, 22.7f}})
        for (int k = 0; k < 3; ++k)
            Piece(P::Cylinder, "Reed" + std::to_string(i++), root,
                  at + Vector3{0.25f * static_cast<float>(k) - 0.25f, 0.5f + 0.1f * static_cast<float>(k % 2),
                               0.15f * static_cast<float>(k % 2)},
                  {0.06f, 0.5f + 0.12f * static_cast<float>(k), 0.06f}, Reed, Nav::None, false);

    // The jetty: a plank deck from the shore out over the water, low enough to step on.
    Transform* jetty = Group("Jetty", root, {JettyX, 0, MinZ})->transform();
    // The extra 1.5 m is the part of the deck on land. The jetty's local z = 0 is the water's
    // edge, so with len = 7 the deck runs from local z = -1.5 to 5.5, which is world z = 20.5 to
    // 27.5.
    const float len = JettyEnd - MinZ + 1.5f;
    // The deck's top is at 0.28 m, 0.08 m above the water.
    Piece(P::Cube, "Deck", jetty, {0, 0.24f, len / 2 - 1.5f}, {1.6f, 0.08f, len}, Wood, Nav::Walkable);
    // Gives five pairs of posts, at z = -1.2, 0.3, 1.8, 3.3 and 4.8; the next step, 6.3, is past
    // the end at 5.5.
    for (float z = -1.2f; z <= len - 1.5f; z += 1.5f)
        for (float x : {-0.7f, 0.7f})
            Piece(P::Cylinder, "Post", jetty, {x, 0.2f, z}, {0.14f, 0.22f, 0.14f}, DarkWood, Nav::None,
                  false);
    Piece(P::Cube, "Bollard", jetty, {0.65f, 0.42f, len - 1.9f}, {0.16f, 0.3f, 0.16f}, DarkWood, Nav::None,
          false);
    // Low rails along the deck over the water; the boat's side stays open.
    wall(jetty, "RailWest", jetty->position() + Vector3{-0.9f, 0.5f, len / 2 - 0.2f}, {0.15f, 1, len - 2.5f});
    // Sits at local z = 5.6, just beyond the deck. The west rail ends at 5.55 and so overlaps it,
    // leaving no gap at the corner.
    wall(jetty, "RailEnd", jetty->position() + Vector3{0, 0.5f, len - 1.4f}, {1.8f, 1, 0.15f});
    // On the deck beside the boat, facing out over the water.
    playerSpawn = Group("PlayerSpawnPoint", jetty, {0, 0.3f, JettyEnd - MinZ - 1.6f})->transform();
    // The 0.12 below the surface is the same figure as the boat's RestDepth, set in
    // BuildLumboLake; keep the two equal so that the boat is built at its resting height of 0.08.
    // The mooring is 1.05 m east of the deck's edge.
    Transform* mooring =
        Group("Mooring", root, {JettyX + 1.85f, WaterLevel - 0.12f, JettyEnd - 1.2f})->transform();

    GameObject* trailObject = Group("CatchTrail", root, {c.x, WaterLevel, c.z});
    auto* ps = trailObject->AddComponent<ParticleSystem>();
    // Nothing is emitted when the scene loads. The trail goes to the fishing controller through
    // the out parameter.
    ps->playOnAwake = false;
    ps->startColor = {0.9f, 0.95f, 1, 0.8f};
    ps->startSize = 0.22f;
    ps->startSpeed = 0.6f;
    ps->startLifetime = 0.9f;
    ps->emissionRate = 14;
    ps->shapeRadius = 0.3f;
    // Particles stay where they were emitted when the object moves, which is what draws a trail
    // behind it.
    ps->simulationSpace = ParticleSimulationSpace::World;
    trail = trailObject->transform();
    return mooring;
}

// Created on the first call and shared afterwards. The factory captures nothing from the scene, so
// the template can outlive it.
const Template& splashTemplate() {
    static const Template t{"FloatSplash", [](Transform* parent) {
                                GameObject* g = CreatePrimitive(P::Sphere, "FloatSplash", parent);
                                g->transform()->SetLocalScale({0.5f, 0.12f, 0.5f});
                                g->GetComponent<MeshRenderer>()->material().SetColor({0.92f, 0.96f, 1, 1});
                                g->AddComponent<ImpactPuff>()->Duration = 0.7f;
                                return g;
                            }};
    return t;
}

// Wraps the catalogue model in a second factory that shrinks it, tips it and hangs it a little
// below its parent. The inner template is captured by value because the factory is run after this
// function has returned. If no model can be made, the null result is passed on untouched.
Template fishVisual() {
    Template fish = ItemModel("Model_IkanMas");
    return {"HookedFish", [fish](Transform* parent) {
                GameObject* g = Instantiate(fish, parent);
                if (g) {
                    g->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
                    g->transform()->SetLocalEulerAngles({-60, 0, 0});
                    g->transform()->SetLocalPosition({0, -0.25f, 0});
                }
                return g;
            }};
}

// Looks the keys up in order and leaves out those the catalogue does not know. The result
// therefore holds no null pointers, but it can be shorter than the list of keys, or empty.
std::vector<const InventoryItem*> items(std::initializer_list<const char*> keys) {
    std::vector<const InventoryItem*> out;
    for (const char* k : keys)
        if (const InventoryItem* i = Catalogue().Find<InventoryItem>(k)) out.push_back(i);
    return out;
}

Camera* boatCamera(const char* name, Transform* parent, Vector3 at, float pitch) {
    GameObject* g = Group(name, parent, at, {pitch, 0, 0});
    g->SetTag(Camera::MainCameraTag);
    auto* cam = g->AddComponent<Camera>();
    // The player's own views are off while aboard, so the boat's view carries the ears.
    g->AddComponent<AudioListener>();
    cam->clearFlags = CameraClearFlags::Skybox;
    cam->backgroundColor = {0.55f, 0.78f, 0.92f, 1};
    cam->fieldOfView = 60.f;
    cam->nearClipPlane = 0.1f;
    // Created switched off. The camera carries the main camera tag and a listener, so leaving it
    // on would put it in competition with the player's own view as soon as the scene is built.
    g->SetActive(false);
    return cam;
}

// The seated doll with the rod, the float and the fishing controller.
FishingController* fisherDoll(Boat* boat, Transform* boatT, Transform* trail) {
    PlayerDoll* doll = BuildPlayerDoll("PlayerVisual", boatT);
    GameObject* figure = doll->gameObject();
    figure->transform()->SetLocalPosition({0, 0.12f, -0.25f});
    auto* fishing = figure->AddComponent<FishingController>();
    auto* events = figure->AddComponent<PlayerFishingEventManager>();
    events->Controller = fishing;
    fishing->Anim = figure->GetComponent<Animator>();
    // The same constant feeds the boat and the water slab, so the float, the hull and the visible
    // surface agree.
    fishing->WATER_SURFACE_LEVEL = lake::WaterLevel;
    fishing->ThrowForce = 8; // the float lands some 7 m out, on this small lake
    // The rod in the left hand, pointing forward and up over the water.
    Transform* hand =
        figure->transform()->Find("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/"
                                  "mixamorig:LeftShoulder/mixamorig:LeftArm/mixamorig:LeftForeArm/"
                                  "mixamorig:LeftHand");
    // If the skeleton has no such path, the rod hangs from the figure itself. The rest of the
    // function can then rely on a valid parent, though the rod will not follow the hand.
    Transform* rodParent = hand ? hand : figure->transform();
    GameObject* rod = Group("Rod", rodParent, {0, -0.08f, 0.02f}, {-35, -20, 0});
    // Turned 90 degrees about x so that its length runs along the rod's z. Half its length is 1.25
    // about z = 1.2, so its far end is at 2.45, where RodTip is placed; resize them together.
    Piece(P::Cylinder, "Pole", rod->transform(), {0, 0, 1.2f}, {0.035f, 1.25f, 0.035f}, DarkWood, Nav::None,
          false, {90, 0, 0});
    Piece(P::Cylinder, "Reel", rod->transform(), {0.05f, 0, 0.15f}, {0.09f, 0.03f, 0.09f},
          {0.2f, 0.2f, 0.22f, 1}, Nav::None, false, {0, 0, 90});
    // At the same spot as the reel, so the line's lower end belongs there.
    Transform* rodRoot = Group("RodRoot", rod->transform(), {0.05f, 0, 0.15f})->transform();
    Transform* tip = Group("RodTip", rod->transform(), {0, 0, 2.45f})->transform();
    GameObject* floatObject = Group("Float", tip);
    Piece(P::Sphere, "Bob", floatObject->transform(), {}, {0.12f, 0.16f, 0.12f}, {0.9f, 0.15f, 0.12f, 1},
          Nav::None, false);
    auto* frb = floatObject->AddComponent<Rigidbody>();
    // Kinematic, so gravity does not pull the float off the rod tip while it hangs there as a
    // child.
    frb->isKinematic = true;
    frb->mass = 0.05f;
    auto* fcol = floatObject->AddComponent<SphereCollider>();
    fcol->radius = 0.08f;
    fcol->isTrigger = true;
    rod->SetActive(false);
    // Parented to the boat and not to the rod or the figure, so hiding either of those does not
    // hide the line with it.
    GameObject* line = Group("Line", boatT);
    auto* lr = line->AddComponent<LineRenderer>();
    lr->width = 0.015f;
    lr->color = {0.95f, 0.95f, 0.95f, 1};

    fishing->FishingRod = rod;
    fishing->FishingRodTip = tip;
    fishing->FishingRodRoot = rodRoot;
    fishing->FishingFloat = floatObject->transform();
    fishing->FishingRope = lr;
    fishing->CatchTrailFX = trail;
    fishing->FloaterLandFX = splashTemplate();
    fishing->FishVisual = fishVisual();
    fishing->TrashItems = items({"SampahBotol", "SampahKaleng", "SandalJepit"});
    fishing->FishItems = items({"IkanMujair", "IkanLele", "IkanNila"});
    fishing->RareFishItems = items({"IkanPatin", "IkanMas", "IkanGurame"});
    fishing->LegendFishItems = items({"IkanKoi", "IkanArwana"});
    fishing->FishingIcon = "Icon_IkanMas";
    boat->PlayerVisual = figure;
    boat->Doll = doll;
    boat->Fishing = fishing;
    // Switched off after the wiring is complete. The controller and the event manager sit on this
    // same object, so they are idle along with the visible doll.
    figure->SetActive(false);
    return fishing;
}

// The boat's on-screen controls under ControlMenu/Vehicle.
void boatControls(Boat* boat, const PlayerRig& rig, BodyInput* input) {
    VehicleControls built = BuildVehicleControls("BoatControls", rig, input, {80, 170}, {210, 170}, "Maju");
    RectTransform* controls = built.controls;
    GameObject* menu = built.menu;
    // Without a control panel the boat's BoatControlUI and Steer stay unset, which is why
    // BuildLumboLake tests BoatControlUI before using it.
    if (!controls) return;
    CreateNode("Hint", controls->transform())->gameObject()->SetActive(false);
    controls->gameObject()->SetActive(false);
    boat->BoatControlUI = controls->gameObject();
    boat->Steer = built.steer;
    // The player's controls are found by position, as the menu's first child. Putting another node
    // in front of them would make the boat hold the wrong one.
    if (menu && menu->transform()->childCount() > 0)
        boat->PlayerControlUI = menu->transform()->GetChild(0)->gameObject();
}

} // namespace

Boat* BuildLumboLake(const SceneUi& ui, const PlayerRig& rig) {
    World& world = World::Current();
    World::BuildScope scope(world);
    Transform* root = Group("Sungai", nullptr)->transform();
    // Both pointers are filled in by lakeAndJetty through reference parameters.
    Transform* playerSpawn = nullptr;
    Transform* trail = nullptr;
    Transform* mooring = lakeAndJetty(root, playerSpawn, trail);

    // The boat, moored.
    GameObject* boatObject = Group("Boat", nullptr, mooring->position(), mooring->eulerAngles());
    Transform* bt = boatObject->transform();
    auto* body = boatObject->AddComponent<Rigidbody>();
    body->mass = 120;
    body->drag = 0.5f;
    body->angularDrag = 0.5f;
    // Kinematic while moored, so neither gravity nor a bump from the player shifts it.
    body->isKinematic = true;
    // Leaves turning about the vertical axis free, so the boat can steer but cannot roll or pitch.
    body->constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    auto* trigger = boatObject->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 0.6f, 0};
    // Wide enough to reach the jetty. From the mooring at x = 26.85 it extends 1.7 m to x = 25.15,
    // while the deck ends at 25.8, so a player on the deck can stand in it without entering the
    // water.
    trigger->size = {3.4f, 1.6f, 4};
    auto* input = boatObject->AddComponent<BodyInput>();
    auto* receiver = boatObject->AddComponent<BodyInputReceiver>();
    receiver->Target = input;
    receiver->mouseScale = 0.5f;
    // Disabled at the start, so that input meant for the walking player is not also fed to the
    // moored boat.
    receiver->SetEnabled(false);
    auto* boat = boatObject->AddComponent<Boat>();
    boat->m_input = input;
    boat->InteractionCollider = trigger;
    boat->SpawnPoint = mooring;
    boat->PlayerSpawnPoint = playerSpawn;
    boat->WaterLevel = lake::WaterLevel;
    boat->RestDepth = 0.12f;
    boat->SkinParent = Group("Skin", bt)->transform();
    for (const BoatSkin* s : Catalogue().All<BoatSkin>())
        boat->Skins.push_back(s);
    FishingController* fishing = fisherDoll(boat, bt, trail);

    // Both cameras hang from this pivot, 1.2 m above the boat's origin, so turning it swings them
    // around the boat. The far view is stored first and the near one second.
    GameObject* pivot = Group("CameraTarget", bt, {0, 1.2f, 0});
    boat->OrbitCameraTarget = pivot;
    boat->Cams.emplace_back(boatCamera("BoatCamFar", pivot->transform(), {0, 3.4f, -7.0f}, 20)->gameObject());
    boat->Cams.emplace_back(
        boatCamera("BoatCamNear", pivot->transform(), {1.4f, 0.9f, -3.6f}, 8)->gameObject());
    // Placed at the stern and turned 180 degrees, so it faces backwards.
    GameObject* wake = Group("Wake", bt, {0, 0.05f, -1.7f}, {0, 180, 0});
    auto* wakePs = wake->AddComponent<ParticleSystem>();
    wakePs->playOnAwake = false;
    wakePs->startColor = {0.92f, 0.96f, 1, 0.7f};
    wakePs->startSize = 0.25f;
    wakePs->startSpeed = 0.8f;
    wakePs->startLifetime = 1.2f;
    wakePs->emissionRate = 10;
    wakePs->shapeRadius = 0.4f;
    wakePs->simulationSpace = ParticleSimulationSpace::World;
    wake->SetActive(false);
    boat->FXs.emplace_back(wake);

    // The camera-view button, beside the interaction button; C on a keyboard.
    Transform* hud = ui.canvas->transform()->Find("Hud");
    // Without a Hud node no button is made and ChangeCamBtn stays unset; the tap areas below allow
    // for that.
    if (hud) {
        Button* cam = CreateButton("ChangeCam", RectTransform::Of(hud->gameObject()), "Kamera", {170, 56});
        if (Application::platform() != RuntimePlatform::Android) widgets::KeyCorner(cam, "C");
        cam->GetComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.6f};
        cam->GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
        cam->GetComponent<RectTransform>()->SetAnchoredPosition({-110, -175});
        cam->onClick.AddPersistentListener(boat, [boat] { boat->ChangeCam(); });
        cam->gameObject()->SetActive(false);
        boat->ChangeCamBtn = cam->gameObject();
    }
    // Must come before the fishing screen is wired, since the tap areas below read BoatControlUI
    // from the boat.
    boatControls(boat, rig, input);

    // The fishing screen, bound to the doll's controller.
    // The fishing view reports to the menu manager (the pointer, the controls) but is not one of
    // its screens: the boat's "TURUN" must stay on the button while the float is out.
    FishingScreen screen = BuildFishingScreen(ui.menus);
    // Under every other screen: one opened from the boat covers the cast button.
    if (Transform* buttons = ui.menus->Find("SceneButtons"))
        screen.menu->transform()->SetSiblingIndex(buttons->GetSiblingIndex() + 1);
    screen.cast->onClick.AddPersistentListener(fishing, [fishing] { fishing->ThrowFishing(); });
    screen.reel->onClick.AddPersistentListener(fishing, [fishing] { fishing->PullFishing(); });
    // The screen's callbacks hold a handle and test it on each call, so a key pressed after the
    // controller is gone does nothing.
    Handle<FishingController> fh(fishing);
    screen.menu->OnCastKey = [fh] {
        if (fh) fh->ThrowFishing();
    };
    screen.menu->OnReelKey = [fh] {
        if (fh) fh->PullFishing();
    };
    // A request to close takes the same route as the reel button, leaving the controller to deal
    // with a line that is still out.
    screen.menu->OnCloseRequested = [fh] {
        if (fh) fh->PullFishing();
    };
    if (Transform* buttons = ui.menus->Find("SceneButtons"))
        screen.menu->DisabledMenus.emplace_back(buttons->gameObject());
    // The areas listed here and below hold the boat's own controls, which stay in use while
    // fishing, so a press on them should not count as a tap on the fishing view. Controls that
    // were not built are skipped.
    if (boat->BoatControlUI)
        screen.menu->IgnoredTapAreas.emplace_back(RectTransform::Of(boat->BoatControlUI.Get()));
    if (boat->ChangeCamBtn)
        screen.menu->IgnoredTapAreas.emplace_back(RectTransform::Of(boat->ChangeCamBtn.Get()));
    if (rig.interaction && rig.interaction->InteractButton)
        screen.menu->IgnoredTapAreas.emplace_back(
            rig.interaction->InteractButton->GetComponent<RectTransform>());
    fishing->Menu = screen.menu;
    return boat;
}

} // namespace content
