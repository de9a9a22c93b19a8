#pragma once
// Timed routines as C++20 coroutines.
//
// A routine is written as a function returning `Routine` that uses `co_yield`:
//   co_yield nullptr;                  wait one frame
//   co_yield 219;                      a plain value: also waits one frame, and is readable as Current()
//   co_yield WaitForSeconds{2};        resume in the first frame whose accumulated time reaches 2 s
//   co_yield WaitForFrames{3};         resume three frames later
//   co_yield WaitUntil(ready);         resume in the first frame, from the next one on, where it holds
//   co_yield WaitForFixedUpdate{};     resume after the next fixed step's physics
//   co_yield WaitForEndOfFrame{};      resume at the end of this frame
//   co_yield OtherRoutine();           run a nested routine to its end (its waits are ours)
// Never write a lambda inside a co_yield expression: GCC 12 frees the captures of such a
// closure while the wait still holds it. Name the condition first:
//   auto ready = [state] { return state->done; };
//   co_yield WaitUntil(ready);
// tools/check-coroutines.sh, run by the test suite, refuses the pattern.
// A `Routine` is also a plain enumerator (MoveNext / Current), so a runner can drive another
// routine step by step and read the last value it yielded.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace engine {

struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitForFrames {
    int frames = 1;
};
// Constructors, not aggregates: GCC 12 frees the members of an aggregate-initialised
// temporary in a co_yield operand too early.
struct WaitUntil {
    WaitUntil() = default;
    WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    WaitWhile() = default;
    WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};

namespace detail {
struct RoutineFrame;
}

// A nested routine as it sits in a yielded value.
struct NestedRoutine {
    std::shared_ptr<detail::RoutineFrame> frame;
};

using Yield =
    std::variant<std::monostate, int, double, std::string, WaitForSeconds, WaitForSecondsRealtime,
                 WaitForFrames, WaitUntil, WaitWhile, WaitForFixedUpdate, WaitForEndOfFrame, NestedRoutine>;

class Routine {
public:
    struct promise_type {
        Yield current;
        bool hasValue = false;
        std::exception_ptr error;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            current = std::monostate{};
            hasValue = false;
            return {};
        }
        std::suspend_always yield_value(Routine nested);
        // By value: a yielded temporary then lives in this call, not across the suspension,
        // which keeps clear of GCC 12's double destruction of co_yield temporaries.
        template <class T> std::suspend_always yield_value(T value) {
            current = Yield(std::move(value));
            hasValue = true;
            return {};
        }
        std::suspend_always yield_value(float value) { return yield_value(static_cast<double>(value)); }
        std::suspend_always yield_value(const char* text) { return yield_value(std::string(text)); }
    };

    Routine() = default;
    explicit Routine(std::shared_ptr<detail::RoutineFrame> frame) : frame_(std::move(frame)) {}

    // Runs the next step. False once the routine has ended (or failed; the failure is logged).
    bool MoveNext();
    // The same, but a failure of the step is thrown to the caller (the routine has then ended).
    bool Resume();
    // The value of the last yield; empty (monostate) for a plain one-frame wait or none yet.
    const Yield& Current() const;
    bool HasValue() const;
    bool Done() const;
    bool Valid() const { return frame_ != nullptr; }

    std::shared_ptr<detail::RoutineFrame> Frame() const { return frame_; }

    // The whole number a value reads as (a yielded int, or a text or number that is one), if any.
    static bool IntegerOf(const Yield& value, int& out);

private:
    std::shared_ptr<detail::RoutineFrame> frame_;
};

namespace detail {
struct RoutineFrame {
    std::coroutine_handle<Routine::promise_type> handle;
    bool running = false;
    explicit RoutineFrame(std::coroutine_handle<Routine::promise_type> h) : handle(h) {}
    ~RoutineFrame() {
        if (handle) handle.destroy();
    }
    RoutineFrame(const RoutineFrame&) = delete;
    RoutineFrame& operator=(const RoutineFrame&) = delete;
};
} // namespace detail

inline Routine Routine::promise_type::get_return_object() {
    return Routine(
        std::make_shared<detail::RoutineFrame>(std::coroutine_handle<promise_type>::from_promise(*this)));
}

inline std::suspend_always Routine::promise_type::yield_value(Routine nested) {
    current = NestedRoutine{nested.Frame()};
    hasValue = true;
    return {};
}

// What StartCoroutine hands back: names the running routine so it can be stopped.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

} // namespace engine
