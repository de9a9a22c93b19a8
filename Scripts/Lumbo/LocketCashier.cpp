/*
 * Serves a booth's line by itself, running on two timers. Update first counts down the break in
 * ServiceDisruptTime, then the delay in ServiceTime, and calls serve() when both are used up.
 * serve() draws the next delay, lets the front fisher in through Loket::NextQueue if there is one,
 * and ends by starting another break.
 */
#include "Scripts/Lumbo/LocketCashier.h"

#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/Loket.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {
std::string seconds(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fs", static_cast<double>(s));
    return buf;
}
} // namespace

int LocketCashier::site() const {
    const Loket* booth = TargetLoket.Get();
    return booth ? booth->LocketIdx : -1;
}

void LocketCashier::Start() {
    const Vector2 r = ServiceEmptyDistruptDuration;
    // Draws from the lower half of the range only: with 10 to 60 the first break lasts 10 to 35
    // seconds.
    pause(Random::Range(r.x, r.x + (r.y - r.x) * 0.5f));
}

void LocketCashier::pause(float seconds_) {
    ServiceDisruptTime = seconds_;
    if (Animator* a = Anim.Get()) a->SetBool("Wait", true);
    if (GameObject* phone = Phone.Get()) phone->SetActive(true);
    Transcript::Write("cashier-pause " + std::to_string(site()) + " " + seconds(seconds_));
}

void LocketCashier::Update() {
    Loket* booth = TargetLoket.Get();
    if (!booth) return;
    const float dt = Time::deltaTime();
    if (ServiceDisruptTime > 0.f) {
        ServiceDisruptTime -= dt;
        if (ServiceDisruptTime <= 0.f) {
            if (Animator* a = Anim.Get()) a->SetBool("Wait", false);
            if (GameObject* phone = Phone.Get()) phone->SetActive(false);
            Transcript::Write("cashier-ready " + std::to_string(site()));
        }
        return;
    }
    if (ServiceTime > 0.f) {
        // The delay stands still until the booth reports its front fisher as arrived, so one still
        // walking up uses none of it.
        if (booth->FirstFisherArrived) ServiceTime -= dt;
        return;
    }
    serve();
}

void LocketCashier::serve() {
    Loket* booth = TargetLoket.Get();
    ServiceTime = Random::Range(ServiceDelay.x, ServiceDelay.y);
    if (Fisher* front = booth->FrontFisher()) {
        const int hours = Random::Range(1, 5);
        const int fee = hours * Economy::LOKET_ENTER_HOUR_PRICE;
        Transcript::Write("fisher-let-in " + front->Tag() + " by cashier hours " + std::to_string(hours) +
                          " fee " + std::to_string(fee));
        booth->NextQueue();
        // No mission event: only the player's own service counts.
        if (Money::Main) *Money::Main + fee;
        ++Served;
        Earned += fee;
    }
    // An empty line, or one draw in ten, takes the break from the first range. Otherwise the
    // second applies, since NextQueue has just cleared FirstFisherArrived.
    if (booth->QueueLength() == 0 || Random::Range(0.f, 1.f) > 0.9f) {
        pause(Random::Range(ServiceEmptyDistruptDuration.x, ServiceEmptyDistruptDuration.y));
    } else if (!booth->FirstFisherArrived) {
        pause(Random::Range(ServiceWaitDistruptDuration.x, ServiceWaitDistruptDuration.y));
    }
}
