/*
 * Keeps a list of a world's enabled animators in creation order and advances them one after
 * another. Registry events feed Add and Remove. While an advance walks the list, its positions
 * must not shift, so joiners wait in joining_ and leavers are only blanked; compact settles both
 * afterwards.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

AnimationSystem& AnimationSystem::AddTo(World& world) {
    auto* s = world.AddSystem<AnimationSystem>();
    Registry<Animator>& members = world.registry<Animator>();
    s->joins_ = members.onAdded.Add([s](Animator* a) { s->Add(a); });
    s->leaves_ = members.onRemoved.Add([s](Animator* a) { s->Remove(a); });
    // Animators enabled before the system existed raised no event it could hear, so they are added
    // by hand.
    for (Animator* a : members.Live())
        s->Add(a);
    return *s;
}

AnimationSystem::~AnimationSystem() {
    Registry<Animator>& members = world().registry<Animator>();
    members.onAdded.Remove(joins_);
    members.onRemoved.Remove(leaves_);
}

void AnimationSystem::Add(Animator* animator) {
    if (!animator) return;
    auto same = [&](const Entry& e) { return e.animator == animator; };
    if (std::any_of(entries_.begin(), entries_.end(), same) ||
        std::any_of(joining_.begin(), joining_.end(), same))
        return;
    Entry e{animator->creationOrder(), Handle<Animator>(animator)};
    if (advancing_) {
        joining_.push_back(e);
        return;
    }
    auto at = std::upper_bound(entries_.begin(), entries_.end(), e.order,
                               [](uint64_t o, const Entry& x) { return o < x.order; });
    entries_.insert(at, e);
}

void AnimationSystem::Remove(Animator* animator) {
    for (auto* list : {&entries_, &joining_})
        for (Entry& e : *list)
            if (e.animator == animator) {
                // Blanking the handle keeps the indexes of a running Advance valid; the entry
                // itself is erased in compact.
                e.animator.Reset();
                dirty_ = true;
            }
    if (!advancing_) compact();
}

void AnimationSystem::compact() {
    if (dirty_) {
        auto gone = [](const Entry& e) { return !e.animator; };
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
        joining_.erase(std::remove_if(joining_.begin(), joining_.end(), gone), joining_.end());
        dirty_ = false;
    }
    if (!joining_.empty()) {
        std::vector<Entry> join;
        // Swapped out first, because Add looks for duplicates in joining_ too and would otherwise
        // drop the very entries being moved in.
        join.swap(joining_);
        for (const Entry& e : join)
            if (Animator* a = e.animator.Get()) Add(a);
    }
}

void AnimationSystem::Advance(float dt) {
    advancing_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Animator* a = entries_[i].animator.Get();
        if (!a) {
            dirty_ = true;
            continue;
        }
        GuardedCall(a, "Advance", [&] { a->Advance(dt); });
    }
    // Cleared before compact, or Add would send the joiners straight back to the waiting list.
    advancing_ = false;
    compact();
}

void AnimationSystem::UpdateAllPoses() {
    for (const Entry& e : entries_)
        if (Animator* a = e.animator.Get()) GuardedCall(a, "UpdatePose", [&] { a->UpdatePose(); });
}

// Joiners still waiting count as members, while blanked entries in the main list do not.
std::size_t AnimationSystem::count() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (e.animator) ++n;
    return n + joining_.size();
}

} // namespace engine
