// The ponds of the pond map, built from a fresh pond record.
#include "../support/LogCapture.h"
#include "tests/scripts/RecordFixture.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "content/scenes/LumboLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;
namespace lumbo = content::lumbo;

namespace {

// Sets everything up in its constructor, where fatal assertions cannot be used, so a test has to
// check manager before using it. Members are destroyed in reverse order: the driver and its world
// go first, then the records, and the store they were loaded over goes after both.
struct PondMap {
    testing_support::LogCapture quiet;
    scriptstest::MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> records;
    HeadlessDriver d;
    LumboManager* manager = nullptr;

    PondMap() {
        // The order matters: the store must be in place before the records load, and the records
        // before the scene, whose ponds are built from them.
        store.Install();
        records = scriptstest::MakeRecordSet();
        records->LoadAllData(); // a first run: one pond of seven cells
        content::RegisterScenes(d.world());
        EXPECT_TRUE(d.Load(content::LumboSceneIndex));
        d.Frames(3);
        manager = Instance::Find<LumboManager>();
    }
    // Tells whether a point lies on the walkable mesh, ignoring height. The search reaches half a
    // unit sideways, so the hit must also be within 0.05 of the point: ground 0.3 away is found
    // but does not count.
    bool onMesh(Vector3 p) {
        Vector3 hit;
        auto* nav = d.world().FindSystem<NavigationSystem>();
        return nav->navMesh().SamplePosition(p, {0.5f, 1, 0.5f}, hit) &&
               Vector3::Distance({hit.x, 0, hit.z}, {p.x, 0, p.z}) < 0.05f;
    }
};

} // namespace

TEST(LumboPondMap, TheFirstPondIsDugFurnishedAndTheOtherSitesWait) {
    PondMap m;
    ASSERT_NE(m.manager, nullptr);
    ASSERT_EQ(m.manager->Lumbos.size(), static_cast<size_t>(lumbo::SiteCount));
    Lumbo* pond = m.manager->Lumbos[0].Lumbo.Get();
    ASSERT_NE(pond, nullptr);
    EXPECT_EQ(pond->UnlockedCount, 7);
    ASSERT_NE(pond->Skin, nullptr);
    EXPECT_EQ(pond->Skin->Key, "Lumbo_Skin_Biasa");
    EXPECT_EQ(pond->SitPoints.size(), 7u);
    EXPECT_GT(pond->LumboVisualParent->childCount(), 20) << "border pieces of seven cells and the row copies";
    EXPECT_EQ(pond->ChairVisualParent->childCount(), 7);
    EXPECT_EQ(pond->RoofVisualParent->childCount(), 7);
    EXPECT_TRUE(pond->Col2->enabled());
    EXPECT_TRUE(pond->Interactable());
    // All sites have a pond object carrying its own index, but only the first has its booth and
    // food stall switched on.
    for (int i = 0; i < lumbo::SiteCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.manager->Lumbos[i].Lumbo->LumboIdx, i);
        EXPECT_EQ(m.manager->Lumbos[i].Loket->gameObject()->activeSelf(), i == 0);
        EXPECT_EQ(m.manager->Lumbos[i].Warung->activeSelf(), i == 0);
    }
    EXPECT_FALSE(m.manager->Lumbos[1].Lumbo->Interactable());

    // Seats stay reachable and the grid stays off the mesh after a dig, which rebakes the tiles.
    ASSERT_TRUE(pond->Expand());
    EXPECT_GT(pond->LastNavTiles, 0);
    for (const auto& seat : pond->SitPoints)
        EXPECT_TRUE(m.onMesh({seat->Position.x, 0, seat->Position.z}))
            << "seat " << seat->SitPos.x << "," << seat->SitPos.y;
    const Vector3 cell = lumbo::Sites[0].gridOrigin + Vector3{2, 0, 6};
    EXPECT_FALSE(m.onMesh(cell));
    // Chairs are counted after the world has run on a little: one per open cell, 7 before the dig
    // and 8 now.
    m.d.Frames(2);
    EXPECT_EQ(pond->ChairVisualParent->childCount(), 8);

    // The player standing where the next cell would be dug: refused, nothing changes.
    auto* player = Instance::Find<PlayerController>();
    ASSERT_NE(player, nullptr);
    // The spot is given in the pond's own coordinates and turned into world ones.
    player->transform()->SetPosition(pond->transform()->TransformPoint({2, 0, 10}));
    // The number of writes so far; a refused dig must not save anything.
    const int saves = static_cast<int>(m.store.writes.size());
    EXPECT_FALSE(pond->Expand());
    EXPECT_EQ(pond->UnlockedCount, 8);
    EXPECT_EQ(static_cast<int>(m.store.writes.size()), saves);
    EXPECT_EQ(pond->SwimmerFish->Fishs.size(), 0u) << "no stock, no swimmers";
}
