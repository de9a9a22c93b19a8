// The ticket booth screen on the pond map, driven with the pointer through the headless UI
// driver: the queue tab's offer and status, the check-in, the booth's view and the skin tabs.
#include "content/ui/LoketScreen.h"
#include "PondMapFixture.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/LocketCashier.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/LoketMenu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>
#include <set>

using namespace engine;
using Rivadan::UI::LoketMenu;
using Velkor::Core::Extensions::InGameCurrencyExtension;

namespace {

// These strings are built from one another at start-up, top to bottom within the file, so Window
// has to stand before Queue, and Queue before Offer and Status.
const std::string Window = "UI/Menus/LoketScreen/Menu/Window/";
const std::string Queue = Window + "Panels/QueuePanel/";
const std::string Offer = Queue + "QueueInfo/";
const std::string Status = Queue + "QueueNone/StatusBox/Status";

// Boots the pond map and keeps hold of the three parts the tests play against each other: the
// booth with its queue, the fishers that fill it, and the screen that shows the fisher in front.
// Tests change the queue through Queued and StandInLine, then read the result from the screen's
// labels, the money and missionEvents, which counts the "Loket_Service" key alone.
struct LoketScreen : testing_support::PondMap {
    LoketMenu* screen = nullptr;
    Loket* booth = nullptr;
    FisherManager* fishers = nullptr;
    int missionEvents = 0;
    Subscription missionSub;

    void SetUp() override {
        BootToPondMap();
        // A fatal assertion inside BootToPondMap returns from that function only. This check ends
        // SetUp as well, before the lookups below run on a map that did not come up.
        ASSERT_FALSE(HasFatalFailure());
        screen = Instance::Find<LoketMenu>();
        fishers = Instance::Find<FisherManager>();
        auto* manager = Instance::Find<LumboManager>();
        ASSERT_TRUE(screen && fishers && manager);
        booth = manager->Lumbos[0].Loket.Get();
        ASSERT_NE(booth, nullptr);
        // Pushes the next spontaneous arrival far beyond the few simulated seconds a test runs.
        // Exact expectations, such as an empty queue or a length of 4, depend on it.
        fishers->RespawnTime = 1e9f; // only the fishers a test makes
        // The handler captures this fixture, so TearDown has to remove it. The comparison adds 1
        // for a matching key and 0 for another.
        missionSub = Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Add(
            [this](const std::string& key) { missionEvents += key == "Loket_Service"; });
    }
    void TearDown() override {
        Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Remove(missionSub);
        PondMap::TearDown();
    }
    // A fisher who joined the first booth's queue; `arrived` stands it at its place.
    Fisher* Queued(bool arrived) {
        // Two frames are enough for a new fisher to reach its "queue" state. The state is checked
        // with EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
        Fisher* f = fishers->Spawn();
        d->Frames(2);
        EXPECT_EQ(f->StateName(), "queue");
        if (arrived) StandInLine();
        return f;
    }
    // Warps all the fishers in the queue, not just the newest, skipping empty entries. The pause
    // then lets the arrival be noticed; without the warp, the same 1.2 seconds leave a new fisher
    // still walking.
    void StandInLine() {
        for (const auto& f : booth->FisherQueue)
            if (f) f->Agent->Warp(f->QueueState.WaitPos);
        d->Seconds(1.2);
    }
    // Opens the screen the way a player does, through the booth. A failed assertion here returns
    // from Open alone, so the calling test would carry on.
    void Open() {
        booth->Interact();
        d->Frame();
        ASSERT_TRUE(screen->Active());
    }
    std::string value(const char* row) { return ui->TextOf(Offer + row + "/Value"); }
    int64_t money() { return Money::Main->value(); }
};

} // namespace

// An empty result means the layout matches. The screen is checked as it stands in the running map,
// the slot as its bare template.
TEST_F(LoketScreen, TheTemplateHasTheChildrenTheScreenReads) {
    EXPECT_TRUE(content::LoketScreenIndexMap().Check(ui->Find("UI/Menus/LoketScreen")).empty());
    EXPECT_TRUE(content::LoketSkinSlotIndexMap().Validate(content::LoketSkinSlotTemplate()).empty());
}

TEST_F(LoketScreen, UsingTheBoothShowsItsViewHidesThePlayerAndClosingUndoesItOnce) {
    // The player's root object is the one that gets hidden, so the lookup climbs from the
    // controller to the top of its hierarchy. activeSelf reads an object's own flag, whatever its
    // parents' state.
    GameObject* player = Instance::Find<PlayerController>()->transform()->root()->gameObject();
    GameObject* buttons = ui->Find("UI/Menus/SceneButtons");
    ASSERT_TRUE(player->activeSelf() && buttons->activeSelf());
    ASSERT_TRUE(booth->Interactable());
    int closed = 0;
    screen->OnClosed.Add([&] { ++closed; });
    Open();
    EXPECT_TRUE(booth->ViewCam->activeSelf());
    EXPECT_FALSE(player->activeSelf());
    EXPECT_FALSE(buttons->activeSelf()) << "the other screens' buttons are hidden meanwhile";
    EXPECT_EQ(ui->PlainTextOf(Status), LoketMenu::EmptyText);
    ASSERT_TRUE(ui->Click(Window + "Close"));
    d->Frame();
    EXPECT_FALSE(screen->Active());
    EXPECT_FALSE(booth->ViewCam->activeSelf());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_EQ(closed, 1);
    screen->Close(); // a closed screen closing again ends no visit
    EXPECT_EQ(closed, 1);

    // The screen is closed at this point and the booth was usable before, so the lock alone
    // accounts for the refusal.
    screen->Locked = true;
    EXPECT_FALSE(booth->Interactable()) << "a locked screen is not offered";
}

TEST_F(LoketScreen, AWalkingFisherIsAwaitedAndOnArrivalAFreshOfferIsShown) {
    // Opened on an empty queue on purpose: the screen has to follow a fisher who joins while it is
    // already showing.
    Open();
    Queued(false);
    d->Seconds(1.2);
    EXPECT_EQ(ui->PlainTextOf(Status), LoketMenu::WalkingText);
    EXPECT_FALSE(ui->IsVisible(Offer + "CheckIn"));
    StandInLine();
    ASSERT_TRUE(ui->IsVisible(Offer + "CheckIn"));
    EXPECT_FALSE(ui->IsVisible(Status));
    EXPECT_EQ(value("NameRow"), screen->OfferName);
    EXPECT_EQ(value("HoursRow"), std::to_string(screen->OfferHours) + " Jam");
    // The fee is 15 an hour, so stays of 1 to 4 hours cost 15, 30, 45 or 60.
    EXPECT_EQ(screen->QueuePrice, screen->OfferHours * 15);
}

TEST_F(LoketScreen, OffersComeFromTheListsOfTheFishersSex) {
    Fisher* f = Queued(true);
    Open();
    // Sets give quick lookup and drop repeats, so the size compared further down is the number of
    // distinct names.
    const std::set<std::string> maleNames(LoketMenu::MaleNames.begin(), LoketMenu::MaleNames.end());
    const std::set<std::string> femaleNames(LoketMenu::FemaleNames.begin(), LoketMenu::FemaleNames.end());
    const std::set<std::string> maleJobs(LoketMenu::MaleJobs.begin(), LoketMenu::MaleJobs.end());
    const std::set<std::string> femaleJobs(LoketMenu::FemaleJobs.begin(), LoketMenu::FemaleJobs.end());
    for (bool female : {true, false}) {
        SCOPED_TRACE(female);
        // The same fisher serves for both rounds. Its sex is read again at each redraw, so
        // flipping the flag is enough to switch lists.
        f->IsFemale = female;
        std::set<std::string> names;
        std::set<int> hours;
        // Raising the queue event by hand draws a new offer for the same fisher. Eighty draws make
        // a missed value very unlikely: with four equally likely stays, the chance of missing one
        // is below one in a billion. A much longer name list would need more rounds.
        for (int i = 0; i < 80; ++i) {
            booth->OnQueueUpdated.Invoke();
            names.insert(value("NameRow"));
            hours.insert(screen->OfferHours);
            EXPECT_TRUE((female ? femaleJobs : maleJobs).count(value("JobRow"))) << value("JobRow");
        }
        for (const auto& n : names)
            EXPECT_TRUE((female ? femaleNames : maleNames).count(n)) << n;
        EXPECT_EQ(names.size(), female ? femaleNames.size() : maleNames.size()) << "every name comes up";
        EXPECT_EQ(hours, (std::set<int>{1, 2, 3, 4}));
    }
}

TEST_F(LoketScreen, CheckingInFourHoursEarnsSixtyCountsAsAServiceAndEmptiesTheQueue) {
    Fisher* f = Queued(true);
    Open();
    // Redraws until the stay is four hours. The loop ends only because 4 is among the stays that
    // can be drawn.
    while (screen->OfferHours != 4)
        booth->OnQueueUpdated.Invoke();
    EXPECT_EQ(value("HoursRow"), "4 Jam");
    // The price row shows the fee for one hour, the total row the whole stay: 4 x 15 = 60.
    EXPECT_EQ(value("PriceRow"), InGameCurrencyExtension::ToShortMoney(15));
    EXPECT_EQ(value("TotalRow"), InGameCurrencyExtension::ToShortMoney(60));
    const int64_t before = money();
    ASSERT_TRUE(ui->Click(Offer + "CheckIn"));
    d->Frame();
    EXPECT_EQ(money() - before, 60);
    EXPECT_EQ(missionEvents, 1);
    EXPECT_EQ(f->StateName(), "enter");
    EXPECT_EQ(ui->PlainTextOf(Status), LoketMenu::EmptyText);
    EXPECT_EQ(screen->QueuePrice, 0);
    EXPECT_FALSE(ui->IsVisible(Offer + "CheckIn"));
    // The button is hidden by now, so the method is called directly.
    screen->ConfirmQueue(); // nothing on display: nothing let in, nothing paid
    EXPECT_EQ(money() - before, 60);
    EXPECT_EQ(missionEvents, 1);
}

TEST_F(LoketScreen, WithTheNextFisherStillWalkingTheStatusWaitsForIt) {
    // The first fisher is put in place before the second is spawned, because StandInLine would
    // move both.
    Queued(true);
    Fisher* second = Queued(false);
    // Twelve units behind the head of the line and stopped, the second fisher cannot arrive during
    // the test, so the walking text is the only right answer after the check-in.
    second->Agent->Warp(booth->QueueLine->position() - booth->QueueLine->forward() * 12.f);
    second->Agent->SetIsStopped(true);
    Open();
    // Copied before the click, since the check-in clears or replaces the price on the screen.
    const int fee = screen->QueuePrice;
    const int64_t before = money();
    ASSERT_TRUE(ui->Click(Offer + "CheckIn"));
    d->Frame();
    EXPECT_EQ(ui->PlainTextOf(Status), LoketMenu::WalkingText);
    EXPECT_EQ(money() - before, fee) << "the fee on display, drawn before the refresh";
    EXPECT_EQ(booth->QueueLength(), 1);
}

TEST_F(LoketScreen, AHiredCashierServesAndTheScreenOnlySaysSo) {
    Queued(true);
    auto* data = Instance::Find<Velkor::Data::LumboData>();
    // The pond's record and the cashier's figure in the scene are set separately: the flag marks
    // the hiring, ShowCashier brings out the figure.
    data->LumboInfos[0].CashierRecruited = true;
    LumboManager::ShowCashier(*booth, true);
    LocketCashier* cashier = booth->Cashier.Get();
    ASSERT_TRUE(cashier && cashier->gameObject()->activeInHierarchy());
    d->Frame();
    EXPECT_TRUE(cashier->Anim->GetBool("Wait")) << "its first break";
    EXPECT_TRUE(cashier->Phone->activeSelf());
    Open();
    EXPECT_EQ(ui->PlainTextOf(Status), LoketMenu::CashierText);
    EXPECT_FALSE(ui->IsVisible(Offer + "CheckIn"));
    const int64_t before = money();
    // Long enough for one service and too short for a second, so this number has to move with the
    // cashier's timing. The cashier's work brings in money but does not raise the mission event a
    // check-in by hand does.
    d->Seconds(36);
    EXPECT_EQ(cashier->Served, 1);
    EXPECT_EQ(money() - before, cashier->Earned);
    EXPECT_EQ(missionEvents, 0);
}

TEST_F(LoketScreen, TheSkinTabsSwapTheBoothAndTheGateFromStorage) {
    const auto* kayu = Inventory::Ref<LoketSkinItem>("LoketKayu");
    const auto* bambu = Inventory::Ref<GateSkinItem>("GerbangBambu");
    ASSERT_TRUE(kayu && bambu);
    ASSERT_EQ(booth->Skin->Key, "LoketDefault");
    // Two units of one skin: they show that slots are per unit, and one is left in storage after
    // the other is used. As both are the same skin, it does not matter which slot the click finds.
    Inventory::Add(kayu, 2);
    Inventory::Add(bambu, 1);
    auto* inv = Instance::Find<Inventory>();
    // Taken as a baseline, because the skin being replaced goes back into storage and must raise
    // this count by exactly one.
    const int boothDefaults = inv->GetItemCountID("LoketDefault");
    Open();
    const std::string skin = Window + "Panels/SkinPanel/";
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab1"));
    d->Frame();
    EXPECT_EQ(ui->ChildNames(skin + "SkinSlotsView/SkinSlots").size(), 2u) << "one slot per stored unit";
    EXPECT_EQ(ui->TextOf(skin + "SkinPreview/Name"), booth->Skin->Name);
    ASSERT_TRUE(ui->Click(skin + "SkinSlotsView/SkinSlots/SkinSlot"));
    ASSERT_TRUE(ui->Click(skin + "SkinPreview/Use"));
    d->Frame();
    EXPECT_EQ(booth->Skin, kayu);
    EXPECT_EQ(inv->GetItemCountID("LoketKayu"), 1);
    EXPECT_EQ(inv->GetItemCountID("LoketDefault"), boothDefaults + 1);
    auto* data = Instance::Find<Velkor::Data::LumboData>();
    EXPECT_EQ(data->LumboInfos[0].LoketSkin, "LoketKayu");
    // The booth's first child holds its model. The newest model is the last child; the test does
    // not demand that the earlier one has already left the holder.
    Transform* holder = booth->transform()->GetChild(0);
    ASSERT_GT(holder->childCount(), 0);
    EXPECT_EQ(holder->GetChild(holder->childCount() - 1)->gameObject()->name(), "Model_Loket_Kayu");

    const std::string gate = Window + "Panels/GatePanel/";
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab2"));
    d->Frame();
    ASSERT_EQ(ui->ChildNames(gate + "GateSlotsView/GateSlots").size(), 1u);
    ASSERT_TRUE(ui->Click(gate + "GateSlotsView/GateSlots/GateSlot"));
    ASSERT_TRUE(ui->Click(gate + "GatePreview/Use"));
    d->Frame();
    EXPECT_EQ(booth->GateSkin, bambu);
    EXPECT_EQ(data->LumboInfos[0].GateSkin, "GerbangBambu");
    // The gate's model sits directly under GateObject, and its second child must have been shifted
    // to GatePartOffset. The tolerance allows for float rounding.
    Transform* model = booth->GateObject->GetChild(0);
    ASSERT_EQ(model->gameObject()->name(), "Model_Gerbang_Bambu");
    EXPECT_LT(Vector3::Distance(model->GetChild(1)->localPosition(), Loket::GatePartOffset), 1e-5f);
}

// A fisher joining the back of the queue leaves the offer on display as it was; the booth's
// offer to use it is withdrawn while its screen is open.
TEST_F(LoketScreen, TheOfferHoldsWhileFishersJoinBehindAndTheBoothIsNotOfferedWhileOpen) {
    Queued(true);
    Open();
    const std::string name = screen->OfferName, job = screen->OfferJob;
    const int hours = screen->OfferHours;
    auto* interaction = Instance::Find<Rivadan::Interaction::InteractionManager>();
    ASSERT_NE(interaction, nullptr);
    // Registered by hand with an empty callback, while the screen is already open. The test asks
    // only that the booth is gone from the list some frames later, whether it was turned away at
    // once or dropped afterwards.
    interaction->AddInteraction([](Rivadan::Interaction::IInteractable*) {}, booth, "Loket",
                                Rivadan::Interaction::InteractType::InteractObject);
    // Three fishers join behind the first, which makes the length of 4 below. Joining must not end
    // in the redraw that the queue event causes in the tests above.
    for (int i = 0; i < 3; ++i) {
        fishers->Spawn();
        d->Frames(2);
        EXPECT_EQ(screen->OfferName, name);
        EXPECT_EQ(screen->OfferJob, job);
        EXPECT_EQ(screen->OfferHours, hours);
    }
    EXPECT_EQ(booth->QueueLength(), 4);
    EXPECT_FALSE(booth->Interactable());
    EXPECT_FALSE(interaction->Has(booth)) << "no \"Loket\" button over the booth's own screen";
    screen->Close();
    d->Frame();
    EXPECT_TRUE(booth->Interactable());
}
