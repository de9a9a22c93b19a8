#pragma once
// The one road from the engine into a component. Each world has one.
//
// What it guarantees (read this first):
// - Every component is in exactly one ComponentState, and moves only along the legal steps
//   below. A step that is not legal is refused and logged as a fault; it never runs a call.
// - Awake/OnDestroy and OnEnable/OnDisable come in pairs (OnDestroy only if Awake ran; every
//   OnEnable is closed by an OnDisable before OnDestroy), however the calls themselves behave.
// - Start runs once, after OnEnable, before the first per-frame call; per-frame calls reach only
//   started components that are enabled and active in the hierarchy, in creation order.
// - After OnDestroy a component gets no call of any kind again.
// - Every call runs through GuardedCall: a throw (of any value) is logged once as
//   "<Type>.<call> on '<object>' failed: <what>" and the frame goes on.
//
// States and their steps (the call that makes each step in brackets):
//   Created    -> Awake [Awake], Gone [destroyed before it woke: no call]
//   Awake      -> Enabled [OnEnable], Destroying [OnDestroy]
//   Enabled    -> Started [Start], Awake [OnDisable before its Start]
//   Started    -> Disabled [OnDisable]
//   Disabled   -> Started [OnEnable], Destroying [OnDestroy]
//   Destroying -> Gone [OnDestroy returned]
//   Inert      (a transform: takes no calls) -> Gone
// "Started" reads as started and enabled, "Disabled" as started and disabled since.
#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "engine/core/TimeState.h"
#include "engine/scene/ComponentState.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

class ComponentLifecycle {
public:
    explicit ComponentLifecycle(RoutineScheduler& routines) : routines_(routines) {}
    ComponentLifecycle(const ComponentLifecycle&) = delete;
    ComponentLifecycle& operator=(const ComponentLifecycle&) = delete;

    // The table above.
    static bool IsLegal(ComponentState from, ComponentState to);

    // A component just joined its object: it gets Awake (and OnEnable) now if the object is
    // active, after the build if a build scope is open, else when the object first activates.
    void Attach(Component* component);
    // The component may have become enabled and active: Awake if it never woke, then OnEnable
    // if it is enabled, active and not already enabled. Does nothing once its destroy began.
    void Activate(Component* component);
    // The component stopped being enabled and active: OnDisable if OnEnable ran; its routines
    // stop when its object is no longer active.
    void Deactivate(Component* component);

    // Build scopes: creation calls of what is made inside run when the outermost one closes.
    void BeginBuild() { ++buildDepth_; }
    void CloseBuildsTo(int depth);
    int buildDepth() const { return buildDepth_; }

    // Frame step 1: Start of every waiting component, in creation order.
    void RunStarts();
    // FixedUpdate (FramePhase::FixedStep), Update or LateUpdate of every started, enabled and
    // active component that overrides it, in creation order.
    void RunFrameCalls(FramePhase phase);

    // Destroy(component): marks it and queues it for the destruction step. False when it was
    // marked already.
    bool RequestDestroy(Component* component);
    std::vector<ObjectId> TakeDestroyRequests();
    bool HasDestroyRequests() const { return !destroyRequests_.empty(); }
    // The dying pass over a tree: first Disable of every component, then Destroy of every one.
    // Disable closes an open OnEnable; Destroy closes one opened again since, stops its routines
    // and runs OnDestroy if Awake ran.
    void Disable(Component* component);
    void Destroy(Component* component);
    // True once the component's destroy began (or it never takes calls).
    bool CallsOver(const Component* component) const;
    // The component is about to be freed: it leaves the frame lists, its routine frames go.
    void Forget(Component* component);

    // Any other call into a component (trigger, contact, animation event, parent change): made
    // only while it is awake and its OnDestroy has not begun, through GuardedCall. True when
    // the call was made and returned normally.
    template <class F> static bool Deliver(Component* component, std::string_view call, F&& fn);
    static bool Receives(const Component* component);

    std::size_t liveCount() const { return live_; }
    std::size_t perFrameCount(FramePhase phase) const;
    std::size_t waitingToStart() const { return startQueue_.size(); }

private:
    // Moves `c` to `to` when the step is legal; else logs the fault and leaves it where it is.
    bool enter(Component* c, ComponentState to, std::string_view call);
    // The same, for a step that must happen whatever (the destroy of a component that keeps
    // enabling itself): logged, then made.
    void force(Component* c, ComponentState to, std::string_view call);
    void disableCall(Component* c);

    // The components that override a per-frame call and have started, in creation order.
    struct FrameList {
        std::vector<Component*> items; // null once left, until tidied
        bool unsorted = false;
        bool holes = false;
        uint64_t lastOrder = 0; // the newest creation order joined
        void Join(Component* c, int slot);
        void Leave(Component* c, int slot);
        void Tidy(int slot);
    };
    // The list of FixedUpdate (FramePhase::FixedStep), Update or LateUpdate; -1 for another phase.
    // The slot is also the call's bit in Component::frameCalls_.
    static constexpr int slotOf(FramePhase phase) {
        return phase == FramePhase::FixedStep    ? 0
               : phase == FramePhase::Update     ? 1
               : phase == FramePhase::LateUpdate ? 2
                                                 : -1;
    }
    void joinFrameLists(Component* c);
    void leaveFrameLists(Component* c);

    struct StartEntry {
        uint64_t order;
        Component* component;
        ObjectId id;
    };
    struct PendingAwake {
        Component* component;
        ObjectId id;
    };

    RoutineScheduler& routines_;
    FrameList frameLists_[3];
    // Enabled components that have not started (they queue at OnEnable).
    std::vector<StartEntry> startQueue_;
    std::vector<PendingAwake> pendingAwake_;
    std::vector<ObjectId> destroyRequests_;
    int buildDepth_ = 0;
    std::size_t live_ = 0;
    uint64_t nextCreation_ = 1;
};

} // namespace engine

#include "engine/scene/Component.h"

namespace engine {
template <class F> bool ComponentLifecycle::Deliver(Component* c, std::string_view call, F&& fn) {
    if (!Receives(c)) return false;
    return GuardedCall(c, call, std::forward<F>(fn));
}
} // namespace engine
