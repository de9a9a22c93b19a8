/*
 * Ages, moves and emits particles in one step function, Simulate, which Update calls with the
 * frame time. Play rewinds the cycle clock, burst index and emission debt and reseeds the
 * generator; Simulate then turns elapsed time into calls to Emit, which caps the count and has
 * emitOne build each particle. Bursts are walked by an index that moves forward within a cycle, so
 * they must stay sorted by time while playing.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/World.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kEps = 1e-6;
constexpr float kGravity = 9.81f;
} // namespace

void ParticleSystem::Play() {
    // Resuming keeps the clock, debt and random sequence; only a start from stopped resets them.
    if (playing_ && paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    paused_ = false;
    emitting_ = true;
    time_ = 0.0;
    emitDebt_ = 0.0;
    nextBurst_ = 0;
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const EmissionBurst& a, const EmissionBurst& b) { return a.time < b.time; });
    rng_.Seed(randomSeed);
    seeded_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        rng_.Seed(randomSeed);
        seeded_ = true;
    }
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        emitOne();
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSimulationSpace::Local ? transform()->TransformPoint(p.position)
                                                             : p.position;
}

void ParticleSystem::OnEnable() {
    Registered::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
    Registered::OnDisable();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0.f) return;

    Vector3 gravity = Vector3::down() * (kGravity * gravityModifier);
    // World-down is turned into the emitter's space, so local particles still fall down when the
    // emitter is tilted.
    if (simulationSpace == ParticleSimulationSpace::Local)
        gravity = transform()->InverseTransformDirection(gravity);
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age + kEps >= p.lifetime) return true;
        // Velocity changes before position: from rest, gravityModifier 1 and dt 0.1 give 0.981
        // down and a move of 0.0981 in the same step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        return false;
    });

    if (playing_ && emitting_) {
        const double end = time_ + dt;
        const double cycle = std::max(static_cast<double>(duration), kEps);
        fireBurstsUpTo(std::min(end, cycle));
        emitDebt_ += static_cast<double>(emissionRate) * dt;
        // Fractions carry over: at rate 10 and dt 0.025 each step adds 0.25, so the fourth emits
        // one. kEps keeps a sum just under a whole number from slipping a step.
        const int n = static_cast<int>(std::floor(emitDebt_ + kEps));
        emitDebt_ = std::max(0.0, emitDebt_ - n);
        Emit(n);
        time_ = end;
        if (time_ + kEps >= cycle) {
            if (looping) {
                time_ = std::max(0.0, std::fmod(time_, cycle));
                nextBurst_ = 0;
                fireBurstsUpTo(time_);
            } else {
                time_ = cycle;
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::fireBurstsUpTo(double t) {
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= t + kEps) {
        const double at = bursts[nextBurst_].time;
        const int count = bursts[nextBurst_].count;
        ++nextBurst_;
        // A burst at or past duration is consumed without emitting: with duration 5, one at 5 is
        // reached by the end-of-cycle call but yields nothing.
        if (at < duration) Emit(count);
    }
}

void ParticleSystem::emitOne() {
    Vector3 pos;
    Vector3 dir = Vector3::forward();
    switch (shape) {
    case ParticleShape::Cone: {
        const Vector2 c = rng_.InsideUnitCircle();
        // One disc sample sets both start and tilt: the centre goes straight, the rim leans by
        // shapeAngle. At 45 degrees, c = (1, 0) gives (0.707, 0, 0.707). The clamp keeps tan
        // finite.
        const float spread = std::tan(Mathf::Clamp(shapeAngle, 0.f, 89.f) * Mathf::Deg2Rad);
        pos = {c.x * shapeRadius, c.y * shapeRadius, 0.f};
        dir = Vector3{c.x * spread, c.y * spread, 1.f}.Normalized();
        break;
    }
    case ParticleShape::Sphere: {
        pos = rng_.InsideUnitSphere() * shapeRadius;
        dir = pos.SqrMagnitude() > 1e-10f ? pos.Normalized() : rng_.OnUnitSphere();
        break;
    }
    case ParticleShape::Box:
        pos = {rng_.Range(-0.5f, 0.5f) * shapeBox.x, rng_.Range(-0.5f, 0.5f) * shapeBox.y,
               rng_.Range(-0.5f, 0.5f) * shapeBox.z};
        break;
    }
    Particle p;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(dir) * startSpeed;
    } else {
        p.position = pos;
        p.velocity = dir * startSpeed;
    }
    particles_.push_back(p);
}

} // namespace engine
