#pragma once
// The fisher was let in: it takes a free seat of the booth's pond and walks to it; at the
// seat it starts fishing while it slides onto the chair.
#include "Scripts/Lumbo/Lumbo.h"
#include "engine/core/Object.h"
#include "framework/statemachine/StateBase.h"

#include <memory>

class Fisher;

class FisherState_Enter : public Velkor::Core::StateMachine::StateBase {
public:
    std::shared_ptr<Lumbo::LumboSitPoints> SitPoint;
    engine::Handle<Lumbo> TargetLumbo;

    void StartState(Velkor::Core::StateMachine::StateMachine* machine, engine::Component* owner) override;
    void Update() override;

private:
    Fisher* fisher() const;
};
