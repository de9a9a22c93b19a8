#pragma once
// Multicast events. Listeners run in the order added, on a snapshot taken when the event is
// raised, so a listener may remove itself or add others. A listener that throws is logged and
// the later ones still run. A listener added with an owner is
// skipped (and dropped) once that owner has been freed, so static events never call into
// destroyed objects.
#include "engine/core/Guarded.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Subscription {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args> class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // A copy has the listeners, never the raise in progress of the original.
    Event(const Event& other) : listeners_(other.listeners_) {}
    Event& operator=(const Event& other) {
        listeners_ = other.listeners_;
        return *this;
    }
    // A listener may free the event it is called from (an object destroyed at once, a scene
    // loaded from a script command): the raise sees it and touches nothing of it afterwards.
    ~Event() {
        if (freed_) *freed_ = true;
    }

    Subscription Add(Fn fn) { return add(std::move(fn), ObjectId{}, false); }
    Subscription Add(const Object* owner, Fn fn) {
        return add(std::move(fn), owner ? owner->Id() : ObjectId{}, owner != nullptr);
    }
    Subscription operator+=(Fn fn) { return Add(std::move(fn)); }

    void Remove(Subscription s) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Entry>& e) { return e->id == s.id; });
    }
    void Clear() { listeners_.clear(); }

    // Listeners whose owner is gone are not counted.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(listeners_.begin(), listeners_.end(), [](const auto& e) { return e->live(); }));
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        Raising raising(*this);
        bool pruned = false;
        for (auto& e : snapshot) {
            if (!e->live()) {
                pruned = true;
                continue;
            }
            GuardedCall([&] { e->fn(args...); }, "An event listener");
            if (raising.freed) return; // the event is gone, and with it its remaining listeners
        }
        if (pruned) std::erase_if(listeners_, [](const std::shared_ptr<Entry>& e) { return !e->live(); });
    }
    void operator()(Args... args) { Invoke(args...); }

    // Like Invoke, but a listener that throws does not keep the later ones from running: each
    // failure is handed to onFailure(what) instead of propagating.
    template <class OnFailure> void InvokeEach(OnFailure&& onFailure, Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        Raising raising(*this);
        bool pruned = false;
        for (auto& e : snapshot) {
            if (!e->live()) {
                pruned = true;
                continue;
            }
            try {
                e->fn(args...);
            } catch (const std::exception& ex) {
                onFailure(std::string_view(ex.what()));
            } catch (...) {
                onFailure(std::string_view("unknown exception"));
            }
            if (raising.freed) return;
        }
        if (pruned) std::erase_if(listeners_, [](const std::shared_ptr<Entry>& e) { return !e->live(); });
    }

private:
    // Marks a raise in progress, so freeing the event mid-raise is seen; raises nest.
    struct Raising {
        explicit Raising(Event& event) : event(event), outer(event.freed_) { event.freed_ = &freed; }
        ~Raising() {
            if (freed) {
                if (outer) *outer = true; // the enclosing raise must stop too
            } else {
                event.freed_ = outer;
            }
        }
        Event& event;
        bool* outer;
        bool freed = false;
    };

    struct Entry {
        uint64_t id;
        Fn fn;
        ObjectId owner;
        bool owned;
        bool live() const { return !owned || Object::Resolve(owner) != nullptr; }
    };

    Subscription add(Fn fn, ObjectId owner, bool owned) {
        auto e = std::make_shared<Entry>(Entry{nextId(), std::move(fn), owner, owned});
        listeners_.push_back(e);
        return {e->id};
    }
    static uint64_t nextId() {
        static uint64_t n = 0;
        return ++n;
    }

    std::vector<std::shared_ptr<Entry>> listeners_;
    // The innermost raise in progress, told when the event is freed.
    bool* freed_ = nullptr;
};

} // namespace engine
