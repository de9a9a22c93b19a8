// The pond grounds: a fenced field beside the road between the village (west) and the town
// (east). From the entrance a path runs to a row of three business sites, each a pond grid
// with its ticket booth and gate in front and its food stall behind; the fry tanks stand in
// the north-west corner. Names and sizes are in LumboLayout.h.
#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/FishTankUnlock.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/LocketCashier.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/UI/AquariumMenu.h"
#include "Scripts/UI/FishTankMenu.h"
#include "Scripts/UI/LoketMenu.h"
#include "Scripts/UI/LumboMenu.h"
#include "Scripts/UI/WarungMenu.h"
#include "content/audio/MapSounds.h"
#include "content/characters/FisherTemplate.h"
#include "content/characters/HumanoidTemplate.h"
#include "content/data/ItemModels.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/GiftBoxes.h"
#include "content/scenes/LumboLake.h"
#include "content/scenes/LumboLayout.h"
#include "content/scenes/LumboPond.h"
#include "content/scenes/LumboVillagers.h"
#include "content/scenes/MapBike.h"
#include "content/scenes/MapLife.h"
#include "content/scenes/MapLooks.h"
#include "content/scenes/MapPieces.h"
#include "content/scenes/MapTraders.h"
#include "content/scenes/Scenes.h"
#include "content/ui/AquariumScreen.h"
#include "content/ui/FishTankScreen.h"
#include "content/ui/LoketScreen.h"
#include "content/ui/PondScreen.h"
#include "content/ui/SceneParts.h"
#include "content/ui/SceneUi.h"
#include "content/ui/WarungScreen.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

using namespace engine;
using namespace content::lumbo;

namespace {

using P = PrimitiveType;

// A camera object that the site's screen switches on while it is open.
void viewCamera(Transform* parent, Vector3 position, Vector3 euler, const char* name) {
    GameObject* g = Group(name, parent, position, euler);
    auto* cam = g->AddComponent<Camera>();
    // The player is switched off while the screen is open; this view hears instead.
    g->AddComponent<AudioListener>();
    cam->clearFlags = CameraClearFlags::Skybox;
    cam->backgroundColor = colors::Sky;
    g->SetActive(false);
}

// The pond: dug cell by cell over a grid staked out with rope over bare earth, so the player
// sees how far it can grow. The whole grid is left out of the walkers' mesh (the pond's own
// blocks cover its dug cells and border as it grows).
Lumbo* pondFrame(Transform* site, const SiteLayout& s, int idx) {
    Lumbo* lumbo = BuildPond(site, s.gridOrigin - site->position(), s.columns, s.rows, idx);
    Transform* t = lumbo->transform();
    const float w = s.columns * CellSize, d = s.rows * CellSize;
    auto* grid = lumbo->gameObject()->AddComponent<NavMeshBlockVolume>();
    grid->center = {w / 2, 1.5f, d / 2};
    grid->size = {w, 4.f, d};
    GameObject* frame = Group("GridFrame", t);
    Transform* f = frame->transform();
    Piece(P::Cube, "DigArea", f, {w / 2, 0.005f, d / 2}, {w, 0.01f, d}, palette::BareEarth, Nav::None, false);
    for (int i = 0; i <= s.columns; ++i)
        for (int j : {0, s.rows})
            Piece(P::Cube, "Stake", f, {i * CellSize, 0.35f, j * CellSize}, {0.12f, 0.7f, 0.12f},
                  palette::DarkWood, Nav::None, false);
    for (int j = 1; j < s.rows; ++j)
        for (int i : {0, s.columns})
            Piece(P::Cube, "Stake", f, {i * CellSize, 0.35f, j * CellSize}, {0.12f, 0.7f, 0.12f},
                  palette::DarkWood, Nav::None, false);
    for (float z : {0.f, d})
        Piece(P::Cube, "Rope", f, {w / 2, 0.6f, z}, {w, 0.04f, 0.04f}, palette::Rope, Nav::None, false);
    for (float x : {0.f, w})
        Piece(P::Cube, "Rope", f, {x, 0.6f, d / 2}, {0.04f, 0.04f, d}, palette::Rope, Nav::None, false);
    return lumbo;
}

// The booth's cashier: a villager standing behind the counter, facing the window, with a
// phone for its breaks. Inactive until the site's record says it is hired
// (so it does not even pick its look before).
LocketCashier* cashier(Loket* loket, int idx) {
    GameObject* g = Group("Cashier", loket->transform(), {0, 0.1f, -0.45f}, {0, 180, 0});
    g->SetActive(false);
    GameObject* look = Instantiate(VillagerTemplate(idx % 2 == 1), g->transform());
    look->SetName("Look");
    auto* c = g->AddComponent<LocketCashier>();
    c->TargetLoket = loket;
    c->Anim = look->GetComponent<Animator>();
    // Held to the ear and lit, so a break reads from the path.
    GameObject* phone = Piece(P::Cube, "Phone", look->transform(), {0.2f, 1.62f, 0.06f},
                              {0.05f, 0.16f, 0.09f}, Color(0.55f, 0.85f, 1.f, 1), Nav::None, false);
    phone->SetActive(false);
    c->Phone = phone;
    loket->Cashier = c;
    return c;
}

// The ticket booth: a kiosk with a counter window facing the path (its look comes from its
// skin; the default one is built in), the queue in front of the window, and the gate over
// the way in. The gate's posts are solid and cut out of the walkers' mesh whatever its skin.
Loket* booth(Transform* site, Vector3 at, Vector3 gateAt, int idx) {
    GameObject* g = Group("Loket", site, at - site->position());
    auto* loket = g->AddComponent<Loket>();
    Transform* t = g->transform();
    auto* col = g->AddComponent<BoxCollider>();
    col->center = {0, 1.4f, 0};
    col->size = {2.6f, 2.8f, 2.2f};
    auto* block = g->AddComponent<NavMeshBlockVolume>();
    block->center = col->center;
    block->size = col->size;
    Transform* m = Group("Model", t)->transform();
    Instantiate(ItemModel("Model_Loket_Default"), m);
    // Front place of the queue, facing the window; the line runs back towards the path.
    loket->QueueLine = Group("QueueLine", t, {0, 0, -1.9f})->transform();
    viewCamera(t, {-2.5f, 2.7f, -7.5f}, {14, 6, 0}, "ViewCam");
    loket->ViewCam = t->Find("ViewCam")->gameObject();
    Transform* gate = Group("Gate", t, gateAt - at)->transform();
    loket->GateObject = gate;
    if (GameObject* model = Instantiate(ItemModel("Model_Gerbang_Default"), gate))
        Loket::FitGateParts(model->transform());
    Transform* posts = Group("GatePosts", t, gateAt - at)->transform();
    for (float x : {-1.9f, 1.9f}) {
        GameObject* post = Group("GatePost", posts, {x, 1.4f, 0});
        post->AddComponent<BoxCollider>()->size = {0.3f, 2.8f, 0.3f};
        post->AddComponent<NavMeshBlockVolume>()->size = {0.3f, 2.8f, 0.3f};
    }
    cashier(loket, idx);
    return loket;
}

// The food stall: a yellow counter under a striped orange and white awning, a back shelf,
// and a table with two benches in front for the fishers.
GameObject* stall(Transform* site, Vector3 at, int idx) {
    GameObject* warung = Group("Warung", site, at - site->position());
    Transform* t = warung->transform();
    auto* col = warung->AddComponent<BoxCollider>();
    col->center = {0, 1.25f, 0.2f};
    col->size = {3.8f, 2.5f, 2.4f};
    auto* block = warung->AddComponent<NavMeshBlockVolume>();
    block->center = col->center;
    block->size = col->size;
    Transform* m = Group("Model", t)->transform();
    Piece(P::Cube, "Counter", m, {0, 0.55f, -0.5f}, {3.4f, 1.1f, 0.8f}, palette::StallYellow, Nav::None,
          false);
    Piece(P::Cube, "CounterTop", m, {0, 1.12f, -0.55f}, {3.6f, 0.06f, 1.0f}, palette::Wood, Nav::None, false);
    Piece(P::Cube, "Shelf", m, {0, 1.1f, 1.1f}, {3.4f, 2.2f, 0.3f}, palette::Wood, Nav::None, false);
    for (int i = 0; i < 4; ++i)
        Piece(P::Cube, "Jar", m, {-1.2f + 0.8f * i, 1.55f, 0.9f}, {0.35f, 0.4f, 0.35f},
              i % 2 ? palette::AwningOrange : palette::White, Nav::None, false);
    for (float x : {-1.7f, 1.7f})
        for (float z : {-0.9f, 1.2f})
            Piece(P::Cube, "Pole", m, {x, 1.2f, z}, {0.1f, 2.4f, 0.1f}, palette::DarkWood, Nav::None, false);
    Transform* torn = Group("Torn", t, {0, 2.55f, 0.15f}, {-12, 0, 0})->transform();
    for (int i = 0; i < 6; ++i)
        Piece(P::Cube, "Stripe", torn, {-1.75f + 0.7f * i, 0, 0}, {0.7f, 0.08f, 2.8f},
              i % 2 ? palette::White : palette::AwningOrange, Nav::None, false);
    viewCamera(t, {2.5f, 2.0f, -4.5f}, {15, -25, 0}, "VCam");
    // Seats for the customers, outside the stall's own box.
    Transform* seats = Group("Seating", t, {0, 0, -2.4f})->transform();
    auto* seatsBlock = seats->gameObject()->AddComponent<NavMeshBlockVolume>();
    seatsBlock->center = {0, 0.4f, 0};
    seatsBlock->size = {2.2f, 0.8f, 1.7f};
    Piece(P::Cube, "Table", seats, {0, 0.7f, 0}, {1.8f, 0.08f, 0.7f}, palette::Wood, Nav::None, false);
    Piece(P::Cube, "TableLeg", seats, {0, 0.35f, 0}, {0.15f, 0.7f, 0.15f}, palette::DarkWood, Nav::None,
          false);
    for (float z : {-0.65f, 0.65f})
        Piece(P::Cube, "Bench", seats, {0, 0.4f, z}, {1.8f, 0.08f, 0.3f}, palette::DarkWood, Nav::None,
              false);
    auto* w = warung->AddComponent<Warung>();
    w->WarungIdx = idx;
    w->Torn = torn->gameObject();
    w->VCam = t->Find("VCam")->gameObject();
    return warung;
}

// One rearing tank: a blue tarpaulin basin on a wooden frame with water in it.
void tankModel(Transform* holder) {
    const float s = 5.f, h = 0.8f;
    Piece(P::Cube, "Water", holder, {0, h - 0.15f, 0}, {s - 0.2f, 0.05f, s - 0.2f}, palette::Water, Nav::None,
          false);
    Piece(P::Cube, "Floor", holder, {0, 0.03f, 0}, {s, 0.06f, s}, palette::Tarpaulin, Nav::None, false);
    for (float side : {-1.f, 1.f}) {
        Piece(P::Cube, "Wall", holder, {side * s / 2, h / 2, 0}, {0.15f, h, s}, palette::Tarpaulin, Nav::None,
              false);
        Piece(P::Cube, "Wall", holder, {0, h / 2, side * s / 2}, {s, h, 0.15f}, palette::Tarpaulin, Nav::None,
              false);
        Piece(P::Cube, "Rim", holder, {side * s / 2, h + 0.04f, 0}, {0.25f, 0.08f, s + 0.2f}, palette::Wood,
              Nav::None, false);
        Piece(P::Cube, "Rim", holder, {0, h + 0.04f, side * s / 2}, {s + 0.2f, 0.08f, 0.25f}, palette::Wood,
              Nav::None, false);
    }
}

void tankArea(Transform* root) {
    Transform* area = Group(TanksRoot, root ? root : nullptr, {-26.5f, 0, 28})->transform();
    std::vector<Handle<FishTank>> tanks;
    std::vector<Handle<FishTankUnlock>> unlocks;
    Strip("TankYard", area, {0, 0, 0}, {38, 10}, palette::Dirt, 0.015f);
    for (int i = 0; i < TankCount; ++i) {
        const Vector3 at{-13.5f + 9.f * i, 0, 0};
        GameObject* tank = Group("Tank" + std::to_string(i), area, at);
        auto* col = tank->AddComponent<BoxCollider>();
        col->center = {0, 0.45f, 0};
        col->size = {5.2f, 0.9f, 5.2f};
        auto* block = tank->AddComponent<NavMeshBlockVolume>();
        block->center = col->center;
        block->size = col->size;
        tankModel(Group("Model", tank->transform())->transform());
        // Just under the water line, so the fry show through it.
        GameObject* swim = Group("SwimmingFishs", tank->transform(), {0, 0.56f, 0});
        auto* swimmers = swim->AddComponent<SwimmingFishArea>();
        swimmers->Size = {4.2f, 0.12f, 4.2f};
        swimmers->SurfaceThreshold = 0.12f;
        auto* fishTank = tank->AddComponent<FishTank>();
        fishTank->SwimmingFishs = swimmers;
        tanks.emplace_back(fishTank);
        // A fresh game owns the first tank; the next one is offered for sale.
        tank->SetActive(i == 0);
        GameObject* unlock = Group("TankUnlock" + std::to_string(i), area, at);
        Transform* u = unlock->transform();
        for (float x : {-2.5f, 2.5f})
            for (float z : {-2.5f, 2.5f})
                Piece(P::Cube, "Stake", u, {x, 0.35f, z}, {0.12f, 0.7f, 0.12f}, palette::DarkWood, Nav::None,
                      false);
        Piece(P::Cube, "TarpRoll", u, {-1, 0.25f, 0}, {2.5f, 0.5f, 0.5f}, palette::Tarpaulin, Nav::None,
              false);
        Piece(P::Cube, "SignPost", u, {1.2f, 0.6f, -1.8f}, {0.1f, 1.2f, 0.1f}, palette::DarkWood, Nav::None,
              false);
        Piece(P::Cube, "Sign", u, {1.2f, 1.2f, -1.8f}, {1.0f, 0.6f, 0.06f}, palette::White, Nav::None, false);
        Piece(P::Cube, "SignPlus", u, {1.2f, 1.2f, -1.84f}, {0.5f, 0.12f, 0.04f}, palette::BoothBlue,
              Nav::None, false);
        Piece(P::Cube, "SignPlus", u, {1.2f, 1.2f, -1.84f}, {0.12f, 0.5f, 0.04f}, palette::BoothBlue,
              Nav::None, false);
        auto* unlockCol = unlock->AddComponent<BoxCollider>();
        unlockCol->center = {0, 0.6f, 0};
        unlockCol->size = {5.2f, 1.2f, 5.2f};
        auto* seller = unlock->AddComponent<FishTankUnlock>();
        seller->Tank = tanks.back();
        unlocks.emplace_back(seller);
        unlock->SetActive(i == 1);
    }
    auto* manager = area->gameObject()->AddComponent<FishTankManager>();
    manager->FishTanks = tanks;
    manager->Unlocks = unlocks;
}

// The display aquarium beside the tank yard: a wooden cabinet with a glass tank on top. Four
// looks: cracked and dry (broken), then a small, a medium and a large tank of water.
void aquarium() {
    GameObject* g = Group("Aquarium", nullptr, {-4.f, 0, 28.f});
    Transform* t = g->transform();
    auto* col = g->AddComponent<BoxCollider>();
    col->center = {0, 1.0f, 0};
    col->size = {3.2f, 2.0f, 1.4f};
    auto* block = g->AddComponent<NavMeshBlockVolume>();
    block->center = col->center;
    block->size = col->size;
    Piece(P::Cube, "Cabinet", t, {0, 0.4f, 0}, {3.0f, 0.8f, 1.2f}, palette::DarkWood, Nav::None, false);
    const Color glass{0.75f, 0.9f, 0.95f, 1};
    auto tankLook = [&](const char* name, float w, float h, bool water) {
        Transform* v = Group(name, t)->transform();
        Piece(P::Cube, "Base", v, {0, 0.83f, 0}, {w, 0.06f, 1.1f}, palette::Wood, Nav::None, false);
        for (float side : {-1.f, 1.f})
            Piece(P::Cube, "Glass", v, {side * w / 2, 0.86f + h / 2, 0}, {0.04f, h, 1.1f}, glass, Nav::None,
                  false);
        Piece(P::Cube, "Back", v, {0, 0.86f + h / 2, 0.53f}, {w, h, 0.04f}, glass, Nav::None, false);
        if (water) // the water shows as the tinted back wall, so the fish in front of it stay visible
            Piece(P::Cube, "Water", v, {0, 0.86f + h * 0.45f, 0.45f}, {w - 0.06f, h * 0.9f, 0.1f},
                  palette::Water, Nav::None, false);
        Piece(P::Cube, "Lid", v, {0, 0.88f + h, 0}, {w + 0.05f, 0.05f, 1.15f}, palette::DarkWood, Nav::None,
              false);
        return v->gameObject();
    };
    auto* aq = g->AddComponent<Aquarium>();
    aq->Key = "Aquarium_Lumbo";
    GameObject* broken = tankLook("Broken", 1.4f, 0.5f, false);
    Piece(P::Cube, "Crack", broken->transform(), {0.2f, 1.1f, -0.56f}, {0.6f, 0.03f, 0.02f}, palette::Window,
          Nav::None, false);
    for (GameObject* v : {broken, tankLook("Small", 1.4f, 0.58f, true), tankLook("Medium", 2.0f, 1.0f, true),
                          tankLook("Large", 2.9f, 1.5f, true)})
        aq->Visuals.emplace_back(v);
    GameObject* swim = Group("SwimmingFishs", t, {0, 1.19f, 0});
    auto* area = swim->AddComponent<SwimmingFishArea>();
    area->Size = {1.2f, 0.58f, 0.8f};
    area->TriggerSize = {8, 8};
    aq->BaseHeight = 0.9f;
    aq->SwimmingFishs = area;
}

void roads() {
    Transform* r = Group("Roads", nullptr)->transform();
    Strip("MainRoad", r, {0, 0, -36}, {110, 7}, palette::Asphalt, 0.03f);
    for (int i = 0; i < 18; ++i)
        Piece(P::Cube, "RoadLine", r, {-51 + 6.f * i, 0.035f, -36}, {3, 0.01f, 0.2f}, palette::RoadLine,
              Nav::None, false);
    Group("ExitToKampung", r, {-54, 0, -36}, {0, -90, 0});
    Group("ExitToKota", r, {54, 0, -36}, {0, 90, 0});
}

void paths() {
    Transform* p = Group("Paths", nullptr)->transform();
    Strip("EntrancePath", p, {0, 0, -25}, {4, 15}, palette::Dirt);
    Strip("FrontPath", p, {0, 0, -15}, {92, 3}, palette::Dirt);
    Strip("BackPath", p, {0, 0, 17.5f}, {92, 3}, palette::Dirt);
    Strip("WestPath", p, {-45.5f, 0, 1.25f}, {3, 32.5f}, palette::Dirt);
    Strip("EastPath", p, {45.5f, 0, 1.25f}, {3, 32.5f}, palette::Dirt);
    for (int i = 0; i < SiteCount; ++i) {
        const float cx = Sites[i].gridOrigin.x + Sites[i].columns * CellSize / 2;
        Strip("SitePath" + std::to_string(i), p, {cx, 0, -11.25f}, {3, 5}, palette::Dirt);
    }
}

void fences() {
    Transform* f = Group("Fences", nullptr)->transform();
    const float w = 48, s = -30, n = 38;
    Fence("FenceSouthWest", f, {-w, 0, s}, {-3, 0, s});
    Fence("FenceSouthEast", f, {3, 0, s}, {w, 0, s});
    Fence("FenceEast", f, {w, 0, s}, {w, 0, n});
    Fence("FenceNorth", f, {w, 0, n}, {-w, 0, n});
    Fence("FenceWest", f, {-w, 0, n}, {-w, 0, s});
    // The entrance: two tall posts and a board over the way in.
    Transform* e = Group("Entrance", f, {0, 0, s})->transform();
    for (float x : {-3.2f, 3.2f})
        Piece(P::Cube, "EntrancePost", e, {x, 1.8f, 0}, {0.4f, 3.6f, 0.4f}, palette::DarkWood, Nav::Block);
    Piece(P::Cube, "EntranceBoard", e, {0, 3.6f, 0}, {7.2f, 0.8f, 0.2f}, palette::Wood, Nav::None, false);
    Piece(P::Cube, "EntranceBand", e, {0, 3.6f, -0.12f}, {6.0f, 0.3f, 0.05f}, palette::Water, Nav::None,
          false);
}

void trees() {
    Transform* t = Group("Trees", nullptr)->transform();
    const Vector3 spots[] = {// Inside the fence: by the entrance, the corners and east of the tanks.
                             {-7, 0, -26},
                             {7, 0, -27},
                             {-44, 0, -26},
                             {44, 0, -26},
                             {44, 0, 34},
                             {-44, 0, 34},
                             {3, 0, 27},
                             {12, 0, 37.2f},
                             {20, 0, 20.5f},
                             {31, 0, 37.2f},
                             {38, 0, 20.5f},
                             {-44, 0, -10},
                             {44, 0, 8},
                             // Outside: along the north fence and across the road.
                             {-50, 0, 42},
                             {-36, 0, 43},
                             {-22, 0, 41},
                             {-8, 0, 43},
                             {6, 0, 42},
                             {20, 0, 43},
                             {34, 0, 41},
                             {48, 0, 43},
                             {-46, 0, -42},
                             {-30, 0, -43},
                             {-14, 0, -42},
                             {2, 0, -43},
                             {18, 0, -42},
                             {34, 0, -43},
                             {50, 0, -42},
                             {-52, 0, 10},
                             {52, 0, -6},
                             {-52, 0, -20},
                             {52, 0, 22}};
    int i = 0;
    for (Vector3 s : spots) {
        const float height = 3.5f + static_cast<float>((i * 7) % 5) * 0.5f;
        Tree("Tree" + std::to_string(i++), t, s, height);
    }
}

void fisherManager(Transform* fishers, Transform* points) {
    auto* m = Group("FisherManager", nullptr)->AddComponent<FisherManager>();
    m->FisherParent = fishers;
    m->FisherSpawnPoint = points->Find(FisherSpawnPoint);
    m->FisherLeavePoint = points->Find(FisherLeavePoint);
    m->FisherPrefab = FisherTemplate();
    m->FoodRequestBubble = FoodBubbleTemplate();
    RegisterFisherLabelPictures();
    m->FisherSkins = {VillagerTemplate(false), VillagerTemplate(true)};
}

// The owner's open hut by the front fence, with a bed to sleep in.
void hut(Vector3 at) {
    Transform* h = Group("Gubuk", nullptr, at)->transform();
    Piece(P::Cube, "Floor", h, {0, 0.1f, 0}, {5, 0.2f, 4}, palette::Wood, Nav::None, false);
    for (float x : {-2.3f, 2.3f})
        for (float z : {-1.8f, 1.8f})
            Piece(P::Cube, "Post", h, {x, 1.45f, z}, {0.18f, 2.7f, 0.18f}, palette::DarkWood, Nav::Block);
    Piece(P::Cube, "BackWall", h, {0, 1.4f, 1.85f}, {4.6f, 2.6f, 0.1f}, palette::Plaster, Nav::Block);
    Piece(P::Cube, "Roof", h, {0, 3.0f, 0}, {5.6f, 0.15f, 4.8f}, palette::ZincRoof, Nav::None, false);
    BuildBed("Bed", h, {0.9f, 0.2f, 0.4f}, 90.f);
    // A lamp over the door, lit at night.
    LampPost("HutLamp", h, {-2.7f, 0, -2.2f});
}

} // namespace

void BuildLumboScene() {
    SceneUi ui = BuildMapBasics();
    ui.menuManager->Menus.push_back(BuildPondScreen(ui.menus));
    ui.menuManager->Menus.push_back(BuildFishTankScreen(ui.menus));
    ui.menuManager->Menus.push_back(BuildWarungScreen(ui.menus));
    ui.menuManager->Menus.push_back(BuildAquariumScreen(ui.menus));
    std::vector<GameObject*> hidden;
    if (Transform* buttons = ui.menus->Find("SceneButtons")) hidden.push_back(buttons->gameObject());
    ui.menuManager->Menus.push_back(BuildLoketScreen(ui.menus, hidden));
    // An overview of the grounds from above the road until the player's own cameras take over.
    BuildCameraAndSun({0, 26, -54}, {32, 0, 0}, colors::Sky);
    BuildMapSounds(MapTune::Lumbo);
    // One statement each: the order of a call's arguments differs between compilers, and the
    // order objects are made in is part of every replay.
    GameObject* ground =
        Piece(P::Plane, "Ground", nullptr, {0, 0, 0}, {11, 1, 9}, palette::Grass, Nav::Walkable);
    GameObject* backdrop = Backdrop(palette::DarkGrass);
    DayNightSystem* clock = BuildDayNight(ground, backdrop);
    roads();
    Transform* lamps = Group("Lamps", nullptr)->transform();
    for (float x : {-40.f, -20.f, 20.f, 40.f})
        LampPost("LampPost", lamps, {x, 0, -31.5f});
    for (float x : {-4.5f, 4.5f})
        LampPost("LampPost", lamps, {x, 0, -16.8f});
    // On its own post by the entrance, facing the road.
    Piece(P::Cube, "ClockPost", lamps, {5.5f, 1.2f, -21.f}, {0.2f, 2.4f, 0.2f}, palette::DarkWood,
          Nav::Block);
    BuildWallClock("WallClock", lamps, {5.5f, 2.6f, -21.15f}, 0.f, clock);
    paths();
    fences();

    Transform* sites = Group(SitesRoot, nullptr)->transform();
    std::optional<World::BuildScope> scope{std::in_place, World::Current()};
    auto* registry = Group("LumboManager", nullptr)->AddComponent<LumboManager>();
    for (int i = 0; i < SiteCount; ++i) {
        const SiteLayout& s = Sites[i];
        const float cx = s.gridOrigin.x + s.columns * CellSize / 2;
        Transform* site = Group("Site" + std::to_string(i), sites, {cx, 0, 0})->transform();
        Lumbo* pond = pondFrame(site, s, i);
        Loket* loket = booth(site, {cx + 5.f, 0, -11.f}, {cx, 0, -9.f}, i);
        loket->MainLumbo = pond;
        loket->LocketIdx = i;
        GameObject* warung = stall(site, {cx + 3.f, 0, 13.f}, i);
        registry->Lumbos.push_back({pond, loket, warung});
    }
    scope.reset();
    tankArea(nullptr);
    aquarium();
    trees();

    Transform* points = Group(Points, nullptr)->transform();
    Group(PlayerStart, points, {0, 0, -26});
    Group(KampungSpawnPos, points, {-46, 0, -36}, {0, 90, 0});
    Group(KotaSpawnPos, points, {46, 0, -36}, {0, -90, 0});
    Group(FisherSpawnPoint, points, {-24, 0, -36}, {0, 90, 0});
    Group(FisherLeavePoint, points, {24, 0, -37});
    fisherManager(Group(FisherParent, nullptr)->transform(), points);
    hut({30, 0, -23});
    BuildFireworks(nullptr, clock, {{-36, 0, 35.5f}, {-24, 0, 36}, {-12, 0, 35.5f}});
    BuildGiftBoxes(0, {{-4, 0, -22}, {8, 0, -20}, {-30, 0, -22}, {20, 0, -24}},
                   ui.menus->Find("SceneButtons/EndYearPassButton"));
    BuildLumboVillagers(ui);
    BuildLumboTraders(ui);
    BuildLumboLife(ui);
    PlayerRig rig = PlacePlayerRigAtPoints(ui);
    BuildLumboLake(ui, rig);
    BuildMapBike(ui, rig,
                 {GameMap::Lumbo,
                  {-5, 0, -33.5f},
                  -90,
                  {{"ExitToKampung", {-54, 0, -36}, -90, "Kampung", "Points/ArriveFromLumbo"},
                   {"ExitToKota", {54, 0, -36}, 90, "Kota", "Points/ArriveFromLumbo"}},
                  {-28, 0, -39.2f},
                  0});
    BuildRain(ui, rig);
}

} // namespace content
