// The fry pond screen on the pond map, driven with the pointer through the headless UI driver
// and its popups pressed by label.
#include "content/ui/FishTankScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/FishTankUnlock.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishTankMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "engine/tween/TweenAnimation.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Rivadan::UI::FishTankMenu;
using Velkor::UI::PopupInspector;

namespace {

// Paths run from the UI root down by object name. Fish and Up are built from Screen, so Screen has
// to stay defined before them.
const std::string Screen = "UI/Menus/FishTankScreen/Menu/Window/";
const std::string Fish = Screen + "Panels/FishPanel/";
const std::string Up = Screen + "Panels/UpgradePanel/";

// Boots the game from its boot scene for each test and keeps hold of the storage, the pond screen
// and the first tank. A test sets the tank's fields directly, works the screen with clicks and
// popup presses, then compares the widgets with the tank. The raw pointers lead into the loaded
// world and are not owned here, so they are good only until TearDown resets the driver.
struct TankScreen : ::testing::Test {
    testing_support::TempDir dir;
    testing_support::LogCapture quiet;
    std::unique_ptr<HeadlessDriver> d;
    std::unique_ptr<UiDriver> ui;
    Inventory* inv = nullptr;
    FishTankMenu* screen = nullptr;
    FishTank* tank = nullptr;
    std::vector<std::string> events;
    Subscription sub;

    void SetUp() override {
        // Global state is reset and pointed at the temporary folder and in-memory preferences
        // before the driver exists, so the boot starts from this test's own data.
        Application::Reset();
        Application::dataPath() = dir.Path().string();
        PrefStore::Main().OpenInMemory();
        d = std::make_unique<HeadlessDriver>(0.05f);
        d->world().AddSystem<CloudSave>(dir.Path().string(), CloudMode::SignedIn);
        content::RegisterScenes(d->world());
        d->Load(content::BootSceneIndex);
        // The boot scene leads on to the pond map by itself; the limit turns a boot that does not
        // get there into a failure instead of an endless wait.
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == "Lumbo"; }, 2000));
        d->Frames(2);
        inv = Instance::Find<Inventory>();
        screen = Instance::Find<FishTankMenu>();
        auto* manager = Instance::Find<FishTankManager>();
        // The list is checked for being empty before its first entry is read. A failed ASSERT in
        // SetUp skips the test body but still runs TearDown, which has to cope with a half-built
        // fixture.
        ASSERT_TRUE(inv && screen && manager && !manager->FishTanks.empty());
        tank = manager->FishTanks[0].Get();
        ASSERT_TRUE(tank && tank->Initialized());
        ui = std::make_unique<UiDriver>(*d);
        // The event is static and outlives the fixture, while the callback writes into this
        // object, so the subscription is kept for TearDown to remove.
        sub = Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Add(
            [this](const std::string& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The listener goes first because it captures the fixture. The UI driver was built on *d,
        // so it is reset before d, and the preferences are closed once the world has gone.
        Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Remove(sub);
        ui.reset();
        d.reset();
        PrefStore::Main().Close();
    }
    int64_t money() { return Instance::Find<Velkor::Data::CurrencyData>()->Money; }
    void setMoney(int64_t v) { Instance::Find<Velkor::Data::CurrencyData>()->Money = v; }
    const SmallFishItem* fry(const char* key) { return Inventory::Ref<SmallFishItem>(key); }
    std::string frySlot(int i) { return Fish + "SmallFishSlots/Fry" + std::to_string(i); }
    std::string grownSlot(int i) { return Fish + "BigFishSlots/Grown" + std::to_string(i); }
    std::string storageCell(int i) {
        return "UI/Menus/Storage/StorageMenu/Window/Scroll/ItemSlotList/Slot" + std::to_string(i);
    }
    // Goes through the tank's own interaction rather than switching the screen on. A failed ASSERT
    // in here leaves just this helper; the calling test runs on.
    void open() {
        tank->Interact();
        d->Frame();
        ASSERT_TRUE(screen->Active());
    }
    void click(const std::string& path) {
        ASSERT_TRUE(ui->Click(path)) << path;
        d->Frame();
    }
};

} // namespace

// Grown fish and fry share one capacity: with 5 places and 1 grown fish, 4 of the 6 fry in storage
// go in, the fifth click is refused, and 2 fry stay in storage.
TEST_F(TankScreen, FrySlotsTakeFryFromStorageUpToTheCapacityAndShowGrowth) {
    tank->SmallFishs.clear();
    tank->BigFishs.clear();
    tank->Capacity = 5;
    tank->FoodCount = 10;
    tank->BigFishs.push_back(Inventory::Ref<BigFishItem>("IkanLele"));
    // The key is added first and takes storage cell 0, the fry stack cell 1. The filter blanks
    // cell 0 without moving the others up, which is why the clicks below aim at cell 1.
    Inventory::Add(Inventory::Ref("KunciGudang"), 1);
    Inventory::Add(fry("BibitMas"), 6);
    open();
    EXPECT_TRUE(Instance::Find<Velkor::UI::MenuManager>()->HasMenuShowed());
    EXPECT_EQ(ui->TextOf(Fish + "CapacityText"), "1/5");
    EXPECT_EQ(ui->TextOf(Fish + "PeletBox/FoodCountText"), "10/35");
    EXPECT_TRUE(ui->IsVisible(grownSlot(0) + "/Icon"));
    EXPECT_FALSE(ui->IsVisible(frySlot(0) + "/Icon"));
    // One grown fish leaves room for four fry: the four free places are whole, the rest faded.
    auto alpha = [&](const std::string& path) {
        return ui->Find(path)->GetComponent<engine::ui::Image>()->color.a;
    };
    EXPECT_EQ(alpha(frySlot(3)), 1.f);
    EXPECT_LT(alpha(frySlot(4)), 0.5f);
    EXPECT_LT(alpha(frySlot(19)), 0.5f);
    EXPECT_EQ(alpha(grownSlot(0)), 1.f);
    EXPECT_LT(alpha(grownSlot(5)), 0.5f);

    click(frySlot(0));
    EXPECT_TRUE(inv->Active());
    EXPECT_FALSE(ui->IsVisible(storageCell(0) + "/Icon")); // not a fry: filtered out
    for (int i = 0; i < 4; ++i)
        click(storageCell(1));
    EXPECT_EQ(tank->SmallFishs.size(), 4u);
    EXPECT_EQ(inv->GetItemCountID("BibitMas"), 2);
    EXPECT_TRUE(PopupInspector::List().empty());
    click(storageCell(1)); // 4 fry + 1 grown: full
    EXPECT_EQ(PopupInspector::Top().title, "Penuh");
    EXPECT_EQ(PopupInspector::Top().text, "Kolam Pemebesaran Ikan Sudah Penuh!!");
    EXPECT_EQ(inv->GetItemCountID("BibitMas"), 2);
    ASSERT_TRUE(PopupInspector::Press("Close"));
    d->Frames(2);
    click("UI/Menus/Storage/StorageMenu/Window/Close");
    EXPECT_EQ(ui->TextOf(Fish + "CapacityText"), "5/5");
    EXPECT_EQ(ui->SpriteOf(frySlot(3) + "/Icon"), fry("BibitMas")->FishIcon);

    // Growth bars and the chosen fry's counter follow the tank.
    tank->SmallFishs[0].GrowTime = tank->SmallFishs[0].TargetGrowTime * 0.5f;
    click(frySlot(0));
    d->Frame();
    const Transform* slots = screen->SmallFishSlots.Get();
    auto fill = [&](int i) {
        // The bar is found by position, as the first child of the slot's second child, so
        // reordering a slot's children breaks this lookup.
        return slots->GetChild(i)->GetChild(1)->GetChild(0)->GetComponent<ui::Image>()->fillAmount();
    };
    EXPECT_NEAR(fill(0), 0.5f, 0.05f);
    EXPECT_LT(fill(1), 0.1f);
    EXPECT_TRUE(ui->IsVisible(Fish + "FryInfo"));
    EXPECT_EQ(ui->TextOf(Fish + "FryInfo/Name"), fry("BibitMas")->Name);
    // Worked out after the last frame, as the time left shrinks while frames run. The cast drops
    // the fraction: a target of 100 with a growth of 50.25 leaves 49.75, shown as the counter for
    // 49.
    const int left = static_cast<int>(tank->SmallFishs[0].TargetGrowTime - tank->SmallFishs[0].GrowTime);
    EXPECT_EQ(ui->TextOf(Fish + "FryInfo/Time"), FishTankMenu::Counter(left));
}

// Fish leave the tank in four ways in turn: one grown fish, the remaining grown ones at once, a
// fry taken by hand, and a fry growing up. Each block starts from what the one before left, so
// their order matters.
TEST_F(TankScreen, TakingGrownFishAndFryPutsThemInStorageAndAFryLeavingClosesItsPanel) {
    tank->SmallFishs.clear();
    tank->BigFishs = {Inventory::Ref<BigFishItem>("IkanLele"), Inventory::Ref<BigFishItem>("IkanNila")};
    tank->AddFish(fry("BibitLele"));
    tank->AddFish(fry("BibitNila"));
    tank->FoodCount = 0;
    Inventory::Add(Inventory::Ref("Pelet"), 3);
    open();
    // Fry present and no pellets: the warning colour; pellets from storage clear it.
    EXPECT_EQ(screen->FoodCountText->color, screen->FoodCountEmptyColor);
    TweenAnimation* pulse = screen->PeletPulse();
    ASSERT_NE(pulse, nullptr);
    d->Frame();
    EXPECT_TRUE(pulse->tween().IsPlaying());
    d->Frames(3);
    EXPECT_NE(pulse->transform()->localScale().x, 1.f);
    click(Fish + "AddPelet");
    // Pellets were the first item added, so they sit in cell 0. One click moves the whole stack: 0
    // + 3 = 3.
    click(storageCell(0));
    EXPECT_EQ(tank->FoodCount, 3);
    EXPECT_EQ(ui->TextOf(Fish + "PeletBox/FoodCountText"), "3/" + std::to_string(tank->PeletRoom()));
    EXPECT_EQ(screen->FoodCountText->color, screen->FoodCountNormalColor);
    d->Frames(3);
    EXPECT_FALSE(pulse->tween().IsPlaying());
    EXPECT_EQ(pulse->transform()->localScale().x, 1.f);
    click("UI/Menus/Storage/StorageMenu/Window/Close");

    click(grownSlot(1));
    EXPECT_EQ(PopupInspector::Top().text, "Ambil Ikan Nila ke penyimpanan?");
    ASSERT_TRUE(PopupInspector::Press("Ambil"));
    d->Frames(2);
    EXPECT_EQ(inv->GetItemCountID("IkanNila"), 1);
    EXPECT_EQ(tank->BigFishs.size(), 1u);
    EXPECT_FALSE(ui->IsVisible(grownSlot(1) + "/Icon"));
    click(Fish + "TakeAll");
    EXPECT_EQ(PopupInspector::Top().title, "Ambil Ikan");
    ASSERT_TRUE(PopupInspector::Press("Ambil"));
    d->Frames(2);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 1);
    EXPECT_TRUE(tank->BigFishs.empty());
    click(Fish + "TakeAll"); // nothing left: no popup
    EXPECT_TRUE(PopupInspector::List().empty());

    // Take the second fry back into storage.
    click(frySlot(1));
    click(Fish + "FryInfo/Take");
    EXPECT_EQ(PopupInspector::Top().text,
              "Ambil Bibit Nila ini? Progress perkembangan ikan ini akan hilang.");
    ASSERT_TRUE(PopupInspector::Press("Ambil"));
    d->Frames(2);
    EXPECT_EQ(inv->GetItemCountID("BibitNila"), 1);
    ASSERT_EQ(tank->SmallFishs.size(), 1u);

    // The boost popup is open when the remaining fry grows up: panel and popup go with it.
    click(frySlot(0));
    click(Fish + "FryInfo/Boost");
    EXPECT_EQ(PopupInspector::Top().title, "Boost Bibit");
    // Raising the growth to its target does not move the fish by itself; the tank turns it into a
    // grown fish on a later frame, so the test waits for the fry list to empty.
    tank->SmallFishs[0].GrowTime = tank->SmallFishs[0].TargetGrowTime;
    ASSERT_TRUE(d->Until([&] { return tank->SmallFishs.empty(); }, 400));
    d->Frames(2);
    EXPECT_FALSE(ui->IsVisible(Fish + "FryInfo"));
    EXPECT_TRUE(PopupInspector::List().empty());
    EXPECT_EQ(screen->SelectedSmallFish, -1);
    EXPECT_TRUE(ui->IsVisible(grownSlot(0) + "/Icon"));
}

// From 18 the limit of 20 is two points away, and 25000 - 5000 = 20000 is paid for them.
TEST_F(TankScreen, TheCapacityTabStopsAtTwentyAndChargesPerPoint) {
    tank->Capacity = 18;
    setMoney(25000);
    open();
    click(Screen + "Toolbar/Kapasitas");
    EXPECT_EQ(ui->TextOf(Up + "Current"), "18");
    EXPECT_FALSE(ui->IsVisible(Up + "Upgrade"));
    EXPECT_FALSE(ui->IsVisible(Up + "Min"));
    click(Up + "Add");
    EXPECT_EQ(ui->TextOf(Up + "Target"), "19");
    EXPECT_TRUE(ui->IsVisible(Up + "Add"));
    click(Up + "Add");
    EXPECT_EQ(ui->TextOf(Up + "Target"), "MAX");
    EXPECT_FALSE(ui->IsVisible(Up + "Add"));
    click(Up + "Upgrade");
    EXPECT_EQ(ui->TextOf(Up + "Confirm/Plus"), "+2");
    click(Up + "Confirm/Yes");
    EXPECT_EQ(money(), 5000);
    EXPECT_EQ(tank->Capacity, 20);
    EXPECT_FALSE(ui->IsVisible(Up + "Confirm"));
    EXPECT_NE(std::find(events.begin(), events.end(), "FishTank_Upgrade_20"), events.end());

    // Short of money: the top-up offer, nothing paid.
    tank->Capacity = 10;
    // The capacity was changed directly on the tank, so the tab is left and opened again before a
    // point is chosen.
    click(Screen + "Toolbar/Ikan");
    click(Screen + "Toolbar/Kapasitas");
    click(Up + "Add");
    click(Up + "Upgrade");
    click(Up + "Confirm/Yes");
    EXPECT_EQ(PopupInspector::Top().title, "Gagal");
    EXPECT_TRUE(PopupInspector::Top().HasButton("Topup Yuk"));
    EXPECT_EQ(money(), 5000);
    EXPECT_EQ(tank->Capacity, 10);
}

TEST_F(TankScreen, TheScreenAndItsSkinSlotFitTheirIndexMaps) {
    // An empty list means no mismatch. Comparing with an empty vector instead of calling empty()
    // makes a failure print the entries.
    EXPECT_EQ(content::TankSkinSlotIndexMap().Validate(content::TankSkinSlotTemplate()),
              std::vector<std::string>{});
    EXPECT_EQ(content::FishTankScreenIndexMap().Check(screen->gameObject()), std::vector<std::string>{});
}

// The chosen fry is held itself: when a fry before it grows up, "Ambil" still takes the chosen
// one, with its growth, and its panel stays; a full storage keeps it in the tank.
TEST_F(TankScreen, TheChosenFryIsTheOneTakenAfterAnotherGrowsUp) {
    tank->SmallFishs.clear();
    tank->BigFishs.clear();
    tank->FoodCount = 30;
    // Two fry of one kind follow the Lele, so the kind cannot tell them apart; the growth of 10
    // marks the chosen one.
    tank->AddFish(fry("BibitLele"));
    tank->AddFish(fry("BibitNila"));
    tank->AddFish(fry("BibitNila"));
    tank->SmallFishs[1].GrowTime = 10; // the chosen one
    open();
    click(frySlot(1));
    // The question is opened before the list changes. When the Lele leaves index 0, the chosen fry
    // moves from 1 to 0, and the press further down still has to find it.
    click(Fish + "FryInfo/Take");
    ASSERT_EQ(PopupInspector::Top().title, "Bibit Nila");
    tank->SmallFishs[0].GrowTime = tank->SmallFishs[0].TargetGrowTime;
    ASSERT_TRUE(d->Until([&] { return tank->SmallFishs.size() == 2; }, 400));
    d->Frame();
    EXPECT_TRUE(ui->IsVisible(Fish + "FryInfo")) << "the chosen fry is still there";
    EXPECT_EQ(screen->SelectedSmallFish, 0);
    ASSERT_TRUE(PopupInspector::Press("Ambil"));
    d->Frames(2);
    EXPECT_EQ(inv->GetItemCountID("BibitNila"), 1);
    ASSERT_EQ(tank->SmallFishs.size(), 1u);
    // The chosen fry had a growth of at least 10, so a value under 5 can only belong to the other
    // one, which began near 0.
    EXPECT_LT(tank->SmallFishs[0].GrowTime, 5.f) << "the other fry, with its own growth, stays";
    EXPECT_FALSE(ui->IsVisible(Fish + "FryInfo"));

    // With no room in storage the fry stays where it is.
    auto& slots = inv->Items();
    slots.assign(Inventory::MAX_SLOT_COUNT, StorageItemInfo("IkanLele", 20));
    for (auto& s : slots)
        s.Sync(inv->references());
    click(frySlot(0));
    // The id stays with the fry, while SelectedSmallFish is a position that shifts when an earlier
    // fry leaves. Calling the tank directly lets the test read why the move was refused.
    const int id = screen->SelectedFryId;
    EXPECT_EQ(tank->FryToStorage(id), StorageMove::Result::StorageRefused);
    EXPECT_EQ(tank->SmallFishs.size(), 1u);
}

// "Topup Yuk" after a tank purchase the money cannot pay opens the market's exchange tab.
TEST_F(TankScreen, TopUpAfterAFailedTankPurchaseOpensTheExchange) {
    auto* manager = Instance::Find<FishTankManager>();
    FishTankUnlock* unlock = nullptr;
    // Unlocks whose object is inactive are passed over. The loop has no break, so with several
    // active ones the last is used.
    for (auto& u : manager->Unlocks)
        if (u && u->gameObject()->activeInHierarchy()) unlock = u.Get();
    ASSERT_NE(unlock, nullptr);
    setMoney(0);
    EXPECT_FALSE(unlock->Buy());
    d->Frame();
    ASSERT_TRUE(PopupInspector::Press("Topup Yuk"));
    d->Frames(3);
    auto* market = Instance::Find<MarketMenu>();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->Active());
    EXPECT_TRUE(ui->IsVisible("UI/Menus/Market/MarketMenu/Window/MoneyPanel")) << "the exchange tab";
}

// A question whose cancel "does nothing" still shows its "Batal", which closes and takes nothing:
// the new tank's price and the boost of a fry.
TEST_F(TankScreen, TheTankPurchaseAndTheBoostQuestionsOfferBatal) {
    auto* manager = Instance::Find<FishTankManager>();
    FishTankUnlock* unlock = nullptr;
    for (auto& u : manager->Unlocks)
        if (u && u->gameObject()->activeInHierarchy()) unlock = u.Get();
    ASSERT_NE(unlock, nullptr);
    // Enough money to buy, so that a balance still at 1000000 afterwards is due to Batal and not
    // to a price that could not be paid.
    setMoney(1000000);
    unlock->Interact();
    d->Frame();
    ASSERT_EQ(PopupInspector::Top().title, "Tambah Kolam");
    EXPECT_TRUE(PopupInspector::Top().HasButton("Buka"));
    ASSERT_TRUE(PopupInspector::Press("Batal"));
    d->Frames(2);
    EXPECT_TRUE(PopupInspector::List().empty());
    EXPECT_EQ(Instance::Find<Velkor::Data::CurrencyData>()->Money, 1000000);
    EXPECT_TRUE(unlock->gameObject()->activeInHierarchy());

    tank->SmallFishs.clear();
    Inventory::Add(fry("BibitNila"), 1);
    open();
    // The same slot is clicked twice with different results: empty, it opens the storage; filled,
    // it opens the fry's panel with the Boost button.
    click(frySlot(0));
    click(storageCell(0));
    click("UI/Menus/Storage/StorageMenu/Window/Close");
    ASSERT_EQ(tank->SmallFishs.size(), 1u);
    click(frySlot(0));
    click(Fish + "FryInfo/Boost");
    ASSERT_EQ(PopupInspector::Top().title, "Boost Bibit");
    ASSERT_TRUE(PopupInspector::Press("Batal"));
    d->Frames(2);
    EXPECT_TRUE(PopupInspector::List().empty());
}
