/*
 * Walks one ambient figure to a random point, then reports its arrival and removes it. Init must
 * run first, since the points come from the manager it stores. The target chosen by head only
 * becomes pending; Update hands it to the agent, and also runs the detour timer and tests for
 * arrival.
 */
#include "Scripts/NPC/NPCPatrol.h"

#include "Scripts/NPC/NPCPatrols.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/skin/NPCSkinController.h"

using namespace engine;

void NPCPatrol::Init(NPCPatrols* manager) {
    Manager = manager;
    ChangeDestinationChance = Random::Range(0, 10);
    if (ChangeDestinationChance > 0)
        ChangeDestinationTime = Random::Range(RandomDestinationSwitch.x, RandomDestinationSwitch.y);
    const Vector3 here = transform()->position();
    head(&here);
    if (auto* skin = gameObject()->GetComponentInChildren<NPCSkinController>()) skin->Activate();
}

void NPCPatrol::head(const Vector3* avoid) {
    NPCPatrols* m = Manager.Get();
    // Without a manager or a usable point, the old target stays in force.
    if (!m || !m->RandomPoint(TargetWalkPoints, avoid)) return;
    pending_ = true;
}

void NPCPatrol::Update() {
    if (arrived_) return;
    NavMeshAgent* agent = Agent.Get();
    if (!agent) return;
    if (pending_ && agent->isOnNavMesh()) {
        pending_ = false;
        agent->SetDestination(TargetWalkPoints);
    }
    if (ChangeDestinationChance > 0) {
        ChangeDestinationTime -= Time::deltaTime();
        if (ChangeDestinationTime <= 0) {
            --ChangeDestinationChance;
            ChangeDestinationTime = Random::Range(RandomDestinationSwitch.x, RandomDestinationSwitch.y);
            const Vector3 here = transform()->position();
            head(&here);
        }
    }
    if (Transform* look = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr)
        if (auto* a = look->gameObject()->GetComponent<Animator>())
            a->SetBool("Walking", agent->velocity().SqrMagnitude() > 0.04f);
    // A target chosen above is sent next frame; until its path is ready, the remaining distance
    // may belong to the old route and pass for an arrival.
    if (pending_ || agent->pathPending() || !agent->hasPath()) return;
    if (agent->remainingDistance() <= agent->stoppingDistance + 0.05f) {
        // Set before the manager is told, so Walking() stops counting this walker while its object
        // may still exist.
        arrived_ = true;
        if (NPCPatrols* m = Manager.Get()) m->OnNPCArrived();
        Destroy(gameObject());
    }
}
