#pragma once
// The layout of the pond grounds (`Lumbo`) that code and tests look up: the business sites
// (pond frame, booth and stall of each), the tank area and the named points.
//
// Every site is `PondSites/Site<i>` with three children:
//   `Lumbo`  the pond's frame: its origin is the grid's corner, cells of 4 m run along +x
//            (columns) and +z (rows); children `LumboVisual`, `RoofVisual`, `ChairVisual`,
//            `WaterMesh`, `GroundCarver`, `FishLift/SwimmerFish`; the whole grid is cut out of the
//            navigation mesh (`GridBlock`).
//   `Loket`  the ticket booth: first child `Model`; `QueueLine` (the front place of the queue,
//            facing the booth: the line runs back along -forward), `ViewCam`, `Gate` (the gate
//            holder), `GatePosts` (the gate's solid posts), `Cashier` (inactive until hired).
//   `Warung` the food stall: first child `Model`; `Torn` (its awning), `VCam`.
// The tank area is `FishTanks` with `Tank<i>` (first child `Model`, the tarpaulin basin) and
// `TankUnlock<i>` (the placeholder offered for sale).
#include "engine/core/Math.h"

namespace content::lumbo {

inline constexpr float CellSize = 4.f;
inline constexpr int SiteCount = 3;

struct SiteLayout {
    engine::Vector3 gridOrigin; // world position of the pond frame (its grid corner)
    int columns;                // GridSize.x
    int rows;                   // GridSize.y
};

inline constexpr SiteLayout Sites[SiteCount] = {
    {{-40, 0, -6}, 4, 3},
    {{-14, 0, -6}, 5, 3},
    {{16, 0, -6}, 6, 3},
};

inline constexpr int TankCount = 4;

// Named objects at the root of the scene.
inline constexpr const char* SitesRoot = "PondSites";
inline constexpr const char* TanksRoot = "FishTanks";
inline constexpr const char* Points = "Points";
// Under `Points`.
inline constexpr const char* PlayerStart = "PlayerStart";         // where the player stands at a plain start
inline constexpr const char* KampungSpawnPos = "KampungSpawnPos"; // arriving from the village (west road)
inline constexpr const char* KotaSpawnPos = "KotaSpawnPos";       // arriving from the town (east road)
inline constexpr const char* FisherSpawnPoint = "FisherSpawnPoint";
inline constexpr const char* FisherLeavePoint = "FisherLeavePoint";
inline constexpr const char* FisherParent = "Fishers"; // root object the fishers live under
// Road ends that lead off the map, under `Roads`.
inline constexpr const char* ExitToKampung = "Roads/ExitToKampung";
inline constexpr const char* ExitToKota = "Roads/ExitToKota";

// The booth of site 0, as `World::Find` takes it.
inline constexpr const char* FirstBooth = "PondSites/Site0/Loket";

} // namespace content::lumbo
