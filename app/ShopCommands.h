#pragma once
// Script commands for the screens' text fields and sliders, as the player uses them:
//   type PATH TEXT      replaces the field's text and ends the edit (its end-edit action runs)
//   slide PATH VALUE    moves the slider to VALUE (its change action runs)
#include "SimScript.h"

namespace engine {
class World;
}

namespace app {

void RegisterShopCommands(SimScript& script, engine::World& world);

} // namespace app
