/*
 * Declares a state machine that points to one current state and passes start, update, exit and
 * switch calls to it.
 */
#pragma once
// The reduced kit: no owner component, per-frame calls only.
namespace Velkor::Core::StateMachine {

class SimpleStateBase;

class SimpleStateMachine {
public:
    // Only stores the pointer; the state is started by Start.
    explicit SimpleStateMachine(SimpleStateBase* InitialState);
    virtual ~SimpleStateMachine() = default;
    SimpleStateMachine(const SimpleStateMachine&) = delete;
    SimpleStateMachine& operator=(const SimpleStateMachine&) = delete;

    virtual void Start();
    virtual void Update();
    virtual void Exit();
    virtual void SetState(SimpleStateBase* targetState);

protected:
    SimpleStateBase* CurrentState = nullptr;
};

} // namespace Velkor::Core::StateMachine
