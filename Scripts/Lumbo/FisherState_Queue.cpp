/*
 * Keeps a fisher in a booth's line until it is let in. StartState finds a booth if none is set and
 * joins through Loket::WaitInLine, whose two callbacks do the rest: one delivers a place whenever
 * the line moves, the other switches to EnterState. Update works from what the first left in
 * WaitPos and WaitRot, and ExitState readies the agent for walking on.
 */
#include "Scripts/Lumbo/FisherState_Queue.h"

#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"

#include <string>

using namespace engine;

namespace {
// A fisher this slow near its place stands (m/s).
constexpr float ParkSpeed = 0.35f;
} // namespace

Fisher* FisherState_Queue::fisher() const {
    return static_cast<Fisher*>(Owner.Get());
}

void FisherState_Queue::StartState(Velkor::Core::StateMachine::StateMachine* machine, Component* owner) {
    StateBase::StartState(machine, owner);
    Fisher* f = fisher();
    NavMeshAgent* agent = f->Agent.Get();
    if (agent) {
        agent->SetEnabled(true);
        agent->SetParked(false);
        agent->stoppingDistance = 0.2f;
    }
    RotateTime = 0.f;
    if (!loket) {
        FisherManager* manager = f->Manager.Get();
        // No manager gives -1 as well, so past the check below manager is known to be set.
        const int site = manager ? manager->PickSiteWithRoom() : -1;
        if (site < 0) {
            Log::Info("Fisher: no site has room, the fisher leaves");
            Transcript::Write("fisher-no-site " + f->Tag());
            NextState(&f->LeavingState);
            return;
        }
        loket = manager->LoketOf(site);
        Transcript::Write("fisher-site " + f->Tag() + " site " + std::to_string(site));
    }
    Handle<Fisher> self = f;
    Loket* booth = loket.Get();
    // The place callback already runs inside this call, so WaitPos is filled in before the first
    // Update.
    booth->WaitInLine(
        f,
        [this, self](Vector3 pos, Quaternion rot) {
            if (!self) return;
            WaitPos = pos;
            WaitRot = rot;
            RotateTime = 0.f;
            NavMeshAgent* a = self->Agent.Get();
            if (a && a->enabled()) {
                // The line moved: back into the crowd to walk up.
                a->SetParked(false);
                a->SetDestination(pos);
            }
        },
        [this, self]() {
            if (!self || !loket) return;
            self->EnterState.TargetLumbo = loket->MainLumbo;
            NextState(&self->EnterState);
        });
}

void FisherState_Queue::Update() {
    Fisher* f = fisher();
    NavMeshAgent* agent = f->Agent.Get();
    // While the path is still being worked out, its remaining distance says nothing yet.
    if (!agent || !agent->enabled() || agent->pathPending()) return;
    Transform* t = f->transform();
    if (!agent->isParked()) {
        // Standing at its place (the neighbours' nudges never quite let a line settle): out of
        // the crowd's update and its neighbour queries until the line moves.
        if (Vector3::Distance(t->position(), WaitPos) > agent->stoppingDistance * 3.f) return;
        // Within 0.6 of its place (3 times 0.2) the fisher parks once it is inside the stopping
        // distance or slower than ParkSpeed. Comparing squares spares a root.
        if (agent->remainingDistance() > agent->stoppingDistance &&
            agent->velocity().SqrMagnitude() > ParkSpeed * ParkSpeed)
            return;
        agent->SetParked(true);
    }
    // Counts only while parked and starts over with each new place; after five seconds of easing
    // the turn is as good as done.
    if (RotateTime >= 5.f) return;
    t->SetRotation(Quaternion::Slerp(t->rotation(), WaitRot, Time::deltaTime() * 3.f));
    RotateTime += Time::deltaTime();
}

void FisherState_Queue::ExitState() {
    if (NavMeshAgent* agent = fisher()->Agent.Get()) {
        agent->SetParked(false);
        agent->stoppingDistance = 1.f;
    }
}
