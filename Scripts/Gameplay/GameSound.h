#pragma once
// Makes a scene's own audio source follow the sound-effect or the music volume setting:
// its volume is VolumeMultiplier × the setting.
//
// At start it takes the sound player's current setting, so it is right whichever of it and the
// settings screen starts first, and then follows every announced change. With no sound player
// registered it keeps its own volume until a change is announced. Its listener goes with it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Rivadan::Gameplay {

class GameSound : public engine::Component {
    ENGINE_TYPE(GameSound)

    enum class SoundType { Sound = 0, Music = 1 };

    SoundType Type = SoundType::Sound;
    engine::Handle<engine::AudioSource> Audio;
    float VolumeMultiplier = 1.f;

    void Start() override;
    void OnDestroy() override;

private:
    void Apply(float volume);
    engine::Event<float>& Setting() const;

    engine::Subscription subscription_;
};

} // namespace Rivadan::Gameplay
