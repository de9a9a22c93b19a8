#pragma once
// The market screen of a map.
//   root  Market        MarketMenu (listed in the menu manager's Menus)
//   0     MarketMenu    Menu (dark background)
//   0/0   Window        Image: 0 Title, 1 Close, 2 Toolbar (Tab0 "Baju", Tab1 "Tukar Uang", Tab2 "Motor")
//   0/0/3 SkinPanel     0 SkinSlotList (GridLayoutGroup)
//   0/0/4 MoneyPanel    0 MoneySlotList (VerticalLayoutGroup; child 0 the exchange slot template)
//   0/0/5 BikePanel     0 BikeSlotList (GridLayoutGroup)
// Outfit / motorbike slot: 0 Info (0 Icon, 1 Name), 1 Buy button (0 Text price, 1 MoneyIcon, 2 DiamondIcon).
// Exchange slot: 0 IconBox (0 Icon), 1 Name, 2 Exchange button (0 Text, 1 Price), 3 Gain (0 Box (0 Text)).
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

class MarketMenu;
namespace engine {
class Transform;
class AssetDatabase;
} // namespace engine

namespace content {

engine::Template MarketSkinSlotTemplate();
engine::Template MarketMoneySlotTemplate();
IndexMap MarketSkinSlotIndexMap();
IndexMap MarketMoneySlotIndexMap();
MarketMenu* BuildMarketScreen(engine::Transform* menus, const engine::AssetDatabase& db);

} // namespace content
