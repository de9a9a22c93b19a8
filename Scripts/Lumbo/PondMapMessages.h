#pragma once
// The cross-scene messages the pond map leaves for its next start that carry pond state: the
// fishers on the grounds ("Fishers") and each stall's running cooks ("Warung<i>"). They
// describe the records held in memory when the map was left, so once those records are
// replaced from elsewhere (a re-login that takes the cloud data) they must go, or fishers and
// cooks of the old state come back into ponds and stalls the new data does not have. The
// motorbike's carried pose, riding flag and arrival point ("MotorPosition", "RideMotor",
// "MotorWayArrival") go too, so the player does not arrive riding into the cloud state, and
// the gift boxes lying on each map ("GiftSpawn<map>").
// "TerpalTime" stays: it is only the moment the map was left, and the tanks read their fry from
// the records whatever they are.
namespace Rivadan::Gameplay {
class CrossSceneMessage;
}

namespace PondMapMessages {

// Removes those messages; returns how many there were.
int Clear(Rivadan::Gameplay::CrossSceneMessage& messages);

} // namespace PondMapMessages
