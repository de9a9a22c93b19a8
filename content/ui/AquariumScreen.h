#pragma once
// The aquarium screen: the AquariumMenu component with its window, toolbar and two tabs.
//   root        AquariumScreen  AquariumMenu (listed in the menu manager's Menus)
//               (placed behind the storage screen, which opens over it)
//   0           Menu            Menu (dark background); AquariumMenu.Menu
//   0/0         Window          Image
//   0/0/0       Title           Text "Aquarium"
//   0/0/1       Close           Button "X"
//   0/0/2       Toolbar         two tab Buttons: Tab0 "Ikan", Tab1 "Kapasitas"
//   0/0/3       Panels          one panel per tab
//   0/0/3/0/0   Slots           the six display slots Slot0..Slot5: Button; 0 Empty, 1 Fish (Image)
//   0/0/3/1/0   Label           Text "Kapasitas Aquarium"
//   0/0/3/1/1   Min             Button "-"
//   0/0/3/1/2   Capacity        Text, the capacity aimed at ("MAX" at six)
//   0/0/3/1/3   Add             Button "+"
//   0/0/3/1/4   Price           Text
//   0/0/3/1/5   Upgrade         Button "Upgrade"
#include "content/ui/IndexMap.h"

namespace Rivadan::UI {
class AquariumMenu;
}
namespace engine {
class Transform;
}

namespace content {

inline constexpr int AquariumSlotCount = 6;

IndexMap AquariumScreenIndexMap();
Rivadan::UI::AquariumMenu* BuildAquariumScreen(engine::Transform* menus);

} // namespace content
