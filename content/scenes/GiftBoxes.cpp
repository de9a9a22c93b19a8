/*
 * Builds a map's gift boxes. The templates are closures that run when a box or its confetti is
 * instantiated, so the spawner can hold them as prefabs. An opening draws on three parts prepared
 * here: the switched-off animator on the box's Model, the lid clip it holds, and the confetti that
 * GiftBox keeps as OpenFX. BuildGiftBoxes puts two colourings and a list of places into one
 * spawner.
 */
#include "content/scenes/GiftBoxes.h"

#include "Scripts/EndYearPass/GiftBox.h"
#include "Scripts/EndYearPass/GiftBoxSpawner.h"
#include "content/scenes/MapPieces.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace content {

using namespace engine;
using P = PrimitiveType;

namespace {

// The lid jumps up, tilts back and falls beside the box.
std::shared_ptr<const AnimatorController> lidController() {
    // Built on the first call and then shared by all boxes, since the clip is the same for each
    // colouring and is const from here on.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "GiftOpen";
        clip->length = 1.2f;
        clip->loop = false;
        BoneCurve lid;
        // Must match the name of the "Lid" group under Model, where the animator sits; rename one
        // and the clip no longer finds its target.
        lid.bone = "Lid";
        // The first key equals the lid group's resting place, 0.5 up, so the lid starts without a
        // jump. The last lies 0.7 behind the centre, clear of the body, which ends at 0.25.
        lid.position = {
            {0, {0, 0.5f, 0}}, {0.35f, {0, 1.2f, 0}}, {0.8f, {0, 1.0f, 0.45f}}, {1.2f, {0, 0.15f, 0.7f}}};
        lid.rotation = {{0, Quaternion::identity()},
                        {0.35f, Quaternion::Euler(-25, 0, 0)},
                        {1.2f, Quaternion::Euler(-95, 0, 0)}};
        clip->curves.push_back(lid);
        auto c = std::make_shared<AnimatorController>();
        c->name = "GiftBox";
        c->AddLayer("Base").AddState("Open", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

} // namespace

Template GiftBoxTemplate(Color wrap, Color ribbon) {
    return {"GiftBox", [wrap, ribbon](Transform* parent) {
                GameObject* root = GameObject::Create("GiftBox", parent);
                Group("FXPoint", root->transform(), {0, 0.8f, 0});
                GameObject* model = Group("Model", root->transform());
                Transform* m = model->transform();
                Piece(P::Cube, "Body", m, {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, wrap, Nav::None, false);
                // The ribbons are 0.52 long against the body's 0.5, so they stand 0.01 proud on
                // each side and do not flicker against the wrap.
                Piece(P::Cube, "RibbonX", m, {0, 0.25f, 0}, {0.52f, 0.5f, 0.1f}, ribbon, Nav::None, false);
                Piece(P::Cube, "RibbonZ", m, {0, 0.25f, 0}, {0.1f, 0.5f, 0.52f}, ribbon, Nav::None, false);
                Transform* lid = Group("Lid", m, {0, 0.5f, 0})->transform();
                Piece(P::Cube, "Cap", lid, {0, 0.05f, 0}, {0.58f, 0.12f, 0.58f}, wrap, Nav::None, false);
                Piece(P::Cube, "Band", lid, {0, 0.05f, 0}, {0.6f, 0.13f, 0.1f}, ribbon, Nav::None, false);
                for (float side : {-1.f, 1.f})
                    Piece(P::Sphere, "Bow", lid, {side * 0.09f, 0.16f, 0}, {0.16f, 0.1f, 0.1f}, ribbon,
                          Nav::None, false, {0, 0, side * 30.f});
                auto* anim = model->AddComponent<Animator>();
                anim->SetController(lidController());
                // The controller's one state is the opening itself, so the animator stays off and
                // the lid stays shut until it is enabled.
                anim->SetEnabled(false);
                // One collider on the root covers the closed box: it reaches from 0 to 0.7 in
                // height, and the cap ends at 0.61.
                auto* box = root->AddComponent<BoxCollider>();
                box->center = {0, 0.35f, 0};
                box->size = {0.7f, 0.7f, 0.7f};
                root->AddComponent<GiftBox>()->OpenFX = GiftOpenFXTemplate();
                return root;
            }};
}

Template GiftOpenFXTemplate() {
    return {"GiftOpenFX", [](Transform* parent) {
                GameObject* g = GameObject::Create("GiftOpenFX", parent);
                // The burst shoots up whichever way the effect is turned.
                auto* fx = Group("Confetti", g->transform(), {}, {-90, 0, 0})->AddComponent<ParticleSystem>();
                fx->playOnAwake = false;
                fx->looping = false;
                // With no steady emission and no play on awake, the effect shows nothing until it
                // is asked for particles.
                fx->emissionRate = 0;
                fx->shapeAngle = 35.f;
                fx->shapeRadius = 0.2f;
                fx->startSpeed = 4.f;
                fx->startLifetime = 1.4f;
                fx->startSize = 0.12f;
                fx->gravityModifier = 0.4f;
                fx->startColor = {1.f, 0.85f, 0.3f, 1};
                fx->maxParticles = 60;
                // In world space, confetti already in the air keeps its own path if the effect is
                // moved.
                fx->simulationSpace = ParticleSimulationSpace::World;
                return g;
            }};
}

GiftBoxSpawner* BuildGiftBoxes(int mapIdx, const std::vector<Vector3>& places, Transform* giftButton) {
    GameObject* g = Group("GiftBoxes", nullptr);
    // The points are children of one group, in the order of the places given, and that group is
    // all the spawner receives.
    Transform* points = Group("GiftSpawnPoints", g->transform())->transform();
    int i = 0;
    for (const Vector3& p : places)
        Group("Point" + std::to_string(i++), points, p);
    auto* spawner = g->AddComponent<GiftBoxSpawner>();
    spawner->GiftPrefabs = {GiftBoxTemplate({0.88f, 0.22f, 0.20f, 1}, {0.98f, 0.84f, 0.30f, 1}),
                            GiftBoxTemplate({0.25f, 0.55f, 0.85f, 1}, {0.96f, 0.96f, 0.94f, 1})};
    spawner->SpawnPoints = points;
    spawner->GiftBtn = giftButton;
    spawner->MapIdx = mapIdx;
    return spawner;
}

} // namespace content
