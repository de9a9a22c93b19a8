// The food stall screen on the pond map, driven with the pointer through the headless UI driver.
#include "content/ui/WarungScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishTankMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/WarungMenu.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ParticleBurst.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Rivadan::UI::WarungMenu;
using Velkor::UI::PopupInspector;

namespace {

// The common start of the slot paths. slot(0) adds the slot's own part, so slot(0) +
// "MenuPanel/Cook" ends in FoodSlots/FoodSlot0/MenuPanel/Cook.
const std::string Foods = "UI/Menus/WarungScreen/Menu/Window/Panels/FoodPanel/FoodSlots/";

// Boots the real scenes and keeps raw pointers into their world. Those pointers hold only while d
// lives; dir is declared first, so the folder is destroyed after everything that uses it.
struct WarungScreen : ::testing::Test {
    testing_support::TempDir dir;
    testing_support::LogCapture quiet;
    std::unique_ptr<HeadlessDriver> d;
    std::unique_ptr<UiDriver> ui;
    Inventory* inv = nullptr;
    WarungMenu* screen = nullptr;
    Warung* stall = nullptr;

    void SetUp() override {
        Application::Reset();
        Application::dataPath() = dir.Path().string();
        // The data path, the in-memory preferences and the cloud save are all in place before the
        // boot scene loads, so nothing that loads reads the state of an earlier test.
        PrefStore::Main().OpenInMemory();
        d = std::make_unique<HeadlessDriver>(0.05f);
        d->world().AddSystem<CloudSave>(dir.Path().string(), CloudMode::SignedIn);
        content::RegisterScenes(d->world());
        d->Load(content::BootSceneIndex);
        // Booting leads on to the pond map by itself; the lookups below find their objects only
        // once that scene is the active one.
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == "Lumbo"; }, 2000));
        d->Frames(2);
        inv = Instance::Find<Inventory>();
        screen = Instance::Find<WarungMenu>();
        auto* manager = Instance::Find<LumboManager>();
        ASSERT_TRUE(inv && screen && manager);
        stall = manager->Lumbos[0].Warung->GetComponent<Warung>();
        // Two foods are needed because the short-money test cooks the second one.
        ASSERT_TRUE(stall && stall->Foods.size() >= 2);
        ui = std::make_unique<UiDriver>(*d);
    }
    void TearDown() override {
        // The pointer driver was built on d, so it goes first. The preferences close only after
        // the world is gone.
        ui.reset();
        d.reset();
        PrefStore::Main().Close();
    }
    int64_t money() { return Instance::Find<Velkor::Data::CurrencyData>()->Money; }
    void setMoney(int64_t v) { Instance::Find<Velkor::Data::CurrencyData>()->Money = v; }
    std::string slot(int i) { return Foods + "FoodSlot" + std::to_string(i) + "/"; }
    void click(const std::string& path) {
        ASSERT_TRUE(ui->Click(path)) << path;
        // The frame lets the screen react to the click before the caller reads texts or
        // visibility.
        d->Frame();
    }
    void open() {
        // Opens through the stall, as the player does, so whatever the stall does around its
        // screen, such as hiding the player, happens too.
        stall->Interact();
        d->Frame();
        ASSERT_TRUE(screen->Active());
    }
    std::vector<std::string> savedCooks() {
        std::vector<std::string> keys;
        // LumboInfos[0] is the saved side of Lumbos[0], the pond whose stall SetUp picked.
        // Comparing these keys with stall->Cooks shows whether the save follows the live list.
        for (const auto& c : Instance::Find<Velkor::Data::LumboData>()->LumboInfos[0].Cooks)
            keys.push_back(c.FoodKey);
        return keys;
    }
};

} // namespace

TEST_F(WarungScreen, CookingPaysOnceCountsDownAndCollectingPutsOneUnitInStorage) {
    const FoodItem* food = stall->Foods[0];
    stall->Cooks.clear();
    // Money for three dishes: one payment leaves two prices, and a second, wrong payment would
    // leave one. With money for a single dish, a repeated charge could be mistaken for a refusal.
    setMoney(food->MoneyPrice * 3);
    open();
    EXPECT_EQ(ui->TextOf(slot(0) + "MenuPanel/Name"), food->Name);
    EXPECT_EQ(ui->TextOf(slot(0) + "MenuPanel/TimeBox/Time"), std::to_string(food->CookDuration) + "s");
    click(slot(0) + "MenuPanel/Cook");
    EXPECT_EQ(money(), food->MoneyPrice * 2);
    EXPECT_TRUE(ui->IsVisible(slot(0) + "CookPanel/State"));
    EXPECT_FALSE(ui->IsVisible(slot(0) + "MenuPanel/Cook"));
    EXPECT_EQ(ui->TextOf(slot(0) + "CookPanel/State"), food->IsDrink ? "Menyiapkan . ." : "Memasak . . .");
    EXPECT_FALSE(ui->IsVisible(slot(0) + "CookPanel/Collect"));
    stall->TryCook(0); // already cooking: nothing paid
    EXPECT_EQ(money(), food->MoneyPrice * 2);
    EXPECT_EQ(savedCooks(), std::vector<std::string>{food->Key});

    // Ready while the screen is closed: "Siap" and the collect button at the next opening.
    click("UI/Menus/WarungScreen/Menu/Window/Close");
    EXPECT_FALSE(screen->Active());
    // Less than one 0.05 s frame is left, so the dish gets ready during the next frames, with no
    // screen open to drive it.
    stall->Cooks[0].CookTime = 0.01f;
    d->Frames(3);
    open();
    EXPECT_EQ(ui->TextOf(slot(0) + "CookPanel/State"), "Siap");
    // The storage and the burst may already hold something, so both are compared with their state
    // before the click.
    const int before = inv->GetItemCountID(food->Key);
    auto* burst = Instance::Find<Velkor::UI::ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    const size_t fading = burst->fadeShows().size();
    click(slot(0) + "CookPanel/Collect");
    EXPECT_EQ(inv->GetItemCountID(food->Key), before + 1);
    // The dish's icon drifts up from where the collect button was.
    ASSERT_EQ(burst->fadeShows().size(), fading + 1);
    // The newest entry is the last one, and the size check above makes sure this click added it.
    const auto& fade = burst->fadeShows().back();
    EXPECT_EQ(fade.Img->sprite, food->Icon);
    EXPECT_GT(fade.TargetPosition.y, fade.OriginalPosition.y);
    // Collecting must empty both the live list and the saved one; a leftover in the save would
    // bring the dish back after loading.
    EXPECT_TRUE(stall->Cooks.empty());
    EXPECT_TRUE(savedCooks().empty());
    EXPECT_TRUE(ui->IsVisible(slot(0) + "MenuPanel/Cook"));
}

TEST_F(WarungScreen, ShortMoneyOffersTheTopUpOverTheOpenStallScreen) {
    const FoodItem* food = stall->Foods[1];
    stall->Cooks.clear();
    setMoney(0);
    open();
    click(slot(1) + "MenuPanel/Cook");
    EXPECT_EQ(PopupInspector::Top().title, "Gagal");
    EXPECT_EQ(PopupInspector::Top().text, "Gagal Memasak " + food->Name + ", Uangmu Tidak Cukup!");
    // The refusal comes before anything starts: no dish is left cooking unpaid.
    EXPECT_TRUE(stall->Cooks.empty());
    ASSERT_TRUE(PopupInspector::Press("Topup Yuk"));
    d->Frames(2);
    EXPECT_TRUE(Instance::Find<MarketMenu>()->Active());
    // The market opens on top and the stall screen stays active under it.
    EXPECT_TRUE(screen->Active());
}

TEST_F(WarungScreen, TheScreenAndItsFoodSlotFitTheirIndexMaps) {
    // Both calls return the list of mismatches, so comparing with an empty list also prints what
    // does not fit when the test fails.
    EXPECT_EQ(content::FoodSlotIndexMap().Validate(content::FoodSlotTemplate()), std::vector<std::string>{});
    EXPECT_EQ(content::WarungScreenIndexMap().Check(screen->gameObject()), std::vector<std::string>{});
}

// The stall's own view hides the player's figure and brings it back on close; the stall and the
// tanks are not offered while their screens are open or held shut.
TEST_F(WarungScreen, TheStallHidesThePlayerWhileOpenAndIsOfferedOnlyWhenUsable) {
    // The check is on the root object, since it is the whole figure that goes away and not just
    // the part with the controller.
    GameObject* player = Instance::Find<PlayerController>()->transform()->root()->gameObject();
    ASSERT_TRUE(player->activeSelf());
    ASSERT_TRUE(stall->Interactable());
    open();
    EXPECT_FALSE(player->activeSelf());
    EXPECT_FALSE(stall->Interactable()) << "not offered over its own screen";
    click("UI/Menus/WarungScreen/Menu/Window/Close");
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(stall->Interactable());

    auto* tanks = Instance::Find<FishTankManager>();
    ASSERT_TRUE(tanks && tanks->FishTanks[0]);
    FishTank* tank = tanks->FishTanks[0].Get();
    EXPECT_TRUE(tank->Interactable());
    // Each menu has its own lock: the stall's offer follows this one and the tank's follows the
    // other.
    screen->Locked = true;
    Instance::Find<Rivadan::UI::FishTankMenu>()->Locked = true;
    EXPECT_FALSE(stall->Interactable());
    EXPECT_FALSE(tank->Interactable());
    // Calling Interact directly passes over the offer, so the lock must hold here as well; the
    // player must not be hidden for a screen that never opens.
    stall->Interact();
    d->Frame();
    EXPECT_FALSE(screen->Active());
    EXPECT_TRUE(player->activeSelf());
}
