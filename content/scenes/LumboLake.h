#pragma once
// The pond grounds' lake ("Sungai", where the fishing mission sends the player) behind the food
// stalls, off the walkers' mesh and away from the fishers' paths, with its jetty and the boat:
//   Sungai                 the water (surface at WaterLevel), its banks (walls that keep the
//                          boat on the water and walkers off it), the reeds
//     Jetty                the deck from the south bank; PlayerSpawnPoint at its shore end
//     Mooring              where the boat waits (SpawnPoint)
//     CatchTrail           the hooked fish's wake
//   Boat                   Rigidbody, Boat, BodyInput, BodyInputReceiver; its interaction trigger
//     Skin                 the worn boat skin's model (its second child the hull, with its box)
//     PlayerVisual         the player's doll, seated: PlayerDoll, FishingController,
//                          PlayerFishingEventManager; the rod in the left hand ("Rod" with
//                          "RodRoot", "RodTip" and the float "Float" at the tip)
//     Line                 the fishing line
//     CameraTarget         the orbit camera's pivot: "BoatCamFar", "BoatCamNear"
//     Wake                 the boat's wake while aboard
// and on the canvas: "Hud/ChangeCam" (C) and, under ControlMenu/Vehicle, "BoatControls"
// (0 Steering, 1 Throttle, 2 LookArea, 3 Hint) with the UIVirtualSteer.
#include "content/player/PlayerRig.h"
#include "content/ui/SceneUi.h"

class Boat;

namespace content {

namespace lake {
inline constexpr float WaterLevel = 0.2f;
inline constexpr float MinX = 6, MaxX = 44, MinZ = 22, MaxZ = 36;
inline constexpr float JettyX = 25;
inline constexpr float JettyEnd = 27.5f;
} // namespace lake

// Builds the lake, the jetty, the boat and their controls, and the fishing screen.
Boat* BuildLumboLake(const SceneUi& ui, const PlayerRig& rig);

} // namespace content
