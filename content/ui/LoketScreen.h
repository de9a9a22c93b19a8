#pragma once
// The ticket booth screen: the LoketMenu component with its window, toolbar and three tabs.
//   root        LoketScreen     LoketMenu (listed in the menu manager's Menus)
//               (placed behind the storage screen, which the top-up path may pass through)
//   0           Menu            Menu (dark background); LoketMenu.Menu
//   0/0         Window          Image
//   0/0/0       Title           Text "Loket"
//   0/0/1       Close           Button "X": closes the screen and leaves the booth's view
//   0/0/2       Toolbar         three tab Buttons: Tab0 "Antrean", Tab1 "Loket", Tab2 "Gerbang"
//   0/0/3/0/0   QueueInfo       the offer: rows 0 Name, 1 Job, 2 Hours, 3 Price, 4 Line, 5 Total,
//                               each row 0 Label, 1 Value (Text); 6 CheckIn (Button "Check In")
//   0/0/3/0/1   QueueNone       0 StatusBox / 0 Status (Text)
//   0/0/3/1/0/0 SkinSlots     booth skin slots (scrolling in SkinSlotsView) (LoketSkinSlot template: Button;
//   0 Icon) 0/0/3/1/1   SkinPreview     0 Name (Text), 1 Icon (Image), 2 Use (Button "Pakai") 0/0/3/2/0/0
//   GateSlots     gate skin slots (scrolling in GateSlotsView) (GateSkinSlot template, like the booth's)
//   0/0/3/2/1   GatePreview     0 Name, 1 Icon, 2 Use
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Rivadan::UI {
class LoketMenu;
}
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content {

engine::Template LoketSkinSlotTemplate();
engine::Template GateSkinSlotTemplate();
IndexMap LoketSkinSlotIndexMap();
IndexMap LoketScreenIndexMap();
// `hidden`: the other parts of the screen hidden while the booth screen is open.
Rivadan::UI::LoketMenu* BuildLoketScreen(engine::Transform* menus, std::vector<engine::GameObject*> hidden);

} // namespace content
