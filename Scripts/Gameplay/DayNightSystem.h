#pragma once
// The game clock of a map: the hour (0 to 24) advancing with real time, the day counter kept in
// OtherData, and the four periods whose looks are swapped when the clock crosses a boundary.
//
// A look is a theme of the period's profile: the sky material, the fog, the surface colour
// "_BaseColor" of the shared ground and background materials, and (the map's light) the sun's
// direction and colour, the ambient light and the colour of the lamp and window materials.
// A period change blends the old look into the new over TimeChangeDuration; the blend belongs
// to the clock (it dies with it) and a new change stops a running one.
//
// The hour lives in memory only: when the clock is disabled it sends the cross-scene message
// "TimeOfDay" with the hour, and the next map's clock resumes from it. The first map of a run
// starts at a random whole hour. Transcript: "period NAME HH.MM day N" on a period change,
// "day N WEEKDAY" on a day change.
#include "Scripts/Gameplay/TimeOfDay.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Velkor::Data {
class OtherData;
}

class DayNightSystem : public engine::Component {
    ENGINE_TYPE(DayNightSystem)

public:
    // A saved day counter beyond this is taken as damage, not play.
    static constexpr int MAX_DAY = 1000000000;

    struct WorldTimeProfile {
        struct WorldTimeProfileTheme {
            std::shared_ptr<engine::Material> Skybox; // carries the picture "_Tex"; may be empty
            engine::Vector2 FogAttenuatuion{0, 300};
            engine::Color FogColor;
            engine::Color MatColor;
            engine::Color BackgroundColor;
            // The map's light in this look.
            engine::Vector3 SunEuler{50, -30, 0};
            engine::Color SunColor = engine::Color::white();
            engine::Color AmbientColor{0.21f, 0.23f, 0.26f, 1};
            engine::Color LampColor;
        };
        std::vector<WorldTimeProfileTheme> Themes;
    };
    using Theme = WorldTimeProfile::WorldTimeProfileTheme;

    WorldTimeProfile MorningProfile, NoonProfile, AfterNoonProfile, NightProfile;
    std::vector<std::shared_ptr<engine::Material>> Mats;
    std::shared_ptr<engine::Material> BackgroundMaterial;
    std::shared_ptr<engine::Material> LerpSkyMat;
    // The sun the looks turn and tint, and the lamps and windows they light.
    engine::Handle<engine::Light> Sun;
    std::vector<std::shared_ptr<engine::Material>> LampMats;

    float OneDayDuration = 60;
    float TimeChangeDuration = 1;
    float MorningTime = 5.3f;
    float NoonTime = 9;
    float AfterNoonTime = 15;
    float NightTime = 18.3f;
    float NightSpeedMultiplier = 1;
    float NoonSpeedMultiplier = 1;

    TimeOfDay CurrentTime = TimeOfDay::Morning;
    DayOfWeek CurrentWeekDay = DayOfWeek::Monday;
    int CurrentDay = 1;
    float CurrentHour = 12;
    engine::Event<TimeOfDay> OnTimeChanged;
    engine::Event<int> OnDayChanged;
    bool Initialized = false;
    float StartTime = 0;
    // The clock stands still while set (the bed holds it while the player sleeps).
    bool Held = false;
    // A fast-forward factor for the simulator's scripts; 1 in play.
    float ClockSpeed = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    TimeOfDay GetTimeOfDay(float Hour) const;
    void SetMorning();
    void SetNoon();
    void SetAfternoon();
    void SetNight();
    void NextDay();
    void UpdateMaterial();

    // The midnight step: one day on, the weekday, OnDayChanged, and the day saved.
    void AdvanceDay();
    // Sets the hour at once; the next step turns the looks as a crossing would.
    void SetHour(float hour);
    // True while a period's blend runs.
    bool Blending() const { return blend_.IsActive(); }
    const WorldTimeProfile& ProfileOf(TimeOfDay t) const;

private:
    // The period by the per-frame rule (the morning needs an hour above MorningTime).
    TimeOfDay periodNow() const;
    const Theme* chooseTheme(const WorldTimeProfile& profile) const;
    const Theme* chooseFirst(TimeOfDay t) const;
    void setInstant(TimeOfDay t);
    void applyInstant(const Theme& theme);
    void applyBlended(const Theme& theme, float duration,
                      const std::shared_ptr<engine::Material>& previousSky);

    Velkor::Data::OtherData* data = nullptr; // owned by the record set for the whole run
    engine::Tween blend_;
    mutable engine::Rng rng_; // the start hour and the theme draws
};
