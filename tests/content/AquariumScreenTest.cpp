// The aquarium screen on the pond map, opened from the aquarium in the world and driven with the
// pointer through the headless UI driver; popups are pressed by label.
#include "content/ui/AquariumScreen.h"
#include "PondMapFixture.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/AquariumMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "engine/core/World.h"
#include "framework/instance/Instance.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Rivadan::UI::AquariumMenu;
using Velkor::UI::PopupInspector;

namespace {

// Slots and Up are built from this string. Namespace-scope variables of one source file initialise
// in the order they are defined, so it has to stay above them.
const std::string Screen = "UI/Menus/AquariumScreen/Menu/Window/";
const std::string Slots = Screen + "Panels/SlotPanel/Slots/";
const std::string Up = Screen + "Panels/UpgradePanel/";

// Fixture that boots the pond map and looks up the storage, the aquarium screen and one aquarium.
// Tests prepare the aquarium's fields or the balance, open the screen through the aquarium, and
// click by UI path. They then compare three views of the result: the live aquarium, its saved
// record and what the UI shows.
struct AquariumOnMap : testing_support::PondMap {
    Inventory* inv = nullptr;
    AquariumMenu* screen = nullptr;
    Aquarium* aquarium = nullptr;

    void SetUp() override {
        BootToPondMap();
        if (HasFatalFailure()) return;
        inv = Instance::Find<Inventory>();
        screen = Instance::Find<AquariumMenu>();
        // Picks the aquarium by key, as the world may hold others. With no match the pointer stays
        // null, which the assertion below reports before Loaded() is reached.
        for (Aquarium* a : d->world().FindObjectsOfType<Aquarium>())
            if (a->Key == "Aquarium_Lumbo") aquarium = a;
        ASSERT_TRUE(inv && screen && aquarium && aquarium->Loaded());
    }
    void setMoney(int64_t v) { Instance::Find<Velkor::Data::CurrencyData>()->Money = v; }
    int64_t money() { return Instance::Find<Velkor::Data::CurrencyData>()->Money; }
    std::string slot(int i) { return Slots + "Slot" + std::to_string(i); }
    // A storage cell in the UI has the same number as its entry in Items(), so the index gives the
    // path. Entries with a count of zero are passed over. Look the path up right before each
    // click, since the entries change as fish move.
    std::string storageCell(const std::string& key) {
        for (size_t i = 0; i < inv->Items().size(); ++i)
            if (inv->Items()[i].Key == key && inv->Items()[i].Count > 0)
                return "UI/Menus/Storage/StorageMenu/Window/Scroll/ItemSlotList/Slot" + std::to_string(i);
        ADD_FAILURE() << "no " << key << " in storage";
        return "";
    }
    // The frame after the click lets the screen catch up before the next check. A failed click
    // ends this helper only, not the test that called it.
    void click(const std::string& path) {
        ASSERT_TRUE(ui->Click(path)) << path;
        d->Frame();
    }
    void press(const char* label) {
        ASSERT_TRUE(PopupInspector::Press(label)) << label;
        d->Frames(2);
    }
    void open() {
        aquarium->Interact();
        d->Frame();
        ASSERT_TRUE(screen->Active());
    }
    const InventoryItem* fish(const char* key) { return Inventory::Ref(key); }
    size_t swimmers() { return aquarium->SwimmingFishs->Fishs.size(); }
    // Returns the saved fish keys, one per slot, with an empty string for an empty slot. The
    // result is an empty list both when the aquarium has no record yet and when its record lists
    // no fish.
    std::vector<std::string> saved() {
        for (const auto& a : Instance::Find<Velkor::Data::OtherData>()->Aquariums)
            if (a.Key == aquarium->Key) return a.Fishs;
        return {};
    }
    // Index of the first active model, or -1 when none is active. The tests see model 0 at
    // capacity 0, model 1 at capacity 1 and model 3 at capacity 6.
    int shownModel() {
        for (size_t i = 0; i < aquarium->Visuals.size(); ++i)
            if (aquarium->Visuals[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
};

} // namespace

TEST_F(AquariumOnMap, ExhibitsArePutInSwappedAndTakenBackThroughTheWindow) {
    // The fields are written directly, so UpdateFishs() has to follow to bring the swimmers in
    // line with the list.
    aquarium->Capacity = 3;
    aquarium->Fishs = {fish("IkanLele")};
    aquarium->UpdateFishs();
    Inventory::Add(fish("IkanMas"), 1);
    Inventory::Add(fish("IkanNila"), 1);
    Inventory::Add(Inventory::Ref("Pelet"), 2);
    open();
    for (int i = 0; i < content::AquariumSlotCount; ++i)
        EXPECT_EQ(ui->IsVisible(slot(i)), i < 3) << i;
    EXPECT_TRUE(ui->IsVisible(slot(0) + "/Fish"));
    EXPECT_EQ(ui->SpriteOf(slot(0) + "/Fish"), fish("IkanLele")->Icon);
    EXPECT_TRUE(ui->IsVisible(slot(1) + "/Empty"));

    // An empty slot opens the storage with fish only; the chosen one goes in, slot 1 stays empty.
    click(slot(2));
    ASSERT_TRUE(inv->Active());
    // The two Pelet are in storage, yet their icon is hidden: the list was opened for fish only.
    EXPECT_FALSE(ui->IsVisible(storageCell("Pelet") + "/Icon"));
    click(storageCell("IkanMas"));
    EXPECT_FALSE(inv->Active());
    EXPECT_EQ(inv->GetItemCountID("IkanMas"), 0);
    // The position in the list is the slot number, so the gap at slot 1 is saved as an empty
    // string and IkanMas stays third. Only filled slots count as swimmers, hence 2 below.
    EXPECT_EQ(saved(), (std::vector<std::string>{"IkanLele", "", "IkanMas"}));
    EXPECT_EQ(ui->SpriteOf(slot(2) + "/Fish"), fish("IkanMas")->Icon);
    EXPECT_TRUE(ui->IsVisible(slot(1) + "/Empty"));
    EXPECT_EQ(swimmers(), 2u);

    // A filled slot asks; "Ganti" swaps: the old fish back into storage, as many swimmers.
    click(slot(0));
    EXPECT_EQ(PopupInspector::Top().title, fish("IkanLele")->Name);
    EXPECT_EQ(PopupInspector::Top().text, "Ganti Atau Ambil Ikan Ini?");
    press("Ganti");
    ASSERT_TRUE(inv->Active());
    click(storageCell("IkanNila"));
    EXPECT_EQ(aquarium->Fishs[0], fish("IkanNila"));
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 1);
    EXPECT_EQ(swimmers(), 2u);

    // "Ambil" takes it back: the slot empties and one swimmer goes.
    click(slot(2));
    press("Ambil");
    EXPECT_EQ(inv->GetItemCountID("IkanMas"), 1);
    EXPECT_TRUE(ui->IsVisible(slot(2) + "/Empty"));
    EXPECT_FALSE(ui->IsVisible(slot(2) + "/Fish"));
    EXPECT_EQ(saved(), (std::vector<std::string>{"IkanNila", "", ""}));
    EXPECT_EQ(swimmers(), 1u);

    // Closed and opened again: the same aquarium shown on its first tab.
    click(Screen + "Close");
    EXPECT_FALSE(screen->Active());
    open();
    EXPECT_EQ(ui->SpriteOf(slot(0) + "/Fish"), fish("IkanNila")->Icon);
}

TEST_F(AquariumOnMap, AClickOnAStorageSlotThatCannotGiveLeavesTheExhibitAsItWas) {
    Inventory::Add(fish("IkanMas"), 1);
    open();
    click(slot(0));
    ASSERT_TRUE(inv->Active());
    int idx = 0;
    // The loop has no end check: it relies on the IkanMas added above being in the list. The index
    // is noted before the unit is taken, because the late click must name the slot as it was.
    while (inv->Items()[static_cast<size_t>(idx)].Key != "IkanMas")
        ++idx;
    // The unit goes behind the open storage screen; a click handed over before the screen
    // caught up names a slot that cannot give it any more.
    Inventory::Take("IkanMas", 1);
    ASSERT_TRUE(inv->LastClickCallback);
    // Calls the storage's callback by hand to deliver the outdated click. It must change nothing:
    // storage stays open for another choice, and no fish appears in the aquarium, its record or
    // the water.
    inv->LastClickCallback(StorageClickedItemInfo(fish("IkanMas"), 1, idx));
    d->Frame();
    EXPECT_TRUE(inv->Active());
    EXPECT_EQ(aquarium->FilledSlots(), 0);
    // The aquarium may have no record at this point, so no record and an empty first slot both
    // pass.
    EXPECT_TRUE(saved().empty() || saved()[0].empty());
    EXPECT_EQ(swimmers(), 0u);
    EXPECT_TRUE(ui->IsVisible(slot(0) + "/Empty"));
}

TEST_F(AquariumOnMap, MinusAndPlusFollowTheTargetAfterEveryPress) {
    // From each capacity, a run of presses: minus shows exactly when the target is above the
    // capacity, plus exactly when it is below six (also right after a press of the other one).
    for (int capacity = 1; capacity <= Aquarium::MAX_CAPACITY; ++capacity) {
        aquarium->Capacity = capacity;
        open();
        click(Screen + "Toolbar/Tab1");
        int target = capacity;
        // '=' matches neither branch, so the first pass checks the freshly opened tab without a
        // press. From capacity 4 the target runs 4, 5, 6, 5, 6, 5, 4, 5, 6, 6, 5, 4: the third
        // plus in a row finds its button hidden and changes nothing.
        for (char step : std::string("=++-+--+++--")) {
            // A press is skipped while its button is hidden. A button hidden by mistake is still
            // caught, since the checks of the previous step compare its visibility with the
            // target.
            if (step == '+' && ui->IsVisible(Up + "Add")) {
                click(Up + "Add");
                target = std::min(target + 1, 6);
            } else if (step == '-' && ui->IsVisible(Up + "Min")) {
                click(Up + "Min");
                target = std::max(target - 1, capacity);
            }
            SCOPED_TRACE("capacity " + std::to_string(capacity) + " target " + std::to_string(target));
            EXPECT_EQ(ui->IsVisible(Up + "Min"), target > capacity);
            EXPECT_EQ(ui->IsVisible(Up + "Add"), target < 6);
            EXPECT_EQ(ui->IsVisible(Up + "Upgrade"), target > capacity);
            EXPECT_EQ(ui->TextOf(Up + "Capacity"), target == 6 ? "MAX" : std::to_string(target));
        }
        // Closing lets the next round open the screen afresh, where the '=' step expects the
        // target to start at the new capacity.
        click(Screen + "Close");
    }
}

TEST_F(AquariumOnMap, BuyingSlotsPaysAsksFirstAndShortMoneyClosesForTheTopUp) {
    aquarium->Capacity = 4;
    aquarium->SyncVisual();
    setMoney(100000);
    open();
    click(Screen + "Toolbar/Tab1");
    EXPECT_EQ(ui->TextOf(Up + "Price"), "0");
    click(Up + "Add");
    click(Up + "Add");
    EXPECT_EQ(ui->TextOf(Up + "Capacity"), "MAX");
    // Two slots, from 4 to 6, cost 100000, or 50000 each. The label groups the digits with a dot,
    // while the question in the popup prints the plain number, so the two texts differ.
    EXPECT_EQ(ui->TextOf(Up + "Price"), "100.000 VK");
    click(Up + "Upgrade");
    EXPECT_EQ(PopupInspector::Top().title, "Upgrade");
    EXPECT_EQ(PopupInspector::Top().text, "Tambah kapasitas aquarium sebanyak 2 slot seharga 100000?");
    // Cancelling must leave both capacity and money untouched, and the question has to be asked
    // again before the purchase goes through.
    press("Batal");
    EXPECT_EQ(aquarium->Capacity, 4);
    EXPECT_EQ(money(), 100000);

    click(Up + "Upgrade");
    press("Upgrade");
    EXPECT_EQ(aquarium->Capacity, 6);
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(PopupInspector::Top().text, "Berhasil menambah kapasitas aquarium!!");
    EXPECT_EQ(shownModel(), 3);
    EXPECT_FLOAT_EQ(aquarium->SwimmingFishs->Size.y, 1.5f);
    // at() throws when there is no record, so a purchase that was never saved fails here instead
    // of reading past the end.
    EXPECT_EQ(Instance::Find<Velkor::Data::OtherData>()->Aquariums.at(0).Capacity, 6);
    EXPECT_FALSE(ui->IsVisible(Up + "Upgrade"));
    EXPECT_FALSE(ui->IsVisible(Up + "Add"));
    PopupInspector::Press("Close");
    d->Frames(2);
    click(Screen + "Toolbar/Tab0");
    EXPECT_TRUE(ui->IsVisible(slot(5))); // the new slots appear on the slot tab

    // Short of money: "Topup Yuk" closes the aquarium screen and opens the market's tab 3.
    aquarium->Capacity = 2;
    // The purchase above left the balance at 0, so even the single slot from 2 to 3 cannot be paid
    // for.
    click(Screen + "Toolbar/Tab1");
    click(Up + "Add");
    click(Up + "Upgrade");
    press("Upgrade");
    EXPECT_EQ(PopupInspector::Top().title, "Gagal");
    EXPECT_EQ(PopupInspector::Top().text, "Gagal Meningkatkan Kapasitas Aquarium, Uangmu Tidak Cukup!!");
    EXPECT_EQ(aquarium->Capacity, 2);
    press("Topup Yuk");
    EXPECT_FALSE(screen->Active());
    EXPECT_TRUE(Instance::Find<MarketMenu>()->Active());
}

TEST_F(AquariumOnMap, ABrokenAquariumIsRepairedForItsPriceBeforeItsScreenOpens) {
    aquarium->Capacity = 0;
    aquarium->SyncVisual();
    EXPECT_EQ(shownModel(), 0);
    setMoney(99999);
    // Interacts directly instead of through open(), which asserts that the screen is active: at
    // capacity 0 the repair question comes up in its place.
    aquarium->Interact();
    d->Frame();
    EXPECT_FALSE(screen->Active());
    EXPECT_EQ(PopupInspector::Top().text, "Perbaiki Aquarium Seharga 100.000 VK ?");
    EXPECT_TRUE(PopupInspector::Top().HasButton("Batal"));
    press("Perbaiki");
    EXPECT_EQ(PopupInspector::Top().title, "Gagal");
    EXPECT_EQ(aquarium->Capacity, 0);
    press("Topup Yuk");
    EXPECT_TRUE(Instance::Find<MarketMenu>()->Active());
    // The market opened by the top-up button is closed first, so the second attempt starts without
    // it.
    Instance::Find<MarketMenu>()->Close();
    d->Frame();

    setMoney(100000);
    aquarium->Interact();
    d->Frame();
    press("Perbaiki");
    EXPECT_EQ(PopupInspector::Top().text, "Berhasil Memperbaiki Aquarium!!");
    // Exactly the price is enough: 100000 - 100000 leaves 0, and the capacity goes from 0 to 1, so
    // the screen then shows slot 0 alone.
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(aquarium->Capacity, 1);
    EXPECT_EQ(shownModel(), 1);
    PopupInspector::Press("Close");
    d->Frames(2);
    open();
    EXPECT_TRUE(ui->IsVisible(slot(0)));
    EXPECT_FALSE(ui->IsVisible(slot(1)));
}

TEST_F(AquariumOnMap, TheScreenFitsItsIndexMap) {
    // Check() returns a list of strings that must be empty; comparing the lists, instead of
    // testing for emptiness, prints its entries when the test fails.
    EXPECT_EQ(content::AquariumScreenIndexMap().Check(screen->gameObject()), std::vector<std::string>{});
}
