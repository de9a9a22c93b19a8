#pragma once
// The seated fisher makes its catch attempts: a short idle, the cast, a bite after the
// spawner's catch time, four seconds of pulling, then the outcome (a fish out of the pond's
// stock, paid at its price, or nothing) shown for three seconds.
#include "Scripts/Lumbo/Lumbo.h"
#include "framework/statemachine/StateBase.h"

#include <memory>

class Fisher;

class FisherState_Fishing : public Velkor::Core::StateMachine::StateBase {
public:
    enum class FishingState { Idle = 0, Wait = 1, Pull = 2 };

    float StateTime = 2.f;
    FishingState CurrentState = FishingState::Idle;
    int FishingCount = 3;
    bool Completed = false;
    float CompletedTime = 0.f;
    std::shared_ptr<Lumbo::LumboSitPoints> SitPoint;

    void StartState(Velkor::Core::StateMachine::StateMachine* machine, engine::Component* owner) override;
    void Update() override;
    void ExitState() override;

private:
    Fisher* fisher() const;
    void attemptEnd();
};
