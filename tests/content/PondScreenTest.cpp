// The pond screen on the pond map, driven with the pointer through the headless UI driver and
// its popups pressed by label.
#include "content/ui/PondScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "PondMapFixture.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/LumboMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using Rivadan::UI::LumboMenu;
using Velkor::UI::PopupInspector;

namespace {

// Both prefixes end in a slash, so child names can be appended directly. Panels is built from
// Screen, so it must stay below it.
const std::string Screen = "UI/Menus/PondScreen/Menu/Window/";
const std::string Panels = Screen + "Panels/";

// Each test gets a freshly booted map plus one extra pond that belongs to no site. The tests set
// that pond's stock, grid and seats directly and then read the result through the UI, the storage
// and the currency record.
struct PondScreen : testing_support::PondMap {
    Inventory* inv = nullptr;
    LumboMenu* screen = nullptr;
    Lumbo* pond = nullptr;

    void SetUp() override {
        BootToPondMap();
        // A failed ASSERT leaves only the function it stands in, so after a failed boot SetUp
        // would carry on and use a driver or UI that may not exist.
        if (HasFatalFailure()) return;
        inv = Instance::Find<Inventory>();
        screen = Instance::Find<LumboMenu>();
        // The tests use both pointers without checking them again.
        ASSERT_TRUE(inv && screen);
        // A pond of its own, far from the player.
        GameObject* g = GameObject::Create("TestPond");
        g->transform()->SetPosition({200, 0, 200});
        pond = g->AddComponent<Lumbo>();
        pond->Skin = Inventory::Ref<LumboSkinItem>("Lumbo_Skin_Biasa");
        // 4 x 3 gives twelve cells, of which three are dug. Each dug cell holds five fish, so this
        // pond has room for 15.
        pond->GridSize = {4, 3};
        pond->UnlockedCount = 3;
        d->Frame();
    }
    // The record is looked up on each call, so a test reads the balance as it stands after a
    // purchase and not one remembered from SetUp.
    int64_t money() { return Instance::Find<Velkor::Data::CurrencyData>()->Money; }
    void setMoney(int64_t v) { Instance::Find<Velkor::Data::CurrencyData>()->Money = v; }
    const BigFishItem* fish(const char* key) { return Inventory::Ref<BigFishItem>(key); }
    // Pushes the entry straight into the pond: no capacity check, nothing taken from storage and
    // no refresh of an open screen. The tests therefore stock the pond before open().
    void stock(const char* key, int count) {
        pond->Fishs.push_back(std::make_shared<Lumbo::FishInfo>(Lumbo::FishInfo{fish(key), count}));
    }
    // The number is the entry's index in Fishs, so removing an entry moves the later ones down a
    // slot.
    std::string fishSlot(int i) { return Panels + "FishPanel/FishSlots/Fish" + std::to_string(i); }
    std::string cell(int i) { return Panels + "ExpandPanel/ExpandCells/Cell" + std::to_string(i); }
    std::string storageCell(int i) {
        return "UI/Menus/Storage/StorageMenu/Window/Scroll/ItemSlotList/Slot" + std::to_string(i);
    }
    void tab(const char* name) {
        ASSERT_TRUE(ui->Click(Screen + "Toolbar/" + name));
        d->Frame();
    }
    // Goes through the pond's Interact() because that also tells the screen which pond to show.
    void open() {
        pond->Interact();
        d->Frame();
        ASSERT_TRUE(screen->Active());
    }
};

} // namespace

// Room in numbers: 4 + 1 + 5 = 10 fish in a pond for 15, with 12 more in storage. One click takes
// the 5 that fit and leaves 7.
TEST_F(PondScreen, TheStockTabShowsEntriesAndTakesFishFromStorageUpToTheRoom) {
    stock("IkanLele", 4);
    stock("IkanMas", 1);
    stock("IkanNila", 5); // 10 of 15
    // The key is added first and so sits in storage cell 0, with the fish in cell 1. Filtering
    // blanks the key's cell without moving the others up, which is why the clicks below go to cell
    // 1.
    Inventory::Add(Inventory::Ref("KunciGudang"), 1);
    Inventory::Add(fish("IkanPatin"), 12);
    open();
    EXPECT_TRUE(Instance::Find<Velkor::UI::MenuManager>()->HasMenuShowed());
    EXPECT_EQ(ui->SpriteOf(fishSlot(0) + "/Icon"), fish("IkanLele")->Icon);
    EXPECT_EQ(ui->TextOf(fishSlot(0) + "/Count"), "4");
    EXPECT_FALSE(ui->IsVisible(fishSlot(1) + "/Count")); // a single fish: no count
    EXPECT_TRUE(ui->IsVisible(fishSlot(2) + "/Icon"));
    EXPECT_FALSE(ui->IsVisible(fishSlot(3) + "/Icon"));

    // Slot 3 is the first one without an entry, and clicking it opens the storage as a picker. A
    // click on a filled slot asks to take the fish back instead, as further down.
    ASSERT_TRUE(ui->Click(fishSlot(3)));
    d->Frame();
    EXPECT_TRUE(inv->Active());
    EXPECT_FALSE(ui->IsVisible(storageCell(0) + "/Icon")); // not a fish: filtered out
    ASSERT_TRUE(ui->Click(storageCell(1)));
    d->Frame();
    EXPECT_EQ(pond->TotalFish(), 15);
    EXPECT_EQ(inv->GetItemCountID("IkanPatin"), 7);
    EXPECT_TRUE(inv->Active());                  // stays open for more
    EXPECT_TRUE(PopupInspector::List().empty()); // the click went to the storage only
    EXPECT_TRUE(ui->IsVisible(fishSlot(3) + "/Icon"));

    // With no room left the same click moves nothing: a popup says so and the storage count stays
    // at 7.
    ASSERT_TRUE(ui->Click(storageCell(1))); // full now
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().title, "Penuh");
    EXPECT_EQ(PopupInspector::Top().text, "Kapasitas Lumbo Sudah Penuh!!");
    EXPECT_EQ(inv->GetItemCountID("IkanPatin"), 7);
    ASSERT_TRUE(PopupInspector::Press("Close"));
    d->Frames(2);
    // The picker stays open after a pick, so it is closed by hand before the next click goes to
    // the pond screen.
    ui->Click("UI/Menus/Storage/StorageMenu/Window/Close");
    d->Frame();

    // Taking entry 0 back: four Lele into storage, the tab refreshed.
    ASSERT_TRUE(ui->Click(fishSlot(0)));
    d->Frame();
    auto take = PopupInspector::Top();
    EXPECT_EQ(take.title, fish("IkanLele")->Name);
    EXPECT_EQ(take.text, "Ambil " + fish("IkanLele")->Name + " ke penyimpanan?");
    EXPECT_TRUE(take.HasButton("Ambil"));
    EXPECT_FALSE(take.HasButton("Batal"));
    ASSERT_TRUE(PopupInspector::Press("Ambil"));
    d->Frames(2);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 4);
    // There were four entries after the pick. The taken one is erased rather than left at zero, so
    // IkanMas moves from slot 1 to slot 0.
    EXPECT_EQ(pond->Fishs.size(), 3u);
    EXPECT_EQ(ui->SpriteOf(fishSlot(0) + "/Icon"), fish("IkanMas")->Icon);

    ui->Click(Screen + "Close");
    d->Frame();
    EXPECT_FALSE(screen->Active());
    // Closing also lets go of the pond, so the screen keeps no pointer to it while shut.
    EXPECT_EQ(screen->CurrentLumbo(), nullptr);
    EXPECT_FALSE(Instance::Find<Velkor::UI::MenuManager>()->HasMenuShowed());
}

// The take popup belongs to one entry index. A catch from another entry must leave it open, and a
// catch from its own entry must close it.
TEST_F(PondScreen, ACatchFromTheAskedEntryClosesTheTakePopupAndAGoneEntryGivesNothing) {
    stock("IkanLele", 1);
    stock("IkanMas", 1);
    stock("IkanNila", 2);
    open();
    ui->Click(fishSlot(2));
    d->Frame();
    ASSERT_NE(screen->FishTakeMenu(), nullptr);
    // The handler is called by hand and Fishs stays as it was, so only the popup's reaction to the
    // index is tested: 0 is not the asked entry 2.
    screen->OnFishCatched(0);
    d->Frame();
    EXPECT_EQ(PopupInspector::List().size(), 1u);
    screen->OnFishCatched(2);
    d->Frame();
    EXPECT_TRUE(PopupInspector::List().empty());

    // The popup of an entry caught empty meanwhile: "Ambil" adds nothing.
    ui->Click(fishSlot(0));
    d->Frame();
    // Erased without calling OnFishCatched, so the popup stays open on an entry that is gone.
    // Index 0 now holds IkanMas, while the popup was asked about IkanLele.
    pond->Fishs.erase(pond->Fishs.begin());
    PopupInspector::Press("Ambil");
    d->Frames(2);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 0);
}

// With seven cells dug, indices 0 to 6 are unlocked, 7 is the one on offer, 8 to 11 are locked,
// and those from 12 on lie outside the 4 x 3 grid.
TEST_F(PondScreen, ExpansionPricesTheNextCellAndAFullGridOffersNothing) {
    pond->UnlockedCount = 7;
    setMoney(100000);
    open();
    tab("Perluas");
    EXPECT_EQ(ui->SpriteOf(Panels + "ExpandPanel/ExpandSkinIcon"), pond->Skin->Icon);
    // Runs over the slots the screen has, not just this pond's twelve, so leftover slots are
    // checked too.
    for (int i = 0; i < content::PondCellSlotCount; ++i) {
        EXPECT_EQ(ui->IsInteractable(cell(i)), i == 7) << i;
        EXPECT_EQ(ui->IsVisible(cell(i)), i < 12) << i; // past this pond's grid: hidden
    }
    EXPECT_EQ(ui->ColorOf(cell(6)), screen->ExpandSlotUnlockedColor);
    EXPECT_EQ(ui->ColorOf(cell(7)), screen->ExpandSlotCurrentColor);
    EXPECT_EQ(ui->ColorOf(cell(8)), screen->ExpandSlotLockedColor);

    ASSERT_TRUE(ui->Click(cell(7)));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().text, "Perluas Lumbo Seharga 45.000 VK");
    EXPECT_TRUE(PopupInspector::Top().HasButton("Batal"));
    ASSERT_TRUE(PopupInspector::Press("Perluas"));
    d->Frames(2);
    EXPECT_EQ(pond->UnlockedCount, 8);
    // 100000 - 45000 = 55000. The popup writes the price with a dot between the thousands.
    EXPECT_EQ(money(), 55000);
    // The offer moves on by one cell without the tab being opened again.
    EXPECT_TRUE(ui->IsInteractable(cell(8)));

    // Too little money: the shortage popup, nothing dug, nothing paid.
    setMoney(1000);
    // The balance was overwritten while the screen stayed open, and 1000 is far below the 45000
    // that the previous cell cost.
    ui->Click(cell(8));
    d->Frame();
    PopupInspector::Press("Perluas");
    d->Frames(2);
    auto shortage = PopupInspector::Top();
    EXPECT_EQ(shortage.title, "Gagal Menggali");
    EXPECT_EQ(shortage.text, "Tidak bisa melakukan penggalian lumbo, uangmu tidak cukup!!");
    EXPECT_TRUE(shortage.HasButton("Topup Yuk"));
    EXPECT_FALSE(shortage.HasButton("Batal"));
    EXPECT_EQ(pond->UnlockedCount, 8);
    EXPECT_EQ(money(), 1000);
    PopupInspector::Press("Topup Yuk"); // the pond screen closes and the market opens on its exchange
    d->Frames(2);
    EXPECT_FALSE(screen->Active());
    auto* market = Instance::Find<MarketMenu>();
    ASSERT_TRUE(market && market->Active());
    // PanelOf turns the tab into the key under which the market keeps that tab's panel.
    const auto& exchange = market->Panels.at(MarketMenu::PanelOf(MarketMenu::ExchangeTab));
    EXPECT_TRUE(exchange && exchange->activeInHierarchy());
    market->Close();
    d->Frame();

    // A full grid: no cell is offered and asking anyway charges nothing.
    pond->UnlockedCount = 12;
    // Plenty of money, so a refusal below can only come from the full grid and not from a
    // shortage.
    setMoney(1000000);
    open();
    tab("Perluas");
    for (int i = 0; i < content::PondCellSlotCount; ++i)
        EXPECT_FALSE(ui->IsInteractable(cell(i))) << i;
    // Calls the screen's method directly, past the cells that no longer take clicks. The pond's
    // own Expand() is tried after it and must refuse as well.
    screen->ExpandOne();
    d->Frame();
    EXPECT_TRUE(PopupInspector::List().empty());
    EXPECT_EQ(money(), 1000000);
    EXPECT_FALSE(pond->Expand());
    EXPECT_EQ(pond->UnlockedCount, 12);
}

// Both grids address a spot as Side and Seat, the x and y of its SitPos. A spot the pond lacks
// shows the lock, and a spot with a chair can swap it for one from storage.
TEST_F(PondScreen, SeatGridsShowChairsAndRoofsLockMissingSpotsAndSwapFromStorage) {
    const auto* kursi = Inventory::Ref<ChairSkinItem>("KursiDefault");
    const auto* kayu = Inventory::Ref<ChairSkinItem>("KursiKayu");
    const auto* atap = Inventory::Ref<RoofSkinItem>("AtapDefault");
    ASSERT_TRUE(kursi && kayu && atap);
    // The fields are filled by position, roof first and chair third. The key {0, 0} must match the
    // SitPos set below for the chair to belong to that seat.
    pond->Chair_Roofs[{0, 0}] = Lumbo::LumboCRInfo{atap, {}, kursi, {}};
    // Spot (0,0) laid out as a seat (a chair goes only where the pond has a seat spot).
    pond->SitPoints.push_back(std::make_shared<Lumbo::LumboSitPoints>());
    pond->SitPoints.back()->SitPos = {0, 0};
    Inventory::Add(kayu, 2);
    open();
    tab("Kursi");
    const std::string chairs = Panels + "ChairPanel/ChairGrid/";
    EXPECT_EQ(ui->SpriteOf(chairs + "Side0/Seat0/Icon"), kursi->Icon);
    EXPECT_EQ(ui->ColorOf(chairs + "Side0/Seat0/Icon"), Color::white());
    EXPECT_EQ(ui->SpriteOf(chairs + "Side3/Seat5/Icon"), screen->LockIcon);
    EXPECT_EQ(ui->ColorOf(chairs + "Side3/Seat5/Icon"), screen->ChairSlotLockColor);
    ui->Click(chairs + "Side3/Seat5"); // nothing to swap there
    d->Frame();
    EXPECT_FALSE(inv->Active());
    tab("Atap");
    const std::string roofs = Panels + "RoofPanel/RoofGrid/";
    EXPECT_EQ(ui->SpriteOf(roofs + "Side0/Seat0/Icon"), atap->Icon);
    EXPECT_EQ(ui->ColorOf(roofs + "Side1/Seat2/Icon"), screen->RoofSlotLockColor);

    tab("Kursi");
    ASSERT_TRUE(ui->Click(chairs + "Side0/Seat0"));
    d->Frame();
    ASSERT_TRUE(inv->Active());
    ASSERT_TRUE(ui->Click(storageCell(0)));
    d->Frame();
    // Unlike the fish picker, this one closes after a single pick, since a seat takes one chair.
    EXPECT_FALSE(inv->Active());
    // The extra parentheses are needed: the comma inside {0, 0} would otherwise split the macro's
    // arguments.
    EXPECT_EQ((pond->Chair_Roofs[{0, 0}].Chair_Item), kayu);
    // One of the two KursiKayu went to the seat, and the chair it replaced came back to storage.
    EXPECT_EQ(inv->GetItemCountID("KursiKayu"), 1);
    EXPECT_EQ(inv->GetItemCountID("KursiDefault"), 1);
    EXPECT_EQ(ui->SpriteOf(chairs + "Side0/Seat0/Icon"), kayu->Icon);
}

// Choosing a slot only changes the preview; the pond and the storage change when "Use" is clicked.
TEST_F(PondScreen, TheSkinTabSwapsTheEdgeSkinThroughThePicker) {
    const auto* batu = Inventory::Ref<LumboSkinItem>("Lumbo_Skin_Batu");
    Inventory::Add(batu, 3);
    open();
    tab("Kolam");
    const std::string skin = Panels + "SkinPanel/";
    EXPECT_EQ(ui->ChildNames(skin + "SkinSlotsView/SkinSlots").size(), 3u);
    EXPECT_EQ(ui->TextOf(skin + "SkinPreview/Name"), pond->Skin->Name);
    // The preview starts on the skin the pond already wears, so there is nothing to use yet.
    EXPECT_FALSE(ui->IsVisible(skin + "SkinPreview/Use"));
    ASSERT_TRUE(ui->Click(skin + "SkinSlotsView/SkinSlots/SkinSlot"));
    // Read without running a frame first, so the preview has to change within the click itself.
    EXPECT_EQ(ui->TextOf(skin + "SkinPreview/Name"), batu->Name);
    ASSERT_TRUE(ui->Click(skin + "SkinPreview/Use"));
    d->Frame();
    EXPECT_EQ(pond->Skin, batu);
    // 3 - 1 = 2, and the skin taken off the pond goes into storage.
    EXPECT_EQ(inv->GetItemCountID("Lumbo_Skin_Batu"), 2);
    EXPECT_EQ(inv->GetItemCountID("Lumbo_Skin_Biasa"), 1);
}

TEST_F(PondScreen, AMissionLockKeepsTheScreenShutAndReopeningShowsTheNewPond) {
    auto* sites = Instance::Find<LumboManager>();
    ASSERT_TRUE(sites && !sites->Lumbos.empty());
    Lumbo* first = sites->Lumbos[0].Lumbo.Get();
    ASSERT_TRUE(first && first->Interactable());
    // The menu's name is in capitals here and in small letters in the enabling action below, so
    // both pass only if matching ignores case.
    Velkor::Gameplay::Missions::MissionManager::OnMissionAction.Invoke("menu_disable_LUMBOMENU");
    d->Seconds(0.6);
    EXPECT_TRUE(screen->Locked);
    EXPECT_FALSE(first->Interactable()); // not even offered
    // Calling Interact() directly skips the offer to the player, so the lock has to hold there
    // too.
    pond->Interact();
    d->Frame();
    EXPECT_FALSE(screen->Active());
    Velkor::Gameplay::Missions::MissionManager::OnMissionAction.Invoke("menu_enable_lumbomenu");
    d->Seconds(0.6);
    EXPECT_FALSE(screen->Locked);
    EXPECT_TRUE(first->Interactable());

    stock("IkanLele", 2);
    open();
    ui->Click(Screen + "Close");
    d->Frame();
    // Another pond, opened on the same first tab: its own stock shows.
    Lumbo* other = GameObject::Create("OtherPond")->AddComponent<Lumbo>();
    // Differs from the first pond in both fish and count, so stock left over from the earlier
    // showing would fail the checks.
    other->Fishs.push_back(std::make_shared<Lumbo::FishInfo>(Lumbo::FishInfo{fish("IkanMas"), 3}));
    other->Interact();
    d->Frame();
    EXPECT_EQ(screen->CurrentLumbo(), other);
    EXPECT_EQ(ui->SpriteOf(fishSlot(0) + "/Icon"), fish("IkanMas")->Icon);
    EXPECT_EQ(ui->TextOf(fishSlot(0) + "/Count"), "3");
}

TEST_F(PondScreen, TheScreenAndItsSkinSlotFitTheirIndexMaps) {
    // Both calls return a list of mismatches. Comparing with an empty list, rather than testing
    // for emptiness, prints the entries when the test fails.
    EXPECT_EQ(content::PondSkinSlotIndexMap().Validate(content::PondSkinSlotTemplate()),
              std::vector<std::string>{});
    EXPECT_EQ(content::PondScreenIndexMap().Check(screen->gameObject()), std::vector<std::string>{});
}

// Every seat spot of every site's pond, fully dug, has its slot in both grids.
TEST_F(PondScreen, EverySeatSpotOfEverySiteHasItsSlot) {
    auto* manager = Instance::Find<LumboManager>();
    ASSERT_TRUE(manager && manager->Lumbos.size() >= 3);
    std::set<std::pair<int, int>> sizes;
    for (const auto& site : manager->Lumbos) {
        ASSERT_TRUE(site.Lumbo);
        const engine::Vector2Int grid = site.Lumbo->GridSize;
        sizes.insert({grid.x, grid.y});
        SCOPED_TRACE(std::to_string(grid.x) + "x" + std::to_string(grid.y));
        // The test's own pond takes on each site's grid in turn, so the sites' ponds stay
        // untouched.
        pond->GridSize = grid;
        pond->UnlockedCount = grid.x * grid.y;
        // Must follow the grid size and dug count, because the seat spots read below are laid out
        // from them. For a 6 x 3 site that means 18 dug cells.
        pond->SyncMesh();
        // Without a seat spot the loop below would check nothing and still pass.
        ASSERT_FALSE(pond->SitPoints.empty());
        for (const auto& seat : pond->SitPoints) {
            const std::string slot =
                "Side" + std::to_string(seat->SitPos.x) + "/Seat" + std::to_string(seat->SitPos.y);
            // Asks only whether the slot exists, as the screen is never opened in this test.
            EXPECT_TRUE(ui->Exists(Panels + "ChairPanel/ChairGrid/" + slot)) << slot;
            EXPECT_TRUE(ui->Exists(Panels + "RoofPanel/RoofGrid/" + slot)) << slot;
        }
    }
    // Keeps the test honest if the sites change: without a 6 x 3 grid the widest layout would go
    // unchecked.
    EXPECT_TRUE(sizes.count({6, 3})) << "the widest site is covered";
}
