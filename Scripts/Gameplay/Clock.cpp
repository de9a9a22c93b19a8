/*
 * Turns both hands to the linked game clock's hour every frame; without a clock they stay where
 * they are.
 */
#include "Scripts/Gameplay/Clock.h"

#include "Scripts/Gameplay/DayNightSystem.h"
#include "engine/core/Math.h"

#include <cmath>

// The remainder folds the day onto one dial: 15.5 leaves 3.5, and 3.5 / 12 of a turn is 105
// degrees.
float Clock::HourAngle(float hour) {
    return 360.f * engine::Mathf::Clamp01(std::fmod(hour, 12.f) / 12.f);
}

float Clock::MinuteAngle(float hour) {
    return 360.f * engine::Mathf::Clamp01(std::fmod(hour, 1.f));
}

void Clock::Update() {
    DayNightSystem* timer = GameTimer.Get();
    if (!timer) return;
    const float h = timer->CurrentHour;
    if (engine::Transform* t = HourArrow.Get()) t->SetLocalEulerAngles({0, 0, HourAngle(h)});
    if (engine::Transform* t = MinuteArrow.Get()) t->SetLocalEulerAngles({0, 0, MinuteAngle(h)});
}
