#pragma once
// The motorbike of a map, its road exits (layer "MotorWay") and the night ghost by its road.
//
//   MotorBike               Rigidbody (150 kg; pitch and roll locked), BoxCollider (chassis),
//                           BodyInput, BodyInputReceiver, MotorBike, AudioSource, LODGroup
//     Root                  the leaning body: BodySkin, BodyAnim, Steer/HandleSkin, IKs, PlayerDoll
//     RayPoint              the road-exit ray, from inside the chassis forward
//     ViewCam/CamRoot       the riding cameras BikeCamFar, BikeCamNear
//   Roads/ExitTo<Map>       MotorWay, BoxCollider across the road's end
//   Pocong                  Visual (inactive), BloodFX
#include "Scripts/Controller/Rideable/MotorBike.h"
#include "content/player/PlayerRig.h"
#include "content/ui/SceneUi.h"

#include <vector>

namespace content {

struct RoadExit {
    const char* object;  // under `Roads`
    engine::Vector3 at;  // the road's end
    float yaw;           // facing off the map
    const char* mapName; // the scene to load, also the button's label
    const char* arrival; // the point on that map where the rider comes in
};

struct MapBikeSetup {
    GameMap map;
    engine::Vector3 spawn;
    float yaw;
    std::vector<RoadExit> exits;
    engine::Vector3 ghostAt;
    float ghostYaw;
};

MotorBike* BuildMapBike(const SceneUi& ui, const PlayerRig& rig, const MapBikeSetup& setup);

} // namespace content
