#include "Scripts/Gameplay/SoundManager.h"

namespace Rivadan::Gameplay {

SoundManager::~SoundManager() = default;

void SoundManager::Awake() {
    Init();
}

} // namespace Rivadan::Gameplay
