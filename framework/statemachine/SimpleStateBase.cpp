/*
 * Remembers the machine that started the state and passes the state's switch requests to it.
 */
#include "framework/statemachine/SimpleStateBase.h"

#include "engine/core/Log.h"
#include "framework/statemachine/SimpleStateMachine.h"

namespace Velkor::Core::StateMachine {

// An override that skips this leaves Machine null, and NextState then only logs.
void SimpleStateBase::StartState(SimpleStateMachine* machine) {
    Machine = machine;
}

void SimpleStateBase::NextState(SimpleStateBase* nextState) {
    if (!Machine) {
        engine::Log::Error("SimpleStateBase.NextState: the state has not been started by a machine");
        return;
    }
    Machine->SetState(nextState);
}

} // namespace Velkor::Core::StateMachine
