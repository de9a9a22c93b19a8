/*
 * Advances the game hour, derives the period from it, and turns sky, fog, light and shared
 * materials to that period's theme. Start takes the day from the saved record and the hour from
 * the previous map, then applies a look at once; after that Update compares the hour's period with
 * CurrentTime and blends when they differ. Setting the hour from outside therefore needs no
 * further call. The themes write to global render settings and shared materials, so one tween
 * handle, blend_, is kept and killed before a new look is applied.
 */
#include "Scripts/Gameplay/DayNightSystem.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/OwnStream.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TweenManager.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Color;
using engine::Material;
using engine::RenderSettings;
using Rivadan::Gameplay::CrossSceneMessage;

namespace {

// OnDisable writes under this key and Start reads it; both must use a float, as GetMessageAs gives
// null for another type.
constexpr const char* HourMessage = "TimeOfDay";

void setSurface(const std::shared_ptr<Material>& m, Color c) {
    if (m) m->SetColor(Material::SurfaceColor, c);
}

Color surfaceOf(const std::shared_ptr<Material>& m) {
    return m ? m->drawnColor() : Color::white();
}

// The period before `t` in the day's cycle.
TimeOfDay before(TimeOfDay t) {
    // Adding 3 modulo 4 steps back by one without going negative: value 0 gives 3 and value 2
    // gives 1.
    return static_cast<TimeOfDay>((static_cast<int>(t) + 3) % 4);
}

// Rounds to the nearest minute before splitting, so the minutes cannot read 60: 5.3 becomes 318
// minutes, "05.18", and 23.995 becomes 1440 minutes, "00.00".
std::string clockText(float hour) {
    const int minutes = static_cast<int>(std::floor(hour * 60.f + 0.5f));
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d", (minutes / 60) % 24, minutes % 60);
    return text;
}

} // namespace

void DayNightSystem::Awake() {
    Instance::Set(this);
    rng_ = OwnStream(0xDA7);
    StartTime = engine::Time::realtimeSinceStartup();
}

void DayNightSystem::Start() {
    data = Instance::Find<Velkor::Data::OtherData>();
    if (data) {
        int day = data->CurrentDay;
        if (day < 0 || day > MAX_DAY) {
            const int kept = std::clamp(day, 0, MAX_DAY);
            engine::Log::Warning("DayNightSystem: saved day " + std::to_string(day) +
                                 " is out of range, using " + std::to_string(kept));
            day = kept;
            // Corrects the record in memory; it is written out with the next AdvanceDay.
            data->CurrentDay = kept;
        }
        CurrentDay = day;
    } else {
        engine::Log::Error("DayNightSystem: no OtherData record; the day counter is not saved");
    }
    // The weekday follows the saved day on every map, carried hour or not.
    CurrentWeekDay = static_cast<DayOfWeek>(((CurrentDay % 7) + 7) % 7);
    auto* messages = Instance::Find<CrossSceneMessage>();
    const float* carried = messages ? messages->GetMessageAs<float>(HourMessage) : nullptr;
    if (carried) {
        // The hour is copied before TryRemove, which destroys the value that carried points to. An
        // hour that is not finite becomes 12.
        CurrentHour = std::isfinite(*carried) ? std::clamp(*carried, 0.f, 24.f) : 12.f;
        messages->TryRemove(HourMessage);
    } else {
        OnDayChanged.Invoke(CurrentDay);
        CurrentHour = static_cast<float>(rng_.Range(0, 24));
    }
    // The first look appears without a blend, and OnTimeChanged is not raised for it; listeners
    // that need the starting period must read CurrentTime.
    setInstant(GetTimeOfDay(CurrentHour));
    Initialized = true;
}

void DayNightSystem::OnDisable() {
    // A clock disabled before Start has run still holds the default hour, which must not be passed
    // on as the map's time.
    if (!Initialized) return;
    if (auto* messages = Instance::Find<CrossSceneMessage>()) messages->Send(HourMessage, CurrentHour);
}

void DayNightSystem::Update() {
    if (!Initialized || Held) return;
    float speed = 1;
    if (CurrentTime == TimeOfDay::Night)
        speed = NightSpeedMultiplier;
    else if (CurrentTime == TimeOfDay::Noon)
        speed = NoonSpeedMultiplier;
    // A day of 60 seconds gives 2.5 seconds per hour. The lower bound keeps a zero or negative
    // duration from dividing by zero or running the clock backwards.
    const float secondsPerHour = std::max(OneDayDuration, 1e-3f) / 24.f;
    CurrentHour += engine::Time::deltaTime() / secondsPerHour * speed * ClockSpeed;
    if (CurrentHour > 24) {
        // Restarts at 0 and drops any overshoot, so one frame steps the day at most once, however
        // long it was.
        CurrentHour = 0;
        AdvanceDay();
    }
    const TimeOfDay now = periodNow();
    if (now == CurrentTime) return;
    // The outgoing sky is the first theme of the period before the new one in the cycle, also
    // after a jump: going from Morning straight to Night, it is the AfterNoon sky.
    const Theme* previous = chooseFirst(before(now));
    if (const Theme* theme = chooseTheme(ProfileOf(now)))
        applyBlended(*theme, TimeChangeDuration, previous ? previous->Skybox : nullptr);
    // Must be set before UpdateMaterial, which reads it, and before the event, so that listeners
    // see the new period.
    CurrentTime = now;
    UpdateMaterial();
    engine::Transcript::Write(std::string("period ") + TimeOfDayName(now) + " " + clockText(CurrentHour) +
                              " day " + std::to_string(CurrentDay));
    OnTimeChanged.Invoke(now);
}

// Leaves the hour alone; the caller sets it. Listeners run before the record is updated, so during
// OnDayChanged data still holds the day before.
void DayNightSystem::AdvanceDay() {
    ++CurrentDay;
    // The remainder of a negative number is negative in C++; adding 7 and reducing again keeps the
    // index within 0 to 6. Day 8 gives 1.
    CurrentWeekDay = static_cast<DayOfWeek>(((CurrentDay % 7) + 7) % 7);
    engine::Transcript::Write("day " + std::to_string(CurrentDay) + " " + DayOfWeekName(CurrentWeekDay));
    OnDayChanged.Invoke(CurrentDay);
    if (data) {
        data->CurrentDay = CurrentDay;
        data->Save();
    }
}

// Expects the four boundaries in ascending order. Night is what remains, so it covers both the
// late evening and the hours before MorningTime.
TimeOfDay DayNightSystem::GetTimeOfDay(float Hour) const {
    if (Hour >= MorningTime && Hour < NoonTime) return TimeOfDay::Morning;
    if (Hour >= NoonTime && Hour < AfterNoonTime) return TimeOfDay::Noon;
    if (Hour >= AfterNoonTime && Hour < NightTime) return TimeOfDay::AfterNoon;
    return TimeOfDay::Night;
}

// Differs from GetTimeOfDay at exactly MorningTime, which is still Night here. A clock placed on
// that hour turns to Morning on its next advance, as in a normal crossing.
TimeOfDay DayNightSystem::periodNow() const {
    const float h = CurrentHour;
    if (h > MorningTime && h < NoonTime) return TimeOfDay::Morning;
    if (h >= NoonTime && h < AfterNoonTime) return TimeOfDay::Noon;
    if (h >= AfterNoonTime && h < NightTime) return TimeOfDay::AfterNoon;
    return TimeOfDay::Night;
}

const DayNightSystem::WorldTimeProfile& DayNightSystem::ProfileOf(TimeOfDay t) const {
    switch (t) {
    case TimeOfDay::Morning:
        return MorningProfile;
    case TimeOfDay::Noon:
        return NoonProfile;
    case TimeOfDay::AfterNoon:
        return AfterNoonProfile;
    case TimeOfDay::Night:
        break;
    }
    // Also serves a value outside the enumeration, so a reference can be returned in every case.
    return NightProfile;
}

// Takes the first theme without a draw, so the random stream is not advanced; null when the period
// has no themes.
const DayNightSystem::Theme* DayNightSystem::chooseFirst(TimeOfDay t) const {
    const WorldTimeProfile& p = ProfileOf(t);
    return p.Themes.empty() ? nullptr : &p.Themes.front();
}

const DayNightSystem::Theme* DayNightSystem::chooseTheme(const WorldTimeProfile& profile) const {
    if (profile.Themes.empty()) return nullptr;
    const int n = static_cast<int>(profile.Themes.size());
    if (n == 1) return &profile.Themes.front(); // a single theme is always taken; no draw needed
    // The last theme comes twice as often as each other one.
    const int pick = std::min(rng_.Range(0, n + 1), n - 1);
    // With three themes the draw runs from 0 to 3, and both 2 and 3 give the last one.
    return &profile.Themes[static_cast<std::size_t>(pick)];
}

// A period without themes keeps the present look, but CurrentTime still changes.
void DayNightSystem::setInstant(TimeOfDay t) {
    if (const Theme* theme = chooseTheme(ProfileOf(t))) applyInstant(*theme);
    CurrentTime = t;
    UpdateMaterial();
}

void DayNightSystem::SetMorning() {
    setInstant(TimeOfDay::Morning);
}
void DayNightSystem::SetNoon() {
    setInstant(TimeOfDay::Noon);
}
void DayNightSystem::SetAfternoon() {
    setInstant(TimeOfDay::AfterNoon);
}
void DayNightSystem::SetNight() {
    setInstant(TimeOfDay::Night);
}

void DayNightSystem::NextDay() {
    // Night together with the hour at MorningTime makes the next running Update see a change and
    // blend into the morning.
    CurrentTime = TimeOfDay::Night;
    ++CurrentDay;
    CurrentHour = MorningTime;
    OnDayChanged.Invoke(CurrentDay);
}

// Ignores a value that is not finite and limits the rest: 30 becomes 24, from which the next
// advance passes midnight and steps the day.
void DayNightSystem::SetHour(float hour) {
    if (!std::isfinite(hour)) return;
    CurrentHour = std::clamp(hour, 0.f, 24.f);
}

void DayNightSystem::UpdateMaterial() {
    const WorldTimeProfile& p = ProfileOf(CurrentTime);
    const int t = static_cast<int>(CurrentTime);
    // Uses the first theme's colour whichever theme was drawn; white stands in when the period has
    // no themes.
    const Color c = t >= 0 && t < 4 && !p.Themes.empty() ? p.Themes.front().MatColor : Color::white();
    for (const auto& m : Mats)
        if (m) m->SetColor(c);
}

void DayNightSystem::applyInstant(const Theme& theme) {
    // A new look stops the blend of the last one, so it cannot write over this one.
    blend_.Kill();
    // A theme without a sky material leaves the present sky in place.
    if (theme.Skybox) RenderSettings::skybox = theme.Skybox;
    RenderSettings::fogColor = theme.FogColor;
    RenderSettings::fogStartDistance = theme.FogAttenuatuion.x;
    RenderSettings::fogEndDistance = theme.FogAttenuatuion.y;
    RenderSettings::ambientLight = theme.AmbientColor;
    setSurface(BackgroundMaterial, theme.BackgroundColor);
    for (const auto& m : Mats)
        setSurface(m, theme.MatColor);
    for (const auto& m : LampMats)
        setSurface(m, theme.LampColor);
    if (engine::Light* sun = Sun.Get()) {
        sun->color = theme.SunColor;
        sun->transform()->SetEulerAngles(theme.SunEuler);
    }
}

// Starts from the values now on display and not from the old theme, so a change arriving in
// mid-blend carries fog, light and colours on from where they stand.
void DayNightSystem::applyBlended(const Theme& theme, float duration,
                                  const std::shared_ptr<Material>& previousSky) {
    blend_.Kill();
    if (LerpSkyMat) {
        LerpSkyMat->SetTexture("_Sky1", previousSky ? previousSky->GetTexture("_Tex") : std::string());
        LerpSkyMat->SetTexture("_Sky2", theme.Skybox ? theme.Skybox->GetTexture("_Tex") : std::string());
        // Back to the old sky before the material is shown; the last blend left this at 1, which
        // would show the new sky at once.
        LerpSkyMat->SetFloat("_Interpolation", 0);
        RenderSettings::skybox = LerpSkyMat;
    }
    struct From {
        Color fog, background, ground, ambient, sun, lamp;
        float fogStart, fogEnd;
        engine::Quaternion sunRotation;
    };
    // The first ground and lamp materials speak for their whole lists, so all entries of a list
    // blend from one common colour.
    From from{RenderSettings::fogColor,
              surfaceOf(BackgroundMaterial),
              Mats.empty() ? Color::white() : surfaceOf(Mats.front()),
              RenderSettings::ambientLight,
              Sun ? Sun->color : theme.SunColor,
              LampMats.empty() ? theme.LampColor : surfaceOf(LampMats.front()),
              RenderSettings::fogStartDistance,
              RenderSettings::fogEndDistance,
              Sun ? Sun->transform()->rotation() : engine::Quaternion::identity()};
    const engine::Quaternion sunTo = engine::Quaternion::Euler(theme.SunEuler);
    // The step runs long after this call has returned, so the start values and the theme are
    // captured by value.
    auto step = [this, from, theme, sunTo](float t) {
        if (LerpSkyMat) LerpSkyMat->SetFloat("_Interpolation", t);
        RenderSettings::fogColor = Color::Lerp(from.fog, theme.FogColor, t);
        RenderSettings::fogStartDistance = engine::Mathf::Lerp(from.fogStart, theme.FogAttenuatuion.x, t);
        RenderSettings::fogEndDistance = engine::Mathf::Lerp(from.fogEnd, theme.FogAttenuatuion.y, t);
        RenderSettings::ambientLight = Color::Lerp(from.ambient, theme.AmbientColor, t);
        setSurface(BackgroundMaterial, Color::Lerp(from.background, theme.BackgroundColor, t));
        for (const auto& m : Mats)
            setSurface(m, Color::Lerp(from.ground, theme.MatColor, t));
        for (const auto& m : LampMats)
            setSurface(m, Color::Lerp(from.lamp, theme.LampColor, t));
        if (engine::Light* sun = Sun.Get()) {
            sun->color = Color::Lerp(from.sun, theme.SunColor, t);
            sun->transform()->SetRotation(engine::Quaternion::Slerp(from.sunRotation, sunTo, t));
        }
    };
    // The copy keeps the sky material alive until the blend ends, when it replaces LerpSkyMat and
    // leaves that free for the next change.
    auto sky = theme.Skybox;
    blend_ = engine::TweenManager::Current()
                 .FromTo(step, 0.f, 1.f, std::max(duration, 0.f))
                 .SetTarget(this)
                 .OnComplete([sky] {
                     if (sky) RenderSettings::skybox = sky;
                 });
}
