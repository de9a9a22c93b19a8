#pragma once
#include "engine/scene/Component.h"
// A state machine run by the component that owns it. The owner calls Start once, then
// forwards its engine calls (Update, FixedUpdate as PhysicsStep, LateUpdate as LateStep, the
// trigger and contact calls); each goes to the current state. Nothing starts on construction.
//
// The machine and its states are plain objects owned by the owner component; the owner itself
// is held as a weak handle, so a state kept past its owner reads it as gone.
namespace engine {
class Collider;
class Component;
struct Collision;
} // namespace engine

namespace Velkor::Core::StateMachine {

class StateBase;

class StateMachine {
public:
    StateMachine(engine::Component* owner, StateBase* InitialState);
    virtual ~StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    virtual void Start();
    virtual void Update();
    // Exits the current state, which stays current.
    virtual void Exit();
    // Exit of the old state, then the switch, then start of the new one (also when it is the same).
    virtual void SetState(StateBase* targetState);
    virtual void PhysicsStep();
    virtual void LateStep();
    virtual void TriggerEnter(engine::Collider* col);
    virtual void TriggerStay(engine::Collider* col);
    virtual void TriggerExit(engine::Collider* col);
    virtual void ContactEnter(const engine::Collision& col);
    virtual void ContactStay(const engine::Collision& col);
    virtual void ContactExit(const engine::Collision& col);

    StateBase* CurrentState = nullptr;

protected:
    engine::Handle<engine::Component> Owner;
};

} // namespace Velkor::Core::StateMachine
