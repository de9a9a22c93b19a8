/*
 * Defines the destructor out of line; the base supplies the behaviour.
 */
#include "Scripts/Gameplay/AdsManager.h"

namespace Rivadan::Gameplay {

AdsManager::~AdsManager() = default;

} // namespace Rivadan::Gameplay
