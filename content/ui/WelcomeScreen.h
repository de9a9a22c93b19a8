#pragma once
// The welcome of a first start: a window in the middle of the map with no dark background, so
// the scene buttons along the bottom stay reachable.
//   root  Welcome         WelcomeMenu (listed in the menu manager's Menus)
//   0     WelcomeMenu     Menu (no dark background), hidden until the welcome shows
//   0/0   Window          Image: 0 Title, 1 Close, 2 Body (Text), 3 Start (Button)
#include "content/ui/IndexMap.h"

class WelcomeMenu;
namespace engine {
class Transform;
}

namespace content {

IndexMap WelcomeScreenIndexMap();
WelcomeMenu* BuildWelcomeScreen(engine::Transform* menus);

} // namespace content
