#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::Of(world()).AddListener(this);
}

void AudioListener::OnDisable() {
    if (auto* audio = world().GetSystem<AudioSystem>()) audio->RemoveListener(this);
}

} // namespace engine
