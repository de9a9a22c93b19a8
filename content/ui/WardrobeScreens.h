#pragma once
// The three wardrobes, one window each (after the menu class it builds for):
//   <Name>/<Menu>/Window       Image: 0 Title, 1 Close, 2 SlotsView/0 Slots (scrolling grid of
//   WardrobeSkinSlot: a
//                              button, child 0 Icon), 3 Preview (0 Name, 1 Icon, 2 Use "Pakai")
// The outfit wardrobe opens from the scene button "Lemari"; the bike's from the HUD button
// "Ganti Motor" or B while riding; the boat's from "Ganti Perahu" while aboard.
#include "content/ui/SceneUi.h"

class PlayerSkinChangeMenu;
class BikeSkinChangeMenu;
class BoatSkinChangeMenu;
class MotorBike;

namespace content {

engine::Template WardrobeSkinSlotTemplate();
PlayerSkinChangeMenu* BuildPlayerSkinChangeScreen(engine::Transform* menus);
BikeSkinChangeMenu* BuildBikeSkinChangeScreen(engine::Transform* menus, MotorBike* bike);
BoatSkinChangeMenu* BuildBoatSkinChangeScreen(engine::Transform* menus);

} // namespace content
