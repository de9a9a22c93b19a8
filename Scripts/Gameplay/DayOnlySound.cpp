/*
 * Sets the source's mute from the clock's period every frame. The clock is looked up until found,
 * so it may appear after the sound.
 */
#include "Scripts/Gameplay/DayOnlySound.h"

#include "Scripts/Gameplay/DayNightSystem.h"
#include "framework/instance/Instance.h"

namespace Rivadan::Gameplay {

void DayOnlySound::Update() {
    engine::AudioSource* source = Audio.Get();
    if (!source) return;
    if (!clock_) clock_ = Instance::Find<DayNightSystem>();
    const DayNightSystem* clock = clock_.Get();
    source->SetMute(clock && clock->CurrentTime == TimeOfDay::Night);
}

} // namespace Rivadan::Gameplay
