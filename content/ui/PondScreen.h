#pragma once
// The pond screen: the LumboMenu component with its window, toolbar and five tab panels.
//   root      PondScreen      LumboMenu (listed in the menu manager's Menus)
//             (placed behind the storage screen, which opens over it)
//   0         Menu            Menu (dark background); LumboMenu.Menu
//   0/0       Window          Image
//   0/0/0     Title           Text "Lumbo"
//   0/0/1     Close           Button "X": closes the screen
//   0/0/2     Toolbar         five tab Buttons: Ikan, Perluas, Kolam, Kursi, Atap
//   0/0/3     Panels          one panel per tab, in tab order
//   0/0/3/0/0 FishSlots       stock slots: Button; 0 Icon (Image), 1 Count (Text)
//   0/0/3/1/0 ExpandCells     cell slots in dig order: Image + Button; 0 Marker
//   0/0/3/1/1 ExpandSkinIcon  Image
//   0/0/3/2/0/0 SkinSlots     skin slots (scrolling in SkinSlotsView) (SkinSlot template: Button; 0 Icon)
//   0/0/3/2/1 SkinPreview     0 Name (Text), 1 Icon (Image), 2 Use (Button "Pakai")
//   0/0/3/3/0 ChairGrid       4 columns of 4, 4, 6, 6 slots: Image + Button; 0 Icon (Image)
//   0/0/3/4/0 RoofGrid        laid out like the chair grid
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

namespace Rivadan::UI {
class LumboMenu;
}
namespace engine {
class Transform;
}

namespace content {

inline constexpr int PondFishSlotCount = 10;
inline constexpr int PondCellSlotCount = 18; // the largest pond grid (6 x 3)

engine::Template PondSkinSlotTemplate();
IndexMap PondSkinSlotIndexMap();
IndexMap PondScreenIndexMap();
Rivadan::UI::LumboMenu* BuildPondScreen(engine::Transform* menus);

} // namespace content
