/*
 * Checks that a pond's dug cells, seats, stock and saved record stay in step. The tests start the
 * shared scene, change a pond through its methods or by setting UnlockedCount or Fishs directly,
 * and read the result from the scene objects and from the record. A cell count set directly shows
 * in the scene only after a call that lays the pond out again, such as SyncMesh or SetSkin. Where
 * pieces are replaced, the tests run a frame or use Live to leave out the old ones.
 */
#include "LumboFixture.h"

#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

using namespace scriptstest;
using engine::Transform;
using engine::Vector2Int;
using engine::Vector3;

namespace {

std::vector<Vector2Int> seatOrder(const Lumbo& p) {
    std::vector<Vector2Int> out;
    for (const auto& s : p.SitPoints)
        out.push_back(s->SitPos);
    return out;
}

// Brings a yaw into one turn and rounds it, so that -90 reads 270, 89.9999 reads 90, and exact
// comparison is possible.
float yawOf(const Transform* t) {
    float y = t->localEulerAngles().y;
    y = std::fmod(y + 360.f, 360.f);
    return std::round(y);
}

} // namespace

// Seats are named by side and place along it. Seven cells on four columns make a full row and
// three cells of the next: four seats on side 1, one on side 2 and two on side 3. Side 0 has its
// three seats only when the second row is the grid's last. With three rows there is still a row to
// dig there, and it has none.
TEST_F(PondScene, SeatsLieAlongTheDugEdgesInLayoutOrder) {
    struct Case {
        int rows;
        std::vector<Vector2Int> seats;
    };
    const Case cases[] = {
        {3, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {3, 0}, {3, 1}}},
        {2, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {3, 0}, {3, 1}}},
    };
    Start("", 1);
    Lumbo* p = ponds[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        p->GridSize = {4, c.rows};
        p->UnlockedCount = 7;
        p->SyncMesh();
        EXPECT_EQ(seatOrder(*p), c.seats);
        for (const auto& s : p->SitPoints)
            EXPECT_EQ(s->LumboIdx, 0);
    }
    // Near-edge seat (1,0): chair 1 m to the right of the roof at (2, 0.03, -2), facing +z.
    auto seat = p->SeatAt({1, 0});
    ASSERT_TRUE(seat);
    EXPECT_LT(Vector3::Distance(seat->Position, p->transform()->TransformPoint({3, 0.03f, -2})), 1e-4f);
    const auto& cr = p->Chair_Roofs.at({1, 0});
    EXPECT_EQ(cr.Chair_Item, &kursi) << "a new spot gets the default chair";
    EXPECT_EQ(cr.Roof_Item, &atap);
    EXPECT_NEAR(cr.Chair_Object->localScale().x, 0.7f, 1e-5f);
    EXPECT_EQ(cr.Roof_Object->gameObject()->name(), "1") << "roofs are named after their side";
}

TEST_F(PondScene, BorderPiecesWaterAndCollidersFollowTheDugCells) {
    Start("", 1);
    Lumbo* p = ponds[0];
    Transform* visual = p->LumboVisualParent.Get();

    p->UnlockedCount = 1;
    p->SyncMesh();
    driver.Frame();
    auto pieces = Live(visual);
    ASSERT_EQ(pieces.size(), 4u);
    std::vector<float> yaws;
    for (auto* t : pieces) {
        EXPECT_EQ(t->gameObject()->name(), "Corner");
        EXPECT_LT(Vector3::Distance(t->localPosition(), {2, -1.95f, 2}), 1e-4f);
        yaws.push_back(yawOf(t));
    }
    EXPECT_EQ(yaws, (std::vector<float>{0, 90, 180, 270}));
    EXPECT_LT(Vector3::Distance(p->WaterMesh->localPosition(), {2, -0.52f, 2}), 1e-4f);
    // Water scale is a tenth of the length in metres: one 4 metre cell gives 0.4, four columns
    // give 1.6 and the partial row of three gives 1.2.
    EXPECT_LT(Vector3::Distance(p->WaterMesh->localScale(), {0.4f, 0.1f, 0.4f}), 1e-4f);
    // The second collider is for a partly dug row after the full ones, and a single cell has no
    // such row.
    EXPECT_FALSE(p->Col2->enabled());

    // Two cells side by side: the left one has corners at back-left and front-left, sides elsewhere.
    p->UnlockedCount = 2;
    p->SyncMesh();
    driver.Frame();
    pieces = Live(visual);
    ASSERT_EQ(pieces.size(), 8u);
    const char* left[] = {"Side", "Corner", "Corner", "Side"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pieces[static_cast<size_t>(i)]->gameObject()->name(), left[i]) << i;
    // Right side open: the back-right piece is the back wall (side turned 90, mirrored), the
    // front-right one the front wall (side turned 270).
    EXPECT_EQ(yawOf(pieces[0]), 90);
    EXPECT_NEAR(pieces[0]->localScale().z, -1.f, 1e-5f);
    EXPECT_EQ(yawOf(pieces[3]), 270);
    EXPECT_NEAR(pieces[3]->localScale().z, 1.f, 1e-5f);

    // Seven cells on four columns: the first row under the water, the partial row under copies.
    p->UnlockedCount = 7;
    p->SyncMesh();
    driver.Frame();
    EXPECT_LT(Vector3::Distance(p->WaterMesh->localScale(), {1.6f, 0.1f, 0.4f}), 1e-4f);
    // The colliders are half a metre longer than the cells they cover: four cells of 4 metres give
    // 16.5 and one row gives 4.5. The partial row of three gives 12.5, centred on the second row
    // at z 6.
    EXPECT_LT(Vector3::Distance(p->Col1->size, {16.5f, 5, 4.5f}), 1e-4f);
    EXPECT_LT(Vector3::Distance(p->Col1->center, {8, 2.5f, 2}), 1e-4f);
    ASSERT_TRUE(p->Col2->enabled());
    EXPECT_LT(Vector3::Distance(p->Col2->size, {12.5f, 5, 4.5f}), 1e-4f);
    EXPECT_LT(Vector3::Distance(p->Col2->center, {6, 2.5f, 6}), 1e-4f);
    // The pond's own water and carver hang elsewhere, so what is found here are only the copies
    // made for the partial row.
    int water = 0, carver = 0;
    for (auto* t : Live(visual)) {
        if (t->gameObject()->name() == "Water") {
            ++water;
            EXPECT_LT(Vector3::Distance(t->localScale(), {1.2f, 0.1f, 0.4f}), 1e-4f);
        }
        if (t->gameObject()->name() == "Carver") ++carver;
    }
    EXPECT_EQ(water, 1);
    EXPECT_EQ(carver, 1);
    auto* area = p->SwimmerFish.Get();
    EXPECT_LT(Vector3::Distance(area->Size, {14, 4, 2}), 1e-4f);

    // Beyond the grid the count is lowered to it; a skin change swaps every piece.
    p->UnlockedCount = 99;
    // SetSkin lays the pond out again by itself, and that pass also lowers 99 to the 4 by 3 cells
    // of the grid.
    p->SetSkin(&batu);
    driver.Frame();
    EXPECT_EQ(p->UnlockedCount, 12);
    // Twelve cells are three full rows, so no copy of water or carver may be left among the
    // pieces. One would fail the name test.
    for (auto* t : Live(visual))
        EXPECT_TRUE(t->gameObject()->name().rfind("Stone", 0) == 0) << t->gameObject()->name();
}

TEST_F(PondScene, StockFillsUpToFivePerCellAndCatchesOneAtATime) {
    Start("", 1);
    Lumbo* p = ponds[0];
    p->UnlockedCount = 3;
    struct Case {
        int held, adding, added; // added -1: no room
    };
    // Three cells hold 15 fish. With 12 held, 10 offered fish shrink to 3. With 15 held nothing
    // fits and the failure callback runs, and 4 fit whole into an empty pond.
    for (Case c : {Case{12, 10, 3}, Case{15, 10, -1}, Case{0, 4, 4}}) {
        SCOPED_TRACE(c.held);
        p->Fishs.clear();
        if (c.held) p->Fishs.push_back(std::make_shared<Lumbo::FishInfo>(Lumbo::FishInfo{&lele, c.held}));
        int reported = 0, failed = 0, updates = 0;
        auto sub = p->OnFishUpdated.Add([&] { ++updates; });
        const int saves = Saves();
        p->AddFish(
            &lele, c.adding, [&](int n) { reported = n; }, [&] { ++failed; });
        p->OnFishUpdated.Remove(sub);
        if (c.added < 0) {
            EXPECT_EQ(failed, 1);
            EXPECT_EQ(updates, 0);
            EXPECT_EQ(Saves(), saves) << "nothing changed, nothing saved";
        } else {
            EXPECT_EQ(reported, c.added);
            EXPECT_EQ(p->TotalFish(), c.held + c.added);
            EXPECT_EQ(updates, 1);
            EXPECT_GT(Saves(), saves) << "every stock change is saved";
        }
    }
    // A full entry opens a second one of the same fish.
    p->Fishs.clear();
    // The entry limit is the item's stack of 4, well below the pond's 15, so 6 fish become 4 and
    // 2. Both callbacks may be null.
    p->AddFish(&mas, 6, nullptr, nullptr);
    ASSERT_EQ(p->Fishs.size(), 2u);
    EXPECT_EQ(p->Fishs[0]->Count, 4);
    EXPECT_EQ(p->Fishs[1]->Count, 2);
    // Taking an entry takes that very entry, wherever it stands.
    auto second = p->Fishs[1];
    // Matched by the shared pointer and not by fish and count, so a second call with the same
    // entry finds nothing.
    EXPECT_TRUE(p->TakeFish(second));
    EXPECT_FALSE(p->TakeFish(second)) << "already gone";
    // One fish of one entry: the catch empties the stock and reports index 0.
    p->Fishs = {std::make_shared<Lumbo::FishInfo>(Lumbo::FishInfo{&lele, 1})};
    int caught = -1;
    auto sub = p->OnFishCatched.Add([&](int i) { caught = i; });
    // With one fish the random choice has one outcome, and an entry that reaches zero is removed.
    EXPECT_EQ(p->CatchRandomFish(), &lele);
    EXPECT_EQ(caught, 0);
    EXPECT_TRUE(p->Fishs.empty());
    p->OnFishCatched.Remove(sub);
}

TEST_F(PondScene, ARebuildKeepsEachSeatAndItsFisher) {
    Start("", 1);
    Lumbo* p = ponds[0];
    auto seat = p->SeatAt({1, 0});
    ASSERT_TRUE(seat);
    // Booths serve as the occupants, since the seat here only has to tell one component from
    // another.
    auto* fisherA = engine::GameObject::Create("FisherA")->AddComponent<Loket>();
    auto* fisherB = engine::GameObject::Create("FisherB")->AddComponent<Loket>();
    bool ok = false;
    seat->Occupy(
        fisherA, [&] { ok = true; }, nullptr);
    ASSERT_TRUE(ok);
    const Vector3 before = seat->Position;

    p->transform()->SetPosition(p->transform()->position() + Vector3{1, 0, 0});
    // Digging lays the seats out again from the moved pond, so the pose has to follow while record
    // and occupant stay.
    ASSERT_TRUE(p->Expand());
    auto after = p->SeatAt({1, 0});
    EXPECT_EQ(after, seat) << "the same record, kept by its spot";
    EXPECT_TRUE(after->Occupied());
    EXPECT_LT(Vector3::Distance(after->Position, before + Vector3{1, 0, 0}), 1e-4f) << "only the pose moves";
    bool refused = false;
    after->Occupy(fisherB, nullptr, [&] { refused = true; });
    EXPECT_TRUE(refused) << "two fishers never share a seat";
    // Only the occupant can free the seat. A call from the other one returns false and changes
    // nothing.
    EXPECT_FALSE(after->Leave(fisherB));
    EXPECT_TRUE(after->Leave(fisherA));
    EXPECT_FALSE(after->Occupied());
    // A spot new to this layout gets a new, free record.
    ASSERT_TRUE(p->SeatAt({2, 1}) == nullptr || !p->SeatAt({2, 1})->Occupied());
}

TEST_F(PondScene, ExpansionRefusesAFullGridAndAPlayerOnTheCell) {
    Start("", 1, {2, 1});
    Lumbo* p = ponds[0];
    p->UnlockedCount = 1;
    ASSERT_TRUE(p->CanExpand());
    const int saves = Saves();
    ASSERT_TRUE(p->Expand());
    EXPECT_EQ(p->UnlockedCount, 2);
    EXPECT_EQ(Record().LumboInfos[0].UnlockedSpot, 2);
    EXPECT_GT(Saves(), saves);

    EXPECT_FALSE(p->CanExpand()) << "the grid is full: nothing to offer";
    const int savesFull = Saves();
    EXPECT_FALSE(p->Expand());
    EXPECT_EQ(p->UnlockedCount, 2);
    EXPECT_EQ(Saves(), savesFull) << "a refused dig saves nothing";
}

TEST_F(PondScene, ChangingAChairKeepsItsPlaceAndHandsBackTheOldOne) {
    Start("", 1);
    Lumbo* p = ponds[0];
    // A reference into the map, read again after the change: ChangeChair has to swap the object
    // inside the entry and leave the entry itself in place.
    auto& cr = p->Chair_Roofs.at({3, 1});
    Transform* old = cr.Chair_Object.Get();
    const Vector3 at = old->position();
    const int sibling = old->GetSiblingIndex();
    const ChairSkinItem* handed = nullptr;
    const int saves = Saves();
    ASSERT_TRUE(p->ChangeChair({3, 1}, &kayu, [&](const ChairSkinItem* c) { handed = c; }));
    EXPECT_EQ(handed, &kursi);
    Transform* now = cr.Chair_Object.Get();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->gameObject()->name(), "WoodChair");
    EXPECT_LT(Vector3::Distance(now->position(), at), 1e-4f);
    EXPECT_NEAR(now->localScale().y, 0.7f, 1e-5f);
    EXPECT_EQ(now->GetSiblingIndex(), sibling);
    EXPECT_GT(Saves(), saves);
    const auto& saved = Record().LumboInfos[0].ChairRoofs;
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [](const auto& e) {
        return e.Pos == Vector2Int{3, 1} && e.Chair == "KursiKayu";
    }));
    EXPECT_FALSE(p->ChangeChair({0, 3}, &kayu, nullptr)) << "no seat there";
}

TEST_F(PondScene, TheRecordFillsItsSitesAndLockedSitesStayOutOfIt) {
    // Two entries for three sites: the third has no entry, and that is what makes it locked.
    Start(
        R"({"LumboInfos":[{"UnlockedSpot":5,"LumboSkin":"Lumbo_Skin_Batu","Fishs":[{"Key":"IkanLele","Count":6}]},
                           {"UnlockedSpot":2}]})");
    EXPECT_EQ(ponds[0]->UnlockedCount, 5);
    EXPECT_EQ(ponds[0]->Skin, &batu);
    EXPECT_EQ(ponds[0]->TotalFish(), 6);
    EXPECT_EQ(ponds[1]->UnlockedCount, 2);
    EXPECT_TRUE(booths[1]->gameObject()->activeSelf());
    EXPECT_FALSE(booths[2]->gameObject()->activeSelf()) << "site 2 is not unlocked yet";
    EXPECT_FALSE(stalls[2]->activeSelf());
    EXPECT_TRUE(ponds[0]->Interactable());
    EXPECT_FALSE(ponds[2]->Interactable()) << "a site with no entry is not offered";

    // A save for the locked site never grows the record.
    ponds[2]->UnlockedCount = 4;
    manager->Save(ponds[2]);
    EXPECT_EQ(Record().LumboInfos.size(), 2u);

    // Appending an entry and syncing it unlocks the site.
    Record().LumboInfos.emplace_back();
    Record().LumboInfos.back().UnlockedSpot = 3;
    manager->SyncLumbo(2, Record());
    driver.Frame();
    EXPECT_TRUE(booths[2]->gameObject()->activeSelf());
    EXPECT_TRUE(ponds[2]->Interactable());
    EXPECT_EQ(ponds[2]->SitPoints.size(), 4u);
    // Every seat spot laid out is saved, defaults included.
    manager->Save(ponds[2]);
    EXPECT_EQ(Record().LumboInfos[2].ChairRoofs.size(), 4u);
    EXPECT_EQ(Record().LumboInfos[2].ChairRoofs[0].Chair, "KursiDefault");
}

TEST_F(PondScene, SavedDataTheSceneCannotTakeIsLoggedAndWrittenBackAsSaved) {
    // The first pond has an unknown skin, fish and chair and two entries for one spot, and there
    // is a fourth pond entry for a scene of three sites.
    Start(R"({"LumboInfos":[
        {"UnlockedSpot":7,"LumboSkin":"Lumbo_Skin_Hilang",
         "Fishs":[{"Key":"IkanLele","Count":3},{"Key":"IkanPurba","Count":2}],
         "ChairRoofs":[{"Pos":{"x":1,"y":0},"Roof":"AtapDefault","Chair":"KursiEmas"},
                       {"Pos":{"x":1,"y":0},"Roof":"AtapJerami","Chair":"KursiKayu"}]},
        {"UnlockedSpot":1},{"UnlockedSpot":1},{"UnlockedSpot":9,"LumboSkin":"Lumbo_Skin_Batu"}]})");
    Lumbo* p = ponds[0];
    EXPECT_EQ(p->Skin, &biasa) << "an unknown skin shows the default";
    EXPECT_EQ(p->TotalFish(), 3);
    // The first entry for a spot counts. Its chair is unknown, so the default is shown and the
    // duplicate's KursiKayu is passed over.
    EXPECT_EQ(p->Chair_Roofs.at({1, 0}).Chair_Item, &kursi);

    p->AddFish(&lele, 1, nullptr, nullptr); // any change saves the pond
    const auto& e = Record().LumboInfos[0];
    EXPECT_EQ(e.LumboSkin, "Lumbo_Skin_Hilang");
    ASSERT_EQ(e.Fishs.size(), 2u);
    EXPECT_EQ(e.Fishs[1].Key, "IkanPurba");
    EXPECT_EQ(e.Fishs[1].Count, 2);
    const auto at10 = std::find_if(e.ChairRoofs.begin(), e.ChairRoofs.end(), [](const auto& c) {
        return c.Pos == Vector2Int{1, 0};
    });
    ASSERT_NE(at10, e.ChairRoofs.end());
    EXPECT_EQ(at10->Chair, "KursiEmas");
    EXPECT_EQ(std::count_if(e.ChairRoofs.begin(), e.ChairRoofs.end(),
                            [](const auto& c) {
                                return c.Pos == Vector2Int{1, 0};
                            }),
              2)
        << "the duplicate is written back too";
    ASSERT_EQ(Record().LumboInfos.size(), 4u) << "the entry beyond the sites is kept";
    EXPECT_EQ(Record().LumboInfos[3].UnlockedSpot, 9);

    // Once the player picks a chair for that spot, the choice is saved.
    p->ChangeChair({1, 0}, &kayu, nullptr);
    // Finds the first of the two entries for the spot, so the new chair must replace the unknown
    // key there.
    EXPECT_EQ(std::find_if(Record().LumboInfos[0].ChairRoofs.begin(), Record().LumboInfos[0].ChairRoofs.end(),
                           [](const auto& c) {
                               return c.Pos == Vector2Int{1, 0};
                           })
                  ->Chair,
              "KursiKayu");
}

TEST_F(PondScene, SwimmersShowTheStockAndNeverCarryTwoModels) {
    Start("", 1);
    Lumbo* p = ponds[0];
    SwimmingFishArea* area = p->SwimmerFish.Get();
    p->Fishs = {std::make_shared<Lumbo::FishInfo>(Lumbo::FishInfo{&lele, 2})};
    p->Init();
    EXPECT_EQ(area->Fishs.size(), 2u) << "two fish show two swimmers";
    p->Fishs = {std::make_shared<Lumbo::FishInfo>(Lumbo::FishInfo{&lele, 40})};
    // No frame runs between the rebuilds, so doomed models may still be attached, and Live is
    // needed to see that one is left.
    for (int i = 0; i < 5; ++i) {
        p->Init(); // several rebuilds in one frame
        EXPECT_GE(area->Fishs.size(), 3u);
        EXPECT_LE(area->Fishs.size(), 6u);
    }
    for (const auto& f : area->Fishs) {
        auto models = Live(f.Fish.Get());
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->gameObject()->name(), "Model_IkanLele");
        EXPECT_NEAR(models[0]->localScale().x, 1.3f, 1e-5f);
    }
    driver.Frame();
    // After a frame the doomed models are gone, so the plain child count has to be one as well.
    for (const auto& f : area->Fishs)
        EXPECT_EQ(f.Fish->childCount(), 1);
    area->UpdateFish(0);
    driver.Frame();
    EXPECT_TRUE(area->Fishs.empty());
    EXPECT_EQ(area->Container()->childCount(), 0);
}

TEST_F(PondScene, ASwimmerLegOfFifteenMetresLastsFiveSeconds) {
    Start("", 1);
    SwimmingFishArea* area = ponds[0]->SwimmerFish.Get();
    area->ForceOn = true;
    area->PlayerNearby = true;
    area->CheckTime = -1000; // no player check during the leg
    area->UpdateFish(1);
    // A reference into Fishs, valid as long as nothing rebuilds the swimmers during the leg.
    auto& f = area->Fishs[0];
    // SwimTime starts at zero and returns to it when the leg is over, so the loop needs the frames
    // test to get going.
    f.SwimTime = 0;
    f.TargetPositionDistance = 15;
    int frames = 0;
    while (f.SwimTime > 0 || frames == 0) {
        driver.Frame();
        if (++frames > 400) break;
    }
    // 15 metres at 3 a second take 5 seconds, or 250 frames. The tolerance is a little over one
    // frame.
    EXPECT_NEAR(frames * 0.02f, 5.f, 0.03f);
}

TEST_F(PondScene, APondSavedBeforeItsRecordWasAppliedWritesNothing) {
    Start();
    LumboManager* early = nullptr;
    driver.Build([&] {
        // No frame follows in this test, so this manager has not applied the record, though it
        // shares the ponds.
        early = engine::GameObject::Create("EarlyManager")->AddComponent<LumboManager>();
        early->Lumbos = manager->Lumbos;
    });
    // Not started yet: the record has not been applied through this registry.
    ponds[0]->UnlockedCount = 1;
    const int saves = Saves();
    early->Save(ponds[0]);
    early->SaveAll();
    EXPECT_EQ(Record().LumboInfos[0].UnlockedSpot, 7) << "the saved pond is not replaced";
    EXPECT_EQ(Saves(), saves + 1) << "only SaveAll's closing save of the unchanged record";
}

// A locked site has nothing solid where its pond will be; a dug pond is solid.
TEST_F(PondScene, ALockedSiteHasNoSolidPondCollider) {
    Start(R"({"LumboInfos":[{"UnlockedSpot":3}]})", 2);
    ASSERT_FALSE(manager->IsUnlocked(1));
    EXPECT_FALSE(ponds[1]->Col1->enabled());
    EXPECT_FALSE(ponds[1]->Col2->enabled());
    EXPECT_TRUE(ponds[0]->Col1->enabled());
    // With no cells, the same layout pass that enables the collider for a dug pond has to switch
    // it off.
    ponds[0]->UnlockedCount = 0;
    ponds[0]->SyncMesh();
    EXPECT_FALSE(ponds[0]->Col1->enabled()) << "an undug pond is no obstacle either";
}
