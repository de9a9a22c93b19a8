#include "Scripts/Gameplay/GameSound.h"

#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"

namespace Rivadan::Gameplay {

engine::Event<float>& GameSound::Setting() const {
    return Type == SoundType::Music ? AudioManager::OnMusicVolumeChanged : AudioManager::OnSoundVolumeChanged;
}

void GameSound::Start() {
    subscription_ = Setting().Add(this, [this](float volume) { Apply(volume); });
    if (const AudioManager* player = Instance::Find<AudioManager>())
        Apply(Type == SoundType::Music ? player->musicVolume() : player->soundVolume());
}

void GameSound::OnDestroy() {
    // Type may have changed since Start; the token only matches its own event.
    AudioManager::OnMusicVolumeChanged.Remove(subscription_);
    AudioManager::OnSoundVolumeChanged.Remove(subscription_);
    subscription_ = {};
}

void GameSound::Apply(float volume) {
    if (engine::AudioSource* source = Audio.Get()) source->SetVolume(VolumeMultiplier * volume);
}

} // namespace Rivadan::Gameplay
