// The town: a grid of asphalt streets with pavements, blocks of shops and offices in many
// colours, a park with trees and street lamps. The west street leads back to the pond grounds.
#include "Scripts/Gameplay/DayNightSystem.h"
#include "content/audio/MapSounds.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/Apartments.h"
#include "content/scenes/GiftBoxes.h"
#include "content/scenes/MapLooks.h"
#include "content/scenes/MapPieces.h"
#include "content/scenes/MapLife.h"
#include "content/scenes/MapTraders.h"
#include "content/scenes/Scenes.h"
#include "content/ui/SceneParts.h"
#include "engine/render/Renderer.h"

#include <string>

namespace content {

using namespace engine;

namespace {

using P = PrimitiveType;

// Picked with n % 6, so the divisor in BuildKotaScene has to follow the length of this list.
constexpr Color Facades[] = {{0.85f, 0.55f, 0.45f, 1}, {0.60f, 0.70f, 0.82f, 1}, {0.92f, 0.85f, 0.60f, 1},
                             {0.70f, 0.82f, 0.70f, 1}, {0.80f, 0.78f, 0.82f, 1}, {0.95f, 0.70f, 0.50f, 1}};

// A block of the town: a building with rows of windows, or a shop with an awning.
void building(Transform* parent, const std::string& name, Vector3 at, Vector3 size, Color facade, bool shop) {
    // The group's origin is on the ground, so the walls are raised by half their height. The front
    // is the -z side, where windows, shop front and awning go.
    Transform* b = Group(name, parent, at)->transform();
    Piece(P::Cube, "Walls", b, {0, size.y / 2, 0}, size, facade, Nav::Block);
    Piece(P::Cube, "RoofEdge", b, {0, size.y + 0.15f, 0}, {size.x + 0.3f, 0.3f, size.z + 0.3f},
          palette::Sidewalk, Nav::None, false);
    // The division is cut down to whole storeys of 3.2 m: an office 15 m high gives 4.69 and so
    // four rows of windows. A shop of 6.4 m gives exactly two storeys.
    const int floors = static_cast<int>(size.y / 3.2f);
    // A shop leaves storey 0 to its glass front, so its one row of windows is at 1.8 + 3.2 = 5 m.
    // The windows share one material with the street lamps, so a change to that material shows on
    // all of them together.
    for (int f = shop ? 1 : 0; f < floors; ++f)
        Piece(P::Cube, "Windows", b, {0, 1.8f + 3.2f * f, -size.z / 2 - 0.03f}, {size.x * 0.8f, 1.1f, 0.06f},
              palette::Window, Nav::None, false)
            ->GetComponent<MeshRenderer>()
            ->SetSharedMaterial(MapLampMaterial());
    if (shop) {
        Piece(P::Cube, "ShopFront", b, {0, 1.3f, -size.z / 2 - 0.03f}, {size.x * 0.7f, 2.2f, 0.06f},
              {0.75f, 0.88f, 0.92f, 1}, Nav::None, false);
        // The awning is 1.6 deep and centred 0.8 in front of the wall, so its back edge meets the
        // facade. The tilt lowers the edge over the street.
        Piece(P::Cube, "Awning", b, {0, 2.8f, -size.z / 2 - 0.8f}, {size.x * 0.9f, 0.1f, 1.6f},
              palette::AwningOrange, Nav::None, false, {-10, 0, 0});
    }
}

void lamp(Transform* parent, Vector3 at) {
    Transform* l = Group("Lamp", parent, at)->transform();
    // A cylinder is 2 units high before scaling, so a scale of 2.2 makes a 4.4 m post standing on
    // the ground, with the light around its top.
    Piece(P::Cylinder, "LampPost", l, {0, 2.2f, 0}, {0.16f, 2.2f, 0.16f}, palette::Asphalt, Nav::Block);
    Piece(P::Sphere, "LampLight", l, {0, 4.5f, 0}, {0.5f, 0.5f, 0.5f}, {1.f, 0.95f, 0.75f, 1}, Nav::None,
          false)
        ->GetComponent<MeshRenderer>()
        ->SetSharedMaterial(MapLampMaterial());
}

} // namespace

void BuildKotaScene() {
    SceneUi ui = BuildMapBasics();
    BuildCameraAndSun({0, 58, -96}, {36, 0, 0}, colors::Sky);
    BuildMapSounds(MapTune::Kota);
    DayNightSystem* clock = BuildDayNight(
        Piece(P::Plane, "Ground", nullptr, {0, 0, 0}, {12, 1, 12}, palette::Sidewalk, Nav::Walkable),
        Backdrop(palette::DarkGrass));
    Transform* r = Group("Roads", nullptr)->transform();
    // The centre lines of the streets in both directions; the lamps further down use the same
    // list.
    const float lines[] = {-32, 0, 32};
    for (float c : lines) {
        // Each layer has its own height: streets at 0.03 and 0.035, their markings at 0.04 and
        // 0.045. Equal heights would flicker at the crossings.
        Strip("StreetEW", r, {0, 0, c}, {120, 8}, palette::Asphalt, 0.03f);
        Strip("StreetNS", r, {c, 0, 0}, {8, 120}, palette::Asphalt, 0.035f);
        for (int i = 0; i < 20; ++i) {
            // Dashes of 3 m every 6 m leave gaps as long as themselves. They run from -57 to 57,
            // so the last one ends at 58.5, inside the 120 m street.
            const float u = -57.f + 6.f * i;
            Piece(P::Cube, "Line", r, {u, 0.04f, c}, {3, 0.01f, 0.2f}, palette::RoadLine, Nav::None, false);
            Piece(P::Cube, "Line", r, {c, 0.045f, u}, {0.2f, 0.01f, 3}, palette::RoadLine, Nav::None, false);
        }
    }
    Group("ExitToLumbo", r, {-58, 0, 0}, {0, -90, 0});

    Transform* blocks = Group("Buildings", nullptr)->transform();
    Transform* lamps = Group("Lamps", nullptr)->transform();
    int n = 0;
    // The middles of the blocks between the streets. A building 16 wide at -16 reaches from -24 to
    // -8 and the street starts at -4, which leaves 4 m of pavement.
    const float centres[] = {-48, -16, 16, 48};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const Vector3 at{centres[i], 0, centres[j]};
            // Skipped blocks do not use up a number, so the names run from 0 to 13 and the facade
            // colours keep their sequence. The park is built below at this same spot, 16, -16.
            if (i == 2 && j == 1) continue; // the park
            if (i == 0 && j == 1) continue; // the apartment block
            // Only offices use this height. For i = 1 and j = 2 the remainder of 13 by 5 is 3,
            // which gives 15 m.
            const float height = 6.f + static_cast<float>((i * 3 + j * 5) % 5) * 3.f;
            // The parity of i + j alternates shops and offices like a chessboard.
            const bool shop = (i + j) % 2 == 0;
            building(blocks, (shop ? "Toko" : "Gedung") + std::to_string(n), at,
                     {16, shop ? 6.4f : height, 16}, Facades[n % 6], shop);
            ++n;
        }
    Transform* park = Group("Taman", nullptr, {16, 0, -16})->transform();
    Piece(P::Cube, "Lawn", park, {0, 0.03f, 0}, {20, 0.06f, 20}, palette::Grass, Nav::Walkable, false);
    // The trees alternate between 5 m in front of and 5 m behind the centre line, which keeps them
    // off the fountain, 2 m in radius, in the middle.
    for (int i = 0; i < 5; ++i)
        Tree("Tree" + std::to_string(i), park, {-6.f + 3.f * i, 0, (i % 2 ? 5.f : -5.f)}, 4.5f);
    Piece(P::Cylinder, "Fountain", park, {0, 0.4f, 0}, {4, 0.4f, 4}, palette::Sidewalk, Nav::Block);
    // The basin ends at 0.8, and this thin disc lies just on top of it, from 0.80 to 0.84.
    Piece(P::Cylinder, "FountainWater", park, {0, 0.82f, 0}, {3.4f, 0.02f, 3.4f}, palette::Water, Nav::None,
          false);
    for (float c : lines)
        for (int i = 0; i < 6; ++i) {
            const float u = -50.f + 20.f * i;
            // The street is 8 wide, so an offset of 5 puts the post 1 m beyond its edge.
            lamp(lamps, {u, 0, c - 5.f});
        }
    BuildKotaApartments();
    Transform* points = Group("Points", nullptr)->transform();
    Group("PlayerStart", points, {-50, 0, -2}, {0, 90, 0});
    // On a post across the street from where the player arrives.
    Piece(P::Cube, "ClockPost", lamps, {-44, 1.6f, 4.5f}, {0.2f, 3.2f, 0.2f}, palette::DarkWood, Nav::Block);
    // The post's west face is at -44.1, and the clock hangs just in front of it. The yaw of 90
    // turns its face to the west, towards the player's start at x -50.
    BuildWallClock("WallClock", lamps, {-44.15f, 3.5f, 4.5f}, 90.f, clock);
    BuildKotaTraders(ui);
    BuildKotaLife(ui);
    BuildGiftBoxes(2,
                   {{-44, 0, 5},
                    {-20, 0, -5},
                    {-12, 0, 5},
                    {10, 0, -5},
                    {22, 0, 5},
                    {44, 0, -5},
                    {-5, 0, 20},
                    {5, 0, -40},
                    {-30, 0, -20},
                    {22, 0, -22},
                    {30, 0, 20}},
                   ui.menus->Find("SceneButtons/EndYearPassButton"));
    // The rig comes last because it is placed by the points made above; the rain then takes the
    // rig that is returned.
    BuildRain(ui, PlacePlayerRigAtPoints(ui));
}

} // namespace content
