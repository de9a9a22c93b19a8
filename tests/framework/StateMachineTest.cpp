/*
 * Checks that a state machine passes its calls to the current state and switches states in a fixed
 * order: exit the old one, then start the new one. Probe and Counter are states that write their
 * name and the hook to a shared log, so one comparison covers both which state was reached and
 * when. StateMachine also hands its states an owner component, while SimpleStateMachine does
 * without one. Walker shows the machine driven by the engine's own frame phases instead of by
 * direct calls.
 */
#include "framework/statemachine/StateMachine.h"
#include "LogCapture.h"
#include "engine/physics/Collision.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/statemachine/SimpleStateBase.h"
#include "framework/statemachine/SimpleStateMachine.h"
#include "framework/statemachine/StateBase.h"

#include <gtest/gtest.h>

#include <utility>

using namespace engine;
using namespace Velkor::Core::StateMachine;

namespace {

using Log = std::vector<std::string>;

// A state that logs each hook it receives and can switch to another state from inside its Update.
// It does not own the log, which must outlive it.
class Probe : public StateBase {
public:
    Probe(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
    void StartState(StateMachine* machine, Component* owner) override {
        // The base call comes first, so that the machine and owner are passed on before the start
        // is logged.
        StateBase::StartState(machine, owner);
        put("start");
    }
    void ExitState() override { put("exit"); }
    void Update() override {
        put("update");
        if (next) {
            // next is cleared before the switch, so the request is used once. Otherwise a later
            // return to this state would switch away again in its first Update.
            StateBase* target = next;
            next = nullptr;
            NextState(target);
            // Shows that control comes back here after the switch, when this state has already
            // been left.
            put("update-rest");
        }
    }
    void PhysicsStep() override { put("physics"); }
    void LateStep() override { put("late"); }
    void TriggerEnter(Collider* col) override { hit("triggerEnter", col); }
    void TriggerStay(Collider* col) override { hit("triggerStay", col); }
    void TriggerExit(Collider* col) override { hit("triggerExit", col); }
    void ContactEnter(const Collision& col) override { hit("contactEnter", col.collider); }
    void ContactStay(const Collision& col) override { hit("contactStay", col.collider); }
    void ContactExit(const Collision& col) override { hit("contactExit", col.collider); }

    StateMachine* machine() const { return Machine; }
    Component* owner() const { return Owner.Get(); }

    StateBase* next = nullptr; // where the next Update goes
    // Kept as an address for comparison. One test passes a pointer to plain bytes, so nothing here
    // may read through it.
    Collider* lastCollider = nullptr;

private:
    void put(const char* what) { log_->push_back(name_ + "." + what); }
    void hit(const char* what, Collider* col) {
        put(what);
        lastCollider = col;
    }
    Log* log_;
    std::string name_;
};

// Owns its machine and states, and forwards its engine calls, as a fisher does.
class Walker : public Component {
    ENGINE_TYPE(Walker)
    Log log;
    // The states are declared after the log they point to and before the machine, so the machine
    // is destroyed first and the log last.
    Probe idle{&log, "idle"};
    Probe walk{&log, "walk"};
    StateMachine machine{this, &idle};
    void Start() override { machine.Start(); }
    void FixedUpdate() override { machine.PhysicsStep(); }
    void Update() override { machine.Update(); }
    void LateUpdate() override { machine.LateStep(); }
};

class StateMachineTest : public ::testing::Test {
protected:
    Log log;
    Probe a{&log, "A"};
    Probe b{&log, "B"};
    HeadlessDriver driver;
    // Declared after the driver and before the machine, because members are initialised in this
    // order and the machine's initialiser reads owner.
    Component* owner = GameObject::Create("owner")->AddComponent<Component>();
    StateMachine machine{owner, &a};
};

TEST_F(StateMachineTest, StartReachesOnlyTheInitialStateAndEarlierCallsFindItUnset) {
    // Before Start the hook already reaches the initial state, but that state has no machine or
    // owner yet.
    machine.Update();
    EXPECT_EQ(log, (Log{"A.update"}));
    EXPECT_EQ(a.machine(), nullptr);
    EXPECT_EQ(a.owner(), nullptr);
    machine.Start();
    EXPECT_EQ(log, (Log{"A.update", "A.start"}));
    EXPECT_EQ(a.machine(), &machine);
    EXPECT_EQ(a.owner(), owner);
    EXPECT_EQ(b.machine(), nullptr);
}

TEST_F(StateMachineTest, NextStateFromUpdateSwitchesBeforeTheUpdateReturns) {
    machine.Start();
    a.next = &b;
    machine.Update();
    // The switch is done inside A's Update, so B has started before the rest of that Update runs.
    EXPECT_EQ(log, (Log{"A.start", "A.update", "A.exit", "B.start", "A.update-rest"}));
    EXPECT_EQ(machine.CurrentState, &b);
    EXPECT_EQ(b.owner(), owner);
    // Later calls in the same frame go to the new state.
    machine.LateStep();
    EXPECT_EQ(log.back(), "B.late");
}

TEST_F(StateMachineTest, ExitKeepsTheStateAndSwitchingToItselfRestartsIt) {
    machine.Start();
    machine.Exit();
    machine.Update();
    machine.SetState(&a);
    // Exit runs the hook but leaves A current, so the Update after it still arrives. SetState does
    // not skip a switch to the same state, which gives a second exit and then a start.
    EXPECT_EQ(log, (Log{"A.start", "A.exit", "A.update", "A.exit", "A.start"}));
    EXPECT_EQ(machine.CurrentState, &a);
}

// Pairs the name a Probe logs with a plain function that makes the matching machine call. The
// lambdas must capture nothing to convert to this pointer type.
struct HookCase {
    const char* name;
    void (*call)(StateMachine&, Collider*);
};

class StateMachineHooks : public StateMachineTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(StateMachineHooks, ReachTheCurrentStateWithTheSameCollider) {
    alignas(8) char storage[8]; // a collider stand-in: only its address travels
    auto* col = reinterpret_cast<Collider*>(storage);
    machine.Start();
    // Moves off the initial state, so that a hook sent to A by mistake would show up in the log
    // and in a.lastCollider.
    machine.SetState(&b);
    log.clear();
    GetParam().call(machine, col);
    EXPECT_EQ(log, (Log{std::string("B.") + GetParam().name}));
    EXPECT_EQ(b.lastCollider, col);
    EXPECT_EQ(a.lastCollider, nullptr);
}

// The hook names serve as test names too, so they must stay unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Forwarding, StateMachineHooks,
    ::testing::Values(HookCase{"triggerEnter", [](StateMachine& m, Collider* c) { m.TriggerEnter(c); }},
                      HookCase{"triggerStay", [](StateMachine& m, Collider* c) { m.TriggerStay(c); }},
                      HookCase{"triggerExit", [](StateMachine& m, Collider* c) { m.TriggerExit(c); }},
                      HookCase{"contactEnter",
                               [](StateMachine& m, Collider* c) {
                                   m.ContactEnter(Collision{c, nullptr});
                               }},
                      HookCase{"contactStay",
                               [](StateMachine& m, Collider* c) {
                                   m.ContactStay(Collision{c, nullptr});
                               }},
                      HookCase{"contactExit",
                               [](StateMachine& m, Collider* c) {
                                   m.ContactExit(Collision{c, nullptr});
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateMachineTest, SetOwnerReplacesTheOwnerAndAnUnstartedStateCannotLeave) {
    frameworktest::LogCapture errors;
    // b was not started and so has no machine to switch. The attempt logs one error and runs no
    // exit or start hook.
    b.NextState(&a);
    EXPECT_EQ(errors.errors.size(), 1u);
    EXPECT_TRUE(log.empty());
    machine.Start();
    Component* other = GameObject::Create("other")->AddComponent<Component>();
    // Set on the state directly; the machine still holds the first owner it was given.
    a.SetOwner(other);
    EXPECT_EQ(a.owner(), other);
}

TEST(StateMachineOwner, ForwardedEngineCallsReachTheStateInFramePhaseOrder) {
    HeadlessDriver driver;
    auto* walker = GameObject::Create("walker")->AddComponent<Walker>();
    walker->idle.next = &walker->walk;
    // One frame runs start, physics, update and late in turn. The switch happens in update, so the
    // late step of the same frame already goes to walk.
    driver.Frame();
    EXPECT_EQ(walker->log, (Log{"idle.start", "idle.physics", "idle.update", "idle.exit", "walk.start",
                                "idle.update-rest", "walk.late"}));
}

// The counterpart of Probe for the machine without an owner: StartState receives the machine
// alone.
class Counter : public SimpleStateBase {
public:
    Counter(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
    void StartState(SimpleStateMachine* machine) override {
        SimpleStateBase::StartState(machine);
        log_->push_back(name_ + ".start");
    }
    void ExitState() override { log_->push_back(name_ + ".exit"); }
    void Update() override {
        log_->push_back(name_ + ".update");
        // The exchange empties next before NextState runs, so the switch is requested once. The
        // name.update entry is already in the log by then.
        if (next) NextState(std::exchange(next, nullptr));
    }
    SimpleStateBase* next = nullptr;

private:
    Log* log_;
    std::string name_;
};

TEST(SimpleStateMachine, StartsForwardsAndSwitchesWithoutAnOwner) {
    Log log;
    Counter a{&log, "A"}, b{&log, "B"};
    SimpleStateMachine machine(&a);
    machine.Start();
    a.next = &b;
    machine.Update();
    // The first Update ends with B current, so this one reaches B, whose next is null, and no
    // switch follows.
    machine.Update();
    machine.Exit();
    EXPECT_EQ(log, (Log{"A.start", "A.update", "A.exit", "B.start", "B.update", "B.exit"}));
}

} // namespace
