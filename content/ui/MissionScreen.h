#pragma once
// The missions screen of a map.
//   root  Missions      MissionMenu (listed in the menu manager's Menus)
//   0     MissionMenu   Menu (dark background)
//   0/0   Window        Image: 0 Title, 1 Close, 2 Toolbar (Tab0 "Semua", Tab1 "Utama", Tab2 "Sampingan")
//   0/0/3 AllPanel, 0/0/4 MainPanel, 0/0/5 SidePanel: each 0 Scroll (ScrollRect) 0 List (VerticalLayoutGroup)
// A mission slot (Button, 220 high collapsed): 0 IconBox (0 Icon), 1 TitleBox (0 Title),
// 2 ClaimBox (0 Claim button "Klaim"), 3 Description (Text).
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

class MissionMenu;
namespace engine {
class Transform;
}

namespace content {

engine::Template MissionSlotTemplate();
IndexMap MissionSlotIndexMap();
MissionMenu* BuildMissionScreen(engine::Transform* menus);

} // namespace content
