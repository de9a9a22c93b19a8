#pragma once
// The night ghost by the road. Each ride may show it once: only when the game hour is past 23
// or before 3, with chance ShowPercentage; it stays 10 to 30 s, or until the rider gets off.
// Transcript: "pocong-show", "pocong-hide".
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class DayNightSystem;
namespace engine {
class ParticleSystem;
}

class Pocong : public engine::Component {
    ENGINE_TYPE(Pocong)

public:
    engine::Handle<engine::GameObject> Visual;
    engine::Handle<engine::ParticleSystem> BloodFX;
    engine::Vector2 ShowDuration{10, 30};
    engine::Handle<DayNightSystem> DNS;
    float ShowPercentage = 0.1f;
    float ShowTime = 0;
    bool Showing = false;

    void Show();
    void Hide();
    void Update() override;
    // The ghost's hours: after 23:00 or before 03:00.
    static bool NightHour(float hour) { return hour > 23.f || hour < 3.f; }
};
