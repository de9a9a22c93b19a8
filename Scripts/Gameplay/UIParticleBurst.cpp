#include "Scripts/Gameplay/UIParticleBurst.h"

namespace Rivadan::Gameplay {

UIParticleBurst::~UIParticleBurst() = default;

} // namespace Rivadan::Gameplay
