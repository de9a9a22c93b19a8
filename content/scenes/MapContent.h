#pragma once
// What every map carries from the game's data: the storage with its screen, the mission
// manager with the catalogue's missions, and the scene buttons that open the screens.
#include "content/ui/SceneUi.h"

#include <string>
#include <vector>

namespace content {

// The missions active from the first start, heads of the main and side chains.
const std::vector<std::string>& DefaultMissionKeys();
// Builds the storage, its screen (listed in the menu manager) and the mission manager.
void BuildMapContent(SceneUi& ui);

} // namespace content
