#pragma once
// The other screen of a map.
//   root  Other           OtherMenu (listed in the menu manager's Menus)
//   0     OtherMenu       Menu (dark background)
//   0/0   Window          Image: 0 Title, 1 Close, 2 Toolbar (Tab0 "Emote", Tab1 "Lapor Bug",
//                         Tab2 "Update", Tab3 "Developer": shown only in developer mode)
//   0/0/3 EmotePanel      EmoteUI: 0 Active (0 Hint, 1 Emotes: 0 Wave, 1 Dance), 1 Inactive (0 Hint)
//   0/0/4 BugPanel        ReportBugMenu: 0 Hint, 1 BugTitle and 2 BugDescription (input rows),
//                         3 Submit, 4 Version
//   0/0/5 UpdatePanel     UpdateLogMenu: 0 Scroll 0 List (the version slots)
//   0/0/6 DevPanel        0 Scroll 0 List (the log slots), 1 DevSettings
// A version slot (VerticalLayoutGroup, ContentSizeFitter off until filled): 0 Version,
// 1 FeaturesTitle, 2 Features, 3 Divider, 4 FixesTitle, 5 Fixes (texts but the divider).
// A log slot (Button, VerticalLayoutGroup, ContentSizeFitter): 0 Marker (out of the layout),
// 1 Short (one line), 2 Full (the whole text, hidden).
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

class OtherMenu;
namespace engine {
class AssetDatabase;
class Transform;
} // namespace engine

namespace content {

// The emotes the screen offers, by their index on the figure's animator ("EmoteIdx").
inline constexpr int WaveEmote = 0;
inline constexpr int DanceEmote = 1;

engine::Template VersionSlotTemplate();
IndexMap VersionSlotIndexMap();
engine::Template LogSlotTemplate();
IndexMap LogSlotIndexMap();
IndexMap OtherScreenIndexMap();
// The notes are the catalogue's usable UpdateLog assets in load order.
OtherMenu* BuildOtherScreen(engine::Transform* menus, const engine::AssetDatabase& db);

} // namespace content
