// The fish shop on the pond map, driven with the pointer through the headless UI driver.
#include "content/ui/FishShopScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "PondMapFixture.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/ShopPurse.h"
#include "app/CommandLine.h"
#include "content/data/Catalogue.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace engine;
using Velkor::UI::PopupInspector;

namespace {

// These prefixes end in a slash, so a test appends a child's path straight to them.
const std::string Root = "UI/Menus/FishShop/FishShopMenu/";
const std::string Window = Root + "Window/";
const std::string Panel = Root + "FishPurchasePanel/Body/";

struct FishShopOnMap : testing_support::PondMap {
    FishShopMenu* shop = nullptr;

    void SetUp() override {
        BootToPondMap();
        // An ASSERT that fails inside BootToPondMap only leaves that function. Without this check
        // the setup would go on in a world that did not boot.
        if (HasFatalFailure()) return;
        shop = Instance::Find<FishShopMenu>();
        ASSERT_NE(shop, nullptr);
    }
    // Returns a reference into the live currency record, so a test can set the money as well as
    // read it.
    int64_t& money() { return Instance::Find<Velkor::Data::CurrencyData>()->Money; }
    int count(const std::string& key) { return Instance::Find<Inventory>()->GetItemCountID(key); }
    // Gives the paths of the list's active children. A path carries the child's real index, so
    // inactive slots are skipped without shifting the others. The list itself must exist.
    std::vector<std::string> slots(const std::string& list) {
        std::vector<std::string> live;
        GameObject* g = ui->Find(list);
        for (int i = 0; i < g->transform()->childCount(); ++i)
            if (g->transform()->GetChild(i)->gameObject()->activeSelf())
                live.push_back(list + "/" + std::to_string(i));
        return live;
    }
    // Helpers that use ASSERT have to return void, because the macro leaves the function with a
    // bare return.
    void open() {
        ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/FishShopButton"));
        d->Frame();
        ASSERT_TRUE(shop->Active());
    }
    // Opens the purchase panel of the bundle slot i and sets the count.
    void pick(int i, int wanted) {
        // Child 3 of a bundle slot is the button that opens the purchase panel.
        auto bundles = slots(Window + "FishPanel/BundleList");
        ASSERT_GT(bundles.size(), static_cast<std::size_t>(i));
        ASSERT_TRUE(ui->Click(bundles[i] + "/3"));
        // The counter starts at 1, so a count of 3 takes two clicks on the plus button.
        for (int n = 1; n < wanted; ++n)
            ASSERT_TRUE(ui->Click(Panel + "Area/CountRow/Plus"));
    }
};

} // namespace

// Follows one purchase from the slot through the question to the result. Price, total and money
// are tied together: 900 each, 18000 for 20, and 82000 left of 100000.
TEST_F(FishShopOnMap, TwentyFryOfOneBundleGoIntoStorageAndThePriceIsTakenAfter) {
    open();
    auto bundles = slots(Window + "FishPanel/BundleList");
    ASSERT_EQ(bundles.size(), 5u);
    // The screen's parts are addressed by child index, so the built slot and panel are held
    // against their index maps before those numbers are relied on.
    EXPECT_TRUE(content::FishBundleSlotIndexMap().Check(ui->Find(bundles[0])).empty());
    EXPECT_TRUE(content::FishPurchasePanelIndexMap().Check(ui->Find(Root + "FishPurchasePanel")).empty());
    EXPECT_EQ(ui->TextOf(bundles[2] + "/1"), "Bibit Campur Murah");
    EXPECT_EQ(ui->TextOf(bundles[2] + "/4"),
              Velkor::Core::Extensions::InGameCurrencyExtension::ToMoney(static_cast<int64_t>(900)));
    EXPECT_EQ(ui->TextOf(bundles[4] + "/4"), "5 Berlian"); // the rare fry are sold for diamonds
    EXPECT_EQ(slots(bundles[2] + "/2").size(), 2u);        // the grown fish of both kinds

    pick(2, 25); // the plus button stops at 20
    EXPECT_EQ(ui->TextOf(Panel + "Area/CountRow/Count"), "20");
    EXPECT_FALSE(ui->IsVisible(Panel + "Area/Buttons/DiamondButton")); // money only
    // From the limit the count goes 20, 19, 20, so reaching the top does not lock the buttons and
    // the question below still asks for 20.
    ASSERT_TRUE(ui->Click(Panel + "Area/CountRow/Minus"));
    ASSERT_TRUE(ui->Click(Panel + "Area/CountRow/Plus"));
    money() = 100000;
    ASSERT_TRUE(ui->Click(Panel + "Area/Buttons/MoneyButton"));
    EXPECT_EQ(PopupInspector::Top().text,
              "Beli 20 Bibit Campur Murah Seharga " +
                  Velkor::Core::Extensions::InGameCurrencyExtension::ToMoney(static_cast<int64_t>(18000)) +
                  " ??");
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    // The result popup is read one frame after the press.
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().text, "Berhasil Membeli 20 Bibit Campur Murah!!");
    // Either kind may come out of the mixed bundle, so only the sum is fixed.
    EXPECT_EQ(count("BibitMujair") + count("BibitPatin"), 20);
    EXPECT_TRUE(count("BibitMujair") == 0 || count("BibitPatin") == 0); // one kind per purchase
    EXPECT_EQ(money(), 100000 - 18000);

    // The result popup is closed before the tabs beneath it are clicked.
    PopupInspector::Press("Close");
    d->Frame();
    // Reopening the fry tab resets the count.
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab1"));
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab0"));
    // The count stood at 20 before the tabs were switched.
    EXPECT_EQ(shop->BuyFishCount, 1);
    EXPECT_FALSE(ui->IsVisible(Root + "FishPurchasePanel"));
}

// With enough money but no free slot, both kinds of purchase must fail without taking anything.
// This holds only if the goods go into storage before the price is taken.
TEST_F(FishShopOnMap, AFullStorageKeepsTheMoneyAndSaysSo) {
    // Every slot full of pellets.
    ASSERT_TRUE(Inventory::Add(Inventory::Ref("Pelet"),
                               Inventory::MAX_SLOT_COUNT * Inventory::Ref("Pelet")->StackLimit()));
    open();
    pick(0, 3);
    // Covers the price, which leaves the full storage as the only ground for refusal.
    money() = 50000;
    ASSERT_TRUE(ui->Click(Panel + "Area/Buttons/MoneyButton"));
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(money(), 50000);
    EXPECT_EQ(count("BibitLele"), 0);
    EXPECT_EQ(PopupInspector::Top().text,
              "Gagal Membeli 3 Bibit Lele, Penyimpananmu Penuh! Uangmu Tidak Dipotong.");
    PopupInspector::Press("Close");
    d->Frame();

    // The feed pack no longer reports success when storage refuses it.
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab1"));
    // The pack holds the same pellets that fill the storage, and every stack is at its limit, so
    // not even part of it fits.
    ASSERT_TRUE(ui->Click(Window + "FoodPanel/FoodSlots/0/2"));
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(money(), 50000);
    // Only the title is checked here; the unchanged money above shows that nothing was charged.
    EXPECT_EQ(PopupInspector::Top().title, "Gagal");
}

// Uses a bundle at the highest 32-bit price to check that the total is worked out in 64 bits, then
// follows the shortage popup to the market.
TEST_F(FishShopOnMap, TotalsDoNotWrapAndAShortageTopsUpOnTheMarketsExchangeTab) {
    // 2147483647 x 20 needs 36 bits, so the result must already be 64 bits wide when the
    // multiplication is done.
    EXPECT_EQ(ShopPurse::Total(2147483647, 20), 42949672940LL);
    // A negative price counts as 0; plain multiplication would give -15.
    EXPECT_EQ(ShopPurse::Total(-5, 3), 0);
    ItemBundle dear;
    dear.Name = "Bibit Emas";
    dear.MoneyPrice = 2147483647;
    dear.DiamondPrice = 2147483647;
    dear.Products.emplace_back(content::Catalogue().Find<InventoryItem>("BibitLele"));
    // Put in front so that slot 0 shows it, and before the screen opens so that the list is built
    // with it. The shop keeps only the address of this local bundle.
    shop->FishBundles.insert(shop->FishBundles.begin(), &dear);
    open();
    pick(0, 20); // 20 x the 32-bit limit: a 32-bit total would wrap to -20
    // A wrapped total of -20 would count as affordable with 1000 in hand, so the refusal below
    // proves the wide total is used.
    money() = 1000;
    ASSERT_TRUE(ui->Click(Panel + "Area/Buttons/MoneyButton"));
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(count("BibitLele"), 0);
    EXPECT_EQ(PopupInspector::Top().text, "Gagal Membeli 20 Bibit Emas, Uangmu Tidak Cukup!");
    ASSERT_TRUE(PopupInspector::Press("Topup Yuk"));
    d->Frame();
    // The top-up button swaps screens: the shop closes and the market opens on its money tab.
    EXPECT_FALSE(shop->Active());
    auto* market = Instance::Find<MarketMenu>();
    EXPECT_TRUE(market->Active());
    EXPECT_TRUE(ui->IsVisible("UI/Menus/Market/MarketMenu/Window/MoneyPanel"));
    market->Close();
    // Takes the local bundle out again before it goes out of scope, or the shop would keep a
    // dangling address.
    shop->FishBundles.erase(shop->FishBundles.begin());
}

// Checks that reopening the tab does not pile up slots and that one press buys exactly one pack.
TEST_F(FishShopOnMap, AFeedPackAddsItsPelletsOnceAndTheSlotsAreReused) {
    open();
    // The feed tab is shown twice. If its slots were added afresh each time, the list would then
    // hold twice as many as there are packs.
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab1"));
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab0"));
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab1"));
    auto packs = slots(Window + "FoodPanel/FoodSlots");
    ASSERT_EQ(packs.size(), shop->Foods.size());
    EXPECT_TRUE(content::FishFoodSlotIndexMap().Check(ui->Find(packs[0])).empty());
    EXPECT_EQ(ui->TextOf(packs[0] + "/0/1"), "10 Pelet");
    EXPECT_EQ(ui->TextOf(packs[0] + "/3/0"),
              Velkor::Core::Extensions::InGameCurrencyExtension::ToMoney(static_cast<int64_t>(1000)));
    money() = 12000;
    // Storage may already hold pellets, so the gain is measured: +10 is one pack, +20 would mean
    // it was added twice.
    const int before = count("Pelet");
    ASSERT_TRUE(ui->Click(packs[0] + "/2"));
    EXPECT_EQ(PopupInspector::Top().text, "Beli Pelet Kecil seharga 1000?");
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().text, "Berhasil Membeli Pelet Kecil, Periksa Di Penyimpanan!");
    EXPECT_EQ(count("Pelet"), before + 10);
    EXPECT_EQ(money(), 11000);
    EXPECT_TRUE(d->world().transcript().Contains("FishShop: bought 10 Pelet for 1000 money"));
}

// The confirmation buys the count it showed, whatever the counter reads when "Beli" is pressed.
TEST_F(FishShopOnMap, TheConfirmationBuysTheCountItShowed) {
    open();
    pick(2, 3);
    money() = 100000;
    ASSERT_TRUE(ui->Click(Panel + "Area/Buttons/MoneyButton"));
    // Looks only for the start of the question, since the price that follows is not the point
    // here.
    ASSERT_NE(PopupInspector::Top().text.find("Beli 3 Bibit Campur Murah"), std::string::npos);
    shop->BuyFishCount = 7; // the counter moves under the open question
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    // Three and not seven: the amount is fixed when the question is asked, not when it is
    // answered.
    EXPECT_EQ(count("BibitMujair") + count("BibitPatin"), 3);
    EXPECT_EQ(PopupInspector::Top().text, "Berhasil Membeli 3 Bibit Campur Murah!!");
}

// docs/balance.md against the shop: every row's numbers are the catalogue's, every fish the shop
// sells earns more than its fry and pellets, and each rarer class earns more per fish.
TEST_F(FishShopOnMap, TheBalanceTableMatchesTheShopAndEveryFishPaysForItsFryAndPellets) {
    std::ifstream file(std::string(LUMBO_SOURCE_DIR) + "/docs/balance.md");
    ASSERT_TRUE(file);
    std::map<std::string, std::vector<std::string>> rows; // fish name -> cells
    for (std::string line; std::getline(file, line);) {
        // Only the fish rows are read, so headings, rulers and prose in the document are passed
        // over.
        if (!line.starts_with("| Ikan")) continue;
        std::vector<std::string> cells;
        // Dropping the leading bar keeps the first cell from coming out empty. Each cell then
        // loses one character at either end, so the table must pad its cells with exactly one
        // blank.
        std::stringstream in(line.substr(1));
        for (std::string cell; std::getline(in, cell, '|');)
            cells.push_back(cell.substr(1, cell.size() - 2));
        rows[cells[0]] = cells;
    }
    const auto grouped = [](int64_t n) {
        return Velkor::Core::Extensions::InGameCurrencyExtension::ToGroupedNumber(n);
    };
    ASSERT_FALSE(shop->Foods.empty());
    // The small pack costs 1000 for 10 pellets, which makes 100 a pellet. Integer division drops
    // any remainder.
    const int pelletPrice = shop->Foods[0].Price / shop->Foods[0].FoodCount; // the small pack
    const int pellets = pelletPrice * (FishTank::FISH_FOOD_COUNT + 1);
    // Takes the names from the table used for JSON, so the document must spell a rarity as the
    // data files do.
    const auto rarityName = [](ItemRarity r) {
        for (const auto& [value, name] : engine::json::EnumNames<ItemRarity>::Table)
            if (value == r) return std::string(name);
        return std::string("?");
    };
    std::map<ItemRarity, std::pair<int, int>> profitRange; // least and most per fish
    std::set<std::string> seen;
    for (const ItemBundle* bundle : shop->FishBundles)
        for (const auto& ref : bundle->Products) {
            // The cast is unchecked, so every product of a fish bundle has to be a SmallFishItem.
            const auto* fry = static_cast<const SmallFishItem*>(ref.Get());
            const BigFishItem* fish = fry->BiggerFish.Get();
            // A bundle sold for diamonds has no money price to compare with; its fish still go
            // through the table checks below.
            if (bundle->CurrencyUsage != ItemCurrencyUsage::Diamond) {
                EXPECT_GT(fish->MoneyPrice,
                          bundle->MoneyPrice / static_cast<int>(bundle->Products.size()) + pellets)
                    << bundle->Name << " " << fish->Key;
            }
            // A fish sold in several bundles is held against the table once. The bundle check
            // above still runs for each of them.
            if (!seen.insert(fish->Name).second) continue;
            const int profit = fish->MoneyPrice - fry->MoneyPrice - pellets;
            EXPECT_GT(profit, 0) << fish->Key;
            // The first fish of a rarity sets both ends of the range and later ones widen it: 500
            // and then 300 gives 300 to 500.
            auto [it, fresh] = profitRange.try_emplace(fish->Rarity, profit, profit);
            it->second = {std::min(it->second.first, profit), std::max(it->second.second, profit)};
            // Has to come before the lookup by name, because indexing the map would add an empty
            // row and upset the size check at the end.
            ASSERT_TRUE(rows.count(fish->Name)) << fish->Name << " has no row in docs/balance.md";
            const auto& row = rows[fish->Name];
            // For example, a profit of 500 over 60 seconds gives 30000 an hour. The product is 64
            // bits wide, since a profit above 596523 times 3600 no longer fits in 32. GrowTime is
            // cut to whole seconds and must be at least 1.
            const int perHour =
                static_cast<int>(static_cast<int64_t>(profit) * 3600 / static_cast<int>(fry->GrowTime));
            EXPECT_EQ(row, (std::vector<std::string>{
                               fish->Name, rarityName(fish->Rarity), grouped(fry->MoneyPrice),
                               grouped(pellets), std::to_string(static_cast<int>(fry->GrowTime)) + " s",
                               grouped(fish->MoneyPrice), grouped(profit), grouped(perHour)}))
                << fish->Name;
        }
    // Each fish seen has a row, so equal sizes mean that the document lists no fish the shop does
    // not sell.
    EXPECT_EQ(seen.size(), rows.size());
    // The ranges may not even touch: the poorest fish of a class must earn more than the best one
    // of the class before it.
    const ItemRarity order[] = {ItemRarity::Murah, ItemRarity::Biasa, ItemRarity::Mahal, ItemRarity::Langka};
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(profitRange[order[i]].first, profitRange[order[i - 1]].second) << i;
}

// The desktop's scene buttons carry their number keys and the key opens the screen; the pointer
// hint at the bottom left names O while no screen is up.
TEST_F(FishShopOnMap, NumberKeysOpenTheSceneButtonsScreensAndThePointerHintNamesO) {
    const std::string buttons = "UI/Menus/SceneButtons/";
    EXPECT_EQ(ui->TextOf(buttons + "StorageButton/Key"), "1");
    EXPECT_EQ(ui->TextOf(buttons + "FishShopButton/Key"), "4");
    EXPECT_EQ(ui->TextOf(buttons + "OtherButton/Key"), "7");
    EXPECT_EQ(ui->TextOf(buttons + "EndYearPassButton/Key"), "8");
    auto* menus = Instance::Find<Velkor::UI::MenuManager>();
    // The hint goes blank while a screen is up, so none may be open at the start.
    ASSERT_FALSE(menus->HasMenuShowed());
    d->Frame();
    EXPECT_EQ(ui->TextOf("UI/Menus/PointerHint/Text"), "[O] Lepas kursor untuk menekan tombol");
    // The key is held over one frame and released before the next, so each press is seen exactly
    // once.
    Input::KeyDown("o");
    d->Frame();
    Input::KeyUp("o");
    d->Frame();
    EXPECT_EQ(ui->TextOf("UI/Menus/PointerHint/Text"), "[O] Kunci kursor untuk melihat sekeliling");
    // The digit shown on the fish shop's button above.
    Input::KeyDown("4");
    d->Frame();
    Input::KeyUp("4");
    d->Frame();
    EXPECT_TRUE(shop->Active());
    EXPECT_EQ(ui->TextOf("UI/Menus/PointerHint/Text"), "");
    // With a screen up the keys open nothing else.
    Input::KeyDown("2");
    d->Frame();
    // The shop opened by the earlier key is still up, so this press must be ignored.
    EXPECT_FALSE(Instance::Find<MarketMenu>()->Active());
}

// `lumbo --help` names the number keys of every scene button the map shows, the last included.
TEST_F(FishShopOnMap, TheHelpNamesTheNumberKeyOfEverySceneButton) {
    Transform* column = ui->Find("UI/Menus/SceneButtons")->transform();
    ASSERT_GT(column->childCount(), 1);
    // Read from the last child, so a button added at the end of the column is covered without
    // changing the test.
    const std::string last =
        ui->TextOf("UI/Menus/SceneButtons/" + column->GetChild(column->childCount() - 1)->name() + "/Key");
    // The last label equals the number of buttons, so the range in the help text has to grow with
    // the column.
    EXPECT_EQ(last, std::to_string(column->childCount()));
    // The blank after the number keeps a shorter one from matching the start of a longer one, as
    // "1 to 1" would in "1 to 12".
    EXPECT_NE(app::HelpText().find("1 to " + last + " "), std::string::npos) << app::HelpText();
}
