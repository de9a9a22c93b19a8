#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::Of(World::Current()).AddListener(this);
}

void AudioListener::OnDisable() {
    if (World* w = World::CurrentOrNull())
        if (auto* audio = w->GetSystem<AudioSystem>()) audio->RemoveListener(this);
}

} // namespace engine
