// The shared screen pieces on the pond map: the skin picker, the shortage popup with its top-up,
// and the offline warning.
#include "Scripts/UI/ScreenShell.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "PondMapFixture.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/OfflinePopup.h"
#include "Scripts/UI/StorageSkinPicker.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MultiPanelMenu.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Rivadan::UI::ScreenShell;
using Velkor::UI::PopupInspector;

namespace shelltest {
// Stands in for the market: a tabbed screen registered under the market's name.
class MarketMenu : public Velkor::UI::MultiPanelMenu {
    // The test hands RegisterTabScreen this type with no name and no instance.
    ENGINE_TYPE(MarketMenu)
public:
    ~MarketMenu() override = default;
    // Tabs asked for, in call order, so a test can check both which tab was opened and how many
    // times.
    std::vector<int> shown;
    void Awake() override { Instance::Set(this); }
    void Show(int tab) { shown.push_back(tab); }
};
} // namespace shelltest

namespace {

// Boots the whole map for each test, so storage, currency and menus are the real ones, looked up
// through Instance.
struct OnMapShell : testing_support::PondMap {
    Inventory* inv = nullptr;

    void SetUp() override {
        BootToPondMap();
        // A fatal assertion inside BootToPondMap returns from that function alone, so without this
        // check the lookup below would run on a map that failed to boot.
        if (HasFatalFailure()) return;
        inv = Instance::Find<Inventory>();
        ASSERT_NE(inv, nullptr);
    }
    void TearDown() override {
        ScreenShell::UnregisterTabScreen(ScreenShell::MarketName);
        Application::Reset();
        PondMap::TearDown();
    }
    int64_t money() { return Instance::Find<Velkor::Data::CurrencyData>()->Money; }
};

// A picker on a small authored tree: container, preview (name, icon, use button) and a slot.
struct PickerTree {
    Rivadan::UI::StorageSkinPicker<LumboSkinItem> picker;
    GameObject* root = nullptr;
    ui::Button* use = nullptr;

    PickerTree() {
        root = GameObject::Create("PickerTest");
        ui::RectTransform* container = ui::CreateNode("Slots", root->transform());
        ui::RectTransform* pv = ui::CreateNode("Preview", root->transform());
        // The tests read the preview by child index: Name must stay child 0 and Icon child 1.
        ui::CreateText("Name", pv, "", 20, {200, 30});
        ui::CreateImage("Icon", pv, {80, 80});
        use = ui::CreateButton("Use", pv, "Pakai", {120, 40});
        picker.SkinSlotContainer = container->transform();
        picker.SkinPreviewPanel = pv->transform();
        picker.Tag = "lumbo";
        // The tests rely on this shape: the button sits on the cell itself, so a slot is pressed
        // directly, and the icon is the cell's first child.
        picker.SkinSlotPrefab = {"SkinSlot", [](Transform* parent) {
                                     ui::Image* cell = ui::CreateImage("SkinSlot", parent, {90, 90});
                                     cell->gameObject()->AddComponent<ui::Button>();
                                     ui::CreateImage("Icon", cell, {70, 70});
                                     return cell->gameObject();
                                 }};
    }
    Transform* slots() { return picker.SkinSlotContainer.Get(); }
    Transform* preview() { return picker.SkinPreviewPanel.Get(); }
};

} // namespace

TEST_F(OnMapShell, ThePickerOffersOneSlotPerUnitOfTheKindAndSwapsOneForTheCurrentSkin) {
    const auto* batu = Inventory::Ref<LumboSkinItem>("Lumbo_Skin_Batu");
    const auto* biasa = Inventory::Ref<LumboSkinItem>("Lumbo_Skin_Biasa");
    ASSERT_TRUE(batu && biasa);
    // Tagged like a pond skin but of another kind: never offered, never taken.
    static InventoryItem wrong;
    // The item is static because storage keeps a plain pointer to it, and the map is torn down
    // after the test body has ended; a local would be gone by then.
    wrong.Key = "KunciGudang";
    const InventoryItem* key = Inventory::Ref("KunciGudang");
    ASSERT_NE(key, nullptr);
    // The key goes in before the skins because the test swaps the item of slot 0 and later expects
    // the key's id there.
    ASSERT_TRUE(Inventory::Add(key, 1));
    ASSERT_TRUE(Inventory::Add(batu, 3));
    wrong.Tags = "lumbo";
    wrong.Name = "Kunci";
    inv->Items()[0].Item = &wrong;

    PickerTree tree;
    const LumboSkinItem* siteSkin = biasa;
    tree.picker.Build(tree.root, siteSkin);
    d->Frame();
    // One Add of three units gives three slots, one per unit. The wrongly tagged item would make a
    // fourth if the tag alone decided.
    ASSERT_EQ(tree.slots()->childCount(), 3);
    EXPECT_EQ(tree.preview()->GetChild(0)->GetComponent<ui::Text>()->text, biasa->Name);
    // With nothing picked the preview shows the skin in use, and there is nothing to apply, so the
    // button stays hidden.
    EXPECT_FALSE(tree.use->gameObject()->activeSelf());
    EXPECT_EQ(tree.slots()->GetChild(0)->GetChild(0)->GetComponent<ui::Image>()->sprite, batu->Icon);

    ASSERT_TRUE(tree.slots()->GetChild(1)->GetComponent<ui::Button>()->Press());
    EXPECT_EQ(tree.picker.CurrentSelectedSkin, batu);
    EXPECT_EQ(tree.preview()->GetChild(1)->GetComponent<ui::Image>()->sprite, batu->Icon);
    EXPECT_TRUE(tree.use->gameObject()->activeSelf());

    int afters = 0;
    // The picker does not hold the current skin: it reads it through the first callback and writes
    // it through the second, and the last one runs once after a successful swap.
    tree.picker.Use(
        tree.root, [&] { return static_cast<const InventoryItem*>(siteSkin); },
        [&](const LumboSkinItem* s) { siteSkin = s; }, [&] { ++afters; });
    d->Frame();
    EXPECT_EQ(siteSkin, batu);
    EXPECT_EQ(afters, 1);
    // The swap is one for one: Batu goes from 3 to 2 and the replaced Biasa from 0 to 1.
    EXPECT_EQ(inv->GetItemCountID("Lumbo_Skin_Batu"), 2);
    EXPECT_EQ(inv->GetItemCountID("Lumbo_Skin_Biasa"), 1);
    EXPECT_EQ(inv->Items()[0].Key, "KunciGudang"); // the wrongly tagged slot is untouched
    EXPECT_EQ(inv->Items()[0].Count, 1);
    // Rebuilt: two Batu slots and the replaced Biasa, nothing picked.
    EXPECT_EQ(tree.slots()->childCount(), 3);
    EXPECT_EQ(tree.picker.CurrentSelectedSkin, nullptr);
    EXPECT_FALSE(tree.use->gameObject()->activeSelf());
}

TEST_F(OnMapShell, AUseWhoseUnitIsGoneChangesNothing) {
    const auto* kayu = Inventory::Ref<LumboSkinItem>("Lumbo_Skin_Kayu");
    const auto* biasa = Inventory::Ref<LumboSkinItem>("Lumbo_Skin_Biasa");
    ASSERT_TRUE(Inventory::Add(kayu, 1));
    PickerTree tree;
    const LumboSkinItem* siteSkin = biasa;
    tree.picker.Build(tree.root, siteSkin);
    // The pick is made while the unit still exists, so the picker holds a selection that storage
    // can no longer honour when Use runs.
    tree.slots()->GetChild(0)->GetComponent<ui::Button>()->Press();
    Inventory::Take("Lumbo_Skin_Kayu", 1); // gone elsewhere
    tree.picker.Use(
        tree.root, [&] { return static_cast<const InventoryItem*>(siteSkin); },
        [&](const LumboSkinItem* s) { siteSkin = s; });
    EXPECT_EQ(siteSkin, biasa);
    // Handing back the old skin without having taken the new one would give the player a free
    // Biasa.
    EXPECT_EQ(inv->GetItemCountID("Lumbo_Skin_Biasa"), 0);
    EXPECT_FALSE(tree.use->gameObject()->activeSelf());
}

TEST_F(OnMapShell, TheShortagePopupOffersOnlyTheTopUpWhichLogsUntilAMarketIsThere) {
    // The map has its market; without one registered the top-up only logs.
    ScreenShell::UnregisterTabScreen(ScreenShell::MarketName);
    std::vector<std::string> lines;
    int listener =
        Log::AddListener([&](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
    int closed = 0;
    ScreenShell::ShortagePopup("Gagal", "Uangmu Tidak Cukup", [&] { ++closed; });
    d->Frame();
    auto info = PopupInspector::Top();
    EXPECT_EQ(info.title, "Gagal");
    EXPECT_TRUE(info.HasButton("Topup Yuk"));
    EXPECT_FALSE(info.HasButton("Batal"));
    ASSERT_TRUE(PopupInspector::Press("Topup Yuk"));
    d->Frames(2);
    EXPECT_EQ(closed, 1);
    // The listener captures the local list by reference, so it has to be removed before the test
    // ends.
    Log::RemoveListener(listener);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& m) {
        return m.find("Topup: no market") != std::string::npos;
    }));
    // The first popup must be gone, or the next press could land on it.
    EXPECT_TRUE(PopupInspector::List().empty());

    auto* market = GameObject::Create("Market")->AddComponent<shelltest::MarketMenu>();
    ScreenShell::RegisterTabScreen<shelltest::MarketMenu>();
    ScreenShell::ShortagePopup("Gagal", "Uangmu Tidak Cukup");
    d->Frame();
    PopupInspector::Press("Topup Yuk");
    d->Frames(2);
    // Comparing the whole list proves a single call, with tab 3.
    EXPECT_EQ(market->shown, std::vector<int>{3});
}

TEST_F(OnMapShell, PayingTakesTheMoneyOnlyWhenThereIsEnough) {
    const int64_t start = money();
    EXPECT_FALSE(ScreenShell::TryPay(start + 1));
    EXPECT_EQ(money(), start);
    // A price equal to the balance is accepted, leaving exactly 0.
    EXPECT_TRUE(ScreenShell::TryPay(start));
    EXPECT_EQ(money(), 0);
    // A bare balance check would let this through, since 0 is at least -5, and subtracting it
    // would add 5.
    EXPECT_FALSE(ScreenShell::TryPay(-5));

    // A price past the 32-bit range is taken whole, not cut to an int.
    Instance::Find<Velkor::Data::CurrencyData>()->Money = 5'000'000'000;
    // The price is 4,294,967,303; cut to 32 bits it would be 7. Taken whole, it leaves
    // 705,032,697.
    EXPECT_TRUE(ScreenShell::TryPay(4'294'967'296 + 7));
    EXPECT_EQ(money(), 5'000'000'000 - 4'294'967'296 - 7);
}

TEST_F(OnMapShell, TheOfflineWarningComesEveryCheckWhileOfflineAndNeverOnline) {
    // The map carries one on its menu manager.
    auto* offline = Instance::Find<Velkor::UI::MenuManager>()->GetComponent<OfflinePopup>();
    ASSERT_NE(offline, nullptr);
    // The waits below are chosen for this rate.
    EXPECT_EQ(offline->CheckRate, 60.f);
    d->Seconds(61);
    EXPECT_TRUE(PopupInspector::List().empty());
    EXPECT_LT(offline->checkTime, 2.f); // checked and started again
    Application::internetReachability() = NetworkReachability::NotReachable;
    // The timer already stands near 1 second, so the next check falls about 59 seconds into this
    // wait.
    d->Seconds(60);
    auto info = PopupInspector::Top();
    EXPECT_EQ(info.title, "Peringatan");
    EXPECT_EQ(info.text, "Kamu Tidak Terhubung Ke Internet, Data Kamu Berpotensi Hilang.");
    EXPECT_TRUE(info.HasButton("Abaikan"));
    EXPECT_FALSE(info.HasButton("Batal"));
    PopupInspector::Press("Abaikan");
    d->Seconds(60);
    // Exactly one: the dismissed warning is gone and the next check has raised another.
    EXPECT_EQ(PopupInspector::List().size(), 1u); // a new warning
}
