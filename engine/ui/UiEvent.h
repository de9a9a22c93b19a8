#pragma once
// The events of the user-interface widgets, with two tiers of listeners:
// - content-bound listeners, set by scene and template builders the way an editor binds a
//   control to a method: built again with every copy of the template and kept by
//   RemoveAllListeners;
// - code-added listeners, which RemoveAllListeners removes.
// Invoke runs the content-bound listeners first, then the code-added ones, each tier in the
// order added. A listener added with an owner is skipped once the owner is gone.
#include "engine/core/Event.h"

#include <functional>

namespace engine::ui {

template <class... Args> class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    void AddPersistentListener(Fn fn) { persistent_.Add(std::move(fn)); }
    void AddPersistentListener(const Object* target, Fn fn) { persistent_.Add(target, std::move(fn)); }
    std::size_t persistentListenerCount() const { return persistent_.Count(); }

    Subscription AddListener(Fn fn) { return runtime_.Add(std::move(fn)); }
    Subscription AddListener(const Object* owner, Fn fn) { return runtime_.Add(owner, std::move(fn)); }
    void RemoveListener(Subscription s) { runtime_.Remove(s); }
    void RemoveAllListeners() { runtime_.Clear(); }
    std::size_t listenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) {
        persistent_.Invoke(args...);
        runtime_.Invoke(args...);
    }

private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

} // namespace engine::ui
