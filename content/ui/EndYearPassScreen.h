#pragma once
// The season pass screen (EndYearPassMenu) with its ten checkpoints of rewards from the
// catalogue, 0 to 900 points.
#include "Scripts/EndYearPass/Gift.h"

#include <vector>

namespace engine {
class AssetDatabase;
class Transform;
} // namespace engine
class EndYearPassMenu;

namespace content {

std::vector<PassCheckpoint> PassCheckpoints(const engine::AssetDatabase& db);
EndYearPassMenu* BuildEndYearPassScreen(engine::Transform* menus, const engine::AssetDatabase& db);

} // namespace content
