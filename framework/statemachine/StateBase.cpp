/*
 * Keeps the machine and owner handed over at start and sends the state's switch requests back to
 * that machine.
 */
#include "framework/statemachine/StateBase.h"

#include "engine/core/Log.h"
#include "framework/statemachine/StateMachine.h"

namespace Velkor::Core::StateMachine {

void StateBase::StartState(StateMachine* machine, engine::Component* owner) {
    Machine = machine;
    Owner = owner;
}

void StateBase::NextState(StateBase* nextState) {
    if (!Machine) {
        engine::Log::Error("StateBase.NextState: the state has not been started by a machine");
        return;
    }
    Machine->SetState(nextState);
}

// Affects this state alone, until the next StartState replaces it.
void StateBase::SetOwner(engine::Component* owner) {
    Owner = owner;
}

} // namespace Velkor::Core::StateMachine
