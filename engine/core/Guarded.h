#pragma once
// Runs code that is not ours to trust (another component's call, a listener, a deferred action)
// so that its failure is logged and the caller goes on:
//   GuardedCall([&] { c->Update(); }, [&] { return describe(c); });
// The description is built only when the call fails, so the happy path costs no allocation.
// The log line reads "<description> failed: <what()>" ("<description> failed" for a non-standard
// throw). True when the call returned normally.
#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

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

} // namespace engine
