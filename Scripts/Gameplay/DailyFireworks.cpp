/*
 * Polls the game clock on a timer and switches a set of launchers on and off with the hour window.
 * Firing remembers a running show, so launchers are started and stopped once per show and not at
 * each check.
 */
#include "Scripts/Gameplay/DailyFireworks.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/Fireworks.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "framework/instance/Instance.h"

#include <cmath>

void DailyFireworks::Start() {
    data = Instance::Find<Velkor::Data::OtherData>();
}

bool DailyFireworks::InWindow(float h) const {
    // Only a window that wraps past midnight joins its two ends with "or".
    if (ShowTime.x > ShowTime.y) return h >= ShowTime.x || h <= ShowTime.y;
    // With 9 to 17 both ends count as inside; with the default 20 to 2 the wrapped test above
    // takes 23 and 1.5 but not 2.5.
    return h >= ShowTime.x && h <= ShowTime.y;
}

void DailyFireworks::Update() {
    CheckTime += engine::Time::deltaTime();
    if (CheckTime < CHECK_PERIOD) return;
    CheckTime = 0;
    check();
}

void DailyFireworks::check() {
    DayNightSystem* clock = WorldTime.Get();
    if (!clock) return;
    const float h = clock->CurrentHour;
    const std::string hour = std::to_string(static_cast<int>(std::floor(h)));
    if (InWindow(h)) {
        // Firing stays false while the switch is off, so switching it on inside the window starts
        // the show at the next check.
        if (Firing || !data || !data->DailyFireworks) return;
        Firing = true;
        for (auto& f : Fireworks)
            if (f) f->StartBurst();
        engine::Transcript::Write("fireworks-start " + hour);
    } else if (Firing) {
        Firing = false;
        for (auto& f : Fireworks)
            if (f) f->StopBurst();
        engine::Transcript::Write("fireworks-end " + hour);
    }
}
