/*
 * Runs a sleep as a chain of three equal waits: the effect starts after the first, jump() sets the
 * clock after the second, and wake() gives the player back after the third. The clock is held from
 * fallAsleep until jump(), while the player stays disabled until wake(). Interact settles DNS,
 * Player, TargetTime and crossesMidnight_ before the chain starts, because the later steps only
 * read them.
 */
#include "Scripts/Gameplay/Bed.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/Rain.h"
#include "Scripts/Manager/InteractionManager.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <cmath>
#include <cstdio>

namespace {

std::string clockText(float hour) {
    // Rounds to the nearest minute before splitting, so the minutes never read 60: 6.5 gives 390
    // and "06.30", while 23.995 rounds to 1440 and wraps to "00.00".
    const int minutes = static_cast<int>(std::floor(hour * 60.f + 0.5f));
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d", (minutes / 60) % 24, minutes % 60);
    return text;
}

} // namespace

void Bed::Start() {
    if (Doll) Doll->gameObject()->SetActive(false);
    if (Camera) Camera->SetActive(false);
}

// Sleep from Morning passes over Noon, and sleep from Noon passes over AfterNoon. The later two
// periods, like any value outside the enum, end in Morning.
TimeOfDay Bed::WakePeriod(TimeOfDay now) {
    switch (now) {
    case TimeOfDay::Morning:
        return TimeOfDay::AfterNoon;
    case TimeOfDay::Noon:
        return TimeOfDay::Night;
    case TimeOfDay::AfterNoon:
    case TimeOfDay::Night:
        break;
    }
    return TimeOfDay::Morning;
}

void Bed::Interact() {
    if (auto* manager = Instance::Find<Rivadan::Interaction::InteractionManager>())
        manager->RemoveInteraction(this);
    if (!DNS) DNS = Instance::Find<DayNightSystem>();
    if (!Player) Player = Instance::Find<PlayerController>();
    SleepTime = engine::Time::realtimeSinceStartup();
    DayNightSystem* clock = DNS.Get();
    const TimeOfDay now = clock ? clock->CurrentTime : TimeOfDay::Morning;
    TargetTime = WakePeriod(now);
    // Waking in the morning after lying down before midnight is the next day.
    crossesMidnight_ = clock && TargetTime == TimeOfDay::Morning && clock->CurrentHour > clock->MorningTime;
    fallAsleep();
    engine::Transcript::Write(std::string("sleep ") + TimeOfDayName(now));
    Delay::Wait(
        this,
        [this] {
            if (SleepFX) SleepFX->Play();
            Delay::Wait(
                this,
                [this] {
                    jump();
                    Delay::Wait(
                        this, [this] { wake(); }, STEP_SECONDS);
                },
                STEP_SECONDS);
        },
        STEP_SECONDS);
}

void Bed::fallAsleep() {
    if (DayNightSystem* clock = DNS.Get()) clock->Held = true;
    if (Camera) Camera->SetActive(true);
    if (PlayerDoll* doll = Doll.Get()) {
        doll->gameObject()->SetActive(true);
        doll->Sync(); // the player's outfit, and the rain
        // Has to follow Sync, since it acts only when the rain's parent is already the doll.
        keepRainUpright();
    }
    if (PlayerController* player = Player.Get()) player->Disable();
    Sleeping = true;
}

void Bed::jump() {
    if (DayNightSystem* clock = DNS.Get()) {
        float hour = clock->MorningTime;
        if (TargetTime == TimeOfDay::AfterNoon) hour = clock->AfterNoonTime;
        if (TargetTime == TimeOfDay::Night) hour = clock->NightTime;
        // With a MorningTime of 6, say, lying down at 22 advances the day; lying down at 3 does
        // not, as that day has already begun.
        if (crossesMidnight_) clock->AdvanceDay();
        // Adding 3 modulo 4 steps back one period without going negative: a target of value 0
        // stores 3, and 2 stores 1. CurrentTime is thus left one period behind the hour set next.
        clock->CurrentTime = static_cast<TimeOfDay>((static_cast<int>(TargetTime) + 3) % 4);
        clock->CurrentHour = hour;
        // Released only after day, period and hour are set, so the clock does not resume from a
        // half-changed state.
        clock->Held = false;
        engine::Transcript::Write(std::string("wake ") + TimeOfDayName(TargetTime) + " " + clockText(hour));
    }
    Sleeping = false;
    if (Anim) Anim->SetTrigger("WakeUp");
    if (SleepFX) SleepFX->Stop();
}

void Bed::wake() {
    PlayerController* player = Player.Get();
    if (PlayerDoll* doll = Doll.Get()) {
        doll->SyncOut();
        doll->gameObject()->SetActive(false);
    }
    if (Camera) Camera->SetActive(false);
    // The doll and camera are put away even when there is no player to respawn.
    if (!player) return;
    player->Respawn(PlayerSpawnPoint.Get());
    // A screen opened meanwhile keeps the controls.
    auto* menus = Instance::Find<Velkor::UI::MenuManager>();
    if (menus && menus->HasMenuShowed()) player->ToggleControl(false);
}

void Bed::keepRainUpright() {
    // The doll lies down; the rain it holds falls straight down over it all the same.
    PlayerController* player = Player.Get();
    engine::GameObject* rain = player ? player->RainFX.Get() : nullptr;
    PlayerDoll* doll = Doll.Get();
    if (!rain || !doll || rain->transform()->parent() != doll->transform()) return;
    const Rain* r = rain->GetComponent<Rain>();
    rain->transform()->SetRotation(engine::Quaternion::identity());
    // Set in world space, so the doll's tilt does not shift the rain sideways; 12 stands in for
    // the height when the object has no Rain component.
    rain->transform()->SetPosition(doll->transform()->position() +
                                   engine::Vector3{0, r ? r->Height : 12.f, 0});
}
