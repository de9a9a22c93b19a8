/*
 * Registers the listener while it is enabled; on disable, an absent audio system is simply
 * skipped.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    world().GetSystem<AudioSystem>().AddListener(this);
}

void AudioListener::OnDisable() {
    if (auto* audio = world().FindSystem<AudioSystem>()) audio->RemoveListener(this);
}

} // namespace engine
