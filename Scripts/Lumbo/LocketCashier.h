#pragma once
// The hired cashier of a ticket booth: lets the front fisher in on its own and takes the fee,
// with breaks on the phone in between. At first it takes a break; after that every service
// waits for the front fisher to have stood at the booth for a short delay, and a break
// follows each service. Active exactly while the site's record says a cashier is hired.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine
class Loket;

class LocketCashier : public engine::Component {
    ENGINE_TYPE(LocketCashier)

public:
    engine::Handle<Loket> TargetLoket;
    engine::Handle<engine::Animator> Anim;
    engine::Handle<engine::GameObject> Phone;
    // (min, max) seconds of a break after a service when the queue is left empty, and one
    // time in ten otherwise.
    engine::Vector2 ServiceEmptyDistruptDuration{10.f, 60.f};
    // (min, max) seconds of the usual break after a service.
    engine::Vector2 ServiceWaitDistruptDuration{10.f, 60.f};
    // (min, max) seconds the front fisher stands at the booth before it is served.
    engine::Vector2 ServiceDelay{1.f, 5.f};
    float ServiceTime = 0.f;
    float ServiceDisruptTime = 0.f;

    void Start() override;
    void Update() override;

    // True during a break.
    bool OnBreak() const { return ServiceDisruptTime > 0.f; }
    // Fishers let in and fees taken since the cashier started, for the transcript and hash.
    int Served = 0;
    long long Earned = 0;

private:
    void pause(float seconds);
    void serve();
    int site() const;
};
