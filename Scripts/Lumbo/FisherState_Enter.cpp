/*
 * Takes a fisher from being let in to sitting down. StartState claims a random free seat of
 * TargetLumbo and sends the agent there, or switches to leaving; Update watches for arrival and
 * hands the seat to the fishing state. TargetLumbo must be set before the state starts.
 */
#include "Scripts/Lumbo/FisherState_Enter.h"

#include "Scripts/Lumbo/Fisher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

using namespace engine;

Fisher* FisherState_Enter::fisher() const {
    return static_cast<Fisher*>(Owner.Get());
}

void FisherState_Enter::StartState(Velkor::Core::StateMachine::StateMachine* machine, Component* owner) {
    StateBase::StartState(machine, owner);
    Fisher* f = fisher();
    // Drops a seat from an earlier run; while this is null, Update does nothing.
    SitPoint.reset();
    if (NavMeshAgent* agent = f->Agent.Get()) agent->updateRotation = true;
    f->ShowRod(false);
    // Stays empty when there is no target pond, which then ends like a full one.
    std::vector<std::shared_ptr<Lumbo::LumboSitPoints>> free;
    if (Lumbo* pond = TargetLumbo.Get())
        for (const auto& seat : pond->SitPoints)
            if (seat && !seat->Occupied()) free.push_back(seat);
    // A random order of the free seats; the first is taken.
    for (size_t i = free.size(); i > 1; --i)
        std::swap(free[i - 1], free[static_cast<size_t>(Random::Range(0, static_cast<int>(i)))]);
    if (free.empty()) {
        Log::Info("Fisher: no free seat at the pond, the fisher leaves");
        Transcript::Write("fisher-no-seat " + f->Tag());
        NextState(&f->LeavingState);
        return;
    }
    bool taken = false;
    free.front()->Occupy(
        f, [&] { taken = true; }, nullptr);
    if (!taken) {
        Log::Info("Fisher: the seat could not be taken, the fisher leaves");
        Transcript::Write("fisher-no-seat " + f->Tag());
        NextState(&f->LeavingState);
        return;
    }
    SitPoint = free.front();
    f->currentLumbo = TargetLumbo;
    if (NavMeshAgent* agent = f->Agent.Get()) {
        agent->SetEnabled(true);
        agent->SetDestination(SitPoint->Position);
    }
    Transcript::Write("fisher-seat " + f->Tag() + " site " + std::to_string(SitPoint->LumboIdx) + " seat " +
                      std::to_string(SitPoint->SitPos.x) + "," + std::to_string(SitPoint->SitPos.y));
}

void FisherState_Enter::Update() {
    Fisher* f = fisher();
    NavMeshAgent* agent = f->Agent.Get();
    if (!SitPoint || !agent || !agent->enabled() || agent->pathPending()) return;
    // The straight-line check stops a short remaining path from counting as arrival far from the
    // seat. With a stopping distance of 0.5, the fisher must be within 1.5.
    if (Vector3::Distance(f->transform()->position(), SitPoint->Position) > agent->stoppingDistance * 3.f)
        return;
    if (agent->remainingDistance() > agent->stoppingDistance) return;
    Transcript::Write("fisher-seated " + f->Tag());
    f->SlideTo(SitPoint->Position, SitPoint->Rotation);
    // Set before the switch, so the fishing state starts with its seat known.
    f->FishingState.SitPoint = SitPoint;
    NextState(&f->FishingState);
}
