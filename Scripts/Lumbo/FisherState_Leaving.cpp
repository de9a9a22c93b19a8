#include "Scripts/Lumbo/FisherState_Leaving.h"

#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"

using namespace engine;

Fisher* FisherState_Leaving::fisher() const {
    return static_cast<Fisher*>(Owner.Get());
}

void FisherState_Leaving::StartState(Velkor::Core::StateMachine::StateMachine* machine, Component* owner) {
    StateBase::StartState(machine, owner);
    Fisher* f = fisher();
    ExitTime = 0.f;
    walking_ = false;
    if (NavMeshAgent* agent = f->Agent.Get()) {
        agent->SetEnabled(true);
        // The metre a fisher leaves its queue with: one seated without queueing (carried over
        // from another map, or put there) would keep the queue's 0.2 m, and a crowd of them at
        // the leave point jostles for ever without one getting that close.
        agent->stoppingDistance = 1.f;
    }
    f->ShowRod(false);
    const FisherManager* m = f->Manager.Get();
    LeavePoint = m && m->FisherLeavePoint ? m->FisherLeavePoint->position() : f->transform()->position();
    if (SitPoint) SitPoint->Leave(f);
    Transcript::Write("fisher-leaving " + f->Tag());
}

void FisherState_Leaving::Update() {
    Fisher* f = fisher();
    ExitTime += Time::deltaTime();
    NavMeshAgent* agent = f->Agent.Get();
    if (!walking_ && ExitTime >= 1.f) {
        walking_ = true;
        if (agent && agent->enabled()) agent->SetDestination(LeavePoint);
    }
    if (ExitTime < 3.f) return;
    const float stop = agent ? agent->stoppingDistance : 1.f;
    // Far from the leave point on the mesh: walking on, whatever the path's length.
    const bool far = Vector3::Distance(f->transform()->position(), LeavePoint) > 2.f * stop;
    if (far && agent && agent->isOnNavMesh()) return;
    // Arrived within the same reach: leavers crowd at one point and nudge each other, so the
    // nearest are often held a little over one stopping distance off it.
    const bool arrived = !agent || !agent->isOnNavMesh() ||
                         (!agent->pathPending() && agent->remainingDistance() <= 2.f * stop);
    if (!arrived || far) {
        // Off the mesh the fisher can never walk there; it goes where it stands.
        if (agent && agent->isOnNavMesh()) return;
    }
    if (SitPoint) SitPoint->Leave(f);
    SitPoint.reset();
    f->Kill();
}
