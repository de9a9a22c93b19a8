/*
 * Places the traders of two maps together with the props of their trades. One template helper
 * builds the body, trigger, figure and look, then returns the trader's own component, and the map
 * builder fills in its conversations and items. Conversations are found by key, items come from
 * the catalogue. Traders share one group while props go under another, and each prop states
 * whether it blocks navigation.
 */
#include "content/scenes/MapTraders.h"

#include "Scripts/NPC/CashierNPC.h"
#include "Scripts/NPC/Mariadi.h"
#include "Scripts/NPC/NPCStatic.h"
#include "Scripts/NPC/PakKumis.h"
#include "Scripts/NPC/StoreWaiter.h"
#include "Scripts/NPC/TukangSate.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/UI/MarketMenu.h"
#include "content/characters/HumanoidTemplate.h"
#include "content/data/Catalogue.h"
#include "content/dialogue/Conversations.h"
#include "content/scenes/MapPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/skin/NPCSkinController.h"

#include <optional>
#include <string>

namespace content {

using namespace engine;
using P = PrimitiveType;

namespace {

// Filled by position, so the field order is part of every trader's definition. `female` picks the
// figure template and the ten numbers go to the skin controller in this same order: {false, 1, 1,
// 2, ...} is expression 1, hair 1, shirt 2. Inserting a field in the middle would shift the values
// of every trader.
struct Look {
    bool female;
    int expression, hair, shirt, pants, shoe, skinUV, hairUV, shirtUV, pantsUV, shoeUV;
};

// Looks the group up by name in the current world and creates it on the first call, so later
// traders join the same group.
Transform* tradersRoot() {
    if (GameObject* g = World::Current().Find("Traders")) return g->transform();
    return Group("Traders", nullptr)->transform();
}

// A trader standing at `at` facing `yaw`, with its figure and the trigger the player's probe finds.
template <class T> T* trader(const char* name, const Look& look, Vector3 at, float yaw) {
    GameObject* g = Group(name, tradersRoot(), at, {0, yaw, 0});
    // Held in an optional so that it can be ended by `reset()` below, before the look is applied,
    // and not at the closing brace. The figure, collider and components are all added and wired
    // while it is open.
    std::optional<World::BuildScope> scope{std::in_place, World::Current()};
    GameObject* figure = Instantiate(VillagerTemplate(look.female), g->transform());
    figure->SetName("Look");
    auto* skin = figure->GetComponent<NPCSkinController>();
    // The look comes from the `Activate` call at the end, so the controller must not initialise
    // itself on awake.
    if (skin) skin->InitializeOnAwake = false;
    auto* body = g->AddComponent<CapsuleCollider>();
    // A trigger detects the player without pushing back. With height 1.8 and centre 0.9 the
    // capsule runs from the trader's feet at 0 up to 1.8.
    body->isTrigger = true;
    body->radius = 0.45f;
    body->height = 1.8f;
    body->center = {0, 0.9f, 0};
    g->AddComponent<NPCStatic>(); // stands at its stall
    auto* t = g->AddComponent<T>();
    // The animator sits on the child figure, not on the trader's own object, so it has to be
    // handed over.
    t->Anim = figure->GetComponent<Animator>();
    scope.reset();
    // Applied only after the scope has ended. A figure without a skin controller keeps the
    // template's look.
    if (skin)
        skin->Activate(look.expression, look.hair, look.shirt, look.pants, look.shoe, look.skinUV,
                       look.hairUV, look.shirtUV, look.pantsUV, look.shoeUV);
    return t;
}

const Color Wood{0.55f, 0.38f, 0.2f, 1}, DarkWood{0.35f, 0.23f, 0.12f, 1}, Tyre{0.12f, 0.12f, 0.13f, 1},
    Glass{0.75f, 0.88f, 0.92f, 1}, Charcoal{0.9f, 0.35f, 0.1f, 1}, Cloth{0.92f, 0.9f, 0.82f, 1};

// A push cart: box on two wheels, with a glass case and a grill (satay) or sacks (scrap).
void cart(Transform* parent, const std::string& name, Vector3 at, float yaw, bool satay) {
    // The cart gets its own group and the pieces use positions local to it, so a single yaw turns
    // the whole cart.
    Transform* c = Group(name, parent, at, {0, yaw, 0})->transform();
    // The box is the only piece that blocks navigation. It spans 0.45 to 1.05 in height, and the
    // load above is placed against that top.
    Piece(P::Cube, "Box", c, {0, 0.75f, 0}, {1.6f, 0.6f, 0.8f}, satay ? Color{0.85f, 0.2f, 0.15f, 1} : Wood,
          Nav::Block);
    // Turned 90 degrees about x, the cylinder stands on its rim; a diameter of 0.6 with its centre
    // at 0.3 just touches the ground.
    for (float x : {-0.55f, 0.55f})
        Piece(P::Cylinder, "Wheel", c, {x, 0.3f, -0.45f}, {0.6f, 0.05f, 0.6f}, Tyre, Nav::None, false,
              {90, 0, 0});
    Piece(P::Cube, "Handle", c, {1.05f, 0.95f, 0}, {0.6f, 0.05f, 0.6f}, DarkWood, Nav::None, false);
    if (satay) {
        // Case and grill both start at the box's top: 1.3 - 0.25 = 1.05 and 1.1 - 0.05 = 1.05.
        Piece(P::Cube, "Case", c, {-0.3f, 1.3f, 0}, {0.9f, 0.5f, 0.7f}, Glass, Nav::None, false);
        Piece(P::Cube, "Grill", c, {0.5f, 1.1f, 0}, {0.5f, 0.1f, 0.6f}, Charcoal, Nav::None, false);
        // The skewers lie at z = -0.21, -0.07, 0.07 and 0.21, inside the grill's depth of 0.6,
        // with their undersides at 1.16, just above its top at 1.15.
        for (int i = 0; i < 4; ++i)
            Piece(P::Cube, "Skewer", c, {0.5f, 1.18f, -0.21f + 0.14f * i}, {0.55f, 0.04f, 0.04f},
                  {0.55f, 0.3f, 0.12f, 1}, Nav::None, false);
    } else {
        for (int i = 0; i < 3; ++i)
            Piece(P::Sphere, "Sack", c, {-0.5f + 0.45f * i, 1.25f, 0}, {0.5f, 0.45f, 0.5f}, Cloth, Nav::None,
                  false);
    }
}

} // namespace

void BuildLumboTraders(SceneUi&) {
    Transform* props = Group("TraderProps", nullptr)->transform();
    const AssetDatabase& db = Catalogue();

    auto* kumis = trader<PakKumis>("PakKumis", {false, 1, 1, 2, 1, 1, 0, 2, 1, 2, 2}, {-14, 0, 21.5f}, 180);
    kumis->DefaultDialogue = Conversations::Find("PakKumis_Default");
    Piece(P::Cube, "FryTable", props, {-15.4f, 0.4f, 22.2f}, {1.2f, 0.8f, 0.7f}, Wood, Nav::Block);
    // Bags at x = -15.8, -15.4 and -15.0 are centred on the table, and 0.95 - 0.15 = 0.8 sets them
    // on its top.
    for (int i = 0; i < 3; ++i)
        Piece(P::Sphere, "FryBag", props, {-15.8f + 0.4f * i, 0.95f, 22.2f}, {0.25f, 0.3f, 0.25f},
              {0.6f, 0.85f, 0.95f, 1}, Nav::None, false);

    auto* mariadi = trader<Mariadi>("Mariadi", {false, 2, 0, 1, 0, 0, 1, 1, 2, 1, 0}, {-14, 0, -27.5f}, 0);
    mariadi->Dialogue = Conversations::Find("Mariadi_Default");
    mariadi->ConfirmDialogue = Conversations::Find("Mariadi_Konfirmasi");
    cart(props, "GerobakRongsok", {-15.8f, 0, -27.5f}, 90, false);

    auto* sate = trader<TukangSate>("TukangSate", {false, 0, 1, 0, 1, 1, 2, 0, 0, 1, 1}, {13, 0, -27.f}, 0);
    sate->Dialogue = Conversations::Find("TukangSate_Default");
    sate->Sate = db.Find<InventoryItem>("SateAyam");
    // A missing item doesn't stop the build: the trader and his cart are still placed, and the log
    // names the key to look for.
    if (!sate->Sate) Log::Error("Traders: no satay item 'SateAyam' in the catalogue; the satay offer is off");
    cart(props, "GerobakSate", {14.8f, 0, -27.f}, -90, true);
}

void BuildKotaTraders(SceneUi&) {
    Transform* props = Group("TraderProps", nullptr)->transform();
    const AssetDatabase& db = Catalogue();

    auto* cashier = trader<CashierNPC>("Kasir", {true, 1, 2, 0, 1, 1, 1, 2, 3, 0, 1}, {-16, 0, -25.2f}, 180);
    cashier->Name = "Kasir Toko Baju";
    cashier->Dialogue = Conversations::Find("Kasir_Default");
    // The counter sells clothes: the market's outfits.
    cashier->OnDialogConfirmed.Add(cashier, [] {
        // The market is looked up when the dialogue is confirmed, not while the map is built, so
        // the order of building doesn't matter and a confirm without a market does nothing.
        if (auto* market = Instance::Find<MarketMenu>()) market->Show();
    });
    Piece(P::Cube, "Counter", props, {-17.8f, 0.5f, -25.2f}, {0.6f, 1.0f, 1.6f}, Wood, Nav::Block);

    auto* waiter =
        trader<StoreWaiter>("PelayanWarung", {true, 2, 1, 2, 0, 0, 2, 1, 1, 2, 2}, {16, 0, 6.8f}, 180);
    waiter->Name = "Pelayan Warung";
    waiter->IsPecelLele = true;
    waiter->TargetItem = db.Find<InventoryItem>("PecelLele");
    waiter->DefaultDialogue = Conversations::Find("Warung_PecelLele");
    waiter->FinishedConversation = Conversations::Find("Warung_Selesai");
    waiter->CancelledConversation = Conversations::Find("Warung_Batal");
    Piece(P::Cube, "WarungTable", props, {17.9f, 0.45f, 6.8f}, {0.8f, 0.9f, 2.0f}, Cloth, Nav::Block);
    // The sign's lower edge is at 2.6 - 0.3 = 2.3, clear of a trader 1.8 tall, so it needs no
    // navigation block.
    Piece(P::Cube, "WarungSign", props, {16, 2.6f, 7.6f}, {3.f, 0.6f, 0.08f}, {0.95f, 0.75f, 0.2f, 1},
          Nav::None, false);
}

} // namespace content
