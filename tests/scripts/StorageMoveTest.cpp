// Moves between the storage and a pond: all or nothing, and one commit of both records.
#include "Scripts/Storage/StorageMove.h"
#include "LumboFixture.h"
#include "Scripts/UI/StorageSkinPicker.h"
#include "engine/core/Log.h"
#include "framework/data/SaveBatch.h"

#include <algorithm>

using namespace scriptstest;
using engine::Vector2Int;

namespace {

// Every one of the 1000 slots holds a full stack of `filler`.
void fillStorage(Inventory& inv, const InventoryItem& filler) {
    auto& slots = inv.Items();
    slots.clear();
    for (int i = 0; i < Inventory::MAX_SLOT_COUNT; ++i)
        slots.emplace_back(filler.Key, filler.MaxStack);
    for (auto& s : slots)
        s.Sync(inv.references());
}

int slotOf(Inventory& inv, const InventoryItem& item) {
    for (size_t i = 0; i < inv.Items().size(); ++i)
        if (inv.Items()[i].Item == &item && inv.Items()[i].Count > 0) return static_cast<int>(i);
    return -1;
}

int64_t held(const Inventory& inv, const InventoryItem& item) {
    return inv.GetItemCountID(item.Key);
}

struct Warnings {
    std::vector<std::string> lines;
    int id = 0;
    Warnings() {
        id = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Warning) lines.push_back(m);
        });
    }
    ~Warnings() { engine::Log::RemoveListener(id); }
    bool Has(const std::string& piece) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    }
};

} // namespace

// A full storage refuses what would not fit, and neither side changes.
TEST_F(PondScene, AMoveTheStorageCannotTakeChangesNeitherSide) {
    Start(R"({"LumboInfos":[{"UnlockedSpot":4,"Fishs":[{"Key":"IkanLele","Count":6}]}]})");
    Lumbo* p = ponds[0];
    ASSERT_EQ(p->TotalFish(), 6);
    fillStorage(*inv, mas);
    // The chair swap takes one of two chairs (the slot stays) and needs room for the old one.
    inv->Items()[0] = StorageItemInfo(kayu.Key, 2);
    inv->Items()[0].Sync(inv->references());
    inv->Items()[1] = StorageItemInfo(jerami.Key, 2);
    inv->Items()[1].Sync(inv->references());
    inv->Items()[2] = StorageItemInfo(batu.Key, 2);
    inv->Items()[2].Sync(inv->references());
    const auto before = inv->Items();
    const int saves = Saves();

    struct Case {
        const char* what;
        std::function<StorageMove::Result()> move;
    };
    const Case cases[] = {
        {"the stock entry back", [&] { return p->ReturnToStorage(p->Fishs[0]); }},
        {"a chair swap",
         [&] {
             return p->SwapFromStorage({1, 0}, &kayu, 0);
         }},
        {"a roof swap",
         [&] {
             return p->SwapFromStorage({1, 0}, &jerami, 1);
         }},
        {"a skin swap",
         [&] {
             Rivadan::UI::StorageSkinPicker<LumboSkinItem> picker;
             picker.Tag = "lumbo";
             picker.Select(&batu);
             picker.Use(
                 p, [&]() -> const InventoryItem* { return p->Skin; },
                 [&](const LumboSkinItem* skin) { p->SetSkin(skin); });
             return p->Skin == &batu ? StorageMove::Result::Done : StorageMove::Result::StorageRefused;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = c.move();
        EXPECT_NE(result, StorageMove::Result::Done);
        EXPECT_EQ(p->TotalFish(), 6);
        EXPECT_EQ(p->Chair_Roofs.at({1, 0}).Chair_Item, &kursi);
        EXPECT_EQ(p->Chair_Roofs.at({1, 0}).Roof_Item, &atap);
        EXPECT_EQ(p->Skin, &biasa);
        ASSERT_EQ(inv->Items().size(), before.size());
        EXPECT_TRUE(std::equal(before.begin(), before.end(), inv->Items().begin(),
                               [](const StorageItemInfo& a, const StorageItemInfo& b) {
                                   return a.Key == b.Key && a.Count == b.Count;
                               }));
    }
    EXPECT_EQ(Saves(), saves) << "a refused move saves nothing";

    // With room the entry moves whole, and both records land in one commit.
    inv->Items()[5].Set(nullptr);
    store.commits.clear();
    EXPECT_EQ(p->ReturnToStorage(p->Fishs[0]), StorageMove::Result::Done);
    EXPECT_EQ(p->TotalFish(), 0);
    EXPECT_EQ(held(*inv, lele), 6);
    ASSERT_EQ(store.commits.size(), 1u);
    auto keys = store.commits[0];
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"InventoryData", "LumboData"}));
    EXPECT_EQ(Record().LumboInfos[0].Fishs.size(), 0u);
}

// Stocking takes from the clicked slot only what has room, in one commit with the pond.
TEST_F(PondScene, StockingFromStorageTakesWhatFitsAndSavesBothTogether) {
    Start(R"({"LumboInfos":[{"UnlockedSpot":2,"Fishs":[{"Key":"IkanLele","Count":7}]}]})");
    Lumbo* p = ponds[0];
    ASSERT_EQ(p->Capacity(), 10);
    Inventory::Add(&lele, 5);
    store.commits.clear();
    EXPECT_EQ(p->StockFromStorage(0, &lele, 5), StorageMove::Result::Done);
    EXPECT_EQ(p->TotalFish(), 10);
    EXPECT_EQ(held(*inv, lele), 2) << "three went in, two stay";
    ASSERT_EQ(store.commits.size(), 1u);
    EXPECT_EQ(Record().LumboInfos[0].Fishs.at(0).Count, 10) << "the pond is saved with the storage";
    EXPECT_EQ(p->StockFromStorage(0, &lele, 2), StorageMove::Result::OtherRefused);
    EXPECT_EQ(held(*inv, lele), 2);
    // A slot that does not hold the fish gives nothing and the pond takes nothing.
    p->Fishs.clear();
    EXPECT_EQ(p->StockFromStorage(0, &mas, 1), StorageMove::Result::StorageRefused);
    EXPECT_EQ(p->TotalFish(), 0);
}

// A chair or roof shown for an unknown saved key is no item of the player's: swapping it mints
// nothing. A spot the pond never laid out takes no chair.
TEST_F(PondScene, SwapsMintNoStandInAndNeedALaidOutSpot) {
    Start(R"({"LumboInfos":[{"UnlockedSpot":4,
        "ChairRoofs":[{"Pos":{"x":1,"y":0},"Roof":"AtapHilang","Chair":"KursiEmas"},
                      {"Pos":{"x":0,"y":5},"Roof":"AtapDefault","Chair":"KursiDefault"}]}]})");
    Lumbo* p = ponds[0];
    Inventory::Add(&kayu, 1);
    Inventory::Add(&jerami, 1);
    ASSERT_EQ(p->Chair_Roofs.at({1, 0}).Chair_Item, &kursi);
    EXPECT_EQ(p->SwapFromStorage({1, 0}, &kayu, slotOf(*inv, kayu)), StorageMove::Result::Done);
    EXPECT_EQ(p->SwapFromStorage({1, 0}, &jerami, slotOf(*inv, jerami)), StorageMove::Result::Done);
    EXPECT_EQ(p->Chair_Roofs.at({1, 0}).Chair_Item, &kayu);
    EXPECT_EQ(p->Chair_Roofs.at({1, 0}).Roof_Item, &jerami);
    EXPECT_EQ(held(*inv, kursi), 0) << "no default chair appears for the unknown one";
    EXPECT_EQ(held(*inv, atap), 0);
    // Chairs the player placed come back to storage, the default one too.
    Inventory::Add(&kursi, 1);
    EXPECT_EQ(p->SwapFromStorage({1, 0}, &kursi, slotOf(*inv, kursi)), StorageMove::Result::Done);
    EXPECT_EQ(held(*inv, kayu), 1);
    EXPECT_EQ(p->SwapFromStorage({1, 0}, &kayu, slotOf(*inv, kayu)), StorageMove::Result::Done);
    EXPECT_EQ(held(*inv, kursi), 1) << "a real default chair is no stand-in";
    EXPECT_EQ(std::find_if(Record().LumboInfos[0].ChairRoofs.begin(), Record().LumboInfos[0].ChairRoofs.end(),
                           [](const auto& c) {
                               return c.Pos == Vector2Int{1, 0};
                           })
                  ->Chair,
              "KursiKayu");

    ASSERT_TRUE(p->Chair_Roofs.count({0, 5})) << "kept from the record";
    EXPECT_FALSE(p->SeatAt({0, 5}));
    Inventory::Add(&kayu, 1);
    const int64_t chairs = held(*inv, kayu);
    EXPECT_EQ(p->SwapFromStorage({0, 5}, &kayu, slotOf(*inv, kayu)), StorageMove::Result::OtherRefused);
    EXPECT_FALSE(p->ChangeChair({0, 5}, &kayu, nullptr));
    EXPECT_EQ(held(*inv, kayu), chairs);
    EXPECT_EQ(p->Chair_Roofs.at({0, 5}).Chair_Item, &kursi);
}

// A damaged stock entry is clamped to the stack limit and the pond's room, with the true cause.
TEST_F(PondScene, ADamagedStockIsClampedToItsRoomWithTheTrueCause) {
    Warnings warnings;
    Start(R"({"LumboInfos":[{"UnlockedSpot":12,"Fishs":[
        {"Key":"IkanMas","Count":9},{"Key":"IkanLele","Count":0},{"Key":"IkanLele","Count":500}]},
        {"UnlockedSpot":1,"Fishs":[{"Key":"IkanLele","Count":20}]}]})",
          2);
    Lumbo* p = ponds[0];
    ASSERT_EQ(p->Capacity(), 60);
    ASSERT_EQ(p->Fishs.size(), 2u);
    EXPECT_EQ(p->Fishs[0]->Count, 4) << "IkanMas stacks to 4";
    EXPECT_EQ(p->Fishs[1]->Count, 20) << "IkanLele stacks to 20";
    EXPECT_LE(p->TotalFish(), p->Capacity());
    EXPECT_TRUE(warnings.Has("'IkanMas' x9 is above the stack limit 4"));
    EXPECT_TRUE(warnings.Has("'IkanLele' x500 is above the stack limit 20"));
    EXPECT_TRUE(warnings.Has("'IkanLele' x0 holds no fish"));
    EXPECT_FALSE(warnings.Has("'IkanLele' x0 is not a known fish"));

    EXPECT_EQ(ponds[1]->TotalFish(), 5) << "a one-cell pond holds five";
    EXPECT_TRUE(warnings.Has("does not fit the pond (room for 5 of 5)"));
}

// Three saved stacks of a billion count as three billion, not as a negative number.
TEST_F(PondScene, StorageTotalsCountPastTheIntRange) {
    InventoryItem big = PondItem<InventoryItem>("Pelet", 1000000000, "pelet");
    moreReferences = {&big};
    Start();
    for (int i = 0; i < 3; ++i)
        inv->Items().emplace_back(big.Key, 1000000000);
    for (auto& s : inv->Items())
        s.Sync(inv->references());
    EXPECT_EQ(inv->GetItemCountID("Pelet"), 3000000000LL);
    EXPECT_EQ(inv->GetItemCountTag("pelet"), 3000000000LL);
    EXPECT_TRUE(inv->HasItemID("Pelet"));
}

// A batch writes each record once, at its end, in one step; nested batches wait for the outer.
TEST_F(PondScene, ASaveBatchWritesEachRecordOnceAtItsEnd) {
    Start(R"({"LumboInfos":[{"UnlockedSpot":2}]})");
    store.commits.clear();
    store.writes.clear();
    {
        Velkor::Data::SaveBatch outer;
        Inventory::Add(&lele, 1);
        {
            Velkor::Data::SaveBatch inner;
            Inventory::Add(&lele, 1);
            ponds[0]->AddFish(&lele, 1, nullptr, nullptr);
        }
        EXPECT_TRUE(store.writes.empty()) << "nothing is written before the outer batch ends";
    }
    ASSERT_EQ(store.commits.size(), 1u);
    EXPECT_EQ(store.commits[0], (std::vector<std::string>{"InventoryData", "LumboData"}));
    EXPECT_NE(store.values["InventoryData"].find(R"("Count":2)"), std::string::npos);
}
