#pragma once
// The pond shop screen.
//   root  LumboShop          LumboShopMenu (listed in the menu manager's Menus)
//   0     LumboShopMenu      Menu (dark background)
//   0/0   Window             Image: 0 Title, 1 Close, 2 Toolbar (Tab0..Tab6), 3..9 the panels
//         (LumboPanel, TerpalPanel, ChairPanel, RoofPanel, LoketPanel, GatePanel, WarungPanel),
//         each with 0 List (GridLayoutGroup) holding the slots
//   1     ChairPurchasePanel 0 Body: 0 Header (0 IconBox (0 Icon), 1 Name, 2 Products (0 Box (0 List (0 Cell
//                            (0 Image))))), 1 Area (0 Close "Tutup", 1 CountRow (0 Minus, 1 Plus, 2 Count),
//                            2 Buttons (0 MoneyButton (0 Text), 1 DiamondButton (0 Text)))
//   2     RoofPurchasePanel  the same layout
// Single slot: 0 IconBox (0 Icon), 1 Name, 2 Buy (0 Text), 3 Prices (0 Money (0 Unit, 1 Price),
//              1 Diamond (0 Unit, 1 Price)).
// Bundle slot: 0 IconBox (0 Icon), 1 Name, 2 Products (six places, each 0 Image), 3 Buy (0 Text).
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

class LumboShopMenu;
namespace engine {
class Transform;
class AssetDatabase;
} // namespace engine

namespace content {

engine::Template LumboSingleSlotTemplate();
engine::Template LumboBundleSlotTemplate();
IndexMap LumboSingleSlotIndexMap();
IndexMap LumboBundleSlotIndexMap();
LumboShopMenu* BuildLumboShopScreen(engine::Transform* menus, const engine::AssetDatabase& db);

} // namespace content
