#pragma once
namespace Velkor::Core::StateMachine {

class SimpleStateMachine;

class SimpleStateBase {
public:
    SimpleStateBase() = default;
    virtual ~SimpleStateBase() = default;
    SimpleStateBase(const SimpleStateBase&) = delete;
    SimpleStateBase& operator=(const SimpleStateBase&) = delete;

    virtual void StartState(SimpleStateMachine* machine);
    virtual void ExitState() {}
    virtual void Update() {}
    virtual void NextState(SimpleStateBase* nextState);

protected:
    // Unset until the machine starts this state; the machine outlives its states' use.
    SimpleStateMachine* Machine = nullptr;
};

} // namespace Velkor::Core::StateMachine
