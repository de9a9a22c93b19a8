/*
 * Moves components through their states and makes the call that belongs to each step. The state
 * changes before the call is made, so a call that comes back into this code finds the new state.
 * OnEnable puts a component in the start queue; RunStarts takes it from there into the frame
 * lists, which RunFrameCalls walks. Destruction goes through Disable, Destroy and then Forget,
 * which has to run before the memory goes because the frame lists hold plain pointers.
 */
#include "engine/scene/ComponentLifecycle.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string>

namespace engine {

const char* StateName(ComponentState state) {
    switch (state) {
    case ComponentState::Created:
        return "created";
    case ComponentState::Awake:
        return "awake";
    case ComponentState::Enabled:
        return "enabled";
    case ComponentState::Started:
        return "started";
    case ComponentState::Disabled:
        return "disabled";
    case ComponentState::Destroying:
        return "destroying";
    case ComponentState::Gone:
        return "gone";
    case ComponentState::Inert:
        return "inert";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

namespace {
using S = ComponentState;

// Enabled and Started are the states whose OnEnable is still open.
bool enableOpen(S s) {
    return s == S::Enabled || s == S::Started;
}
} // namespace

bool ComponentLifecycle::IsLegal(ComponentState from, ComponentState to) {
    switch (from) {
    case S::Created:
        return to == S::Awake || to == S::Gone;
    case S::Awake:
        return to == S::Enabled || to == S::Destroying;
    case S::Enabled:
        return to == S::Started || to == S::Awake;
    case S::Started:
        return to == S::Disabled;
    case S::Disabled:
        return to == S::Started || to == S::Destroying;
    case S::Destroying:
        return to == S::Gone;
    case S::Inert:
        return to == S::Gone;
    case S::Gone:
        return false;
    }
    return false;
}

bool ComponentLifecycle::Receives(const Component* c) {
    // awakeCalled covers Awake to Destroying by enum order, so only Destroying is taken out here.
    // A disabled component still receives these calls.
    return c && c->awakeCalled() && c->state_ != S::Destroying;
}

bool ComponentLifecycle::enter(Component* c, ComponentState to, std::string_view call) {
    if (IsLegal(c->state_, to)) {
        c->state_ = to;
        return true;
    }
    Log::Error(DescribeCall(c, call) + " refused: a " + StateName(c->state_) + " component cannot become " +
               StateName(to));
    return false;
}

void ComponentLifecycle::force(Component* c, ComponentState to, std::string_view call) {
    if (!enter(c, to, call)) c->state_ = to;
}

// ---------------------------------------------------------------- creation and activity

void ComponentLifecycle::Attach(Component* c) {
    c->creationOrder_ = nextCreation_++;
    if (dynamic_cast<const Transform*>(c)) {
        c->state_ = S::Inert;
        return;
    }
    ++live_;
    if (buildDepth_ > 0) {
        // The id goes along because the component may be freed before the build closes;
        // CloseBuildsTo checks it before using the pointer.
        pendingAwake_.push_back({c, c->Id()});
        return;
    }
    if (c->gameObject_->activeInHierarchy()) Activate(c);
}

void ComponentLifecycle::Activate(Component* c) {
    if (c->state_ == S::Created) {
        if (buildDepth_ > 0) return; // runs when the build closes
        if (!enter(c, S::Awake, "Awake")) return;
        GuardedCall(c, "Awake", [&] { c->Awake(); });
    }
    // An Awake that already enabled it (or destroyed it) leaves nothing to do here.
    const S s = c->state_;
    if ((s != S::Awake && s != S::Disabled) || !c->enabled_ || !c->gameObject_->activeInHierarchy()) return;
    // From Disabled the step leads straight back to Started: Start does not run again, and the
    // places in the frame lists, kept while disabled, serve once more.
    if (!enter(c, s == S::Awake ? S::Enabled : S::Started, "OnEnable")) return;
    // A component disabled and enabled again before its Start still has its entry waiting; the
    // flag prevents a second one.
    if (s == S::Awake && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.push_back({c->creationOrder_, c, c->Id()});
    }
    // The start entry is already queued, so an OnEnable that throws does not cost the component
    // its Start. If it disables the component, RunStarts drops the entry.
    GuardedCall(c, "OnEnable", [&] { c->OnEnable(); });
}

void ComponentLifecycle::disableCall(Component* c) {
    // An Enabled component falls back to Awake, so its next enable queues a Start; a Started one
    // becomes Disabled, which records that Start has run.
    if (!enter(c, c->state_ == S::Enabled ? S::Awake : S::Disabled, "OnDisable")) return;
    GuardedCall(c, "OnDisable", [&] { c->OnDisable(); });
}

void ComponentLifecycle::Deactivate(Component* c) {
    if (enableOpen(c->state_)) disableCall(c);
    // Tested apart from the OnDisable: a component that was already disabled gets no call here,
    // yet its routines stop when the object turns inactive.
    if (!c->gameObject_->activeInHierarchy()) routines_.StopAllOf(c);
}

void ComponentLifecycle::CloseBuildsTo(int depth) {
    if (depth < 0) depth = 0;
    if (buildDepth_ <= depth) return;
    // Lowered before the walk, because Activate refuses to wake a Created component while the
    // depth is above zero.
    buildDepth_ = depth;
    if (buildDepth_ > 0) return;
    std::vector<PendingAwake> list;
    // Emptied first, so an Awake that opens and closes a build of its own fills a fresh list and
    // does not disturb this walk.
    list.swap(pendingAwake_);
    for (auto& p : list) {
        if (!p.component || Object::Resolve(p.id) != p.component) continue; // freed meanwhile
        Component* c = p.component;
        if (c->gameObject_->activeInHierarchy()) Activate(c);
    }
}

// ---------------------------------------------------------------- destruction

bool ComponentLifecycle::RequestDestroy(Component* c) {
    if (c->destroyMarked_) return false;
    c->destroyMarked_ = true;
    destroyRequests_.push_back(c->Id());
    return true;
}

std::vector<ObjectId> ComponentLifecycle::TakeDestroyRequests() {
    std::vector<ObjectId> out;
    // Requests made while the caller works through this batch collect in a new one.
    out.swap(destroyRequests_);
    return out;
}

bool ComponentLifecycle::CallsOver(const Component* c) const {
    return c->state_ == S::Destroying || c->state_ == S::Gone || c->state_ == S::Inert;
}

void ComponentLifecycle::Disable(Component* c) {
    if (enableOpen(c->state_)) disableCall(c);
}

void ComponentLifecycle::Destroy(Component* c) {
    if (CallsOver(c)) return;
    // Enabled again by its dying disable call: the pair still closes.
    if (enableOpen(c->state_)) disableCall(c);
    // Comes after the OnDisable, so a routine started there is stopped too. One started in
    // OnDestroy is left to the release in Forget.
    routines_.StopAllOf(c);
    if (c->state_ == S::Created) {
        enter(c, S::Gone, "OnDestroy");
        return;
    }
    // Enabled yet again inside that OnDisable: a fault of the component; it is destroyed anyway.
    force(c, S::Destroying, "OnDestroy");
    // With the state already Destroying, a nested Destroy returns at CallsOver and Receives turns
    // other calls away.
    GuardedCall(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->state_ = S::Gone;
}

void ComponentLifecycle::Forget(Component* c) {
    routines_.ReleaseAllOf(c); // its coroutine frames go before it does
    leaveFrameLists(c);
    // Read before the state is overwritten: Inert marks a transform, which Attach never counted.
    if (c->state_ != S::Inert) --live_;
    c->state_ = S::Gone;
}

// ---------------------------------------------------------------- starts and per-frame calls

void ComponentLifecycle::RunStarts() {
    if (startQueue_.empty()) return;
    // In creation order, as if every waiting component were scanned: one queued during the pass
    // joins it when it was made after the one being started, else it waits for the next frame.
    auto later = [](const StartEntry& a, const StartEntry& b) { return a.order > b.order; };
    std::vector<StartEntry> heap;
    heap.swap(startQueue_);
    // The standard heap puts its greatest element in front; the reversed comparison makes that the
    // lowest creation order.
    std::make_heap(heap.begin(), heap.end(), later);
    std::vector<StartEntry> nextFrame;
    uint64_t cursor = 0;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        StartEntry e = heap.back();
        heap.pop_back();
        // Example: 3 and 8 are waiting. If Start of 3 enables 5, then 5 runs before 8. If Start of
        // 8 enables 6, then 6 is below the cursor and waits for the next frame.
        if (e.order < cursor) {
            nextFrame.push_back(e);
            continue;
        }
        cursor = e.order;
        // Checked before anything is read through the pointer, since the component may have been
        // freed while it waited.
        if (Object::Resolve(e.id) != e.component) continue;
        Component* c = e.component;
        c->startQueued_ = false;
        // Not eligible now: it queues again at its next OnEnable.
        if (c->state_ != S::Enabled || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
        if (!enter(c, S::Started, "Start")) continue;
        // Joined ahead of the call, so a component whose Start throws still gets its per-frame
        // calls.
        joinFrameLists(c);
        GuardedCall(c, "Start", [&] { c->Start(); });
        for (auto& added : startQueue_) {
            heap.push_back(added);
            std::push_heap(heap.begin(), heap.end(), later);
        }
        startQueue_.clear();
    }
    // Their startQueued_ flag is still set, so enabling them again meanwhile adds no second entry.
    for (auto& e : nextFrame)
        startQueue_.push_back(e);
}

void ComponentLifecycle::FrameList::Join(Component* c, int slot) {
    const uint64_t order = c->creationOrder_;
    // Joining 4, 9 and then 6 marks the list unsorted, as 6 is below 9. lastOrder never drops when
    // a component leaves, so at worst a sort is done needlessly.
    if (order < lastOrder) unsorted = true;
    lastOrder = std::max(lastOrder, order);
    c->frameIndex_[slot] = static_cast<int32_t>(items.size());
    items.push_back(c);
}

void ComponentLifecycle::FrameList::Leave(Component* c, int slot) {
    int32_t i = c->frameIndex_[slot];
    if (i < 0) return;
    c->frameIndex_[slot] = -1;
    if (static_cast<std::size_t>(i) < items.size() && items[static_cast<std::size_t>(i)] == c) {
        // Nulled, not erased, so the other components' indices stay right and a walk in progress
        // skips nobody.
        items[static_cast<std::size_t>(i)] = nullptr;
        holes = true;
    }
}

void ComponentLifecycle::FrameList::Tidy(int slot) {
    if (!unsorted && !holes) return;
    // Holes go first: the sort and the renumbering below both read through every pointer.
    if (holes) std::erase(items, nullptr);
    if (unsorted)
        std::sort(items.begin(), items.end(), [](const Component* a, const Component* b) {
            return a->creationOrder_ < b->creationOrder_;
        });
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->frameIndex_[slot] = static_cast<int32_t>(i);
    unsorted = holes = false;
}

void ComponentLifecycle::joinFrameLists(Component* c) {
    // A frameCalls_ of 5 (binary 101) joins slots 0 and 2, FixedUpdate and LateUpdate; the index
    // for slot 1 stays -1, and Leave returns early on it.
    for (int slot = 0; slot < 3; ++slot)
        if (c->frameCalls_ & (1u << slot)) frameLists_[slot].Join(c, slot);
}

void ComponentLifecycle::leaveFrameLists(Component* c) {
    for (int slot = 0; slot < 3; ++slot)
        frameLists_[slot].Leave(c, slot);
}

void ComponentLifecycle::RunFrameCalls(FramePhase phase) {
    const int slot = slotOf(phase);
    if (slot < 0) return;
    FrameList& list = frameLists_[slot];
    list.Tidy(slot);
    const char* what = slot == 0 ? "FixedUpdate" : slot == 1 ? "Update" : "LateUpdate";
    // Index walk: joins append behind the end read here, leaves only null a slot.
    for (std::size_t i = 0, n = list.items.size(); i < n; ++i) {
        Component* c = list.items[i];
        // Disabled components keep their places, so both conditions are tested at call time; one
        // switched off earlier in this pass is skipped.
        if (!c || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
        GuardedCall(c, what, [&] {
            if (slot == 0)
                c->FixedUpdate();
            else if (slot == 1)
                c->Update();
            else
                c->LateUpdate();
        });
    }
}

std::size_t ComponentLifecycle::perFrameCount(FramePhase phase) const {
    const int slot = slotOf(phase);
    if (slot < 0) return 0;
    const auto& items = frameLists_[slot].items;
    // Holes are left out, but started components that are now disabled or inactive still count.
    return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [](auto* c) { return c; }));
}

} // namespace engine
