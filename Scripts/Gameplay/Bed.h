#pragma once
// A bed the player sleeps in ("Tidur"): the player lies down as the sleeping figure, the bed's
// view camera shows it, the sleep effect plays, and the player wakes in a later period:
//
//   lying down in   wakes in     hour at the jump
//   Morning         AfterNoon    AfterNoonTime
//   Noon            Night        NightTime
//   AfterNoon       Morning      MorningTime (the next day's)
//   Night           Morning      MorningTime (the next day's when lain down before midnight)
//
// Each step waits 6 s. The clock stands still from lying down until the jump, so the period
// changes once, by the jump. Sleeping across midnight steps the day as midnight does (saved,
// OnDayChanged). Waking gives the controls back only when no screen is open. The steps are
// deferred calls owned by the bed: an unloaded scene runs none of the rest.
//
// The figure in the bed is the player's doll, dressed in the player's outfit; while it lies there
// the player's rain hangs from it, upright over the bed. Transcript:
// "sleep PERIOD" when lying down, "wake PERIOD HH.MM" at the jump.
#include "Scripts/Gameplay/TimeOfDay.h"
#include "Scripts/Manager/IInteractable.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class DayNightSystem;
class PlayerController;
class PlayerDoll;

class Bed : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Bed)

public:
    static constexpr float STEP_SECONDS = 6;

    engine::Handle<PlayerDoll> Doll;
    engine::Handle<engine::Animator> Anim;
    engine::Handle<engine::ParticleSystem> SleepFX;
    engine::Handle<engine::GameObject> Camera;
    engine::Handle<engine::Transform> PlayerSpawnPoint;
    float MinSleepHour = 5;
    bool Sleeping = false;
    TimeOfDay TargetTime = TimeOfDay::Morning;
    engine::Handle<DayNightSystem> DNS;
    engine::Handle<PlayerController> Player;
    float SleepTime = 0;

    void Start() override;

    std::string InteractLabel() const override { return "Tidur"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::Sleep;
    }
    void Interact() override;

    // The period a player lying down in `now` wakes in, and the period the clock is set to at
    // the jump (the one before it, so the clock's next step blends into the target).
    static TimeOfDay WakePeriod(TimeOfDay now);

private:
    void fallAsleep();
    void jump();
    void wake();
    void keepRainUpright();
    bool crossesMidnight_ = false;
};
