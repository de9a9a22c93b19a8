#include "Scripts/Gameplay/GameMenuManager.h"

namespace Rivadan::Gameplay {

void GameMenuManager::Awake() {
    Init();
    // To come with the missions: listen to MissionManager::OnMissionAction and lock or unlock
    // the matching screens 0.5 s later ("menu_disable_" / "menu_enable_" + class name).
}

} // namespace Rivadan::Gameplay
