#pragma once
// What a component derives from (beside Component) to receive animation events: it names the
// calls it answers, and the animator on the same object calls them by name when a playing clip
// passes an event's time.
//
//     class FishingEvents : public engine::Component, public engine::AnimationEventReceiver {
//         FishingEvents() { OnAnimationEvent("Throw", [this](const engine::AnimationEvent&) { Throw(); }); }
//     };
#include "engine/animation/AnimationClip.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    virtual ~AnimationEventReceiver() = default;

    // Answers the named call (a second handler for the same name replaces the first).
    void OnAnimationEvent(std::string functionName, Handler handler) {
        for (auto& h : handlers_)
            if (h.first == functionName) {
                h.second = std::move(handler);
                return;
            }
        handlers_.emplace_back(std::move(functionName), std::move(handler));
    }
    // Runs the handler of the event's name; false when this receiver has none.
    bool ReceiveAnimationEvent(const AnimationEvent& e) const {
        for (const auto& h : handlers_)
            if (h.first == e.functionName) {
                Handler call = h.second; // the handler may add or replace handlers
                if (call) call(e);
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
};

} // namespace engine
