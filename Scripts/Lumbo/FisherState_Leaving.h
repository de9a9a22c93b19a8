#pragma once
// The fisher frees its seat at once and, a second later, walks to the spawner's leave point,
// where it is removed.
#include "Scripts/Lumbo/Lumbo.h"
#include "framework/statemachine/StateBase.h"

#include <memory>

class Fisher;

class FisherState_Leaving : public Velkor::Core::StateMachine::StateBase {
public:
    std::shared_ptr<Lumbo::LumboSitPoints> SitPoint;
    float ExitTime = 0.f;
    engine::Vector3 LeavePoint;

    void StartState(Velkor::Core::StateMachine::StateMachine* machine, engine::Component* owner) override;
    void Update() override;

private:
    Fisher* fisher() const;
    bool walking_ = false;
};
