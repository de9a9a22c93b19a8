#pragma once
// The fisher waits in a booth's queue: it picks a site with room (when none was given), joins
// its queue and walks to each place it is given, turning to face the booth once there. Standing
// in its place, its agent is parked out of the crowd until the line moves.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/statemachine/StateBase.h"

class Fisher;
class Loket;

class FisherState_Queue : public Velkor::Core::StateMachine::StateBase {
public:
    engine::Vector3 WaitPos;
    engine::Quaternion WaitRot;
    float RotateTime = 0.f;
    engine::Handle<Loket> loket;

    void StartState(Velkor::Core::StateMachine::StateMachine* machine, engine::Component* owner) override;
    void Update() override;
    void ExitState() override;

private:
    Fisher* fisher() const;
};
