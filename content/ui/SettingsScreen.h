#pragma once
// The settings screen of a map.
//   root  Settings        SettingsMenu (listed in the menu manager's Menus)
//   0     SettingsMenu    Menu (dark background)
//   0/0   Window          Image: 0 Title, 1 Close, 2 Toolbar (Tab0 "Suara", Tab1 "Kamera", Tab2 "Lainnya")
//   0/0/3 SoundPanel      0 SoundVolume, 1 MusicVolume (slider rows)
//   0/0/4 CameraPanel     0 FPSens, 1 TPSens (slider rows)
//   0/0/5 OtherPanel      0 NickName (input row), 1 Rain, 2 DailyFireworks (toggle rows),
//                         3 AutoSave (slider row, child 2 Value text), 4 SaveNow, 5 Login (buttons)
// A slider row: 0 Label, 1 Slider (0 Fill, 1 Handle); a toggle row: 0 Label, 1 Toggle (0 Check);
// an input row: 0 Label, 1 Input (0 Text).
#include "content/ui/IndexMap.h"

class SettingsMenu;
namespace engine {
class Transform;
}

namespace content {

IndexMap SettingsScreenIndexMap();
SettingsMenu* BuildSettingsScreen(engine::Transform* menus);

} // namespace content
