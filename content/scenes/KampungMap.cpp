// The village: two dirt roads crossing in the middle, houses with tiled roofs along them,
// a mosque, rice fields in the south-west and trees everywhere. The east road leads back to
// the pond grounds.
#include "Scripts/Gameplay/DayNightSystem.h"
#include "content/audio/MapSounds.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/Apartments.h"
#include "content/scenes/GiftBoxes.h"
#include "content/scenes/LumboVillagers.h"
#include "content/scenes/MapBike.h"
#include "content/scenes/MapLife.h"
#include "content/scenes/MapLooks.h"
#include "content/scenes/MapPieces.h"
#include "content/scenes/Scenes.h"
#include "content/ui/SceneParts.h"

#include <string>

namespace content {

using namespace engine;

namespace {

using P = PrimitiveType;

// The list is indexed with n % 5, so adding or removing a colour means changing that divisor too.
constexpr Color HouseWalls[] = {{0.93f, 0.88f, 0.74f, 1},
                                {0.80f, 0.88f, 0.78f, 1},
                                {0.90f, 0.80f, 0.70f, 1},
                                {0.78f, 0.84f, 0.92f, 1},
                                {0.95f, 0.92f, 0.86f, 1}};

// The origin is on the ground in the middle of the hall, and the front looks towards -z. The hall
// is 10 deep, so its front wall is at -5; the 0.06 thick door at -5.03 rests on it instead of
// sinking in.
void mosque(Transform* parent, Vector3 at) {
    Transform* m = Group("Masjid", parent, at)->transform();
    Piece(P::Cube, "Hall", m, {0, 2.5f, 0}, {10, 5, 10}, palette::White, Nav::Block);
    Piece(P::Cube, "Porch", m, {0, 1.6f, -6}, {6, 0.2f, 2}, palette::White, Nav::None, false);
    // The dome is a whole sphere, 4.5 high around 5.6, so it starts at 3.35 and its lower part is
    // hidden in the 5 m hall.
    Piece(P::Sphere, "Dome", m, {0, 5.6f, 0}, {6, 4.5f, 6}, {0.20f, 0.55f, 0.42f, 1}, Nav::None, false);
    Piece(P::Cylinder, "Minaret", m, {6.5f, 6, 6.5f}, {1.2f, 6, 1.2f}, palette::White, Nav::Block);
    Piece(P::Sphere, "MinaretTop", m, {6.5f, 12.4f, 6.5f}, {1.6f, 1.6f, 1.6f}, {0.20f, 0.55f, 0.42f, 1},
          Nav::None, false);
    Piece(P::Cube, "Door", m, {0, 1.2f, -5.03f}, {2, 2.4f, 0.06f}, palette::DarkWood, Nav::None, false);
}

void riceFields(Transform* parent) {
    Transform* f = Group("Sawah", parent, {-32, 0, -32})->transform();
    // Nine paddies stand 12 apart but are 10.5 wide, which leaves 1.5 m paths between them. The
    // parity of i + j alternates the two greens like a chessboard.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Piece(P::Cube, "Paddy", f, {-12.f + 12.f * i, 0.02f, -12.f + 12.f * j}, {10.5f, 0.04f, 10.5f},
                  (i + j) % 2 ? palette::Rice : palette::DarkGrass, Nav::Walkable, false);
    Piece(P::Cube, "Hut", f, {0, 1.6f, 0}, {2.5f, 0.15f, 2.5f}, palette::Wood, Nav::None, false);
    for (float x : {-1.1f, 1.1f})
        for (float z : {-1.1f, 1.1f})
            Piece(P::Cube, "HutPost", f, {x, 0.8f, z}, {0.15f, 1.6f, 0.15f}, palette::DarkWood, Nav::Block);
    // A box with a square section, turned 45 degrees about x, has an edge on top and reads as a
    // gable. Half the diagonal of 1.9 is about 1.34, so the ridge is near 3.94.
    Piece(P::Cube, "HutRoof", f, {0, 2.6f, 0}, {3.0f, 1.9f, 1.9f}, palette::ZincRoof, Nav::None, false,
          {45, 0, 0});
}

} // namespace

void BuildKampungScene() {
    SceneUi ui = BuildMapBasics();
    BuildCameraAndSun({0, 34, -70}, {32, 0, 0}, colors::Sky);
    BuildMapSounds(MapTune::Kampung);
    // One statement each: the order of a call's arguments differs between compilers, and the
    // order objects are made in is part of every replay.
    GameObject* ground =
        Piece(P::Plane, "Ground", nullptr, {0, 0, 0}, {12, 1, 12}, palette::Grass, Nav::Walkable);
    GameObject* backdrop = Backdrop(palette::DarkGrass);
    DayNightSystem* clock = BuildDayNight(ground, backdrop);
    Transform* r = Group("Roads", nullptr)->transform();
    // The two roads lie at slightly different heights, 0.02 and 0.025, so they do not flicker
    // where they cross.
    Strip("VillageRoad", r, {0, 0, 0}, {120, 6}, palette::Dirt, 0.02f);
    Strip("CrossRoad", r, {0, 0, 0}, {6, 120}, palette::Dirt, 0.025f);

    Transform* houses = Group("Houses", nullptr)->transform();
    int n = 0;
    for (int side : {-1, 1})
        for (int i = 0; i < 8; ++i) {
            // Houses stand 13 m apart, and the second half moves 6 m further on to leave the cross
            // road free: i = 3 gives -13 and i = 4 gives 6 instead of 0.
            const float x = -52.f + 13.f * i + (i >= 4 ? 6.f : 0.f);
            // This drops the houses at 19 and 32 on the north side. The skip comes before ++n, so
            // names and colours run on without a gap, from Rumah0 to Rumah13.
            if (side > 0 && x > 10 && x < 40) continue; // the mosque's yard
            const Vector3 size{7.f + static_cast<float>(i % 3), 3.2f, 6.f};
            // The rows get opposite yaws, so both turn the same side to the road between them.
            // Each third house, starting with Rumah0, has a zinc roof.
            House("Rumah" + std::to_string(n), houses, {x, 0, side * 10.f}, size, HouseWalls[n % 5],
                  n % 3 ? palette::TileRoof : palette::ZincRoof, side > 0 ? 0.f : 180.f);
            ++n;
        }
    Transform* yards = Group("Yards", nullptr)->transform();
    Fence("YardFence0", yards, {-58, 0, 16}, {-22, 0, 16});
    Fence("YardFence1", yards, {44, 0, -16}, {58, 0, -16});
    // At x 25 the mosque fills the gap left by the two skipped houses. Its front wall ends up at z
    // 11, which is why the clock below hangs at 10.9.
    mosque(Group("Masjid", nullptr)->transform(), {25, 0, 16});
    riceFields(Group("Fields", nullptr)->transform());
    BuildKampungApartments();
    // Over the mosque's door.
    BuildWallClock("WallClock", nullptr, {25, 3.9f, 10.9f}, 0.f, clock);
    Transform* lamps = Group("Lamps", nullptr)->transform();
    for (float x : {-40.f, -15.f, 10.f, 40.f})
        LampPost("LampPost", lamps, {x, 0, -4.f});
    Transform* t = Group("Trees", nullptr)->transform();
    int k = 0;
    // The trees stand at x -55, -45 and so on, so the nearest to the cross road are at -5 and 5,
    // outside its 3 m half width. The remainders of i vary depth and height without random
    // numbers, so the map is the same each time.
    for (int i = 0; i < 12; ++i)
        Tree("Tree" + std::to_string(k++), t, {-55.f + 10.f * i, 0, 28.f + static_cast<float>(i % 3) * 8.f},
             4.f + static_cast<float>(i % 4) * 0.6f);
    // k carries on from the row before, so these are Tree12 to Tree17 and no name is used twice.
    for (int i = 0; i < 6; ++i)
        Tree("Tree" + std::to_string(k++), t, {12.f + 8.f * i, 0, -26.f - static_cast<float>(i % 2) * 10.f},
             4.5f);
    Transform* points = Group("Points", nullptr)->transform();
    Group("PlayerStart", points, {50, 0, -1.5f}, {0, -90, 0});
    BuildKampungLife(ui);
    BuildGiftBoxes(1,
                   {{-45, 0, 5},
                    {-20, 0, -5},
                    {12, 0, -5},
                    {35, 0, -5},
                    {48, 0, 5},
                    {-30, 0, -18},
                    {0, 0, 20},
                    {0, 0, -20},
                    {-8, 0, 5}},
                   ui.menus->Find("SceneButtons/EndYearPassButton"));
    // Both arrival points are 10 m inside the exits at x 58 and -58 and face away from them, into
    // the village.
    Group("ArriveFromLumbo", points, {48, 0, -1.5f}, {0, -90, 0});
    Group("ArriveFromKota", points, {-48, 0, 1.5f}, {0, 90, 0});
    // The start and arrival points have to exist before this call places the rig among them, and
    // the bike and the rain need the rig it returns.
    PlayerRig rig = PlacePlayerRigAtPoints(ui);
    BuildMapBike(ui, rig,
                 {GameMap::Kampung,
                  {46, 0, 2},
                  -90,
                  {{"ExitToLumbo", {58, 0, 0}, 90, "Lumbo", "Points/KampungSpawnPos"},
                   {"ExitToKota", {-58, 0, 0}, -90, "Kota", "Points/ArriveFromKampung"}},
                  {-28, 0, -4.5f},
                  0});
    BuildRain(ui, rig);
    BuildKampungVillagers(ui);
}

} // namespace content
