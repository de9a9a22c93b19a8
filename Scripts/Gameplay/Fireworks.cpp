/*
 * Launches rockets by timer or by hand and tracks each as a flight with its remaining time and end
 * point. Update runs the flights whether or not the burst is on, so rockets already up still
 * explode after StopBurst.
 */
#include "Scripts/Gameplay/Fireworks.h"

#include "Scripts/Gameplay/OwnStream.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"

namespace {

constexpr engine::Color SparkColors[] = {{1.0f, 0.35f, 0.30f, 1},  {1.0f, 0.85f, 0.30f, 1},
                                         {0.40f, 0.95f, 0.45f, 1}, {0.45f, 0.65f, 1.0f, 1},
                                         {0.95f, 0.45f, 1.0f, 1},  {1.0f, 1.0f, 1.0f, 1}};

} // namespace

void Fireworks::Awake() {
    // The object's index varies the seed between launchers.
    rng_ = OwnStream(0xF1E + Id().index);
}

void Fireworks::StartBurst() {
    BurstActive = true;
    // A random head start keeps launchers started together out of step: at a rate of 3, a draw of
    // 2 sends the first rocket after 1 second.
    BurstTime = rng_.Range(0.f, BurstRate);
}

void Fireworks::StopBurst() {
    BurstActive = false;
}

void Fireworks::EmitOnce() {
    if (engine::ParticleSystem* fx = FireworkFX.Get()) {
        fx->Emit(1);
        // Where the rocket will be when its lifetime ends: straight up at its speed, less the
        // pull of its gravity.
        const float t = fx->startLifetime;
        // Speed 20, lifetime 1.5 and gravity 1 give 30 - 11.04, about 18.96 up.
        const float climb = fx->startSpeed * t - 0.5f * 9.81f * fx->gravityModifier * t * t;
        flights_.push_back({t, fx->transform()->position() + engine::Vector3{0, climb, 0}});
    }
    if (engine::AudioSource* sound = FireworkSound.Get()) sound->Play();
    ++launched_;
    engine::Transcript::Write("firework-launch " + gameObject()->name());
}

void Fireworks::Update() {
    const float dt = engine::Time::deltaTime();
    if (BurstActive) {
        BurstTime += dt;
        if (BurstTime >= BurstRate) {
            BurstTime = 0;
            EmitOnce();
        }
    }
    for (std::size_t i = 0; i < flights_.size();) {
        flights_[i].left -= dt;
        if (flights_[i].left > 0) {
            ++i;
            continue;
        }
        if (engine::ParticleSystem* sparks = BurstFX.Get()) {
            // One spark system serves all flights, so it is moved and coloured before emitting.
            sparks->transform()->SetPosition(flights_[i].end);
            const int pick = rng_.Range(0, static_cast<int>(std::size(SparkColors)));
            sparks->startColor = SparkColors[pick];
            sparks->Emit(SparksPerBurst);
        }
        if (engine::AudioSource* bang = BurstSound.Get()) bang->Play();
        ++burst_;
        // The next flight slides into this slot, so i stays.
        flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
