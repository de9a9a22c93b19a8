/*
 * Tests a fish display built on a storage scene: what it loads from its saved record, how fish
 * move between storage and its slots, and how a menu raises its capacity. The fixture starts
 * storage and the records first, then builds the display with four models and a swimming area and
 * runs two frames, so a test begins with a loaded display. The tests then compare views of one
 * state: the slots in memory, the item counts in storage and the record entry. A refused call has
 * to leave them as they were.
 */
#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/UI/AquariumMenu.h"
#include "StorageFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"

using scriptstest::StorageScene;
using Velkor::Data::OtherData;

namespace {

struct AquariumScene : StorageScene {
    Aquarium* aquarium = nullptr;
    SwimmingFishArea* area = nullptr;
    std::vector<engine::GameObject*> visuals;

    void StartAquarium(const std::map<std::string, std::string>& saved = {}) {
        Start(saved);
        driver.Build([&] {
            engine::GameObject::Create("Delay")->AddComponent<Delay>();
            auto* g = engine::GameObject::Create("Aquarium");
            // The order of these names gives the index that shownModel returns: 0 Broken, 1 Small,
            // 2 Medium, 3 Large. In the tests capacity 1 shows model 1, capacity 3 shows model 2
            // and capacity 5 shows model 3.
            for (const char* name : {"Broken", "Small", "Medium", "Large"}) {
                visuals.push_back(engine::GameObject::Create(name));
                visuals.back()->transform()->SetParent(g->transform());
            }
            auto* swim = engine::GameObject::Create("Swim");
            swim->transform()->SetParent(g->transform());
            area = swim->AddComponent<SwimmingFishArea>();
            aquarium = g->AddComponent<Aquarium>();
            aquarium->Key = "AquariumRumah";
            for (auto* v : visuals)
                aquarium->Visuals.emplace_back(v);
            aquarium->SwimmingFishs = area;
        });
        driver.Frames(2);
    }
    // The lowest active index wins, and -1 means that no model is shown.
    int shownModel() const {
        for (size_t i = 0; i < visuals.size(); ++i)
            if (visuals[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    OtherData& record() { return set->GetData<OtherData>(); }
};

} // namespace

TEST_F(AquariumScene, ASavedDisplayRestoresItsSlotsModelAndSwimmers) {
    // The empty key in the middle stands for a free slot. It loads as a null fish and keeps
    // IkanMas at index 2, so three slots hold two fish.
    StartAquarium(
        {{"OtherData",
          R"({"Aquariums":[{"Key":"AquariumRumah","Fishs":["IkanLele","","IkanMas"],"Capacity":3}]})"}});
    ASSERT_TRUE(aquarium->Loaded());
    ASSERT_EQ(aquarium->Fishs.size(), 3u);
    EXPECT_EQ(aquarium->Fishs[0], &lele);
    EXPECT_EQ(aquarium->Fishs[1], nullptr);
    EXPECT_EQ(aquarium->Fishs[2], &mas);
    EXPECT_EQ(aquarium->FilledSlots(), 2);
    EXPECT_EQ(shownModel(), 2);
    EXPECT_FLOAT_EQ(area->Size.y, 1.0f);
}

TEST_F(AquariumScene, WithoutARecordItKeepsItsOwnCapacity) {
    StartAquarium();
    EXPECT_EQ(aquarium->Capacity, 1);
    EXPECT_EQ(shownModel(), 1);
    EXPECT_FLOAT_EQ(area->Size.y, 0.58f);
}

TEST_F(AquariumScene, AnExhibitChangesOnlyWhenTheTakeFromStorageSucceeded) {
    StartAquarium();
    // These two adds fill storage slots 0 and 1 in this order, and the refused calls below rely on
    // those positions.
    Inventory::Add(&lele, 1);
    Inventory::Add(&pelet, 1);
    EXPECT_FALSE(aquarium->PutFromStorage(0, 1)); // pellets are no fish
    EXPECT_FALSE(aquarium->PutFromStorage(0, 7)); // no such storage slot
    EXPECT_FALSE(aquarium->PutFromStorage(1, 0)); // beyond the capacity
    // Nothing has been put in yet, so the list may still have no entries at all; an empty list and
    // a null first slot both count as no fish.
    EXPECT_TRUE(aquarium->Fishs.empty() || !aquarium->Fishs[0]);
    EXPECT_TRUE(aquarium->PutFromStorage(0, 0));
    EXPECT_EQ(aquarium->Fishs[0], &lele);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 0);
    EXPECT_EQ(record().Aquariums.at(0).Fishs, std::vector<std::string>{"IkanLele"});
    // Swapping returns the old fish to storage.
    Inventory::Add(&mas, 1);
    // The first fish has left slot 0, so the new one may land there or behind the pellets in slot
    // 2. The test looks it up and accepts either.
    const int masSlot = inv->Items()[0].Key == "IkanMas" ? 0 : 2;
    EXPECT_TRUE(aquarium->PutFromStorage(0, masSlot));
    EXPECT_EQ(aquarium->Fishs[0], &mas);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 1);
    EXPECT_TRUE(aquarium->TakeBack(0));
    EXPECT_EQ(aquarium->FilledSlots(), 0);
}

TEST_F(AquariumScene, TheUpgradeButtonsFollowTheTargetBothWays) {
    StartAquarium();
    // Setting the capacity directly opens the menu at 4, two points below the 6 at which the plus
    // button disappears.
    aquarium->Capacity = 4;
    Rivadan::UI::AquariumMenu* menu = nullptr;
    driver.Build([&] {
        menu = engine::GameObject::Create("AquariumMenu")->AddComponent<Rivadan::UI::AquariumMenu>();
    });
    menu->Show(aquarium);
    EXPECT_FALSE(menu->MinShown);
    EXPECT_TRUE(menu->AddShown);
    menu->TryAddCapacity();
    EXPECT_TRUE(menu->MinShown); // the plus press also shows the minus
    menu->TryAddCapacity();
    EXPECT_EQ(menu->TargetCapacity, 6);
    EXPECT_FALSE(menu->AddShown);
    EXPECT_EQ(menu->Price(), 100000);
    menu->TryMinCapacity();
    EXPECT_TRUE(menu->AddShown); // the minus press also shows the plus
    menu->TryMinCapacity();
    // The presses go from 6 to 5 to 4, and this last one changes nothing: the target does not fall
    // below the display's present capacity.
    menu->TryMinCapacity();
    EXPECT_EQ(menu->TargetCapacity, 4);
    EXPECT_FALSE(menu->MinShown);
    menu->TryAddCapacity();
    EXPECT_TRUE(menu->ConfirmUpgrade());
    EXPECT_EQ(aquarium->Capacity, 5);
    EXPECT_EQ(shownModel(), 3);
    EXPECT_EQ(record().Aquariums.at(0).Capacity, 5);
}

TEST_F(AquariumScene, AFullStorageKeepsTheExhibitAndLosesNoFish) {
    StartAquarium();
    ASSERT_TRUE(Inventory::Add(&lele, 1));
    ASSERT_TRUE(aquarium->PutFromStorage(0, 0));
    // Two fish are needed here. Taking one leaves the other in the slot, so the slot stays
    // occupied; with a single fish the take would free it and the old exhibit could move in.
    ASSERT_TRUE(Inventory::Add(&mas, 2));
    // Every other slot holds a key that does not stack: no room for the catfish to come out.
    ASSERT_TRUE(Inventory::Add(&kunci, Inventory::MAX_SLOT_COUNT - static_cast<int>(inv->Items().size())));
    int masSlot = 0;
    // The loop has no end test of its own; the asserted add above makes sure that the key is
    // found.
    while (inv->Items()[static_cast<size_t>(masSlot)].Key != "IkanMas")
        ++masSlot;
    EXPECT_FALSE(aquarium->PutFromStorage(0, masSlot));
    EXPECT_EQ(aquarium->Fishs[0], &lele);
    EXPECT_EQ(inv->GetItemCountID("IkanMas"), 2);
    EXPECT_FALSE(aquarium->TakeBack(0));
    EXPECT_EQ(aquarium->Fishs[0], &lele);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 0);
    EXPECT_EQ(record().Aquariums.at(0).Fishs, std::vector<std::string>{"IkanLele"});
}

// A saved exhibit whose key names no fish keeps its key on every later save, until the player
// puts a fish into that slot.
TEST_F(AquariumScene, AnUnknownSavedExhibitIsWrittenBackAsSaved) {
    StartAquarium(
        {{"OtherData",
          R"({"Aquariums":[{"Key":"AquariumRumah","Fishs":["IkanPurba","IkanLele"],"Capacity":2}]})"}});
    ASSERT_EQ(aquarium->Fishs.size(), 2u);
    EXPECT_EQ(aquarium->Fishs[0], nullptr);
    EXPECT_TRUE(aquarium->TakeBack(1)); // a save of the display
    EXPECT_EQ(record().Aquariums.at(0).Fishs, (std::vector<std::string>{"IkanPurba", ""}));
    // The fish taken back may be in either of the first two storage slots.
    const int slot = inv->Items()[0].Key == "IkanLele" ? 0 : 1;
    EXPECT_TRUE(aquarium->PutFromStorage(0, slot));
    // Filling slot 0 replaces the kept IkanPurba key, while the free slot 1 is still written as an
    // empty string.
    EXPECT_EQ(record().Aquariums.at(0).Fishs, (std::vector<std::string>{"IkanLele", ""}));
}
