#pragma once
// The food stall screen: the WarungMenu component with its window, toolbar and two tabs.
//   root      WarungScreen   WarungMenu (listed in the menu manager's Menus)
//             (placed behind the storage screen, which the top-up path may pass through)
//   0         Menu           Menu (dark background); WarungMenu.Menu
//   0/0       Window         Image
//   0/0/0     Title          Text "Warung"
//   0/0/1     Close          Button "X": closes the screen and leaves the stall's view
//   0/0/2     Toolbar        two tab Buttons: Menu, Warung
//   0/0/3/0/0 FoodSlots      food slots (FoodSlot template), one per food in menu order
//   0/0/3/1/0/0 SkinSlots    skin slots (scrolling in SkinSlotsView) (WarungSkinSlot template: Button; 0
//   Icon) 0/0/3/1/1 SkinPreview    0 Name (Text), 1 Icon (Image), 2 Use (Button "Pakai")
// FoodSlot<i> (named by place): 0 Icon; 1 MenuPanel (0 Name, 1 PriceBox/0 Price, 2 TimeBox/0 Time, 3 Cook
// "Masak");
//           2 CookPanel (0 State, 1 Countdown, 2 Collect "Ambil").
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

namespace Rivadan::UI {
class WarungMenu;
}
namespace engine {
class Transform;
}

namespace content {

engine::Template FoodSlotTemplate();
IndexMap FoodSlotIndexMap();
IndexMap WarungScreenIndexMap();
Rivadan::UI::WarungMenu* BuildWarungScreen(engine::Transform* menus);

} // namespace content
