#pragma once
#include "engine/scene/Component.h"
// Base of every state. A state overrides StartState calling the base first (so Machine and
// Owner are set), works in Update or the other hooks, and leaves with NextState. States are
// made once by the owner and reused.
namespace engine {
class Collider;
class Component;
struct Collision;
} // namespace engine

namespace Velkor::Core::StateMachine {

class StateMachine;

class StateBase {
public:
    StateBase() = default;
    virtual ~StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    virtual void StartState(StateMachine* machine, engine::Component* owner);
    virtual void ExitState() {}
    virtual void Update() {}
    virtual void PhysicsStep() {}
    virtual void LateStep() {}
    virtual void TriggerEnter(engine::Collider* /*col*/) {}
    virtual void TriggerStay(engine::Collider* /*col*/) {}
    virtual void TriggerExit(engine::Collider* /*col*/) {}
    virtual void ContactEnter(const engine::Collision& /*col*/) {}
    virtual void ContactStay(const engine::Collision& /*col*/) {}
    virtual void ContactExit(const engine::Collision& /*col*/) {}
    // Switches the machine at once; the rest of the caller's hook still runs afterwards.
    virtual void NextState(StateBase* nextState);
    virtual void SetOwner(engine::Component* owner);

protected:
    // Unset until the machine starts this state.
    StateMachine* Machine = nullptr;
    engine::Handle<engine::Component> Owner;
};

} // namespace Velkor::Core::StateMachine
