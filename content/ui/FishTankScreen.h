#pragma once
// The fry pond screen: the FishTankMenu component with its window, toolbar and three tabs.
//   root        FishTankScreen  FishTankMenu (listed in the menu manager's Menus)
//               (placed behind the storage screen, which opens over it)
//   0           Menu            Menu (dark background); FishTankMenu.Menu
//   0/0         Window          Image
//   0/0/0       Title           Text "Kolam Bibit"
//   0/0/1       Close           Button "X"
//   0/0/2       Toolbar         three tab Buttons: Ikan, Terpal, Kapasitas
//   0/0/3       Panels          one panel per tab
//   0/0/3/0/0   CapacityText    Text "n/capacity"
//   0/0/3/0/1   PeletBox        TweenAnimation (the pulse while fry starve)
//   0/0/3/0/1/0 FoodCountText   Text "pellets/room"
//   0/0/3/0/2   SmallFishSlots  fry slots: Button; 0 Icon (Image), 1 Bar (0 Fill, Image)
//   0/0/3/0/3   BigFishSlots    grown-fish slots: Button; 0 Icon (Image)
//   0/0/3/0/4   TakeAll         Button "Ambil Semua"
//   0/0/3/0/5   AddPelet        Button "Tambah Pelet"
//   0/0/3/0/6   FryInfo         0 Icon, 1 Name, 2 Time, 3 Boost, 4 Take, 5 Help, 6 Hide
//   0/0/3/0/7   FryCaption      Text "Bibit", over the fry slots
//   0/0/3/0/8   GrownCaption    Text "Ikan Besar", over the grown-fish slots
//   0/0/3/1/0/0 SkinSlots     skin slots (scrolling in SkinSlotsView) (TankSkinSlot template: Button; 0 Icon)
//   0/0/3/1/1   SkinPreview     0 Name (Text), 1 Icon (Image), 2 Use (Button "Pakai")
//   0/0/3/1/2   SkinPreviewIcon Image (the tank's skin)
//   0/0/3/2/0   PreviewIcon     Image; 1 SkinName, 2 Current, 4 Target (Text)
//   0/0/3/2/3   Min             Button "-"; 5 Add "+", 6 Price (Text), 7 Upgrade "Tambah"
//   0/0/3/2/8   Confirm         0 Plus (Text), 1 Price (Text), 2 Yes "Beli", 3 No "Batal"
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

namespace Rivadan::UI {
class FishTankMenu;
}
namespace engine {
class Transform;
}

namespace content {

inline constexpr int TankFrySlotCount = 20;
inline constexpr int TankGrownSlotCount = 20;

engine::Template TankSkinSlotTemplate();
IndexMap TankSkinSlotIndexMap();
IndexMap FishTankScreenIndexMap();
Rivadan::UI::FishTankMenu* BuildFishTankScreen(engine::Transform* menus);

} // namespace content
