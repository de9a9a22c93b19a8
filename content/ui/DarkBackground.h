#pragma once
// The dark background a screen's Menu puts right behind the screen while it is open.
//   root  DarkBG   image stretched over the screen's parent, with a button (the click to close)
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

namespace content {

engine::Template DarkBackgroundTemplate();
IndexMap DarkBackgroundIndexMap();

} // namespace content
