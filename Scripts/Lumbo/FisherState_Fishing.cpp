#include "Scripts/Lumbo/FisherState_Fishing.h"

#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"

#include <string>

using namespace engine;

Fisher* FisherState_Fishing::fisher() const {
    return static_cast<Fisher*>(Owner.Get());
}

void FisherState_Fishing::StartState(Velkor::Core::StateMachine::StateMachine* machine, Component* owner) {
    StateBase::StartState(machine, owner);
    Fisher* f = fisher();
    if (NavMeshAgent* agent = f->Agent.Get()) agent->SetEnabled(false);
    CurrentState = FishingState::Idle;
    StateTime = 2.f;
    Completed = false;
    if (Animator* anim = f->Anim.Get()) anim->SetBool("Sit", true);
    f->ShowRod(true);
}

void FisherState_Fishing::ExitState() {
    Fisher* f = fisher();
    if (Animator* anim = f->Anim.Get()) anim->SetBool("Sit", false);
    f->ShowRod(false);
}

void FisherState_Fishing::Update() {
    Fisher* f = fisher();
    const float dt = Time::deltaTime();
    Animator* anim = f->Anim.Get();
    if (Completed) {
        CompletedTime -= dt;
        if (CompletedTime <= 0.f) attemptEnd();
        return;
    }
    StateTime -= dt;
    if (StateTime > 0.f) return;
    switch (CurrentState) {
    case FishingState::Idle: {
        const FisherManager* m = f->Manager.Get();
        const Vector2 rate = m ? m->FishCatchRate : Vector2{10.f, 30.f};
        StateTime = Random::Range(rate.x, rate.y);
        CurrentState = FishingState::Wait;
        if (anim) anim->CrossFade("Mancing_Throw", 0.3f);
        break;
    }
    case FishingState::Wait:
        StateTime = 4.f;
        CurrentState = FishingState::Pull;
        if (anim) anim->CrossFade("Mancing_Pull", 0.3f);
        break;
    case FishingState::Pull: {
        Lumbo* pond = f->currentLumbo.Get();
        const BigFishItem* fish = nullptr;
        if (Random::value() > 0.5f && pond && !pond->Fishs.empty()) fish = pond->CatchRandomFish();
        const int attempt = 4 - FishingCount;
        if (fish) {
            Transcript::Write("fisher-catch " + f->Tag() + " attempt " + std::to_string(attempt) + " " +
                              fish->Key + " paid " + std::to_string(fish->MoneyPrice));
            if (Money::Main) *Money::Main + fish->MoneyPrice;
            if (anim) anim->CrossFade("Mancing_Catch", 0.3f);
        } else {
            Transcript::Write("fisher-empty " + f->Tag() + " attempt " + std::to_string(attempt) + " paid 0");
            if (anim) anim->CrossFade("Mancing_Empty", 0.3f);
        }
        Completed = true;
        CompletedTime = 3.f;
        break;
    }
    }
}

void FisherState_Fishing::attemptEnd() {
    Fisher* f = fisher();
    if (--FishingCount <= 0) {
        f->LeavingState.SitPoint = SitPoint;
        NextState(&f->LeavingState);
        return;
    }
    CurrentState = FishingState::Idle;
    StateTime = 2.f;
    Completed = false;
}
