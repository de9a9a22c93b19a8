#pragma once
// Ties a callback to an owner: the call runs only while the owner is alive, and is skipped
// (quietly) once it has been freed. For callbacks that can outlive whoever asked for them:
// a rewarded-ad reward, a deferred call made by a component.
//   Delay::Wait(engine::Tied(this, [this] { Close(); }), 2.f);
#include "engine/core/Object.h"

#include <functional>
#include <utility>

namespace engine {

template <class... Args>
std::function<void(Args...)> Tied(const Object* owner, std::function<void(Args...)> fn) {
    if (!owner || !fn) return fn;
    return [id = owner->Id(), fn = std::move(fn)](Args... args) {
        if (Object::Resolve(id)) fn(std::forward<Args>(args)...);
    };
}

template <class F> std::function<void()> Tied(const Object* owner, F&& fn) {
    return Tied<>(owner, std::function<void()>(std::forward<F>(fn)));
}

} // namespace engine
