// The traders on the real maps: conversations played through the dialogue panel, storage
// clicks through the pickers, money and storage checked on the saved records.
#include "PondMapFixture.h"

#include "Scripts/Data/InventoryData.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/NPC/Mariadi.h"
#include "Scripts/NPC/PakKumis.h"
#include "Scripts/NPC/StoreWaiter.h"
#include "Scripts/NPC/TukangSate.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/TransitionUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"

namespace {

using Velkor::Gameplay::Dialogue::DialogueManager;

// Plays a trade as a player would: Interact() starts the talk, choose() presses an option,
// storageOpen() waits for the picker, click() hands over a stack, and closing the storage brings
// up the confirmation. Results are then read from the balance and the storage.
struct Traders : testing_support::PondMap {
    void SetUp() override {
        BootToPondMap();
        ASSERT_FALSE(HasFatalFailure());
    }
    // Gives null both when the object is absent and when it lacks the component, so callers assert
    // on the result.
    template <class T> T* trader(const char* name) {
        engine::GameObject* g = d->world().Find(std::string("Traders/") + name);
        return g ? g->GetComponent<T>() : nullptr;
    }
    DialogueManager* dm() { return Instance::Find<DialogueManager>(); }
    bool offered(int slot) {
        engine::GameObject* o = dm()->OptionSlot(slot);
        return o && o->activeInHierarchy();
    }
    // Skips the lines until the choices show; true when slot `slot` is among them.
    bool waitChoices(int slot) {
        // The wait ends early only when slot 0 shows. Where slot 0 is hidden, as for a buyer who
        // is one coin short, it skips until the limit runs out, and the answer comes from the
        // final look at the requested slot.
        d->Until(
            [&] {
                if (dm()->HasConversation() && offered(0)) return true;
                dm()->DoSkip();
                return false;
            },
            3000);
        return offered(slot);
    }
    void choose(int slot) {
        // The wait comes first because an option can be pressed only once the lines before it have
        // been skipped.
        ASSERT_TRUE(waitChoices(slot)) << "option " << slot;
        ASSERT_TRUE(dm()->OptionSlot(slot)->GetComponent<engine::ui::Button>()->Press());
    }
    // Skips until the conversation closes.
    void finish() {
        ASSERT_TRUE(d->Until(
            [&] {
                dm()->DoSkip();
                return !dm()->HasConversation();
            },
            3000));
        d->Frames(2);
    }
    // Money's minus and plus operators change the balance in place. Taking off the whole balance
    // and then adding the amount sets it exactly: with 500 held and 120 wanted, 500 - 500 = 0,
    // then 0 + 120 = 120.
    void setMoney(int amount) {
        *Money::Main - static_cast<int>(Money::Main->value());
        *Money::Main + amount;
    }
    int count(const char* key) { return Instance::Find<Inventory>()->GetItemCountID(key); }
    // Finds the first stack of the key that still holds units. Emptied entries can remain in the
    // list, so a matching key with a count of 0 is passed over; -1 means none is left.
    int slotOf(const char* key) {
        auto& items = Instance::Find<Inventory>()->Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Key == key && items[i].Count > 0) return static_cast<int>(i);
        return -1;
    }
    void click(const char* key) {
        auto* inv = Instance::Find<Inventory>();
        const int slot = slotOf(key);
        ASSERT_GE(slot, 0) << key;
        ASSERT_TRUE(inv->LastClickCallback);
        const auto& s = inv->Items()[static_cast<std::size_t>(slot)];
        // The callback is copied before the call, so it stays valid even if handling the click
        // replaces LastClickCallback. The click reports the whole count of the stack.
        auto cb = inv->LastClickCallback;
        cb(StorageClickedItemInfo(Inventory::Ref(s.Key), s.Count, slot));
    }
    // An active menu is not enough: the conversation that led to it must have closed too, or a
    // later wait for the confirmation would be met by the old talk.
    bool storageOpen() {
        return d->Until(
            [&] {
                engine::GameObject* menu = Instance::Find<Inventory>()->MenuObject();
                return menu && menu->activeInHierarchy() && !dm()->HasConversation();
            },
            2000);
    }
    void openMariadi() {
        Mariadi* m = trader<Mariadi>("Mariadi");
        ASSERT_NE(m, nullptr);
        m->Interact();
        choose(0);
        ASSERT_TRUE(storageOpen());
    }
};

TEST_F(Traders, SatayIsSoldOnlyWhenPaidForAndStored) {
    TukangSate* sate = trader<TukangSate>("TukangSate");
    ASSERT_NE(sate, nullptr);
    ASSERT_NE(sate->Sate, nullptr) << "the satay is in the catalogue";
    const int price = sate->Sate->MoneyPrice;

    // Exactly the price: offered, and the balance ends at 0 with one portion stored.
    setMoney(price);
    // Holding exactly the price is the edge at which the purchase must still go through.
    sate->Interact();
    choose(0);
    finish();
    EXPECT_EQ(Money::Main->value(), 0);
    EXPECT_EQ(count("SateAyam"), 1);

    // Too little: the buy choice is hidden and a forced "BUY" takes nothing.
    setMoney(price - 1);
    sate->Interact();
    ASSERT_TRUE(waitChoices(1));
    EXPECT_FALSE(offered(0));
    // Sends the action directly, past the hidden option, to show that the purchase checks the
    // balance itself.
    sate->OnAction("BUY");
    EXPECT_EQ(Money::Main->value(), price - 1);
    EXPECT_EQ(count("SateAyam"), 1);
    dm()->Close();
    d->Frames(2);

    // A full storage refuses the portion and costs nothing.
    setMoney(price * 3);
    auto& items = Instance::Find<Inventory>()->Items();
    // Fills each remaining slot with another item, and the loop below raises the satay stack to
    // 20. A new portion then has neither a free slot nor a stack with room. The balance of three
    // prices leaves storage as the only reason to refuse.
    while (static_cast<int>(items.size()) < Inventory::MAX_SLOT_COUNT)
        items.emplace_back("Pelet", 50);
    for (auto& s : items)
        if (s.Key == "SateAyam") s.Count = 20;
    sate->OnAction("BUY");
    EXPECT_EQ(Money::Main->value(), price * 3);

    // Without a satay item the offer is off: no buy choice, and "BUY" does nothing.
    const InventoryItem* kept = sate->Sate;
    sate->Sate = nullptr;
    EXPECT_FALSE(sate->CanBuy());
    sate->OnAction("BUY");
    EXPECT_EQ(Money::Main->value(), price * 3);
    sate->Sate = kept;
}

TEST_F(Traders, MariadiPaysForTheTrashOnceAndGivesEverythingBackOtherwise) {
    Inventory::Add(Inventory::Ref("SampahBotol"), 3);
    Inventory::Add(Inventory::Ref("SampahKaleng"), 2);
    // Later checks compare against this balance, so they do not depend on what a new game starts
    // with.
    const auto start = Money::Main->value();

    // Handed over, then cancelled: both stacks come back, no money.
    openMariadi();
    click("SampahBotol");
    click("SampahKaleng");
    EXPECT_EQ(count("SampahBotol"), 0) << "taken at the click";
    Mariadi* m = trader<Mariadi>("Mariadi");
    // size() counts units, not stacks: 3 bottles and 2 cans make 5.
    EXPECT_EQ(m->SellItems.size(), 5);
    EXPECT_EQ(m->SellItems.ItemsText(), "3 Botol Plastik,2 Kaleng Bekas");
    Inventory::CloseStorage();
    ASSERT_TRUE(d->Until([&] { return dm()->HasConversation(); }, 100));
    // Option 1 declines the sale and option 0, used further down, accepts it.
    choose(1);
    finish();
    EXPECT_EQ(count("SampahBotol"), 3);
    EXPECT_EQ(count("SampahKaleng"), 2);
    EXPECT_EQ(Money::Main->value(), start);

    // Closed without a word: given back too.
    openMariadi();
    click("SampahBotol");
    Inventory::CloseStorage();
    ASSERT_TRUE(d->Until([&] { return dm()->HasConversation(); }, 100));
    // Closing the dialogue without an answer must count as a refusal, so the three bottles return
    // and the pending list is emptied.
    dm()->Close();
    d->Frames(2);
    EXPECT_EQ(count("SampahBotol"), 3);
    EXPECT_TRUE(m->SellItems.empty());

    // Closing the storage without a click shows no confirmation.
    openMariadi();
    // Nothing was handed over, so there is nothing to confirm and no talk may start.
    Inventory::CloseStorage();
    d->Frames(5);
    EXPECT_FALSE(dm()->HasConversation());

    // Agreed: paid once, 3 x 200 + 2 x 300.
    openMariadi();
    click("SampahBotol");
    click("SampahKaleng");
    Inventory::CloseStorage();
    ASSERT_TRUE(d->Until([&] { return dm()->HasConversation(); }, 100));
    choose(0);
    finish();
    // 3 x 200 = 600 and 2 x 300 = 600, which makes 1200 on top of the starting balance. The two
    // earlier rounds must have added nothing.
    EXPECT_EQ(Money::Main->value(), start + 1200);
    EXPECT_EQ(count("SampahBotol"), 0);
    EXPECT_TRUE(m->SellItems.empty());
}

// Clicked units have already left the storage and wait with the trader, so a scene change could
// lose them. The count goes from 4 to 0 at the click and must be 4 again in the next map.
TEST_F(Traders, UnitsPendingWhenTheSceneEndsGoBackToStorage) {
    Inventory::Add(Inventory::Ref("SampahBotol"), 4);
    openMariadi();
    click("SampahBotol");
    EXPECT_EQ(count("SampahBotol"), 0);
    TransitionUI::LoadMap("Kota");
    ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == "Kota"; }, 2000));
    d->Frames(3);
    EXPECT_EQ(count("SampahBotol"), 4);
}

TEST_F(Traders, PakKumisOpensTheFishShopAndIsNotOfferedWhileItIsLocked) {
    PakKumis* k = trader<PakKumis>("PakKumis");
    ASSERT_NE(k, nullptr);
    auto* shop = Instance::Find<FishShopMenu>();
    ASSERT_NE(shop, nullptr);
    // The lock on the shop menu decides whether the trader can be spoken to, so the test switches
    // it both ways before starting the talk.
    shop->Locked = true;
    EXPECT_FALSE(k->Interactable());
    shop->Locked = false;
    ASSERT_TRUE(k->Interactable());
    k->Interact();
    choose(0);
    EXPECT_TRUE(
        d->Until([&] { return shop->MenuObject() && shop->MenuObject()->activeInHierarchy(); }, 2000));
}

TEST_F(Traders, TheCatfishWaiterBuysAtMostThirtyOnceADayFromTheFirstDay) {
    TransitionUI::LoadMap("Kota");
    ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == "Kota"; }, 2000));
    d->Frames(80);
    StoreWaiter* w = trader<StoreWaiter>("PelayanWarung");
    ASSERT_NE(w, nullptr);
    auto* clock = Instance::Find<DayNightSystem>();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(w->CanSell()) << "a new game sells on its first day (" << clock->CurrentDay << ")";

    const InventoryItem* lele = Inventory::Ref("PecelLele");
    ASSERT_NE(lele, nullptr);
    ASSERT_TRUE(Inventory::Add(lele, 35)); // stacks of 20 and 15
    const auto start = Money::Main->value();

    w->Interact();
    choose(0);
    ASSERT_TRUE(storageOpen());
    // The callback is called directly here, so the test can choose the slot and the amount of each
    // click.
    auto cb = Instance::Find<Inventory>()->LastClickCallback;
    const int a = slotOf("PecelLele");
    cb(StorageClickedItemInfo(lele, 20, a));
    // Only 10 of these 15 units fit, as 20 are already selected and the limit is 30. That leaves
    // 35 - 30 = 5 in storage. Slot a + 1 is used after slot a is emptied, so the test counts on
    // emptied slots keeping their place.
    cb(StorageClickedItemInfo(lele, 15, a + 1));
    cb(StorageClickedItemInfo(lele, 5, a + 1)); // the 30 are reached: nothing more
    EXPECT_EQ(w->SelectedItems.size(), 30);
    EXPECT_EQ(count("PecelLele"), 5);
    Inventory::CloseStorage();
    ASSERT_TRUE(d->Until([&] { return dm()->HasConversation(); }, 100));
    choose(0);
    finish();
    EXPECT_EQ(Money::Main->value(), start + 30 * lele->MoneyPrice);
    EXPECT_FALSE(w->CanSell()) << "sold today";

    // The first choice is not offered again today; it is from the next day on.
    w->Interact();
    // Asks for slot 1 because slot 0 must stay hidden after today's sale.
    ASSERT_TRUE(waitChoices(1));
    EXPECT_FALSE(offered(0));
    dm()->Close();
    d->Frames(2);
    // The permission returns with the change of day alone; nothing else is reset between the two
    // checks.
    clock->AdvanceDay();
    EXPECT_TRUE(w->CanSell());
}

} // namespace
