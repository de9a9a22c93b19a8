/*
 * Gives the maps their moving people: thieves on the pond grounds, walkers in the village and the
 * town. Each of the three build functions makes a listener and then a manager, which gets its
 * templates, a parent for the people and the places they use; spawning is left to the manager. The
 * templates and the thief's animator controller are function-local statics, made on first use and
 * shared by every later scene. Both kinds of people are a bare root with the agent and behaviour,
 * over a villager figure named `Look`.
 */
#include "content/scenes/MapLife.h"

#include "Scripts/NPC/KidStealer.h"
#include "Scripts/NPC/KidStealerListener.h"
#include "Scripts/NPC/NPCManager.h"
#include "Scripts/NPC/NPCPatrol.h"
#include "Scripts/NPC/NPCPatrols.h"
#include "content/characters/HumanoidController.h"
#include "content/characters/HumanoidTemplate.h"
#include "content/scenes/MapPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace content {

using namespace engine;
using P = PrimitiveType;
using Mode = AnimatorConditionMode;

namespace {

// Nothing is set on the component here, so it needs no build scope around it.
void listener() {
    GameObject::Create("KidStealerListener")->AddComponent<KidStealerListener>();
}

// Walkers on a map: the manager under `Walkers` and its walk points.
void walkers(const char* mapName, const std::vector<Vector3>& points, int max) {
    (void)mapName;
    Transform* root = Group("Walkers", nullptr)->transform();
    // The manager receives the parent, not a list, so this group should hold walk points and
    // nothing else; the people go under a group of their own.
    Transform* walkPoints = Group("WalkPoints", root)->transform();
    int i = 0;
    for (Vector3 p : points)
        Group("WalkPoint" + std::to_string(i++), walkPoints, p);
    auto* m = Group("WalkerManager", root)->AddComponent<NPCPatrols>();
    m->NPCParent = Group("People", root)->transform();
    m->WalkPoints = walkPoints;
    m->MaxNPC = max;
    // Two kinds, male and female, each paired with a list of controllers that here has one entry.
    m->NPCs = {{WalkerTemplate(false), {HumanoidController()}},
               {WalkerTemplate(true), {HumanoidController()}}};
}

GameObject* bag(Transform* parent, const char* name, Vector3 at) {
    GameObject* b = Group(name, parent, at);
    Piece(P::Sphere, "Bag", b->transform(), {0, 0, 0}, {0.22f, 0.28f, 0.22f}, {0.7f, 0.9f, 1.f, 1}, Nav::None,
          false);
    auto* box = b->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // Wider than the drawn bag, 0.5 against 0.22, so touching it does not take an exact hit.
    box->size = {0.5f, 0.5f, 0.5f};
    // Starts off, so a bag still being carried sets off no trigger until the collider is enabled.
    box->SetEnabled(false);
    return b;
}

} // namespace

// Built once, on the first call, and shared as const by all thieves; it must not be changed per
// thief.
std::shared_ptr<const AnimatorController> KidStealerController() {
    static const std::shared_ptr<const AnimatorController> c = [] {
        // Works on a copy, because walkers use the humanoid controller too and would otherwise
        // gain these states. `Idle` and `Walking`, used below, come with the copy.
        auto copy = std::make_shared<AnimatorController>(*HumanoidController());
        copy->AddParameter("Leaving", AnimatorControllerParameterType::Bool)
            .AddParameter("Caught", AnimatorControllerParameterType::Bool);
        AnimatorControllerLayer& base = copy->layers.front();
        const ClipLibrary& clips = HumanoidClips();
        {
            // Each state is finished in its own block before the next is added, so no reference is
            // held across a call that may move the states. Both new states play the Run clip and
            // differ in speed, 0.9 against 1.3.
            AnimatorState& st = base.AddState("Leaving", clips.Find("Run"), 0.9f);
            st.AddTransition("Caught").When(Mode::If, "Caught").Fade(0.1f);
            st.AddTransition("Idle").When(Mode::IfNot, "Walking").Fade(0.2f);
        }
        {
            AnimatorState& st = base.AddState("Caught", clips.Find("Run"), 1.3f);
            st.AddTransition("Idle").When(Mode::IfNot, "Walking").Fade(0.2f);
        }
        // Requiring Caught to be false keeps the two any-state rules apart. With Leaving and
        // Walking set the thief enters `Leaving`; once Caught is set too, this rule fails and the
        // one below takes over, even if Leaving stays true.
        base.AddAnyStateTransition("Leaving")
            .When(Mode::If, "Leaving")
            .When(Mode::IfNot, "Caught")
            .When(Mode::If, "Walking")
            .Fade(0.2f);
        // Walking is required here as well. When a caught thief stops, the state falls back to
        // `Idle`, and without this condition the rule would pull it straight out again.
        base.AddAnyStateTransition("Caught").When(Mode::If, "Caught").When(Mode::If, "Walking").Fade(0.1f);
        return std::shared_ptr<const AnimatorController>(copy);
    }();
    return c;
}

const Template& KidStealerTemplate() {
    static const Template t{"KidStealer", [](Transform* parent) {
                                GameObject* g = GameObject::Create("KidStealer", parent);
                                GameObject* figure = Instantiate(VillagerTemplate(false), g->transform());
                                figure->SetName("Look");
                                // Only the figure is scaled. The root keeps scale 1, so the agent,
                                // the capsule and the bag offsets below are in plain world units.
                                figure->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
                                auto* anim = figure->GetComponent<Animator>();
                                // A figure without an Animator is tolerated here, and Anim is then
                                // null on the KidStealer.
                                if (anim) anim->SetController(KidStealerController());
                                auto* agent = g->AddComponent<NavMeshAgent>();
                                agent->speed = 2.2f;
                                agent->stoppingDistance = 0.3f;
                                agent->radius = 0.25f;
                                agent->height = 1.3f;
                                auto* body = g->AddComponent<CapsuleCollider>();
                                body->radius = 0.35f;
                                body->height = 1.3f;
                                // Half of the height 1.3, so the capsule stands on the ground with
                                // its base at the root.
                                body->center = {0, 0.65f, 0};
                                // Kinematic, so a rock meets it where it runs, not where it began.
                                auto* rb = g->AddComponent<Rigidbody>();
                                rb->isKinematic = true;
                                rb->useGravity = false;
                                // The bags hang from the root on either side of the body, so the
                                // figure's scale does not shrink them.
                                GameObject* b1 = bag(g->transform(), "FishBag1", {-0.3f, 0.55f, 0.1f});
                                GameObject* b2 = bag(g->transform(), "FishBag2", {0.3f, 0.55f, 0.1f});
                                auto* k = g->AddComponent<KidStealer>();
                                k->Agent = agent;
                                k->Anim = anim;
                                k->FishBag1 = b1->transform();
                                k->FishBag2 = b2->transform();
                                return g;
                            }};
    return t;
}

const Template& WalkerTemplate(bool female) {
    // The inner function takes `f` by value, since it runs at each later instantiation, long after
    // this call has returned.
    static const auto make = [](bool f) {
        return Template{f ? "Walker_Female" : "Walker_Male", [f](Transform* parent) {
                            GameObject* g = GameObject::Create(f ? "Walker_Female" : "Walker_Male", parent);
                            GameObject* figure = Instantiate(VillagerTemplate(f), g->transform());
                            figure->SetName("Look");
                            auto* agent = g->AddComponent<NavMeshAgent>();
                            agent->speed = 1.3f;
                            agent->stoppingDistance = 0.4f;
                            agent->radius = 0.3f;
                            auto* w = g->AddComponent<NPCPatrol>();
                            w->Agent = agent;
                            return g;
                        }};
    };
    // Both templates are made on the first call, whichever is asked for, and the returned
    // reference stays valid from then on.
    static const Template male = make(false), femaleT = make(true);
    return female ? femaleT : male;
}

void BuildLumboLife(SceneUi&) {
    listener();
    // Holds back the creation calls until the function ends, when the manager's template, parent,
    // spawn point and rate are all set.
    World::BuildScope scope(World::Current());
    Transform* thieves = Group("Thieves", nullptr)->transform();
    // Where the road meets the grounds' west path, out of sight of the tanks.
    Transform* spawn = Group("ThiefSpawnPoint", nullptr, {-46, 0, 8}, {0, 90, 0})->transform();
    auto* m = Group("ThiefManager", nullptr)->AddComponent<NPCManager>();
    m->StealerPrefab = KidStealerTemplate();
    m->StealerParent = thieves;
    m->SpawnPoint = spawn;
    m->StealerSpawnRate = {4, 9};
}

void BuildKampungLife(SceneUi&) {
    listener();
    walkers("Kampung",
            {{-30, 0, 0}, {0, 0, 0}, {30, 0, 0}, {0, 0, -30}, {0, 0, 30}, {-20, 0, 20}, {20, 0, -20}}, 14);
}

void BuildKotaLife(SceneUi&) {
    listener();
    // Pavement corners and mid-blocks beside the three streets each way.
    std::vector<Vector3> points;
    // Three streets by five stops by two directions gives 30 points, as many as the most walkers
    // allowed below.
    for (float c : {-32.f, 0.f, 32.f})
        for (float u : {-52.f, -26.f, 0.f, 26.f, 52.f}) {
            // Streets along x are offset by +5 in z, those along z by -5 in x. For c = -32 and u =
            // -52 the points are (-52, 0, -27) and (-37, 0, -52).
            points.push_back({u, 0, c + 5.f});
            points.push_back({c - 5.f, 0, u});
        }
    walkers("Kota", points, 30);
}

} // namespace content
