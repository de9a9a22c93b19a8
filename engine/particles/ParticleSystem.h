#pragma once
// A simple particle emitter: particles with position, velocity, age and lifetime, simulated in
// the component's per-frame update by the game's frame time, so counts and lifetimes are
// exact functions of the frames stepped. A renderer draws `particles()` as billboards.
//
// Each update first ages and moves the living particles (those whose age reaches their lifetime
// are removed), then emits: the rate over time and the bursts due while playing, up to
// maxParticles. Emit(n) emits at once, playing or not. A non-looping system stops emitting
// after `duration` and stops playing when its last particle dies. Stop() only stops emitting;
// Stop(true) also clears. Disabling the component or its object stops and clears it; with
// playOnAwake it plays again when enabled.
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Particle {
    Vector3 position; // in the system's simulation space
    Vector3 velocity; // units per second, same space
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Color color = Color::white();
    float normalizedAge() const { return lifetime > 0.f ? age / lifetime : 1.f; }
};

enum class ParticleSimulationSpace {
    Local, // particles move with the transform
    World, // particles stay where they were emitted
};

enum class ParticleShape {
    Cone,   // from a disc of shapeRadius across local +z, spreading up to shapeAngle degrees
    Sphere, // from inside a sphere of shapeRadius, outwards
    Box,    // from inside a box of shapeBox, along local +z
};

struct EmissionBurst {
    float time = 0.f; // seconds into the cycle
    int count = 1;
};

// A member of the world's registry<ParticleSystem>() while enabled (what the drawer reads).
class ParticleSystem : public Registered<ParticleSystem> {
    ENGINE_TYPE(ParticleSystem)
public:
    // Authored settings.
    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::white();
    float gravityModifier = 0.f; // times 9.81 m/s² down, in world space
    int maxParticles = 1000;
    float emissionRate = 10.f; // particles per second while playing
    std::vector<EmissionBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.f;
    float shapeRadius = 1.f;
    Vector3 shapeBox = Vector3::one();
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    // Drawn stretched along the particle's motion, this many seconds of its travel long (rain
    // streaks); 0 draws a square turned to the camera.
    float velocityStretch = 0.f;
    // Each fresh Play (and the first Emit) reseeds, so a system repeats its pattern.
    uint64_t randomSeed = 1;

    void Play();
    void Stop(bool clear = false);
    void Pause();
    void Clear() { particles_.clear(); }
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    // Playing, or still showing particles.
    bool IsAlive() const { return isPlaying() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }

    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One simulation step; Update runs it with the frame time.
    void Simulate(float dt);

private:
    void emitOne();
    void fireBurstsUpTo(double t);

    std::vector<Particle> particles_;
    Rng rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    double emitDebt_ = 0.0;
    std::size_t nextBurst_ = 0;
};

} // namespace engine
