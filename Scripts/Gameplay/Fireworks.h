#pragma once
// A fireworks launcher. While its burst is on it sends up one rocket every BurstRate seconds;
// the player can light one more by hand ("Nyalakan") at any time without changing that rhythm.
// A rocket is one particle of FireworkFX; when it has climbed for its lifetime it bursts into
// a ball of sparks of one colour (BurstFX) where it ended. Transcript: "firework-launch NAME".
#include "Scripts/Manager/IInteractable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

#include <vector>

class Fireworks : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Fireworks)

public:
    engine::Handle<engine::ParticleSystem> FireworkFX;
    engine::Handle<engine::AudioSource> FireworkSound;
    bool BurstActive = false;
    float BurstRate = 3;
    float BurstTime = 0;
    // The sparks of a rocket's end, and the bang.
    engine::Handle<engine::ParticleSystem> BurstFX;
    engine::Handle<engine::AudioSource> BurstSound;
    int SparksPerBurst = 90;

    void Awake() override;
    void Update() override;

    void StartBurst();
    void StopBurst();
    void EmitOnce();

    std::string InteractLabel() const override { return "Nyalakan"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override { EmitOnce(); }

    int Launched() const { return launched_; }
    int Burst() const { return burst_; }

private:
    struct Flight {
        float left;
        engine::Vector3 end;
    };
    std::vector<Flight> flights_;
    int launched_ = 0;
    int burst_ = 0;
    engine::Rng rng_; // first rockets and spark colours
};
