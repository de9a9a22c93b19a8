// The pond shop on the pond map, driven with the pointer through the headless UI driver.
#include "content/ui/LumboShopScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/LumboShopMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::Gameplay::Missions::MissionManager;
using Velkor::UI::PopupInspector;

namespace {

const std::string Root = "UI/Menus/LumboShop/LumboShopMenu/";
const std::string Window = Root + "Window/";
const std::string Chair = Root + "ChairPurchasePanel/Body/";
const std::string Roof = Root + "RoofPurchasePanel/Body/";

// Expected prices go through the game's own formatter, so the tests pin the amounts and not the
// way they are written.
std::string money(int64_t v) {
    return InGameCurrencyExtension::ToMoney(v);
}

// Boots the whole game into the pond map with a clean profile, then buys through clicks and
// popups. Results are read from three places: the popup's text, the wallet and storage, and the
// mission events gathered in order in events.
struct LumboShopOnMap : ::testing::Test {
    testing_support::TempDir dir;
    testing_support::LogCapture quiet;
    std::unique_ptr<HeadlessDriver> d;
    std::unique_ptr<UiDriver> ui;
    LumboShopMenu* shop = nullptr;
    std::vector<std::string> events;
    engine::Subscription eventSub{};

    void SetUp() override {
        // State left by an earlier test is cleared first. The data path and the in-memory
        // preferences have to be set before the world boots, so that what it loads and saves stays
        // within this test.
        Application::Reset();
        Application::dataPath() = dir.Path().string();
        PrefStore::Main().OpenInMemory();
        d = std::make_unique<HeadlessDriver>(0.05f);
        d->world().AddSystem<CloudSave>(dir.Path().string(), CloudMode::SignedIn);
        content::RegisterScenes(d->world());
        d->Load(content::BootSceneIndex);
        // The boot scene moves on to the pond map by itself. The wait is bounded, so a boot that
        // hangs fails here instead of running forever.
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == "Lumbo"; }, 2000));
        d->Frames(2);
        shop = Instance::Find<LumboShopMenu>();
        ASSERT_NE(shop, nullptr);
        ui = std::make_unique<UiDriver>(*d);
        eventSub = MissionManager::OnEventRegistered.Add(
            shop, [this](const std::string& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it goes first. The UI driver was built on the
        // headless driver and is released before it, and the preferences close last, while nothing
        // is left to use them.
        MissionManager::OnEventRegistered.Remove(eventSub);
        ui.reset();
        d.reset();
        PrefStore::Main().Close();
    }
    Velkor::Data::CurrencyData* wallet() { return Instance::Find<Velkor::Data::CurrencyData>(); }
    int count(const std::string& key) { return Instance::Find<Inventory>()->GetItemCountID(key); }
    // Returns the paths of the list's active children, by index and not by name, since slots are
    // copies of one another. With child 1 inactive, the result is "list/0", "list/2". The list
    // itself must exist.
    std::vector<std::string> slots(const std::string& list) {
        std::vector<std::string> live;
        GameObject* g = ui->Find(list);
        for (int i = 0; i < g->transform()->childCount(); ++i)
            if (g->transform()->GetChild(i)->gameObject()->activeSelf())
                live.push_back(list + "/" + std::to_string(i));
        return live;
    }
    // Tabs count from 0. The shop is reached through its button on the map, so it has to be closed
    // before this is called again.
    void open(int tab) {
        ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/LumboShopButton"));
        d->Frame();
        ASSERT_TRUE(shop->Active());
        ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab" + std::to_string(tab)));
    }
    // The slot of the single product with that name on the open tab.
    std::string slotNamed(const std::string& list, const std::string& name) {
        for (const auto& s : slots(list))
            if (ui->TextOf(s + "/1") == name) return s;
        // An empty path means no slot has that name; callers assert on it before they click.
        return {};
    }
    // The label of the top popup's button of that role ("Button1" confirms, "Button2" cancels).
    std::string label(const std::string& role) {
        // Press takes the label a button shows, and on the choice between currencies that label is
        // a price. Looking it up by role spares the tests from spelling it out.
        for (const auto& b : PopupInspector::Top().buttons)
            if (b.role == role) return b.label;
        return {};
    }
    void closePopup() {
        PopupInspector::Press("Close");
        d->Frame();
    }
};

} // namespace

TEST_F(LumboShopOnMap, ABoothSkinBoughtWithMoneyGoesIntoStorageThenRaisesItsMissionEvent) {
    open(4);
    const std::string slot = slotNamed(Window + "LoketPanel/List", "Loket Kayu");
    ASSERT_FALSE(slot.empty());
    EXPECT_TRUE(content::LumboSingleSlotIndexMap().Check(ui->Find(slot)).empty());
    EXPECT_EQ(ui->TextOf(slot + "/2/0"), "Beli");
    EXPECT_EQ(ui->TextOf(slot + "/3/0/1"), money(30000)); // sold for either: both prices show
    EXPECT_EQ(ui->TextOf(slot + "/3/1/1"), "18");
    // Enough for the 30000 skin with 1000 to spare, the balance checked at the end.
    wallet()->Money = 31000;
    ASSERT_TRUE(ui->Click(slot + "/2"));
    EXPECT_EQ(PopupInspector::Top().title, "Beli Loket");
    EXPECT_EQ(PopupInspector::Top().text, "Beli Loket Kayu seharga " + money(30000) + " atau 18 berlian?");
    EXPECT_TRUE(PopupInspector::Top().HasButton("18 Berlian"));
    // The first popup only chooses the currency. A second one names the single price and asks
    // again, and nothing is paid until "Beli" is pressed there.
    ASSERT_TRUE(PopupInspector::Press(money(30000))); // the money road
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().text, "Beli Loket Kayu seharga " + money(30000) + "?");
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().title, "Berhasil");
    EXPECT_EQ(PopupInspector::Top().text, "Berhasil Membeli Loket Kayu, Periksa Di Penyimpanan Kamu!");
    EXPECT_EQ(count("LoketKayu"), 1);
    EXPECT_EQ(wallet()->Money, 1000);
    // The event key joins the kind of product and the item's key. Other events may arrive too, so
    // the test searches for it and does not compare the whole list.
    EXPECT_NE(std::find(events.begin(), events.end(), "LumboShop_PurchaseLoket_LoketKayu"), events.end());
    EXPECT_TRUE(d->world().transcript().Contains("LumboShop: bought 1 LoketKayu for 30000 money"));
}

TEST_F(LumboShopOnMap, ShortagesOnEitherRoadTakeNothing) {
    struct Case {
        int tab;
        const char* list;
        const char* name;
        // On the popup that offers both currencies, "Button1" leads to diamonds and "Button2" to
        // money.
        bool diamondRoad;
        std::string failure;
    };
    const Case cases[] = {
        {0, "LumboPanel/List", "Tepi Kolam Batu", true,
         "Gagal Membeli Tepi Kolam Batu, Berlianmu Tidak Cukup!!"},
        {5, "GatePanel/List", "Gerbang Bambu", false, "Gagal Membeli Gerbang Bambu, Uangmu Tidak Cukup!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.tab);
        const std::string slot = slotNamed(Window + c.list, c.name);
        ASSERT_FALSE(slot.empty());
        // Too little of either currency for both products. The shortage is reported only after the
        // final "Beli", so each case goes through both popups.
        wallet()->Money = 100;
        wallet()->Diamond = 1;
        ASSERT_TRUE(ui->Click(slot + "/2"));
        ASSERT_TRUE(PopupInspector::Press(label(c.diamondRoad ? "Button1" : "Button2")));
        d->Frame();
        ASSERT_TRUE(PopupInspector::Press("Beli"));
        d->Frame();
        EXPECT_EQ(PopupInspector::Top().text, c.failure);
        EXPECT_EQ(wallet()->Money, 100);
        EXPECT_EQ(wallet()->Diamond, 1);
        // From here on only the way out of the failure popup is watched: closing it, or following
        // it to the market.
        events.clear();
        if (c.diamondRoad) {
            closePopup();
        } else {
            ASSERT_TRUE(PopupInspector::Press("Topup Yuk")); // the market's exchange tab
            d->Frame();
            EXPECT_FALSE(shop->Active());
            EXPECT_TRUE(Instance::Find<MarketMenu>()->Active());
            EXPECT_TRUE(ui->IsVisible("UI/Menus/Market/MarketMenu/Window/MoneyPanel"));
            // The market has taken the shop's place, so it is closed before the next round opens
            // the shop from the map.
            Instance::Find<MarketMenu>()->Close();
            d->Frame();
        }
        EXPECT_TRUE(events.empty());
        // Needed after the diamond case, where the shop is still open; after the money case it is
        // closed already.
        shop->Close();
        d->Frame();
    }
}

TEST_F(LumboShopOnMap, TheChairCountStaysWithinOneToTwentyAndTheTabStartsItOver) {
    open(2);
    auto bundles = slots(Window + "ChairPanel/List");
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_TRUE(content::LumboBundleSlotIndexMap().Check(ui->Find(bundles[0])).empty());
    EXPECT_EQ(ui->TextOf(bundles[0] + "/1"), "Paket Kursi");
    EXPECT_EQ(slots(bundles[0] + "/2").size(), 2u); // two chair kinds, six places
    ASSERT_TRUE(ui->Click(bundles[0] + "/3"));
    // The count starts at 1 and a click on minus leaves it there.
    ASSERT_TRUE(ui->Click(Chair + "Area/CountRow/Minus"));
    EXPECT_EQ(ui->TextOf(Chair + "Area/CountRow/Count"), "1");
    // Without the upper limit, 25 clicks from 1 would give 26. The count stops at 20, and the
    // total follows it: 20 x 3000 = 60000.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(ui->Click(Chair + "Area/CountRow/Plus"));
    EXPECT_EQ(ui->TextOf(Chair + "Area/CountRow/Count"), "20");
    EXPECT_EQ(ui->TextOf(Chair + "Area/Buttons/MoneyButton/Text"), money(60000));
    // Fifteen steps down from 20 leave 5, a number that is neither the start nor a limit, so a
    // kept count can be told from a reset one.
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(ui->Click(Chair + "Area/CountRow/Minus"));
    // Closing the panel and opening a bundle again keeps the count.
    ASSERT_TRUE(ui->Click(Chair + "Area/Close"));
    ASSERT_TRUE(ui->Click(bundles[0] + "/3"));
    EXPECT_EQ(ui->TextOf(Chair + "Area/CountRow/Count"), "5");
    // Another tab and back: the count starts over and no old count shows.
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab3"));
    EXPECT_FALSE(ui->IsVisible(Root + "ChairPurchasePanel"));
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab2"));
    EXPECT_EQ(shop->BuyChairCount, 1);
    EXPECT_FALSE(ui->IsVisible(Root + "ChairPurchasePanel"));
    // The slots are looked up afresh, because the tab has been opened anew since the last paths
    // were taken.
    bundles = slots(Window + "ChairPanel/List");
    ASSERT_TRUE(ui->Click(bundles[0] + "/3"));
    EXPECT_EQ(ui->TextOf(Chair + "Area/CountRow/Count"), "1");
    EXPECT_EQ(ui->TextOf(Chair + "Area/Buttons/MoneyButton/Text"), money(3000));
    // Diamonds: the price runs into "Berlian".
    ASSERT_TRUE(ui->Click(Chair + "Area/CountRow/Plus"));
    // Two clicks from 1 make 3 bundles, at 2 diamonds each.
    ASSERT_TRUE(ui->Click(Chair + "Area/CountRow/Plus"));
    ASSERT_TRUE(ui->Click(Chair + "Area/Buttons/DiamondButton"));
    EXPECT_EQ(PopupInspector::Top().text, "Beli 3 Paket Kursi Seharga 6Berlian ??");
}

TEST_F(LumboShopOnMap, ABundleOfRoofsIsOneKindAndPaidOnlyAfterStorageTookIt) {
    open(3);
    auto bundles = slots(Window + "RoofPanel/List");
    ASSERT_EQ(bundles.size(), 1u);
    ASSERT_TRUE(ui->Click(bundles[0] + "/3"));
    EXPECT_EQ(slots(Roof + "Header/Products/Box/List").size(), 2u);
    // Three clicks from 1 make 4 bundles. At 4000 each that is 16000, which leaves 4000 of the
    // 20000.
    for (int i = 1; i < 4; ++i)
        ASSERT_TRUE(ui->Click(Roof + "Area/CountRow/Plus"));
    wallet()->Money = 20000;
    ASSERT_TRUE(ui->Click(Roof + "Area/Buttons/MoneyButton"));
    EXPECT_EQ(PopupInspector::Top().text, "Beli 4 Paket Atap Seharga " + money(16000) + " ??");
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().title, "Pembelian Berhasil");
    EXPECT_EQ(PopupInspector::Top().text, "Berhasil Membeli 4 Paket Atap!!");
    // The bundle lists two kinds of roof, but a purchase delivers just one of them. Either may
    // come up, so both outcomes pass, while a split such as 2 and 2 fails.
    const int umbrellas = count("AtapDefault"), thatch = count("AtapJerami");
    EXPECT_TRUE((umbrellas == 4 && thatch == 0) || (umbrellas == 0 && thatch == 4))
        << umbrellas << " " << thatch;
    EXPECT_EQ(wallet()->Money, 4000);
    // Bundles raise no event of the shop's own. Events with another prefix are allowed; rfind with
    // position 0 tests for the prefix.
    EXPECT_TRUE(events.empty() || std::none_of(events.begin(), events.end(), [](const std::string& e) {
                    return e.rfind("LumboShop_", 0) == 0;
                }));
    closePopup();

    // A full storage keeps the money, for bundles and single skins alike.
    const InventoryItem* pellet = Inventory::Ref("Pelet");
    // Add returns false once the items no longer fit. Whole stacks use up the free places first,
    // then single units top up the stacks that are only partly full. Without that second step, the
    // roofs bought above would leave room for more.
    while (Inventory::Add(pellet, pellet->StackLimit())) {
    }
    for (const char* key : {"Pelet", "AtapDefault", "AtapJerami"}) // the roofs' stacks too
        while (Inventory::Add(Inventory::Ref(key), 1)) {
        }
    // The panel is still open with its count of 4, so this is the same 16000 purchase, and the
    // money would cover it. Only storage can refuse.
    wallet()->Money = 20000;
    ASSERT_TRUE(ui->Click(Roof + "Area/Buttons/MoneyButton"));
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(wallet()->Money, 20000);
    EXPECT_EQ(PopupInspector::Top().text,
              "Gagal Membeli 4 Paket Atap, Penyimpananmu Penuh! Uangmu Tidak Dipotong.");
    closePopup();
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab1"));
    const std::string slot = slotNamed(Window + "TerpalPanel/List", "Terpal Biru");
    ASSERT_FALSE(slot.empty());
    // Well above the price of 10, so again a full storage is the only reason to fail. The events
    // are emptied to show that a failed purchase of a single skin raises none.
    wallet()->Diamond = 50;
    events.clear();
    ASSERT_TRUE(ui->Click(slot + "/2"));
    ASSERT_TRUE(PopupInspector::Press(label("Button1"))); // the diamond road
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().text, "Beli Terpal Biru seharga 10 berlian?");
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(wallet()->Diamond, 50);
    EXPECT_EQ(count("TerpalBiru"), 0);
    EXPECT_EQ(PopupInspector::Top().title, "Gagal");
    EXPECT_EQ(PopupInspector::Top().text,
              "Gagal Membeli Terpal Biru, Penyimpananmu Penuh! Berlianmu Tidak Dipotong.");
    EXPECT_TRUE(events.empty());
}

TEST_F(LumboShopOnMap, TotalsOfADearBundleDoNotWrap) {
    // The shop's list will hold a pointer to this local object, so it has to come out of the list
    // before the test returns.
    ItemBundle dear;
    dear.Name = "Kursi Emas";
    // The largest 32-bit signed value. Twenty of them make 42949672940, while a total kept in 32
    // bits would wrap to -20, a price that 1000 money would cover.
    dear.MoneyPrice = 2147483647;
    dear.DiamondPrice = 2147483647;
    dear.Products.emplace_back(Inventory::Ref("KursiKayu"));
    // Put in front, so that it becomes slot 0, and before the tab is opened, so that the tab lists
    // it.
    shop->ChairBundles.insert(shop->ChairBundles.begin(), &dear);
    open(2);
    ASSERT_TRUE(ui->Click(slots(Window + "ChairPanel/List")[0] + "/3"));
    // Nineteen clicks take the count from 1 to its limit of 20.
    for (int i = 1; i < 20; ++i)
        ASSERT_TRUE(ui->Click(Chair + "Area/CountRow/Plus"));
    EXPECT_EQ(ui->TextOf(Chair + "Area/Buttons/DiamondButton/Text"), "42949672940");
    wallet()->Money = 1000;
    ASSERT_TRUE(ui->Click(Chair + "Area/Buttons/MoneyButton"));
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().text, "Gagal Membeli 20 Kursi Emas, Uangmu Tidak Cukup!");
    EXPECT_EQ(wallet()->Money, 1000);
    EXPECT_EQ(count("KursiKayu"), 0);
    closePopup();
    // The shop closes before the bundle is taken out, so no open panel still refers to it.
    shop->Close();
    shop->ChairBundles.erase(shop->ChairBundles.begin());
}
