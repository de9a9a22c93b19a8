/*
 * Runs the ghost's appearances: Show rolls the chance, Update counts ShowTime down, and Hide ends
 * the showing early. ShowTime above zero means the ghost is out, while Showing is set by every
 * Show call, even one where nothing appears.
 */
#include "Scripts/Controller/Rideable/Pocong.h"

#include "Scripts/Gameplay/DayNightSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"

using namespace engine;

void Pocong::Show() {
    Showing = true;
    if (!DNS) DNS = Instance::Find<DayNightSystem>();
    DayNightSystem* clock = DNS.Get();
    if (!clock || !NightHour(clock->CurrentHour)) return;
    // With 0.1 a roll of 0.05 shows the ghost and a roll of 0.1 does not.
    if (Random::value() >= ShowPercentage) return;
    AudioManager::Play("PocongShow");
    if (GameObject* v = Visual.Get()) v->SetActive(true);
    if (ParticleSystem* fx = BloodFX.Get()) fx->Play();
    ShowTime = Random::Range(ShowDuration.x, ShowDuration.y);
    Transcript::Write("pocong-show");
}

void Pocong::Update() {
    if (ShowTime <= 0) return;
    ShowTime -= Time::deltaTime();
    if (ShowTime > 0) return;
    if (ParticleSystem* fx = BloodFX.Get()) fx->Play();
    if (GameObject* v = Visual.Get()) v->SetActive(false);
    Transcript::Write("pocong-hide");
}

void Pocong::Hide() {
    if (!Showing) return;
    Showing = false;
    // Read before the reset, so a showing that Update already ended does not write its hide line
    // twice.
    const bool wasShown = ShowTime > 0;
    ShowTime = 0;
    if (GameObject* v = Visual.Get()) v->SetActive(false);
    if (wasShown) Transcript::Write("pocong-hide");
}
