/*
 * Steps a coroutine and reads what it last yielded. Resume runs the body to its next yield and
 * passes on an exception thrown inside it, while MoveNext wraps Resume in a guard. Copies of a
 * Routine share one frame, so stepping one advances them all.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
const Yield& emptyYield() {
    // Static because Current() returns a reference, which must outlive the call even when there is
    // no frame.
    static const Yield y;
    return y;
}
} // namespace

bool Routine::MoveNext() {
    bool more = false;
    GuardedCall([&] { more = Resume(); }, "A routine");
    return more;
}

bool Routine::Resume() {
    if (!frame_ || !frame_->handle || frame_->handle.done()) return false;
    // The step may drop or reassign this Routine; the local pointer keeps the frame alive until
    // its promise has been read.
    auto keep = frame_;
    keep->running = true;
    keep->handle.resume();
    keep->running = false;
    auto& p = keep->handle.promise();
    if (p.error) {
        auto error = p.error;
        // Cleared before rethrowing so that the promise doesn't keep the exception. The coroutine
        // is then at its final suspend, and the next call returns false.
        p.error = nullptr;
        std::rethrow_exception(error);
    }
    return !keep->handle.done();
}

const Yield& Routine::Current() const {
    if (!frame_ || !frame_->handle) return emptyYield();
    return frame_->handle.promise().current;
}

bool Routine::HasValue() const {
    return frame_ && frame_->handle && frame_->handle.promise().hasValue;
}

bool Routine::Done() const {
    return !frame_ || !frame_->handle || frame_->handle.done();
}

bool Routine::IntegerOf(const Yield& value, int& out) {
    if (auto* i = std::get_if<int>(&value)) {
        out = *i;
        return true;
    }
    if (auto* d = std::get_if<double>(&value)) {
        if (std::floor(*d) == *d) {
            out = static_cast<int>(*d);
            return true;
        }
        return false;
    }
    if (auto* s = std::get_if<std::string>(&value)) {
        int v = 0;
        auto [ptr, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        // The whole text must be consumed: "219" gives 219, while "219a" stops early and fails.
        if (ec == std::errc() && ptr == s->data() + s->size() && !s->empty()) {
            out = v;
            return true;
        }
    }
    return false;
}

} // namespace engine
