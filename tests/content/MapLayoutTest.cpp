/*
 * Loads the maps without a display and checks them against what walkers need: named objects in
 * their places, and a navigation mesh that joins the spots people go to. Each test builds a Map
 * for one scene index, which registers the scenes, loads that one and looks up its navigation
 * system. Positions are read from the scene by path, then probed with onMesh for a single spot or
 * reachable for a whole walk. Both probes go through nav without a null check, so they need a load
 * that found the system.
 */
#include "../support/LogCapture.h"
#include "content/scenes/LumboLake.h"
#include "content/scenes/LumboLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
namespace lumbo = content::lumbo;

namespace {

struct Map {
    // Declared before the driver, so it is built first and destroyed last and spans the whole load
    // and teardown.
    testing_support::LogCapture quiet;
    HeadlessDriver d;
    NavigationSystem* nav = nullptr;

    explicit Map(int index) {
        content::RegisterScenes(d.world());
        EXPECT_TRUE(d.Load(index));
        nav = d.world().FindSystem<NavigationSystem>();
    }
    GameObject* find(const std::string& path, bool includeInactive = false) {
        GameObject* g = d.world().Find(path, includeInactive);
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    // Looks among inactive objects too. A missing object has already failed the expectation in
    // find, and the origin is returned so that the test can go on.
    Vector3 at(const std::string& path) {
        GameObject* g = find(path, true);
        return g ? g->transform()->position() : Vector3{};
    }
    bool onMesh(Vector3 p) {
        // SamplePosition may answer with a nearby spot, so a hit alone proves little: a point
        // whose nearest mesh is 0.3 m away is found but fails the 0.05 m limit. Height is dropped
        // from the comparison, as the mesh need not lie exactly at the marker's height.
        Vector3 hit;
        return nav->navMesh().SamplePosition(p, {0.5f, 1, 0.5f}, hit) &&
               Vector3::Distance({hit.x, 0, hit.z}, {p.x, 0, p.z}) < 0.05f;
    }
    // A walker can get from `from` to within `near` metres of `to`.
    bool reachable(Vector3 from, Vector3 to, float near = 0.6f) {
        // Both ends are compared because a path that begins or stops somewhere else must not count
        // as an arrival. The start is measured with height, the end without it.
        auto path = nav->navMesh().FindPath(from, to);
        return !path.empty() && Vector3::Distance(path.front(), from) < near &&
               Vector3::Distance({path.back().x, 0, path.back().z}, {to.x, 0, to.z}) < near;
    }
};

} // namespace

TEST(MapLayout, EveryMapBakesItsWalkersMeshAtLoad) {
    for (int index : {content::LumboSceneIndex, content::KampungSceneIndex, content::KotaSceneIndex}) {
        SCOPED_TRACE(index);
        Map m(index);
        ASSERT_NE(m.nav, nullptr);
        ASSERT_TRUE(m.nav->hasNavMesh());
        EXPECT_GT(m.nav->navMesh().tileCount(), 20);
        EXPECT_TRUE(m.onMesh(m.at("Points/PlayerStart")));
        EXPECT_NE(m.find("Ground")->GetComponent<Collider>(), nullptr) << "the ground can be stood on";
        // The pond map names its exit in the layout header, while the other two share one path
        // back to it.
        const char* exit = index == content::LumboSceneIndex ? lumbo::ExitToKampung : "Roads/ExitToLumbo";
        EXPECT_TRUE(m.reachable(m.at("Points/PlayerStart"), m.at(exit), 1.5f)) << "the road out is open";
    }
}

TEST(MapLayout, ThePondGroundsHoldTheSitesTanksAndPoints) {
    Map m(content::LumboSceneIndex);
    ASSERT_TRUE(m.nav && m.nav->hasNavMesh());
    const Vector3 spawn = m.at(std::string(lumbo::Points) + "/" + lumbo::FisherSpawnPoint);
    const Vector3 leave = m.at(std::string(lumbo::Points) + "/" + lumbo::FisherLeavePoint);
    for (const char* point : {lumbo::PlayerStart, lumbo::KampungSpawnPos, lumbo::KotaSpawnPos})
        EXPECT_TRUE(m.onMesh(m.at(std::string(lumbo::Points) + "/" + point))) << point;
    EXPECT_TRUE(m.onMesh(spawn));
    EXPECT_TRUE(m.onMesh(leave));
    m.find(lumbo::FisherParent);

    GameObject* booth = m.find(lumbo::FirstBooth);
    ASSERT_NE(booth, nullptr);
    EXPECT_NE(booth->GetComponent<Collider>(), nullptr) << "the booth is solid and can be aimed at";
    for (int i = 0; i < lumbo::SiteCount; ++i) {
        SCOPED_TRACE(i);
        const lumbo::SiteLayout& s = lumbo::Sites[i];
        const std::string site = std::string(lumbo::SitesRoot) + "/Site" + std::to_string(i);
        GameObject* pond = m.find(site + "/Lumbo");
        ASSERT_NE(pond, nullptr);
        EXPECT_LT(Vector3::Distance(pond->transform()->position(), s.gridOrigin), 1e-4f)
            << "the frame is the grid corner";
        for (const char* part : {"LumboVisual", "RoofVisual", "ChairVisual", "WaterMesh", "GroundCarver",
                                 "FishLift/SwimmerFish"})
            m.find(site + "/Lumbo/" + part);
        // Child order matters here: the model has to be the first child, not just present.
        EXPECT_EQ(m.find(site + "/Loket")->transform()->GetChild(0)->gameObject()->name(), "Model");
        EXPECT_EQ(m.find(site + "/Warung")->transform()->GetChild(0)->gameObject()->name(), "Model");
        for (const char* part : {"Loket/QueueLine", "Loket/Gate"})
            m.find(site + "/" + part);
        m.find(site + "/Warung/Torn", true); // the awning shows together with the stall's skin
        for (const char* cam : {"Loket/ViewCam", "Warung/VCam"}) {
            // Searched with inactive objects included, since a camera that is rightly switched off
            // would otherwise count as missing.
            GameObject* c = m.find(site + "/" + cam, true);
            EXPECT_TRUE(c && !c->activeSelf()) << cam << " waits for its screen";
        }
        // Every cell of the grid is off the mesh; the seat spots 2 m outside its edges are on it.
        for (int row = 0; row < s.rows; ++row)
            for (int col = 0; col < s.columns; ++col)
                EXPECT_FALSE(m.onMesh(s.gridOrigin + Vector3{(col + 0.5f) * 4, 0, (row + 0.5f) * 4}))
                    << "cell " << col << "," << row;
        const float w = s.columns * lumbo::CellSize, d = s.rows * lumbo::CellSize;
        // Two seats on the low z side, one on either side and one at the far end. With w = 12
        // their x values are 2, 10, -2, 14 and 2.
        const Vector3 seats[] = {{2, 0, -2}, {w - 2, 0, -2}, {-2, 0, 2}, {w + 2, 0, 2}, {2, 0, d + 2}};
        for (Vector3 seat : seats)
            EXPECT_TRUE(m.reachable(spawn, s.gridOrigin + seat)) << "seat spot " << seat.x << "," << seat.z;
        // Fishers walk from the road to the queue and away again.
        const Vector3 queue = m.at(site + "/Loket/QueueLine");
        EXPECT_TRUE(m.reachable(spawn, queue));
        // The way out starts 3 m in front of the queue point, on its low z side.
        EXPECT_TRUE(m.reachable(queue - Vector3{0, 0, 3}, leave));
        EXPECT_TRUE(m.reachable(spawn, m.at(site + "/Warung") - Vector3{0, 0, 3.6f}));
    }
    // A fresh game owns the first tank; the second is for sale.
    const std::string tanks = lumbo::TanksRoot;
    // Tank1 is off while its unlock is on, and the unlock after that is off as well, so one tank
    // at a time is offered.
    EXPECT_TRUE(m.find(tanks + "/Tank0")->activeSelf());
    EXPECT_FALSE(m.find(tanks + "/Tank1", true)->activeSelf());
    EXPECT_TRUE(m.find(tanks + "/TankUnlock1")->activeSelf());
    EXPECT_FALSE(m.find(tanks + "/TankUnlock2", true)->activeSelf());
    EXPECT_FALSE(m.onMesh(m.at(tanks + "/Tank0")));
}

TEST(MapLayout, TheLakeIsOffTheWalkersMeshBesideTheSitesAndTheBoatWaitsAtItsJetty) {
    Map m(content::LumboSceneIndex);
    using namespace content::lake;
    // The middle of the lake and two opposite corners, each 2 m in from the edges.
    for (Vector3 p : {Vector3{(MinX + MaxX) / 2, 0, (MinZ + MaxZ) / 2}, Vector3{MinX + 2, 0, MaxZ - 2},
                      Vector3{MaxX - 2, 0, MinZ + 2}})
        EXPECT_FALSE(m.onMesh(p)) << "water at " << p.x << "," << p.z;
    // The walkers still get round it along the back path, and the jetty's shore end is reachable.
    EXPECT_TRUE(m.reachable({-40, 0, 17.5f}, {40, 0, 17.5f}));
    // Aims 1.5 m before the lake's low z edge, because the water itself is off the mesh.
    EXPECT_TRUE(m.reachable(m.at("Points/PlayerStart"), {JettyX, 0, MinZ - 1.5f}));
    // Beside the business sites, clear of their ponds and stalls.
    for (int i = 0; i < lumbo::SiteCount; ++i)
        EXPECT_LT(m.at("PondSites/Site" + std::to_string(i) + "/Warung").z + 4, MinZ) << i;
    GameObject* boat = m.find("Boat");
    ASSERT_NE(boat, nullptr);
    EXPECT_LT(Vector3::Distance(boat->transform()->position(), m.at("Sungai/Mooring")), 0.01f);
}
