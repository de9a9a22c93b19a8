#pragma once
// The coin bursts as the game's scenes carry them; found in the registry as "ParticleBurst".
#include "framework/ui/ParticleBurst.h"

namespace Rivadan::Gameplay {

class UIParticleBurst : public Velkor::UI::ParticleBurst {
    ENGINE_TYPE(UIParticleBurst)
    ~UIParticleBurst() override;
};

} // namespace Rivadan::Gameplay
