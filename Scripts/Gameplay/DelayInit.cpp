/*
 * Defines the destructor of the scenes' Delay type, which adds no behaviour.
 */
#include "Scripts/Gameplay/DelayInit.h"

namespace Rivadan::Gameplay {

DelayInit::~DelayInit() = default;

} // namespace Rivadan::Gameplay
