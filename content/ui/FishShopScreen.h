#pragma once
// The fish shop screen.
//   root  FishShop          FishShopMenu (listed in the menu manager's Menus)
//   0     FishShopMenu      Menu (dark background)
//   0/0   Window            Image: 0 Title, 1 Close, 2 Toolbar (Tab0 "Bibit Ikan", Tab1 "Pelet")
//   0/0/3 FishPanel         0 BundleList (GridLayoutGroup)
//   0/0/4 FoodPanel         0 FoodSlots (VerticalLayoutGroup; child 0 the feed slot template)
//   1     FishPurchasePanel 0 Body: 0 Header (0 IconBox (0 Icon), 1 Name, 2 Products (0 Box (0 List (0 Cell
//   (0 Image))))),
//                                   1 Area (0 Close "Tutup", 1 CountRow (0 Minus, 1 Plus, 2 Count),
//                                           2 Buttons (0 MoneyButton (0 Text), 1 DiamondButton (0 Text)))
// Bundle slot: 0 IconBox (0 Icon), 1 Name, 2 FishIcons (0 Cell (0 Image)), 3 Buy.
// Feed slot: 0 IconBox (0 Icon, 1 Count), 1 Name, 2 Buy, 3 PriceGroup (0 Price).
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

class FishShopMenu;
namespace engine {
class Transform;
class AssetDatabase;
} // namespace engine

namespace content {

engine::Template FishBundleSlotTemplate();
engine::Template FishFoodSlotTemplate();
IndexMap FishBundleSlotIndexMap();
IndexMap FishFoodSlotIndexMap();
IndexMap FishPurchasePanelIndexMap();
FishShopMenu* BuildFishShopScreen(engine::Transform* menus, const engine::AssetDatabase& db);

} // namespace content
