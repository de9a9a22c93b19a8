#pragma once
// The storage screen of a map: the Inventory component with its grid window and item panel.
//   root  Storage          Inventory (listed in the menu manager's Menus)
//   0     StorageMenu      Menu (dark background, click outside closes); StorageMenu
//   0/0   Window           Image
//   0/0/0 Title            Text "Penyimpanan"
//   0/0/1 Close            Button "X": closes the screen
//   0/0/2 Scroll           ScrollRect, RectMask2D
//   0/0/2/0 ItemSlotList   GridLayoutGroup: the cells
//   1     ClickedItemMenu  panel for items that cannot be sold
//   1/0   Close            Button "Tutup"
//   1/1   Info: 0 Name (Text), 1 Group: 0 Icon (Image), 1 Count (Text)
// A cell (StorageSlot): Button, child 0 Icon (Image), child 1 Count (Text).
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

#include <vector>

class Inventory;
class InventoryItem;
namespace engine {
class Transform;
}

namespace content {

engine::Template StorageSlotTemplate();
IndexMap StorageSlotIndexMap();
IndexMap StorageScreenIndexMap();
Inventory* BuildStorageScreen(engine::Transform* menus, std::vector<const InventoryItem*> references);

} // namespace content
