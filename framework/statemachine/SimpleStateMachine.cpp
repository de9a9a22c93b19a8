/*
 * Passes start, per-frame and exit calls to the current state, if any, and switches between
 * states.
 */
#include "framework/statemachine/SimpleStateMachine.h"

#include "framework/statemachine/SimpleStateBase.h"

namespace Velkor::Core::StateMachine {

SimpleStateMachine::SimpleStateMachine(SimpleStateBase* InitialState) : CurrentState(InitialState) {}

void SimpleStateMachine::Start() {
    if (CurrentState) CurrentState->StartState(this);
}

void SimpleStateMachine::Update() {
    if (CurrentState) CurrentState->Update();
}

void SimpleStateMachine::Exit() {
    if (CurrentState) CurrentState->ExitState();
}

void SimpleStateMachine::SetState(SimpleStateBase* targetState) {
    if (CurrentState) CurrentState->ExitState();
    // Set before StartState, so a new state that calls NextState while starting is itself the one
    // exited.
    CurrentState = targetState;
    if (targetState) targetState->StartState(this);
}

} // namespace Velkor::Core::StateMachine
