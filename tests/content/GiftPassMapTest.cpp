// The season pass on the real maps: gift boxes laid each game day, opened once for 2 to 4
// points, carried across a map change and topped up, damaged saved counts and claims mended,
// and checkpoints claimed once with what they grant.
#include "PondMapFixture.h"
#include "Scripts/Data/EndYearPassData.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/EndYearPass/EndYearPassManager.h"
#include "Scripts/EndYearPass/EndYearPassMenu.h"
#include "Scripts/EndYearPass/GiftBox.h"
#include "Scripts/EndYearPass/GiftBoxSpawner.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/TransitionUI.h"
#include "framework/instance/Instance.h"
#include "framework/ui/PopupInspector.h"

#include <algorithm>

using namespace engine;
using Velkor::Data::EndYearPassData;

namespace {

// Plays the season pass on running maps through the calls a player's actions reach: a box's
// Interact, the menu's Claim and clicks on its buttons. Each test then compares the manager's live
// values, the saved record and what the spawner or the screen shows, since all three have to
// agree. The helpers look the manager, record and spawner up anew on each call, so they can be
// used again after a map change or a restart.
struct GiftPassMap : testing_support::PondMap {
    void SetUp() override {
        BootToPondMap();
        // A fatal failure inside the boot returns only from that call, so without this check the
        // frames would run on a game that never came up.
        if (HasFatalFailure()) return;
        d->Frames(4);
    }
    // LoadMap only starts the change, so this waits for the new scene's name and then lets the
    // transition finish. A failed wait ends this helper, not the test that called it.
    void go(const std::string& map) {
        TransitionUI::LoadMap(map);
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == map; }, 2000));
        d->Frames(80);
    }
    static EndYearPassData& record() { return *Instance::Find<EndYearPassData>(); }
    static GiftBoxSpawner* spawner() { return Instance::Find<EndYearPassManager>()->Spawner.Get(); }
    // A place is known by the sibling index of the box's parent. Unlike a box pointer, that index
    // can still be compared after the map has been loaded again.
    std::vector<int> points() {
        std::vector<int> out;
        for (auto& g : spawner()->Gifts)
            if (g) out.push_back(g->transform()->parent()->GetSiblingIndex());
        std::sort(out.begin(), out.end());
        return out;
    }
};

} // namespace

TEST_F(GiftPassMap, BoxesComeWithTheDayOpenOnceAndAreCarriedAcrossAMapChange) {
    ASSERT_NE(spawner(), nullptr);
    EXPECT_EQ(spawner()->Count(), 0) << "a first load with a saved count of 0 shows no box";
    Instance::Find<DayNightSystem>()->AdvanceDay();
    EXPECT_EQ(spawner()->Count(), 2);
    // The new day fills the counts of all three maps, though only Lumbo is loaded.
    EXPECT_EQ(record().LumboGiftCount, 2);
    EXPECT_EQ(record().KampungGiftCount, 5);
    EXPECT_EQ(record().KotaGiftCount, 8);

    GiftBox* box = spawner()->Gifts.front().Get();
    auto* pass = Instance::Find<EndYearPassManager>();
    box->Interact();
    // The pass started empty, so the total is what this one box paid. It varies from 2 to 4, so
    // later checks compare with the stored value.
    const int earned = pass->GiftCount;
    EXPECT_GE(earned, 2);
    EXPECT_LE(earned, 4);
    EXPECT_EQ(record().CollectedGiftCount, earned);
    // The saved count drops on opening, from 2 to 1, before any frame runs; the spawner's own
    // count is checked only after the wait below.
    EXPECT_EQ(record().LumboGiftCount, 1);
    // Opened: no longer offered, and a second press through its other collider pays nothing.
    EXPECT_FALSE(box->Interactable());
    box->Interact();
    EXPECT_EQ(pass->GiftCount, earned);
    d->Seconds(1.5);
    EXPECT_EQ(spawner()->Count(), 1);

    go("Kampung");
    EXPECT_EQ(spawner()->Count(), 5);
    spawner()->Gifts[0]->Interact();
    spawner()->Gifts[0]->Interact(); // the next box
    d->Seconds(1.5);
    EXPECT_EQ(record().KampungGiftCount, 3);
    const std::vector<int> left = points();
    ASSERT_EQ(left.size(), 3u);
    // Leaving and coming back loads Kampung a second time in the same run: 3 boxes kept and 2 new
    // ones make 5.
    go("Lumbo");
    go("Kampung");
    // The three where they lay, and the village topped up to its five.
    const std::vector<int> now = points();
    EXPECT_EQ(now.size(), 5u);
    for (int p : left)
        EXPECT_NE(std::find(now.begin(), now.end(), p), now.end()) << p;
}

TEST_F(GiftPassMap, DamagedCountsAndClaimsAreMendedAndTheValidClaimsKept) {
    // The damage has to be in the record before the map loads, because the load mends it. 50
    // becomes 8, the most Kota holds.
    record().KotaGiftCount = 50;
    // -1 and 99 name no checkpoint and the second 3 is a duplicate, so only one 3 is left.
    record().ClaimedFreeGifts = {-1, 3, 3, 99};
    record().ClaimedPremiumGifts = {2};
    go("Kota");
    EXPECT_EQ(spawner()->Count(), 8);
    auto* pass = Instance::Find<EndYearPassManager>();
    EXPECT_EQ(pass->ClaimedFreeGifts, std::vector<int>{3});
    EXPECT_EQ(pass->ClaimedPremiumGifts, std::vector<int>{2});
    EXPECT_EQ(record().KotaGiftCount, 8);
}

TEST_F(GiftPassMap, ACheckpointIsClaimedOnceAndGrantsOnce) {
    auto* pass = Instance::Find<EndYearPassManager>();
    auto* menu = Instance::Find<EndYearPassMenu>();
    // 250 points reach checkpoints 0 to 2 but not 3, which gives both open and locked slots to
    // check.
    pass->GiftCount = 250;
    menu->Show();
    d->Frames(4);
    const std::string slots = "UI/Menus/EndYearPass/EndYearPassMenu/Window/Scroll/List/";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ui->IsVisible(slots + "Slot" + std::to_string(i) + "/Free/Claim"), i < 3) << i;
    EXPECT_TRUE(ui->IsVisible(slots + "Slot3/Free/Lock"));
    EXPECT_EQ(ui->TextOf(slots + "Slot0/Premium/Badge/Count"), "5k");
    EXPECT_FALSE(ui->IsVisible(slots + "Slot2/Premium/Badge")) << "a reward of one shows no badge";

    const int pellets = Instance::Find<Inventory>()->GetItemCountID("Pelet");
    const int64_t money = Money::Main->value();
    // Calling Claim directly goes past the button, so the menu itself has to refuse the second
    // call: 3 pellets more, not 6.
    menu->Claim(false, 0, nullptr); // three pellets
    menu->Claim(false, 0, nullptr);
    EXPECT_EQ(Instance::Find<Inventory>()->GetItemCountID("Pelet"), pellets + 3);
    ASSERT_TRUE(ui->Click(slots + "Slot0/Premium/Claim")); // 5000 money
    ASSERT_FALSE(ui->Click(slots + "Slot0/Premium/Claim")) << "hidden once claimed";
    d->Frames(2);
    EXPECT_EQ(Money::Main->value(), money + 5000);
    EXPECT_FALSE(ui->IsVisible(slots + "Slot0/Premium/Claim"));
    // Free and premium claims are kept in separate lists, so checkpoint 0 stands once in each.
    EXPECT_EQ(record().ClaimedFreeGifts, std::vector<int>{0});
    EXPECT_EQ(record().ClaimedPremiumGifts, std::vector<int>{0});
    menu->Claim(true, 3, nullptr); // still locked
    EXPECT_FALSE(pass->IsClaimed(true, 3));
}

TEST_F(GiftPassMap, AFullStorageLeavesAnItemRewardUnclaimedAndAnOwnedOutfitPaysItsPrice) {
    auto* pass = Instance::Find<EndYearPassManager>();
    auto* menu = Instance::Find<EndYearPassMenu>();
    auto* inv = Instance::Find<Inventory>();
    pass->GiftCount = 300;
    // A reference to the live slots, while the next line takes a copy to put back later.
    auto& slots = inv->Items();
    const auto before = slots;
    // With every slot holding another item, the pellets find neither an empty slot nor a stack to
    // join.
    slots.assign(Inventory::MAX_SLOT_COUNT, StorageItemInfo("IkanLele", 20));
    for (auto& s : slots)
        s.Sync(inv->references());
    menu->Claim(false, 0, nullptr); // three pellets: no room
    d->Frames(3);
    EXPECT_FALSE(pass->IsClaimed(false, 0));
    EXPECT_TRUE(record().ClaimedFreeGifts.empty());
    EXPECT_EQ(Velkor::UI::PopupInspector::Top().title, "Penyimpanan Penuh");
    slots = before;
    for (auto& s : slots)
        s.Sync(inv->references());
    menu->Claim(false, 0, nullptr); // room again: claimed later
    EXPECT_TRUE(pass->IsClaimed(false, 0));

    // The farmer's outfit of checkpoint 2, already owned: claimed, and its 30 diamonds instead.
    auto* user = Instance::Find<Velkor::Data::UserData>();
    user->OwnedSkins.push_back("Petani");
    const int64_t diamonds = Diamond::Main->value();
    menu->Claim(true, 2, nullptr);
    d->Frames(3);
    EXPECT_TRUE(pass->IsClaimed(true, 2));
    EXPECT_EQ(Diamond::Main->value(), diamonds + 30);
    EXPECT_EQ(Velkor::UI::PopupInspector::Top().title, "Sudah Punya");
    // The list still holds the outfit once: the diamonds replaced it, not came on top of it.
    EXPECT_EQ(std::count(user->OwnedSkins.begin(), user->OwnedSkins.end(), "Petani"), 1);
}

TEST_F(GiftPassMap, ARestartShowsTheBoxesLeftAtFreshPlaces) {
    // Set before the first restart, so that both runs use the same saved file and the second finds
    // what the first left.
    PrefsFile = (dir.Path() / "prefs.db").string();
    Restart();
    d->Frames(4); // the spawner listens to the day from its third frame
    Instance::Find<DayNightSystem>()->AdvanceDay();
    go("Kampung");
    ASSERT_EQ(spawner()->Count(), 5);
    spawner()->Gifts[0]->Interact();
    spawner()->Gifts[0]->Interact();
    d->Seconds(1.5);
    EXPECT_EQ(record().KampungGiftCount, 3);
    Restart();
    // Read before Kampung is loaded, so the 3 comes from the save and not from boxes being laid.
    EXPECT_EQ(record().KampungGiftCount, 3);
    go("Kampung");
    EXPECT_EQ(spawner()->Count(), 3) << "no top-up on a run's first load";
}
