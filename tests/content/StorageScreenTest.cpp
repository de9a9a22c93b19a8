// The storage screen on the pond map, driven as a player would: with the pointer through the
// headless UI driver, and popups pressed by label.
#include "content/ui/StorageScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "PondMapFixture.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::UI::PopupInspector;

namespace {

struct OnMap : testing_support::PondMap {
    Inventory* inv = nullptr;

    void SetUp() override {
        BootToPondMap();
        if (HasFatalFailure()) return;
        inv = Instance::Find<Inventory>();
        ASSERT_NE(inv, nullptr);
    }
    int64_t money() { return Instance::Find<Velkor::Data::CurrencyData>()->Money; }
    std::string cell(int i) {
        return "UI/Menus/Storage/StorageMenu/Window/Scroll/ItemSlotList/Slot" + std::to_string(i);
    }
    bool shown(const std::string& path) { return ui->IsVisible(path); }
};

} // namespace

TEST_F(OnMap, TheSceneButtonOpensTheGridAndASaleWorksWithThePointer) {
    Inventory::Add(Inventory::Ref("IkanLele"), 4);
    Inventory::Add(Inventory::Ref("KunciGudang"), 1);
    Inventory::Add(Inventory::Ref("Pelet"), 1);
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/StorageButton"));
    d->Frame();
    auto* manager = Instance::Find<Velkor::UI::MenuManager>();
    EXPECT_TRUE(manager->HasMenuShowed());
    EXPECT_EQ(ui->ChildNames("UI/Menus/Storage/StorageMenu/Window/Scroll/ItemSlotList").size(), 24u);
    EXPECT_EQ(ui->SpriteOf(cell(0) + "/Icon"), "Icon_IkanLele");
    EXPECT_EQ(ui->TextOf(cell(0) + "/Count"), "4");
    EXPECT_FALSE(shown(cell(2) + "/Count")); // one unit: no count
    EXPECT_TRUE(shown(cell(2) + "/Icon"));
    EXPECT_FALSE(shown(cell(3) + "/Icon")); // blank cells from here on

    ASSERT_TRUE(ui->Click(cell(0)));
    d->Frame();
    auto info = PopupInspector::Top();
    EXPECT_EQ(info.title, "Informasi Item");
    EXPECT_EQ(info.text, "Ikan Lele");
    EXPECT_TRUE(info.HasButton("Jual"));
    EXPECT_FALSE(info.HasButton("Batal"));
    ASSERT_TRUE(PopupInspector::Press("Jual"));
    d->Frames(2);
    EXPECT_EQ(PopupInspector::Top().text, "Jual 4 Ikan Lele seharga 12.000 VK?");
    const int64_t before = money();
    ASSERT_TRUE(PopupInspector::Press("Jual"));
    d->Frames(2);
    EXPECT_EQ(money(), before + 12000);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 0);
    EXPECT_FALSE(shown(cell(0) + "/Icon")); // rebuilt: the sold slot is blank, the others stay
    EXPECT_TRUE(shown(cell(1) + "/Icon"));

    // An item that cannot be sold opens the information panel and offers no sale.
    ASSERT_TRUE(ui->Click(cell(1)));
    d->Frame();
    EXPECT_TRUE(shown("UI/Menus/Storage/ClickedItemMenu"));
    EXPECT_EQ(ui->TextOf("UI/Menus/Storage/ClickedItemMenu/Info/Name"), "Kunci Gudang");
    EXPECT_TRUE(PopupInspector::List().empty());
    ui->Click("UI/Menus/Storage/ClickedItemMenu/Close"); // hides its own panel
    EXPECT_FALSE(shown("UI/Menus/Storage/ClickedItemMenu"));
    ui->Click("UI/Menus/Storage/StorageMenu/Window/Close"); // closes the screen, itself included
    d->Frame();
    EXPECT_FALSE(manager->HasMenuShowed());
}

// The sale pays for what leaves the storage when "Jual" is pressed, not for the count it showed.
TEST_F(OnMap, ASalePaysForTheUnitsActuallyTaken) {
    Inventory::Add(Inventory::Ref("IkanMas"), 4);
    Inventory::Show();
    d->Frame();
    inv->ShowClickedItem(0);
    d->Frame();
    PopupInspector::Press("Jual");
    d->Frames(2);
    EXPECT_EQ(PopupInspector::Top().text, "Jual 4 Ikan Mas seharga 24.000 VK?");
    Inventory::Take("IkanMas", 3); // taken elsewhere while the question is open
    const int64_t before = money();
    PopupInspector::Press("Jual");
    d->Frames(2);
    EXPECT_EQ(money(), before + 6000);
    EXPECT_EQ(inv->GetItemCountID("IkanMas"), 0);
}

TEST_F(OnMap, APickerSeesItsFilterHearsOneCloseAndComesBackOnRefresh) {
    Inventory::Add(Inventory::Ref("IkanLele"), 2);
    Inventory::Add(Inventory::Ref("Pelet"), 5);
    std::vector<int> picked;
    int closes = 0;
    Inventory::Show(
        [](const InventoryItem* item) { return item->HasTag("pelet"); },
        [&](StorageClickedItemInfo info) { picked.push_back(info.SlotIndex * 100 + info.Count); });
    Inventory::OnClosedAction([&] { ++closes; });
    d->Frame();
    EXPECT_FALSE(shown(cell(0) + "/Icon"));
    ui->Click(cell(0)); // filtered out: the cell does nothing
    EXPECT_TRUE(picked.empty());
    ASSERT_TRUE(ui->Click(cell(1)));
    EXPECT_EQ(picked, std::vector<int>{105});
    Inventory::CloseStorage();
    Inventory::CloseStorage();
    EXPECT_EQ(closes, 1);
    Inventory::Refresh();
    d->Frame();
    EXPECT_TRUE(inv->Active());
    ASSERT_TRUE(ui->Click(cell(1)));
    EXPECT_EQ(picked, (std::vector<int>{105, 105}));
}

// A picker for a kind the storage lacks says so in place of the grid; one that finds the kind does not.
TEST_F(OnMap, APickerWithNothingToPickSaysSo) {
    Inventory::Add(Inventory::Ref("IkanLele"), 2);
    Inventory::Show([](const InventoryItem* item) { return item->HasTag("babyfish"); }, {});
    d->Frame();
    EXPECT_TRUE(inv->EmptyText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ui->IsVisible("UI/Menus/Storage/StorageMenu/Window/Scroll/ItemSlotList"));
    EXPECT_EQ(inv->EmptyText->text, Inventory::EmptyKind);
    Inventory::CloseStorage();
    Inventory::Show([](const InventoryItem* item) { return item->Key == "IkanLele"; }, {});
    d->Frame();
    EXPECT_FALSE(inv->EmptyText->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ui->IsVisible("UI/Menus/Storage/StorageMenu/Window/Scroll/ItemSlotList"));
    Inventory::CloseStorage();
}

TEST_F(OnMap, TrailingEmptySlotsGoAndABigStorageShowsEverySlot) {
    for (int i = 0; i < 30; ++i)
        Inventory::Add(Inventory::Ref("KunciGudang"), 1); // one a slot
    Inventory::Take(1, 1);
    Inventory::Take(29, 1);
    Inventory::Take(28, 1);
    Inventory::Show();
    d->Frame();
    EXPECT_EQ(inv->Items().size(), 28u);
    EXPECT_EQ(ui->ChildNames("UI/Menus/Storage/StorageMenu/Window/Scroll/ItemSlotList").size(), 28u);
    EXPECT_FALSE(shown(cell(1) + "/Icon"));
}

// Missions announce themselves with toasts, but not in the first five seconds of the map.
TEST_F(OnMap, MissionToastsWaitForTheQuietTime) {
    auto* missions = Instance::Find<Velkor::Gameplay::Missions::MissionManager>();
    ASSERT_NE(missions, nullptr);
    ASSERT_NE(missions->Find("Main_PerluasKolam"), nullptr);
    auto toastText = [&] { return ui->TextOf("UI/ToastBar/Bar/Text"); };
    EXPECT_EQ(toastText().find("Misi"), std::string::npos); // the missions listed at start said nothing
    d->Seconds(5.5);
    missions->RegisterEvent("Lumbo_Expand");
    d->Seconds(0.5);
    EXPECT_EQ(toastText(), "Misi Selesai : Perluas Kolam");
    d->Seconds(3);
    EXPECT_EQ(toastText(), "Misi Baru : Isi Kolam Dengan Ikan");
}

TEST_F(OnMap, TheScreenAndItsCellFitTheirIndexMaps) {
    EXPECT_EQ(content::StorageSlotIndexMap().Validate(content::StorageSlotTemplate()),
              std::vector<std::string>{});
    EXPECT_EQ(content::StorageScreenIndexMap().Check(inv->gameObject()), std::vector<std::string>{});
}
