#pragma once
// The one road into code that is not ours to trust: a component's call, a trigger or contact
// handler, an animation event, a routine step, an event listener, a scene builder, a template,
// a platform answer, a system hook. A failure is logged once and the caller goes on:
//   GuardedCall(component, "Update", [&] { c->Update(); });
//   GuardedCall([&] { listener(); }, "An event listener");
// The description is built only when the call fails, so the happy path costs no allocation.
// The log line reads "<description> failed: <what()>" ("<description> failed"
// for any other thrown value). True when the call returned normally.
#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;

template <class F, class Describe> bool GuardedCall(F&& fn, Describe&& describe) {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(describe()) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(describe()) + " failed");
    }
    return false;
}

// The same with a fixed description.
template <class F> bool GuardedCall(F&& fn, const char* description) {
    return GuardedCall(std::forward<F>(fn), [description] { return std::string(description); });
}

// "<Type>.<call> on '<object name>'": how a failed call into a component reads in the log.
std::string DescribeCall(const Component* component, std::string_view call);

// A call into a component's code.
template <class F> bool GuardedCall(const Component* component, std::string_view call, F&& fn) {
    return GuardedCall(std::forward<F>(fn), [&] { return DescribeCall(component, call); });
}

} // namespace engine
