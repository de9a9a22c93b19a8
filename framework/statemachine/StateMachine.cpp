/*
 * Forwards the owner's engine calls to whichever state is current and does nothing while there is
 * none. Start and SetState hand a state this machine and the owner, which it needs before it can
 * switch. CurrentState is read anew on each call, so after a switch the next call reaches the new
 * state.
 */
#include "framework/statemachine/StateMachine.h"

#include "framework/statemachine/StateBase.h"

namespace Velkor::Core::StateMachine {

StateMachine::StateMachine(engine::Component* owner, StateBase* InitialState)
    : CurrentState(InitialState), Owner(owner) {}

void StateMachine::Start() {
    // A null owner is passed on when the component is already gone.
    if (CurrentState) CurrentState->StartState(this, Owner.Get());
}

void StateMachine::Update() {
    if (CurrentState) CurrentState->Update();
}

void StateMachine::Exit() {
    if (CurrentState) CurrentState->ExitState();
}

void StateMachine::SetState(StateBase* targetState) {
    if (CurrentState) CurrentState->ExitState();
    // Set before StartState, so a state that switches again while starting is properly exited. A
    // null target leaves the machine idle.
    CurrentState = targetState;
    if (targetState) targetState->StartState(this, Owner.Get());
}

void StateMachine::PhysicsStep() {
    if (CurrentState) CurrentState->PhysicsStep();
}

void StateMachine::LateStep() {
    if (CurrentState) CurrentState->LateStep();
}

void StateMachine::TriggerEnter(engine::Collider* col) {
    if (CurrentState) CurrentState->TriggerEnter(col);
}

void StateMachine::TriggerStay(engine::Collider* col) {
    if (CurrentState) CurrentState->TriggerStay(col);
}

void StateMachine::TriggerExit(engine::Collider* col) {
    if (CurrentState) CurrentState->TriggerExit(col);
}

void StateMachine::ContactEnter(const engine::Collision& col) {
    if (CurrentState) CurrentState->ContactEnter(col);
}

void StateMachine::ContactStay(const engine::Collision& col) {
    if (CurrentState) CurrentState->ContactStay(col);
}

void StateMachine::ContactExit(const engine::Collision& col) {
    if (CurrentState) CurrentState->ContactExit(col);
}

} // namespace Velkor::Core::StateMachine
