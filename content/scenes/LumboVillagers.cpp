/*
 * Populates two maps with their talking villagers and with the objects their missions ask for. The
 * shared template villager() assembles a character inside a build scope, attaches the missions
 * that pass HostingFault, and closes the scope before it applies the look. Mission objects sit in
 * groups that are registered with a PickableSpawner under a text key and start inactive, while the
 * loose litter of the pond map is active from the start. Homes and mission spots hang under their
 * own parent, apart from the villagers, so they stay put when a villager walks. A mission or item
 * key that is not in the catalogue is logged and the build carries on.
 */
#include "content/scenes/LumboVillagers.h"

#include "Scripts/NPC/Abah.h"
#include "Scripts/NPC/Adik.h"
#include "Scripts/NPC/Bewok.h"
#include "Scripts/NPC/MissionEventListener.h"
#include "Scripts/NPC/PakDayat.h"
#include "Scripts/NPC/PickableObject.h"
#include "Scripts/NPC/PickableSpawner.h"
#include "Scripts/NPC/TrashCan.h"
#include "Scripts/NPC/TukangDaurUlang.h"
#include "Scripts/ScriptableObjects/GameMissionInfo.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/UI/Billboard.h"
#include "content/characters/HumanoidTemplate.h"
#include "content/data/Catalogue.h"
#include "content/dialogue/Conversations.h"
#include "content/scenes/MapPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/skin/NPCSkinController.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

using namespace engine;
using P = PrimitiveType;

namespace {

// One row of a villager's mission table. The mission and conversation texts are lookup keys, spot
// and yaw become a separate transform under the points parent, and progress is passed on unparsed
// as the mission's ProgressEvent.
struct Hosting {
    const char* mission;
    const char* conversation;
    Vector3 spot;
    float yaw;
    const char* progress;
};

// Filled by position from bare numbers, so two swapped integers still compile and only show as a
// wrong outfit. The order matches the arguments of skin->Activate. Bewok's row, for example, reads
// as male, expression 2, hair 0, shirt 1, pants 0, shoe 1, then skinUV 2, hairUV 0, shirtUV 3,
// pantsUV 2, shoeUV 1, and scale 1.08.
struct Look {
    bool female;
    int expression, hair, shirt, pants, shoe, skinUV, hairUV, shirtUV, pantsUV, shoeUV;
    float scale;
};

// The marker over a waiting villager's head: a yellow "!" that faces the camera, drawn unlit so
// that it reads the same at dawn, at noon and against the low sun.
GameObject* marker(Transform* parent) {
    GameObject* m = Group("Marker", parent, {0, 2.35f, 0});
    m->AddComponent<Billboard>();
    auto stroke = [m](const char* name, float from, float to) {
        auto* line = GameObject::Create(name, m->transform())->AddComponent<LineRenderer>();
        // The points are local, so the strokes turn with the billboard on the parent instead of
        // staying fixed in the world.
        line->useWorldSpace = false;
        line->width = 0.13f;
        line->color = Color(1.f, 0.82f, 0.1f, 1);
        line->SetPositions({{0, from, 0}, {0, to, 0}});
    };
    stroke("Bar", 0.f, 0.36f);
    // The dot is 0.13 long, the same as the line width, which makes it square. It ends 0.055 below
    // the bar.
    stroke("Dot", -0.185f, -0.055f);
    // Hidden until something activates it through the villager's DialogueFX.
    m->SetActive(false);
    return m;
}

// T must offer the fields assigned below: Agent, Anim, DialogueFX, Home, DefaultDialogue and
// Missions. The returned component is already wired up and dressed, so callers need only set what
// is special to their type, as is done for Abah's BikeDoll.
template <class T>
T* villager(Transform* root, Transform* points, const char* name, const Look& look, Vector3 home,
            float homeYaw, const char* defaultTalk, const std::vector<Hosting>& hosted) {
    GameObject* g = Group(name, root, home, {0, homeYaw, 0});
    // Creation calls wait until this scope closes, so the components see their fields already set.
    // It is an optional so that it can be closed by hand before the end of the function.
    std::optional<World::BuildScope> scope{std::in_place, World::Current()};
    GameObject* figure = Instantiate(VillagerTemplate(look.female), g->transform());
    figure->SetName("Look");
    auto* skin = figure->GetComponent<NPCSkinController>();
    // Has to be set while the scope is still open. The look comes from the explicit Activate call
    // further down, not from the controller's own start-up.
    if (skin) skin->InitializeOnAwake = false;
    auto* v = g->AddComponent<T>();
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->speed = 1.8f;
    agent->stoppingDistance = 0.3f;
    agent->radius = 0.3f;
    auto* body = g->AddComponent<CapsuleCollider>();
    // A trigger detects the player without pushing back. With height 1.8 and centre 0.9 the
    // capsule spans from the feet at 0 up to 1.8.
    body->isTrigger = true;
    body->radius = 0.45f;
    body->height = 1.8f;
    body->center = {0, 0.9f, 0};
    v->Agent = agent;
    v->Anim = figure->GetComponent<Animator>();
    v->DialogueFX = marker(g->transform());
    // Parented to points, not to the villager, since a child would move along with the character
    // and could not mark the place to return to. The name prefix keeps homes apart under the
    // shared parent.
    v->Home = Group(std::string(name) + "Home", points, home, {0, homeYaw, 0})->transform();
    v->DefaultDialogue = Conversations::Find(defaultTalk);
    const AssetDatabase& db = Catalogue();
    for (const Hosting& h : hosted) {
        NPCSimpleMission m;
        m.Mission = db.Find<GameMissionInfo>(h.mission);
        m.Dialogue = Conversations::Find(h.conversation);
        // Checked before the spot is created, so a refused row leaves no stray transform behind.
        // The remaining rows keep their table order in Missions.
        const std::string fault = HostingFault(m.Mission, m.Dialogue);
        if (!fault.empty()) {
            Log::Error(std::string("Villagers: ") + name + " cannot host '" + h.mission + "': " + fault);
            continue;
        }
        m.Position = Group(h.mission, points, h.spot, {0, h.yaw, 0})->transform();
        m.ProgressEvent = h.progress;
        v->Missions.push_back(std::move(m));
    }
    // Closing the scope lets the creation calls run. Activate must come after this, on a
    // controller that has been through them.
    scope.reset();
    if (skin)
        skin->Activate(look.expression, look.hair, look.shirt, look.pants, look.shoe, look.skinUV,
                       look.hairUV, look.shirtUV, look.pantsUV, look.shoeUV);
    // Only the figure is scaled. The trigger, the agent and the marker belong to the parent and
    // keep their size, so at scale 0.72 the capsule is still 1.8 high and the marker still floats
    // at 2.35.
    figure->transform()->SetLocalScale({look.scale, look.scale, look.scale}); // Adik is a boy
    return v;
}

// A pickable: a small coloured piece with a trigger the player's probe finds.
PickableObject* pickable(Transform* parent, const std::string& name, const char* itemKey, Vector3 at, P shape,
                         Vector3 size, Color color) {
    GameObject* g = Group(name, parent, at);
    Piece(shape, "Model", g->transform(), {0, size.y / 2, 0}, size, color, Nav::None, false);
    auto* c = g->AddComponent<SphereCollider>();
    // The trigger is far larger than the model, because a piece a few centimetres high would be
    // hard to hit with a probe.
    c->isTrigger = true;
    c->radius = 0.5f;
    c->center = {0, 0.3f, 0};
    auto* p = g->AddComponent<PickableObject>();
    p->Item = Catalogue().Find<InventoryItem>(itemKey);
    // With an unknown key the object is still built and returned, showing the key as its name and
    // holding a null Item.
    p->Name = p->Item ? p->Item->Name : itemKey;
    if (!p->Item) Log::Error(std::string("Villagers: no item '") + itemKey + "' for a pickable");
    return p;
}

const Color Bottle{0.55f, 0.85f, 0.95f, 1}, Can{0.75f, 0.2f, 0.2f, 1}, Sandal{0.2f, 0.35f, 0.85f, 1},
    Coconut{0.45f, 0.32f, 0.12f, 1}, KeyGold{0.95f, 0.8f, 0.2f, 1}, Wallet{0.35f, 0.2f, 0.1f, 1};

// Cycles through three kinds by index: 0 gives a bottle, 1 a can, 2 a sandal, 3 a bottle again.
// Indices 0 to 5 therefore yield two of each kind.
void litter(Transform* parent, const std::string& name, int i, Vector3 at) {
    switch (i % 3) {
    case 0:
        pickable(parent, name, "SampahBotol", at, P::Cylinder, {0.12f, 0.14f, 0.12f}, Bottle);
        break;
    case 1:
        pickable(parent, name, "SampahKaleng", at, P::Cylinder, {0.14f, 0.09f, 0.14f}, Can);
        break;
    default:
        pickable(parent, name, "SandalJepit", at, P::Cube, {0.12f, 0.04f, 0.28f}, Sandal);
        break;
    }
}

// A parked motorbike as a prop: two wheels, the body, the seat and the handlebar.
GameObject* bikeProp(const std::string& name, Vector3 at, float yaw) {
    GameObject* g = Group(name, nullptr, at, {0, yaw, 0});
    Transform* t = g->transform();
    const Color tyre{0.12f, 0.12f, 0.13f, 1}, paint{0.75f, 0.12f, 0.1f, 1}, metal{0.7f, 0.7f, 0.72f, 1};
    // The 90 degree roll lays the cylinder's axis across the bike. A wheel 0.6 in diameter centred
    // at 0.3 just touches the ground.
    for (float z : {-0.6f, 0.6f})
        Piece(P::Cylinder, "Wheel", t, {0, 0.3f, z}, {0.6f, 0.06f, 0.6f}, tyre, Nav::None, false, {0, 0, 90});
    Piece(P::Cube, "Body", t, {0, 0.55f, 0}, {0.3f, 0.3f, 1.1f}, paint, Nav::None, false);
    Piece(P::Cube, "Seat", t, {0, 0.78f, -0.2f}, {0.28f, 0.1f, 0.55f}, {0.15f, 0.1f, 0.08f, 1}, Nav::None,
          false);
    Piece(P::Cube, "Handlebar", t, {0, 1.0f, 0.55f}, {0.7f, 0.05f, 0.05f}, metal, Nav::None, false);
    Piece(P::Cube, "Fork", t, {0, 0.65f, 0.58f}, {0.06f, 0.7f, 0.06f}, metal, Nav::None, false, {-15, 0, 0});
    // Returned inactive, so whoever keeps the pointer decides when it appears.
    g->SetActive(false);
    return g;
}

// Registers the group under the same key it is named by. It is still active and empty here:
// callers fill it and then deactivate it themselves.
GameObject* spawnGroup(PickableSpawner* spawner, Transform* parent, const char* key) {
    GameObject* g = Group(key, parent);
    spawner->Spawns.push_back({key, g});
    return g;
}

} // namespace

// Returns an empty string when the pair can be hosted, otherwise the reason for the log. The null
// checks come first because the later tests dereference both pointers. A TargetEventCount of 0 or
// 1 passes and 2 is refused.
std::string HostingFault(const Velkor::Gameplay::Missions::MissionInfo* mission,
                         const Velkor::Gameplay::Dialogue::Conversation* talk) {
    if (!mission) return "no such mission";
    if (!talk) return "no conversation";
    if (talk->Dialogues.size() < 2) return "its conversation has fewer than two nodes";
    // A talk reports one event: a mission that needs more would keep its villager waiting.
    if (mission->TargetEventCount > 1)
        return "it needs " + std::to_string(mission->TargetEventCount) + " events and a talk reports one";
    return {};
}

void BuildLumboVillagers(SceneUi&) {
    GameObject::Create("MissionEventListener")->AddComponent<MissionEventListener>();
    Transform* points = Group("VillagerPoints", nullptr)->transform();
    Transform* root = Group("Villagers", nullptr)->transform();

    // Homes beside the paths; every mission spot is on a path near what the mission is about.
    villager<PakDayat>(root, points, "PakDayat", {false, 1, 0, 2, 1, 0, 1, 0, 2, 0, 1, 1.f}, {8, 0, -20}, 200,
                       "PakDayat_Default",
                       {{"Main_RekrutKasir", "Misi_RekrutKasir", {-25, 0, -16}, 180, "Money_10000"}});
    villager<Bewok>(
        root, points, "Bewok", {false, 2, 0, 1, 0, 1, 2, 0, 3, 2, 1, 1.08f}, {-9, 0, -20}, 160,
        "Bewok_Default",
        {{"Main_KolamKedua", "Misi_KolamKedua", {2, 0, -15.5f}, 180, "PlayerHas_IkanLele_5&Money_30000"},
         {"Main_KolamKetiga", "Misi_KolamKetiga", {26, 0, -15.5f}, 180, "Money_40000"}});
    // Abah's pointer is kept because BikeDoll is not among the fields that villager() fills in.
    Abah* abah =
        villager<Abah>(root, points, "Abah", {false, 0, 1, 0, 1, 1, 3, 1, 1, 0, 2, 0.97f}, {-40, 0, -17}, 150,
                       "Abah_Default",
                       {{"Main_KunciAbah", "Misi_KunciAbah", {-36, 0, 17.5f}, 90, "PlayerHas_KunciGudang"},
                        {"Main_JagaKolam", "Misi_JagaKolam", {-24, 0, 17.5f}, 0, ""},
                        {"Main_JemputAdik", "Misi_JemputAdik", {-6, 0, -16}, 180, ""},
                        {"Main_MotorAbah", "Misi_MotorAbah", {-8, 0, -29}, 0, "PlayerHas_Kelapa_3"}});
    // The old bike Abah shows off while he asks for coconuts, and the one he lends, parked by his
    // house.
    abah->BikeDoll = bikeProp("AbahBikeDoll", {-9.5f, 0, -27.5f}, 60);
    villager<TukangDaurUlang>(root, points, "TukangDaurUlang", {true, 2, 2, 2, 1, 1, 2, 1, 1, 1, 1, 1.f},
                              {6, 0, -29}, 0, "DaurUlang_Default",
                              {{"Side_PungutSampah",
                                "Misi_PungutSampah",
                                {4, 0, -22},
                                200,
                                "PlayerHas_SampahBotol_2&PlayerHas_SampahKaleng_2&PlayerHas_SandalJepit_1"}});

    // Opened after the villagers, which each use a scope of their own, and held to the end of the
    // function, so it covers the pickables and the trash can.
    World::BuildScope scope(World::Current());
    Transform* picks = Group("Pickables", nullptr)->transform();
    auto* spawner = Group("PickableSpawner", picks)->AddComponent<PickableSpawner>();
    // Two different keys are in play: KunciAbah names the spawn group, while KunciGudang is the
    // catalogue item, and it is the item key that appears in Abah's progress text.
    Transform* key = spawnGroup(spawner, picks, "KunciAbah")->transform();
    pickable(key, "Kunci0", "KunciGudang", {-31, 0, 21.5f}, P::Cube, {0.08f, 0.02f, 0.2f}, KeyGold);
    Transform* coconuts = spawnGroup(spawner, picks, "KelapaJalan")->transform();
    const Vector3 nuts[] = {{-16, 0, -22}, {-19, 0, -22}, {-22, 0, -22}, {-25, 0, -22}};
    for (int i = 0; i < 4; ++i)
        pickable(coconuts, "Kelapa" + std::to_string(i), "Kelapa", nuts[i], P::Sphere, {0.26f, 0.26f, 0.26f},
                 Coconut);
    Transform* trash = spawnGroup(spawner, picks, "Sampah")->transform();
    const Vector3 spots[] = {{-3, 0, -21}, {3.5f, 0, -18},   {-18, 0, -14},
                             {12, 0, -14}, {-30, 0, -13.5f}, {20, 0, -16.5f}};
    for (int i = 0; i < 6; ++i)
        litter(trash, "Sampah" + std::to_string(i), i, spots[i]);
    // Done while the scope is open, so these groups are already inactive when the creation calls
    // run. A new spawn group has to be added to this list or it will be visible from the start.
    for (GameObject* g : {key->gameObject(), coconuts->gameObject(), trash->gameObject()})
        g->SetActive(false);
    // Loose litter, there from the start.
    Transform* loose = Group("Litter", picks)->transform();
    const Vector3 more[] = {{-2, 0, -27}, {2.5f, 0, -24}, {-44, 0, 5}};
    // The offset of 1 starts the cycle at a can, so the three pieces are a can, a sandal and a
    // bottle.
    for (int i = 0; i < 3; ++i)
        litter(loose, "Litter" + std::to_string(i), i + 1, more[i]);

    GameObject* can = Group("TrashCan", nullptr, {2.5f, 0, -28.5f});
    Piece(P::Cylinder, "Bin", can->transform(), {0, 0.45f, 0}, {0.6f, 0.45f, 0.6f}, {0.15f, 0.5f, 0.25f, 1},
          Nav::Block);
    Piece(P::Cylinder, "Lid", can->transform(), {0, 0.93f, 0}, {0.66f, 0.03f, 0.66f}, {0.1f, 0.35f, 0.18f, 1},
          Nav::None, false);
    auto* reach = can->AddComponent<SphereCollider>();
    reach->isTrigger = true;
    // Wider than the bin, so the trigger can be reached by someone standing beside it.
    reach->radius = 0.8f;
    reach->center = {0, 0.5f, 0};
    can->AddComponent<TrashCan>();
}

// Adik waits in the village, where the player rides on Abah's bike; the wallet he saw lies by
// the mosque.
void BuildKampungVillagers(SceneUi&) {
    // Follows the same order as the pond map: listener, parents, villager, then the pickables in a
    // scope of their own.
    GameObject::Create("MissionEventListener")->AddComponent<MissionEventListener>();
    Transform* points = Group("VillagerPoints", nullptr)->transform();
    Transform* root = Group("Villagers", nullptr)->transform();
    villager<Adik>(
        root, points, "Adik", {false, 1, 0, 0, 0, 0, 0, 3, 2, 3, 0, 0.72f}, {31, 0, 6}, 180, "Adik_Default",
        {{"Main_DompetPakDayat", "Misi_DompetPakDayat", {40, 0, 3.5f}, 90, "PlayerHas_DompetHilang"}});

    World::BuildScope scope(World::Current());
    Transform* picks = Group("Pickables", nullptr)->transform();
    auto* spawner = Group("PickableSpawner", picks)->AddComponent<PickableSpawner>();
    Transform* wallet = spawnGroup(spawner, picks, "DompetPakDayat")->transform();
    pickable(wallet, "Dompet0", "DompetHilang", {19, 0, 5.5f}, P::Cube, {0.18f, 0.04f, 0.12f}, Wallet);
    // The wallet stays hidden until its spawn group is activated, and it is switched off before
    // the scope closes.
    wallet->gameObject()->SetActive(false);
}

} // namespace content
