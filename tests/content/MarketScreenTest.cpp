// The market on the pond map, driven with the pointer through the headless UI driver; popups
// are pressed by label.
#include "content/ui/MarketScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "PondMapFixture.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/ScreenShell.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::UI::PopupInspector;

namespace {

// Ends in a slash so that panel and button names can be appended directly.
const std::string Window = "UI/Menus/Market/MarketMenu/Window/";

struct MarketOnMap : testing_support::PondMap {
    MarketMenu* market = nullptr;

    void SetUp() override {
        BootToPondMap();
        // A failed assertion in BootToPondMap returns only from that function, so it is checked
        // here before anything is looked up in a world that may not have started.
        if (HasFatalFailure()) return;
        market = Instance::Find<MarketMenu>();
        ASSERT_NE(market, nullptr);
    }
    Velkor::Data::CurrencyData* wallet() { return Instance::Find<Velkor::Data::CurrencyData>(); }
    // Gives the paths of the list's active children. The number is the child's real index, not its
    // rank among the active ones: with child 0 hidden and 1 and 2 shown, the result ends in /1 and
    // /2. Paths taken before a rebuild may no longer fit, so ask again after one.
    std::vector<std::string> slots(const char* list) {
        std::vector<std::string> live;
        const std::string path = Window + list;
        GameObject* g = ui->Find(path);
        for (int i = 0; i < g->transform()->childCount(); ++i)
            if (g->transform()->GetChild(i)->gameObject()->activeSelf())
                live.push_back(path + "/" + std::to_string(i));
        return live;
    }
    bool shownPanel(const char* name) { return ui->IsVisible(Window + name); }
};

} // namespace

TEST_F(MarketOnMap, TheSceneButtonOpensTheOutfitsAndAnUnknownTabOpensThemToo) {
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/MarketButton"));
    d->Frame();
    EXPECT_TRUE(market->Active());
    EXPECT_TRUE(shownPanel("SkinPanel"));
    auto outfits = slots("SkinPanel/SkinSlotList");
    // There is one slot per outfit, in the order of PlayerSkins, so outfits[1] is the second skin
    // of that list.
    ASSERT_EQ(outfits.size(), market->PlayerSkins.size());
    // The numbers are child indexes within the slot: 0/1 is the name, 1 the buy button, 1/0 its
    // price label, 1/1 the money mark and 1/2 the diamond mark.
    EXPECT_EQ(ui->TextOf(outfits[1] + "/0/1"), "Baju Petani");
    EXPECT_EQ(ui->TextOf(outfits[1] + "/1/0"), "30");
    EXPECT_FALSE(ui->IsVisible(outfits[1] + "/1/1")); // diamonds only
    EXPECT_TRUE(ui->IsVisible(outfits[1] + "/1/2"));
    // The free everyday outfit says so and carries no currency mark.
    EXPECT_EQ(ui->TextOf(outfits[0] + "/1/0"), "Gratis");
    {
        // Centred on its button, with no mark beside it to stand against.
        const auto* label = ui->Find(outfits[0] + "/1/0")->GetComponent<ui::Text>();
        EXPECT_EQ(label->alignment, ui::TextAnchor::MiddleCenter);
        const float labelCentre =
            ui::RectTransform::Of(ui->Find(outfits[0] + "/1/0"))->screenRect().center().x;
        const float buttonCentre =
            ui::RectTransform::Of(ui->Find(outfits[0] + "/1"))->screenRect().center().x;
        EXPECT_NEAR(labelCentre, buttonCentre, 1.f);
    }
    EXPECT_FALSE(ui->IsVisible(outfits[0] + "/1/1"));
    EXPECT_FALSE(ui->IsVisible(outfits[0] + "/1/2"));
    // An empty result means the slot's children sit where the index map expects them, which the
    // number paths above depend on as well.
    EXPECT_TRUE(content::MarketSkinSlotIndexMap().Check(ui->Find(outfits[1])).empty());

    for (int bad : {0, 2, 4, 7, -1, 1000}) {
        // Opens the bike tab first, so the outfits seen afterwards were brought up by the bad
        // number and not left over from before. The numbers include a gap (4, between exchange tab
        // 3 and bike tab 5), a negative one and one far too large.
        market->Show(5);
        EXPECT_TRUE(shownPanel("BikePanel"));
        market->Show(bad);
        EXPECT_TRUE(shownPanel("SkinPanel")) << bad;
    }
    ASSERT_TRUE(ui->Click(Window + "Close"));
    EXPECT_FALSE(market->Active());
}

TEST_F(MarketOnMap, AnExchangeWithExactlyThePriceSucceedsAndOneDiamondFewerFails) {
    market->Show(3);
    d->Frame();
    market->UpdateMoneySlot(); // a second build leaves one slot per offer
    d->Frame();
    auto offers = slots("MoneyPanel/MoneySlotList");
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_TRUE(content::MarketMoneySlotIndexMap().Check(ui->Find(offers[0])).empty());
    EXPECT_EQ(ui->TextOf(offers[1] + "/2/1"), "10");
    EXPECT_EQ(ui->TextOf(offers[1] + "/3/0/0"), "+120000");

    // Exactly the second offer's price, the lowest balance that may succeed.
    wallet()->Diamond = 10;
    const int64_t money = wallet()->Money;
    ASSERT_TRUE(ui->Click(offers[1] + "/2"));
    EXPECT_EQ(PopupInspector::Top().title, "Tukar Uang");
    ASSERT_TRUE(PopupInspector::Press("Tukar"));
    d->Frame();
    EXPECT_EQ(wallet()->Diamond, 0);
    EXPECT_EQ(wallet()->Money, money + 120000);
    EXPECT_EQ(PopupInspector::Top().title, "Pembelian berhasil");
    // Closed before the next purchase, so that Top then shows the new popup and not this one.
    PopupInspector::Press("Close");
    d->Frame();

    wallet()->Diamond = 9;
    // The confirmation still opens with too few diamonds; the balance is judged once Tukar is
    // pressed.
    ASSERT_TRUE(ui->Click(offers[1] + "/2"));
    ASSERT_TRUE(PopupInspector::Press("Tukar"));
    d->Frame();
    EXPECT_EQ(wallet()->Diamond, 9);
    // Still the sum after the first exchange: the refused one neither paid out nor took the nine
    // diamonds.
    EXPECT_EQ(wallet()->Money, money + 120000);
    EXPECT_EQ(PopupInspector::Top().text, "Gagal menukarkan uang, Berlianmu tidak cukup!!");
    EXPECT_TRUE(d->world().transcript().Contains("Market: exchanged 10 diamonds for 120000 money"));
}

TEST_F(MarketOnMap, AnOwnedOutfitFailsAndAMoneyShortageTopsUpOnTheExchangeTab) {
    // An outfit sold for money, dearer than the wallet.
    PlayerSkin dear;
    dear.Key = "TestDear";
    dear.Name = "Jas Mahal";
    dear.CurrencyUsage = ItemCurrencyUsage::Money;
    // Still below 2147483647, the largest signed 32-bit number.
    dear.Price = 2000000000;
    market->PlayerSkins.push_back(&dear);
    market->Show();
    d->Frame();
    auto outfits = slots("SkinPanel/SkinSlotList");
    ASSERT_EQ(outfits.size(), market->PlayerSkins.size());
    const int64_t money = wallet()->Money, diamonds = wallet()->Diamond;

    ASSERT_TRUE(ui->Click(outfits[0] + "/1")); // the default outfit, owned from the start
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    // Ownership is the reason given, so no top-up is offered: more money would not help. The two
    // balances below show that nothing was charged.
    EXPECT_EQ(PopupInspector::Top().text, "Gagal Membeli Skin Baju Harian, Kamu Sudah Memiliki Skin Ini!");
    EXPECT_FALSE(PopupInspector::Top().HasButton("Topup Yuk"));
    EXPECT_EQ(wallet()->Money, money);
    EXPECT_EQ(wallet()->Diamond, diamonds);
    PopupInspector::Press("Close");
    d->Frame();

    // The dear outfit was added last, so its slot is the last one.
    ASSERT_TRUE(ui->Click(outfits.back() + "/1"));
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().title, "Pembelian Gagal");
    ASSERT_TRUE(PopupInspector::Press("Topup Yuk"));
    d->Frame();
    EXPECT_TRUE(shownPanel("MoneyPanel"));
    EXPECT_EQ(slots("MoneyPanel/MoneySlotList").size(), 3u);
    EXPECT_EQ(wallet()->Money, money);
    // The list was given the address of a local variable, so the entry is taken out before that
    // variable goes out of scope.
    market->PlayerSkins.pop_back();
    market->Close();
}

TEST_F(MarketOnMap, ABoughtOutfitIsOwnedAndSaved) {
    // Exactly the price of the outfit, so the purchase has to leave 0.
    wallet()->Diamond = 30;
    market->Show();
    d->Frame();
    auto outfits = slots("SkinPanel/SkinSlotList");
    ASSERT_TRUE(ui->Click(outfits[1] + "/1"));
    EXPECT_EQ(PopupInspector::Top().text, "Beli Baju Petani Seharga 30 Berlian ?");
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().title, "Pembelian Berhasil");
    EXPECT_EQ(wallet()->Diamond, 0);
    auto* user = Instance::Find<Velkor::Data::UserData>();
    // Ownership is stored by the skin's key, Petani, while the popups show its name, Baju Petani.
    EXPECT_NE(std::find(user->OwnedSkins.begin(), user->OwnedSkins.end(), "Petani"), user->OwnedSkins.end());
    EXPECT_TRUE(d->world().transcript().Contains("Market: bought outfit Baju Petani"));
}

TEST_F(MarketOnMap, EveryShortagePopupsTopUpLandsOnTheExchangeTab) {
    // Raised with the market still closed, so the button has to open the screen as well as choose
    // the tab.
    Rivadan::UI::ScreenShell::ShortagePopup("Uang Tidak Cukup", "Uangmu Tidak Cukup!");
    d->Frame();
    ASSERT_TRUE(PopupInspector::Press("Topup Yuk"));
    d->Frame();
    EXPECT_TRUE(market->Active());
    EXPECT_TRUE(shownPanel("MoneyPanel"));
    EXPECT_EQ(slots("MoneyPanel/MoneySlotList").size(), 3u);
}
