/*
 * Builds a map's motorbike and what belongs to it: road exits, riding cameras, on-screen controls,
 * HUD buttons, wardrobe screens and the ghost by the road. BuildMapBike opens a build scope, lays
 * the exits, then makes the parts in order and hands each to the MotorBike as a field, so the
 * component finds them set when its creation calls run. What serves only the ride (cameras, rider
 * doll, controls, HUD buttons, input) is built switched off. The helpers look up shared objects by
 * name or type, so the HUD, the boat and the fishing menu must already stand for their buttons to
 * be made or linked.
 */
#include "content/scenes/MapBike.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/BodyInputReceiver.h"
#include "Scripts/Controller/OnScreenControls.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Controller/Rideable/Boat.h"
#include "Scripts/Controller/Rideable/MotorWay.h"
#include "Scripts/Controller/Rideable/Pocong.h"
#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/NPC/Abah.h"
#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/UI/BikeSkinChangeMenu.h"
#include "Scripts/UI/BoatSkinChangeMenu.h"
#include "Scripts/UI/FishingMenu.h"
#include "Scripts/UI/Virtual/UIVirtualSteer.h"
#include "Scripts/UI/Virtual/UIVirtualSteerButton.h"
#include "content/data/Catalogue.h"
#include "content/player/PlayerSkins.h"
#include "content/player/VehicleControls.h"
#include "content/scenes/MapPieces.h"
#include "content/ui/ScreenWidgets.h"
#include "content/ui/WardrobeScreens.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include <cmath>

namespace content {

using namespace engine;
using namespace engine::ui;
using P = PrimitiveType;

namespace {

// A two-stroke putter: a pulse at 28 Hz over a little noise; it loops.
std::shared_ptr<const AudioClip> engineClip() {
    // The clip is registered under its name, so a later map takes the same one instead of
    // computing it again.
    if (auto existing = AudioClip::Get("Bike_Engine")) return existing;
    constexpr int Rate = 22050;
    // Rate samples make exactly one second. 28 whole pulses and 56 turns of the hum fit in it, so
    // both end where they began and the loop has no jump in them. A pulse rate that is not a whole
    // number would cut the last pulse short.
    std::vector<float> s(Rate);
    uint32_t state = 0x2545F491u;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on; the fixed seed
        // gives the same noise on each run.
        state = state * 1664525u + 1013904223u;
        const float t = static_cast<float>(i) / Rate;
        const float phase = std::fmod(t * 28.f, 1.f);
        // The shift leaves 24 bits, 0 to 16777215; divided by 8388608 that is 0 to just under 2,
        // so the noise runs from -1 to just under 1.
        const float noise = static_cast<float>(state >> 8) / 8388608.f - 1.f;
        // Each pulse starts at full strength and decays by exp(-9), to about a ten-thousandth,
        // before the next. The peak is at most 0.35 + 0.05 = 0.4, well inside the sample range of
        // -1 to 1.
        s[i] = 0.35f * std::exp(-phase * 9.f) * (0.7f + 0.3f * noise) + 0.05f * std::sin(6.2832f * 56.f * t);
    }
    return AudioClip::Register(AudioClip("Bike_Engine", std::move(s), Rate, 1));
}

Camera* bikeCamera(const char* name, Transform* parent, Vector3 at, float pitch) {
    GameObject* g = Group(name, parent, at, {pitch, 0, 0});
    g->SetTag(Camera::MainCameraTag);
    auto* cam = g->AddComponent<Camera>();
    // The player's own views are off while riding, so the active bike view carries the ears.
    g->AddComponent<AudioListener>();
    cam->clearFlags = CameraClearFlags::Skybox;
    cam->backgroundColor = {0.55f, 0.78f, 0.92f, 1};
    cam->fieldOfView = 60.f;
    cam->nearClipPlane = 0.1f;
    // Built inactive, so neither the view nor its listener competes with the player's own until
    // the bike turns one on.
    g->SetActive(false);
    return cam;
}

// The bike's on-screen controls under ControlMenu/Vehicle: 0 Steering, 1 Throttle, 2 LookArea,
// 3 the camera-view button (shown at riding).
void bikeControls(MotorBike* bike, const PlayerRig& rig, BodyInput* input) {
    VehicleControls built = BuildVehicleControls("BikeControls", rig, input, {110, 140}, {250, 140}, "Gas");
    RectTransform* controls = built.controls;
    GameObject* menu = built.menu;
    // Without on-screen controls the bike keeps BikeControlUI and PlayerControlUI unset, so code
    // that uses them has to allow for null.
    if (!controls) return;
    Button* cam = CreateButton("ChangeCam", controls, "Kamera", {150, 56});
    cam->GetComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.6f};
    cam->GetComponent<RectTransform>()->SetAnchors({1, 0}, {1, 0});
    cam->GetComponent<RectTransform>()->SetAnchoredPosition({-300, 120});
    cam->onClick.AddPersistentListener(bike, [bike] { bike->ChangeCam(); });
    // Hidden by itself as well as through its parent, so switching the controls on does not yet
    // reveal it.
    cam->gameObject()->SetActive(false);
    controls->gameObject()->SetActive(false);
    bike->BikeControlUI = controls->gameObject();
    // The player's own controls are taken by position, as the menu's first child. Anything
    // inserted ahead of them would be handed to the bike in their place.
    if (menu && menu->transform()->childCount() > 0)
        bike->PlayerControlUI = menu->transform()->GetChild(0)->gameObject();
}

// A shrouded figure by the road, with a splash of red when it comes and goes.
Pocong* ghost(Vector3 at, float yaw) {
    GameObject* g = Group("Pocong", nullptr, at, {0, yaw, 0});
    auto* p = g->AddComponent<Pocong>();
    GameObject* visual = Group("Visual", g->transform());
    const Color shroud{0.95f, 0.94f, 0.9f, 1};
    Piece(P::Capsule, "Shroud", visual->transform(), {0, 0.9f, 0}, {0.55f, 0.9f, 0.45f}, shroud, Nav::None,
          false);
    Piece(P::Sphere, "Head", visual->transform(), {0, 1.85f, 0}, {0.4f, 0.45f, 0.4f}, shroud, Nav::None,
          false);
    Piece(P::Sphere, "Face", visual->transform(), {0, 1.83f, 0.13f}, {0.24f, 0.26f, 0.18f},
          {0.45f, 0.5f, 0.4f, 1}, Nav::None, false);
    for (float y : {1.6f, 0.25f})
        Piece(P::Cylinder, "Knot", visual->transform(), {0, y, 0}, {0.3f, 0.04f, 0.3f},
              {0.85f, 0.83f, 0.78f, 1}, Nav::None, false);
    // Only the figure is switched off. The root with Pocong stays active, and BloodFX is a sibling
    // of the figure, so the splash can play while the figure is hidden.
    visual->SetActive(false);
    GameObject* fx = Group("BloodFX", g->transform(), {0, 1.2f, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.4f;
    ps->startColor = {0.6f, 0.02f, 0.02f, 0.9f};
    ps->startSize = 0.12f;
    ps->startSpeed = 2.5f;
    ps->startLifetime = 0.8f;
    ps->gravityModifier = 1;
    // 80 a second for 0.4 seconds gives about 32 drops. Each lives 0.8 seconds, so the last is
    // gone some 1.2 seconds after the start.
    ps->emissionRate = 80;
    ps->shapeRadius = 0.3f;
    ps->simulationSpace = ParticleSimulationSpace::World;
    p->Visual = visual;
    p->BloodFX = ps;
    return p;
}

// Lays the exits under `Roads`, making that group if the map has none. An exit object the map
// already holds is reused by name, but components are added without a check, so this runs once per
// map.
void exits(const MapBikeSetup& setup) {
    World& world = World::Current();
    GameObject* roads = world.Find("Roads");
    Transform* r = roads ? roads->transform() : Group("Roads", nullptr)->transform();
    const int layer = LayerMask::NameToLayer("MotorWay");
    for (const RoadExit& e : setup.exits) {
        Transform* found = r->Find(e.object);
        GameObject* g = found ? found->gameObject() : Group(e.object, r, e.at, {0, e.yaw, 0});
        // Matters for a reused object: the setup's pose wins over the one the map gave it.
        g->transform()->SetPositionAndRotation(e.at, Quaternion::Euler(0, e.yaw, 0));
        g->SetLayer(layer);
        // A bar across the road's end: the bike stops at it and its ray finds it.
        auto* box = g->AddComponent<BoxCollider>();
        // Half the height, so the bar stands on the ground, from 0 to 3, and reaches 5 to each
        // side of the road's middle.
        box->center = {0, 1.5f, 0};
        box->size = {10, 3, 0.6f};
        auto* way = g->AddComponent<MotorWay>();
        way->MapName = e.mapName;
        way->ArrivalPoint = e.arrival;
        // Forward points off the map, so -0.5 puts the sign on the rider's side of the bar, whose
        // near face is at -0.3.
        Piece(P::Cube, "Sign", g->transform(), {3.5f, 1.6f, -0.5f}, {1.6f, 0.6f, 0.08f},
              {0.1f, 0.45f, 0.2f, 1}, Nav::None, false);
        Piece(P::Cube, "SignPost", g->transform(), {3.5f, 0.65f, -0.5f}, {0.1f, 1.3f, 0.1f},
              {0.6f, 0.6f, 0.62f, 1}, Nav::None, false);
    }
}

// A HUD button at the top right under the counters, hidden until its vehicle is ridden; on the
// desktop its key, if it has one, stands in its corner.
GameObject* hudButton(const SceneUi& ui, const char* name, const char* label, float y, const char* key,
                      std::function<void()> onClick) {
    Transform* hud = ui.canvas->transform()->Find("Hud");
    // A canvas without a `Hud` gets no button; callers store the null and must test it before use.
    if (!hud) return nullptr;
    Button* b = CreateButton(name, RectTransform::Of(hud->gameObject()), label, {170, 56});
    b->GetComponent<Image>()->color = {0.85f, 0.6f, 0.2f, 1};
    b->GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
    b->GetComponent<RectTransform>()->SetAnchoredPosition({-110, y});
    b->onClick.AddPersistentListener(std::move(onClick));
    if (key && Application::platform() != RuntimePlatform::Android) widgets::KeyCorner(b, key);
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

// The bike's wardrobe, and on the pond grounds the boat's.
void wardrobes(const SceneUi& ui, MotorBike* bike) {
    BikeSkinChangeMenu* bikeScreen = BuildBikeSkinChangeScreen(ui.menus, bike);
    ui.menuManager->Menus.emplace_back(bikeScreen);
    bike->Menu = bikeScreen;
    // The click holds a handle, not a bare pointer, so it does nothing once the screen is gone.
    bike->SkinButton = hudButton(ui, "BikeSkinButton", "Ganti Motor", -175, "B",
                                 [h = Handle<BikeSkinChangeMenu>(bikeScreen)] {
                                     if (h) h->Show();
                                 });
    // Android gets no such HUD button; there the `Kamera` button of the on-screen controls calls
    // the same ChangeCam.
    if (Application::platform() != RuntimePlatform::Android)
        bike->CamButton = hudButton(ui, "BikeCamButton", "Kamera", -240, "C", [h = Handle<MotorBike>(bike)] {
            if (h) h->ChangeCam();
        });
    ::Boat* boat = World::Current().FindObjectOfType<::Boat>(true);
    // The boat is searched for among inactive objects too. A map without one ends here, with only
    // the bike's wardrobe.
    if (!boat) return;
    BoatSkinChangeMenu* boatScreen = BuildBoatSkinChangeScreen(ui.menus);
    boatScreen->Boat = boat;
    ui.menuManager->Menus.emplace_back(boatScreen);
    // Shares the height -240 with the bike's camera button. The two do not collide as long as each
    // shows only while its own vehicle is ridden.
    boat->BoatSkinButton = hudButton(ui, "BoatSkinButton", "Ganti Perahu", -240, nullptr,
                                     [h = Handle<BoatSkinChangeMenu>(boatScreen)] {
                                         if (h) h->Show();
                                     });
    // It gives way with the scene buttons while a line is out.
    if (auto* fishing = World::Current().FindObjectOfType<FishingMenu>(true); fishing && boat->BoatSkinButton)
        fishing->DisabledMenus.emplace_back(boat->BoatSkinButton.Get());
}

} // namespace

// Call it after the map's own objects are built: `Roads`, `Points` and `Points/PlayerStart` are
// found by name, and a missing PlayerStart leaves MapStart unset.
MotorBike* BuildMapBike(const SceneUi& ui, const PlayerRig& rig, const MapBikeSetup& setup) {
    World& world = World::Current();
    World::BuildScope scope(world);
    exits(setup);
    Transform* points =
        world.Find("Points") ? world.Find("Points")->transform() : Group("Points", nullptr)->transform();
    // A marker apart from the bike, so the spawn pose stays put when the bike rides off.
    Transform* spawn = Group("BikeSpawn", points, setup.spawn, {0, setup.yaw, 0})->transform();

    GameObject* g = Group("MotorBike", nullptr, setup.spawn, {0, setup.yaw, 0});
    Transform* t = g->transform();
    auto* body = g->AddComponent<Rigidbody>();
    body->mass = 150;
    body->drag = 0.1f;
    body->angularDrag = 0.5f;
    // Kinematic from the start, so a parked bike is neither pushed nor pulled down by physics.
    body->isKinematic = true;
    // The lean is drawn: pitch and roll stay at 0.
    body->constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    auto* chassis = g->AddComponent<BoxCollider>();
    // The box spans heights 0.55 to 1.15, which leaves the space under the chassis free for low
    // bumps.
    chassis->center = {0, 0.85f, 0};
    chassis->size = {0.5f, 0.6f, 1.7f};
    auto* input = g->AddComponent<BodyInput>();
    auto* receiver = g->AddComponent<BodyInputReceiver>();
    receiver->Target = input;
    receiver->mouseScale = 0.5f;
    // Receiver and input both start disabled, so the bike does not react to the keys that move the
    // player on foot.
    receiver->SetEnabled(false);
    input->SetEnabled(false);
    auto* bike = g->AddComponent<MotorBike>();
    bike->CurrentMap = setup.map;
    bike->m_input = input;
    bike->BikeSpawn = spawn;
    if (GameObject* start = world.Find("Points/PlayerStart")) bike->MapStart = start->transform();
    auto* sound = g->AddComponent<AudioSource>();
    sound->SetClip(engineClip());
    sound->SetLoop(true);
    sound->SetPlayOnAwake(false);
    sound->SetSpatialBlend(1);
    sound->SetMaxDistance(40);
    sound->SetVolume(0.6f);
    bike->BikeSound = sound;
    auto* lod = g->AddComponent<LODGroup>();
    // Two detail levels with empty renderer lists, since the skin parents made below hold nothing
    // to draw yet.
    lod->SetLODs({LOD{0.2f, {}}, LOD{0.015f, {}}});
    bike->BikeLOD = lod;

    // The leaning happens on this child, not on the body. What must stay upright, such as the
    // cameras and the exit ray, hangs from the bike itself.
    Transform* root = Group("Root", t)->transform();
    bike->Root = root;
    bike->BodySkinParent = Group("BodySkin", root)->transform();
    bike->BodyAnimParent = Group("BodyAnim", root)->transform();
    Transform* steer = Group("Steer", root)->transform();
    bike->Handle = steer;
    bike->HandleSkinParent = Group("HandleSkin", steer)->transform();
    // The hand targets sit beside `Steer`, not under it, so turning the handle does not carry them
    // along by itself.
    Transform* iks = Group("IKs", root)->transform();
    bike->IKs = iks;
    bike->RHandIK = Group("RHandIK", iks)->transform();
    bike->LHandIK = Group("LHandIK", iks)->transform();
    GameObject* dollHolder = Group("PlayerDoll", root);
    PlayerDoll* doll = BuildPlayerDoll("Rider", dollHolder->transform());
    doll->transform()->SetLocalScale({0.95f, 0.95f, 0.95f});
    // The bike gets the holder as the object to show and hide, and the doll inside separately for
    // its looks and animation.
    bike->PlayerDoll = dollHolder;
    bike->Doll = doll;
    bike->DollAnim = doll->gameObject()->GetComponent<Animator>();
    dollHolder->SetActive(false);
    // Height 0.6 lies just above the box's lower face at 0.55, and 0.3 forward is within its half
    // length of 0.85, so the ray starts inside the chassis.
    bike->RayPoint = Group("RayPoint", t, {0, 0.6f, 0.3f})->transform();

    GameObject* view = Group("ViewCam", t);
    Transform* camRoot = Group("CamRoot", view->transform(), {0, 1.3f, 0})->transform();
    bike->ViewCam = view;
    bike->ViewCamRoot = camRoot;
    // The order sets the index in Cameras: far, then near. With CamRoot at 1.3 the far view sits
    // 2.9 up and 4.6 behind, the near one 1.65 up and 0.1 behind.
    bike->Cameras.emplace_back(bikeCamera("BikeCamFar", camRoot, {0, 1.6f, -4.6f}, 14)->gameObject());
    bike->Cameras.emplace_back(bikeCamera("BikeCamNear", camRoot, {0, 0.35f, -0.1f}, 6)->gameObject());
    // The parent is off as well, so a riding view shows only when both it and its camera are
    // active.
    view->SetActive(false);
    for (const BikeSkin* s : Catalogue().All<BikeSkin>())
        bike->Skins.push_back(s);
    bike->Ghost = ghost(setup.ghostAt, setup.ghostYaw);
    bikeControls(bike, rig, input);
    wardrobes(ui, bike);
    // Abah's gift on the pond grounds is this bike.
    if (Abah* abah = world.FindObjectOfType<Abah>(true)) abah->BikeObject = g;
    return bike;
}

} // namespace content
