#pragma once
// Answers of a platform service, held until a later frame and then run on the main thread,
// as a real service's callbacks would arrive.
#include "engine/core/Guarded.h"
#include "engine/core/World.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class AnswerQueue {
public:
    // Runs `fn` in the service update of the frame `frames` after this one (at least one), or,
    // with `ready`, of the first such frame on which `ready()` holds (asked once a frame, on the
    // main thread).
    void Post(std::function<void()> fn, int frames = 1, std::function<bool()> ready = {}) {
        pending_.push_back({World::Current().time().frameCount + (frames < 1 ? 1 : frames), std::move(fn),
                            std::move(ready)});
    }
    void RunDue() {
        if (pending_.empty()) return;
        const int64_t now = World::Current().time().frameCount;
        std::vector<std::function<void()>> due;
        std::vector<Pending> keep;
        for (auto& p : pending_) {
            if (p.frame <= now && (!p.ready || p.ready()))
                due.push_back(std::move(p.fn));
            else
                keep.push_back(std::move(p));
        }
        pending_ = std::move(keep);
        for (auto& fn : due)
            run(fn);
    }
    // Runs every pending answer now, due or ready or not (answers they post wait for the next call).
    void RunAll() {
        auto all = std::move(pending_);
        pending_.clear();
        for (auto& p : all)
            run(p.fn);
    }
    bool empty() const { return pending_.empty(); }

private:
    struct Pending {
        int64_t frame;
        std::function<void()> fn;
        std::function<bool()> ready;
    };
    static void run(std::function<void()>& fn) { GuardedCall(fn, "A platform callback"); }
    std::vector<Pending> pending_;
};

} // namespace engine
