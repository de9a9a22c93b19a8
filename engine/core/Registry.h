#pragma once
// A per-world list of the live members of one kind: renderers, cameras, lights, physics bodies,
// navigation agents, animators. Get it with `world.registry<T>()` (see World.h); components
// join and leave it through `Registered<T>` (engine/scene/Registered.h) in their enable and
// disable calls, so a system never searches the scene for its members.
//
// Entries are weak handles: `at(i)` reads null for a member whose object has been freed.
// Adding twice or removing what is absent does nothing. Order is not kept: removal moves the
// last entry into the hole, so add and remove cost O(1).
//
// A system that keeps its own state per member (a Bullet body, a crowd agent) listens to
// `onAdded` and `onRemoved` (any number of listeners each; remove yours with the Subscription
// that Add returned); they run inside the member's enable and disable calls, after the add and
// before the removal, on the main thread.
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

class RegistryBase {
public:
    virtual ~RegistryBase() = default;
};

template <class T> class Registry final : public RegistryBase {
public:
    Event<T*> onAdded;
    Event<T*> onRemoved;

    // True when it joined now.
    bool Add(T* item) {
        if (!item) return false;
        const ObjectId id = static_cast<const Object*>(item)->Id();
        if (!index_.emplace(id.index, items_.size()).second) return false;
        items_.push_back(Handle<T>(item));
        onAdded.Invoke(item);
        return true;
    }
    // True when it was a member.
    bool Remove(T* item) {
        if (!item) return false;
        const ObjectId id = static_cast<const Object*>(item)->Id();
        auto it = index_.find(id.index);
        if (it == index_.end()) return false;
        onRemoved.Invoke(item);
        it = index_.find(id.index); // the callback may have changed the list
        if (it == index_.end()) return true;
        const std::size_t i = it->second;
        index_.erase(it);
        if (i + 1 != items_.size()) {
            items_[i] = items_.back();
            index_[items_[i].Id().index] = i;
        }
        items_.pop_back();
        return true;
    }
    bool Contains(const T* item) const {
        return item && index_.count(static_cast<const Object*>(item)->Id().index) != 0;
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // Null for an entry whose object has gone.
    T* at(std::size_t i) const { return items_[i].Get(); }
    // The members still alive, in the list's order.
    std::vector<T*> Live() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const auto& h : items_)
            if (T* t = h.Get()) out.push_back(t);
        return out;
    }

private:
    std::vector<Handle<T>> items_;
    std::unordered_map<uint32_t, std::size_t> index_; // object slot -> position in items_
};

} // namespace engine
