#pragma once
// The nightly fireworks show: every 10 seconds it reads the clock, and inside the show's hour
// window (ShowTime x to y, wrapping past midnight when x > y) it starts every launcher's burst
// if the player's switch OtherData.DailyFireworks is on; outside it stops a running show. The
// switch is read only when a show would start. Transcript: "fireworks-start HH" and
// "fireworks-end HH".
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class DayNightSystem;
class Fireworks;
namespace Velkor::Data {
class OtherData;
}

class DailyFireworks : public engine::Component {
    ENGINE_TYPE(DailyFireworks)

public:
    static constexpr float CHECK_PERIOD = 10;

    engine::Handle<DayNightSystem> WorldTime;
    std::vector<engine::Handle<::Fireworks>> Fireworks;
    engine::Vector2 ShowTime{20, 2};
    float CheckTime = 0;
    bool Firing = false;

    void Start() override;
    void Update() override;

    // Whether an hour lies in the window.
    bool InWindow(float hour) const;

private:
    void check();
    Velkor::Data::OtherData* data = nullptr; // owned by the record set for the whole run
};
