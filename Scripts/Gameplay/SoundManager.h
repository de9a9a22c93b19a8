#pragma once
// The sound player as the boot scene carries it. Init runs at creation, so the first copy is
// registered (under "AudioManager") and kept across scene loads, and later copies go.
#include "framework/audio/AudioManager.h"

namespace Rivadan::Gameplay {

class SoundManager : public AudioManager {
    ENGINE_TYPE(SoundManager)
    ~SoundManager() override;
    void Awake() override;
};

} // namespace Rivadan::Gameplay
