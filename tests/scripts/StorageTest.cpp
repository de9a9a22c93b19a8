/*
 * Checks that storage, purchases and the save record stay in step when an operation succeeds, is
 * refused or meets a damaged record. The fixture's Start loads the data, from seeded record texts
 * where a test passes some; the test then calls Inventory or a product's purchase methods and
 * compares slots, balances, callbacks, mission events and save counts. Slots and balances carry
 * over within a test, so later steps build on what earlier ones left. The tag test needs no
 * fixture, and the money field test builds its own driver and store.
 */
#include "Scripts/Data/GameInit.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Scenes/GPGSTest/GPGSTest.h"
#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/ScriptableObjects/MoneyProduct.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "StorageFixture.h"
#include "engine/core/Log.h"

using scriptstest::StorageScene;
using Reason = Inventory::TakeFailureReason;
using SlotList = std::vector<std::pair<std::string, int>>;

// Five operations give five saves, one per call and not one per slot touched: adding 25 fills two
// slots yet saves once.
TEST_F(StorageScene, AddsStackThenFillEmptySlotsInOrderAndSaveEachTime) {
    Start();
    EXPECT_TRUE(Inventory::Add(&lele, 25));
    EXPECT_EQ(Slots(), (SlotList{{"IkanLele", 20}, {"IkanLele", 5}}));
    Inventory::Add(&pelet, 3);
    // The 20 units first raise the second stack from 5 to 20, which uses 15. The other 5 open a
    // slot behind Pelet, so stacks of one item need not be neighbours.
    EXPECT_TRUE(Inventory::Add(&lele, 20));
    EXPECT_EQ(Slots(), (SlotList{{"IkanLele", 20}, {"IkanLele", 20}, {"Pelet", 3}, {"IkanLele", 5}}));
    // A slot emptied in the middle is reused before a new one is appended.
    Inventory::Take(1, 20);
    Inventory::Add(&mas, 2);
    EXPECT_EQ(Slots(), (SlotList{{"IkanLele", 20}, {"IkanMas", 2}, {"Pelet", 3}, {"IkanLele", 5}}));
    EXPECT_EQ(Saves("InventoryData"), 5);
    // The count by key sums both stacks, 20 + 5. The count by tag also takes in the 2 IkanMas,
    // which gives 27.
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 25);
    EXPECT_EQ(inv->GetItemCountTag("IKAN"), 27); // tags ignore letter case and blanks
    // The record holds the very slots.
    EXPECT_NE(store.values["InventoryData"].find(R"({"Key":"IkanMas","Count":2})"), std::string::npos);
}

// Adding 3 on top of 2 reports 5 in each event: the total held, not the amount added. The lists
// are compared in order, so the event for the key has to come before those for the tags.
TEST_F(StorageScene, MissionEventsCarryTheTotalsAfterTheAdd) {
    Start();
    Inventory::Add(&lele, 2);
    events.clear();
    bool succeeded = false;
    Inventory::Add(&lele, 3, [&] { succeeded = true; });
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(events, (std::vector<std::string>{"PlayerHas_IkanLele_5", "PlayerHasTag_bigfish_5",
                                                "PlayerHasTag_Ikan_5", "PlayerHasTag_lele_5"}));
}

// An add that does not fit changes nothing, so a purchase paid in its success action is free of charge
// and hands out nothing.
TEST_F(StorageScene, AnAddThatDoesNotFitAddsNothingAndReportsIt) {
    Start();
    ASSERT_TRUE(Inventory::Add(&kunci, Inventory::MAX_SLOT_COUNT - 1)); // 999 slots of one each
    // Takes the last free slot and leaves room for 5 on a stack of 20. From here on an item
    // without a stack of its own has nowhere to go.
    Inventory::Add(&lele, 15);
    const SlotList before = Slots();
    const int saves = Saves("InventoryData");
    events.clear();
    bool succeeded = false;
    EXPECT_FALSE(Inventory::Add(&lele, 6, [&] { succeeded = true; })); // 5 fit on the stack, 1 does not
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(Saves("InventoryData"), saves);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Inventory::Add(&lele, 5)); // exactly what fits
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 20);

    // The balance covers the price, so it is the full storage that stops this purchase. Neither
    // callback runs then: code that waits for one of the two hears nothing when the units do not
    // fit.
    set->GetData<Velkor::Data::CurrencyData>().Money = 100000;
    bool paid = false, failed = false;
    mas.Purchase(
        ItemCurrencyUsage::Money, 1, [&] { paid = true; }, [&](auto) { failed = true; });
    EXPECT_FALSE(paid);
    EXPECT_FALSE(failed);
    EXPECT_EQ(MoneyNow(), 100000);
    EXPECT_EQ(inv->GetItemCountID("IkanMas"), 0);
}

TEST_F(StorageScene, TakesAreAllOrNothing) {
    Start();
    Inventory::Add(&lele, 3);
    Inventory::Add(&pelet, 2);
    // Pushed directly into the slots because Inventory::Add would top up the first stack to 4
    // instead of opening a second one. Sync then gives the new slot the item references.
    inv->Items().push_back({"IkanLele", 1}); // 3 + 1 in two slots
    inv->Items().back().Sync(inv->references());
    std::vector<Reason> failures;
    auto fail = [&](Reason r) { failures.push_back(r); };
    int taken = 0;
    // Asks for 5 of the 4 held, so both stacks must stay as they are; the next call asks for 4 and
    // draws on both slots.
    Inventory::Take(
        "IkanLele", 5, [&](auto*, int n) { taken = n; }, fail);
    EXPECT_EQ(Slots(), (SlotList{{"IkanLele", 3}, {"Pelet", 2}, {"IkanLele", 1}}));
    Inventory::Take(
        "IkanLele", 4, [&](auto*, int n) { taken = n; }, fail);
    EXPECT_EQ(taken, 4);
    // Emptied slots stay in place with an empty key and a count of 0, so Pelet keeps index 1.
    EXPECT_EQ(Slots(), (SlotList{{"", 0}, {"Pelet", 2}, {"", 0}}));
    Inventory::Take("IkanMas", 1, {}, fail);

    // The two adds reuse the emptied slots 0 and 2. Both items carry the tag bigfish, 2 + 1 units,
    // so asking for 4 fails and asking for 3 succeeds.
    Inventory::Add(&lele, 2);
    Inventory::Add(&mas, 1);
    Inventory::ItemGroup group;
    Inventory::TakeByTag("rusak", 1, {}, fail);
    Inventory::TakeByTag("bigfish", 4, {}, fail);
    Inventory::TakeByTag(
        "bigfish", 3, [&](Inventory::ItemGroup g) { group = g; }, fail);
    // The group has one entry per item taken, in slot order. The size is asserted first because
    // the next lines index into it.
    ASSERT_EQ(group.Items.size(), 2u);
    EXPECT_EQ(group.Items[0].Item, &lele);
    EXPECT_EQ(group.Items[0].Count, 2);
    EXPECT_EQ(group.Items[1].Count, 1);

    const int saves = Saves("InventoryData");
    Inventory::Take(5, 1, {}, fail);
    EXPECT_EQ(Saves("InventoryData"), saves); // a slot that is not there saves nothing
    // In call order: 5 of 4 IkanLele, no IkanMas at all, no item tagged rusak, 4 of 3 bigfish, and
    // slot 5 of three slots. NoItem means that nothing matched, NotEnough that too little did.
    EXPECT_EQ(failures, (std::vector<Reason>{Reason::NotEnough, Reason::NoItem, Reason::NoItem,
                                             Reason::NotEnough, Reason::IndexOutOfRange}));
}

// A saved slot of an item this build does not know (an older save, another version's cloud copy)
// keeps its key and count, counts for nothing and is written back unchanged.
TEST_F(StorageScene, AnUnknownSavedKeyIsKeptAndWrittenBackUnchanged) {
    // Start puts this text into the store before the data is loaded, so the slots come from the
    // record and not from Inventory::Add.
    Start({{"InventoryData", R"({"Items":[{"Key":"IkanHiu","Count":3},{"Key":"IkanLele","Count":2}]})"}});
    EXPECT_EQ(inv->GetItemCountID("IkanHiu"), 0);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 2);
    Inventory::Add(&lele, 1);
    Inventory::Add(&mas, 1); // goes to a new slot: the unknown one is not free
    Inventory::Take(0, 1);   // nothing to take there
    EXPECT_EQ(Slots(), (SlotList{{"IkanHiu", 3}, {"IkanLele", 3}, {"IkanMas", 1}}));
    // Looks at the saved text and not at the slots: the adds above have rewritten the record since
    // it was loaded.
    EXPECT_NE(store.values["InventoryData"].find(R"({"Key":"IkanHiu","Count":3})"), std::string::npos);
}

TEST_F(StorageScene, ItemPurchasesTestTheBalanceAndPayOnlyOnceStored) {
    Start();
    // A reference into the loaded record, so the test can set the balance and also see what a
    // purchase took from it.
    auto& money = set->GetData<Velkor::Data::CurrencyData>().Money;
    std::vector<InventoryItem::PurchaseError> errors;
    auto failed = [&](InventoryItem::PurchaseError e) { errors.push_back(e); };
    int ok = 0;
    money = 9000;
    lele.Purchase(
        ItemCurrencyUsage::Money, 3, [&] { ++ok; }, failed);
    EXPECT_EQ(money, 0);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 3);
    // Three units cost 9000, so 8999 is one short and gives NotEnoughMoney.
    money = 8999;
    lele.Purchase(
        ItemCurrencyUsage::Money, 3, [&] { ++ok; }, failed);
    // MoneyDiamond is refused as a way to pay for this item, whatever the balances are.
    lele.Purchase(
        ItemCurrencyUsage::MoneyDiamond, [&] { ++ok; }, failed);
    set->GetData<Velkor::Data::CurrencyData>().Diamond = 3;
    lele.Purchase(
        ItemCurrencyUsage::Diamond, 2, [&] { ++ok; }, failed);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(money, 8999);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 3);
    EXPECT_EQ(errors,
              (std::vector<InventoryItem::PurchaseError>{InventoryItem::PurchaseError::NotEnoughMoney,
                                                         InventoryItem::PurchaseError::CurrencyInvalid,
                                                         InventoryItem::PurchaseError::NotEnoughDiamond}));
    // Names no currency and delivers the 10 units even though the purchases just before it were
    // refused.
    pelet.PurchaseImmediate(
        10, [&] { ++ok; }, failed);
    EXPECT_EQ(inv->GetItemCountID("Pelet"), 10);
}

TEST_F(StorageScene, SkinsBundlesAndTheMoneyExchange) {
    Start();
    auto& user = set->GetData<Velkor::Data::UserData>();
    auto& currency = set->GetData<Velkor::Data::CurrencyData>();
    auto skin = [](std::string key) {
        PlayerSkin s;
        s.Key = key;
        s.Name = "Baju " + key;
        s.Price = 10;
        return s;
    };
    // The bundle below keeps pointers to these three, so they have to outlive it.
    PlayerSkin petani = skin("Petani"), nelayan = skin("Nelayan"), kebaya = skin("Kebaya");
    std::vector<GameProduct::PurchaseError> errors;
    auto failed = [&](GameProduct::PurchaseError e) { errors.push_back(e); };
    currency.Diamond = 15;
    petani.Purchase(ItemCurrencyUsage::Diamond, nullptr, failed);
    EXPECT_EQ(currency.Diamond, 5);
    // Only 5 diamonds are left for a price of 10, yet the error is SkinOwned: ownership is tested
    // before the balance. PurchaseImmediate makes the same ownership test.
    petani.Purchase(ItemCurrencyUsage::Diamond, nullptr, failed);
    petani.PurchaseImmediate(nullptr, failed);
    EXPECT_EQ(std::count(user.OwnedSkins.begin(), user.OwnedSkins.end(), "Petani"), 1);
    EXPECT_EQ(currency.Diamond, 5);
    nelayan.PurchaseImmediate(nullptr, failed);
    kebaya.PurchaseImmediate(nullptr, failed);

    ItemBundle bundle;
    bundle.MoneyPrice = 20000;
    // Listing an item twice sells two units of it, which is why the IkanLele count below is 2.
    bundle.Products = {&lele, &lele, &pelet};
    bundle.SpecialProducts = {&petani, &nelayan, &kebaya};
    // All three skins are owned by now, so the bundle is not purchasable. The text names the first
    // two and counts the rest, here +1.
    EXPECT_FALSE(bundle.Purchasable());
    EXPECT_EQ(bundle.UnpurchasableItems(), "Baju Petani, Baju Nelayan, +1 lainnya");
    currency.Money = 20000;
    bundle.Purchase(ItemCurrencyUsage::Money, nullptr, failed);
    EXPECT_EQ(currency.Money, 20000);
    // ForcePurchase goes past the test for owned skins that stopped Purchase, takes the full 20000
    // and delivers the products.
    bundle.ForcePurchase(ItemCurrencyUsage::Money, nullptr, failed);
    EXPECT_EQ(currency.Money, 0);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 2);
    EXPECT_EQ(errors, (std::vector<GameProduct::PurchaseError>{
                          GameProduct::PurchaseError::SkinOwned, GameProduct::PurchaseError::SkinOwned,
                          GameProduct::PurchaseError::SomeItemUnpurchasable}));
    EXPECT_EQ(GameProduct::ErrorMessages.at(GameProduct::PurchaseError::SkinOwned),
              "Kamu Sudah Memiliki Skin Ini!");

    // A bundle whose units would not all fit takes nothing: two new slots wanted, one free.
    Inventory::Add(&kunci, Inventory::MAX_SLOT_COUNT - static_cast<int>(inv->Items().size()) - 1);
    ItemBundle fish;
    fish.MoneyPrice = 100;
    // IkanMas and the item behind bibit each need a new slot, while Pelet still has room on its
    // stack. With one slot free the whole bundle is refused before any payment.
    fish.Products = {&mas, &bibit, &pelet};
    currency.Money = 100;
    errors.clear();
    fish.Purchase(ItemCurrencyUsage::Money, nullptr, failed);
    EXPECT_EQ(currency.Money, 100);
    EXPECT_EQ(inv->GetItemCountID("IkanMas"), 0);
    fish.Products = {&mas, &pelet}; // one new slot and a stack that has room
    fish.Purchase(ItemCurrencyUsage::Money, nullptr, failed);
    EXPECT_EQ(currency.Money, 0);
    EXPECT_EQ(inv->GetItemCountID("IkanMas"), 1);
    EXPECT_EQ(errors,
              std::vector<GameProduct::PurchaseError>{GameProduct::PurchaseError::SomeItemUnpurchasable});
    errors.clear();

    // Trades 5 diamonds for 50000 money. The 5 diamonds are what the first skin left, so the two
    // later PurchaseImmediate calls cost none.
    MoneyProduct exchange;
    exchange.Price = 5;
    exchange.Amount = 50000;
    errors.clear();
    exchange.Purchase(ItemCurrencyUsage::Diamond, nullptr, failed);
    // The exchange cannot be paid for with the currency it hands out, hence CurrencyInvalid; the
    // third call then finds 0 diamonds.
    exchange.Purchase(ItemCurrencyUsage::Money, nullptr, failed);
    EXPECT_EQ(currency.Diamond, 0);
    EXPECT_EQ(currency.Money, 50000);
    exchange.Purchase(ItemCurrencyUsage::Diamond, nullptr, failed);
    EXPECT_EQ(errors,
              (std::vector<GameProduct::PurchaseError>{GameProduct::PurchaseError::CurrencyInvalid,
                                                       GameProduct::PurchaseError::NotEnoughDiamond}));
}

TEST(InventoryItemTags, IgnoreBlanksAndLetterCase) {
    InventoryItem item;
    item.Tags = " Ikan , BigFish,lele ,,";
    // Four commas make five entries. Blanks around a tag are trimmed and its letter case is kept,
    // but empty entries stay in the list, so code that walks it must expect them.
    EXPECT_EQ(item.GetTags(), (std::vector<std::string>{"Ikan", "BigFish", "lele", "", ""}));
    EXPECT_TRUE(item.HasTag("bigfish"));
    EXPECT_TRUE(item.HasTag("LELE"));
    // A tag has to match as a whole: two tags joined by a blank match neither.
    EXPECT_FALSE(item.HasTag("ikan lele"));
}

// The cloud-save test scene's money field takes only a whole number in range, through Money.
TEST(GPGSTestMoney, RejectsBadTextAndChangesMoneyThroughTheBalance) {
    // The bad texts below log warnings on purpose, so they are kept off the console until the
    // listener has counted them.
    engine::Log::SetPrintToStderr(false);
    int warnings = 0;
    const int listener =
        engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
            warnings += t == engine::LogType::Warning && m.find("GPGSTest: money text") != std::string::npos;
        });
    engine::HeadlessDriver driver;
    scriptstest::MemoryStore store;
    // The store is installed before the scene exists, so loading and saving both go to memory.
    store.Install();
    GPGSTest* scene = nullptr;
    driver.Build([&] { scene = engine::GameObject::Create("Test")->AddComponent<GPGSTest>(); });
    scene->DATA = GameInit::NewData();
    scene->DATA->LoadAllData(); // a record saves only once loaded
    Money::Init();
    std::vector<int64_t> seen;
    Money::OnChanged([&](int64_t v) { seen.push_back(v); });
    auto& currency = scene->DATA->GetData<Velkor::Data::CurrencyData>();
    // The texts fail in different ways: no digits, a fraction, a sign, nothing at all, a number
    // beyond 64 bits, one beyond a signed 32-bit value (2147483647), and a trailing blank. Each
    // has to give one warning and leave the balance alone.
    for (const char* bad : {"abc", "12.5", "-3", "", "99999999999999999999", "3000000000", "12 "})
        scene->SetMoney(bad);
    EXPECT_EQ(currency.Money, 90000);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(warnings, 7);
    // The listener holds a reference to the local warnings, so it must be gone before this test
    // returns.
    engine::Log::RemoveListener(listener);
    engine::Log::SetPrintToStderr(true);
    scene->SetMoney("125000");
    EXPECT_EQ(currency.Money, 125000);
    EXPECT_EQ(seen, std::vector<int64_t>{125000});
    EXPECT_NE(store.values["CurrencyData"].find("125000"), std::string::npos);
    // Zero is the lowest value accepted, unlike the empty text above.
    scene->SetMoney("0");
    EXPECT_EQ(currency.Money, 0);
}

// A damaged count keeps its stack: clamped into one to the item's stack limit, the key kept, the
// saved text kept aside.
TEST_F(StorageScene, ABadSavedCountIsClampedAndTheStackKept) {
    // The two literals join into one record text. It is kept in a variable because the copy set
    // aside must equal it exactly.
    const std::string saved = R"({"Items":[{"Key":"IkanLele","Count":-1},{"Key":"IkanMas","Count":999},)"
                              R"({"Key":"IkanHiu","Count":-4},{"Key":"Pelet","Count":5000000000}]})";
    Start({{"InventoryData", saved}});
    // -1 and -4 rise to 1, 999 falls to the limit of 20, and 5000000000, too large for 32 bits,
    // falls to 50. The unknown IkanHiu is kept as well.
    EXPECT_EQ(Slots(), (SlotList{{"IkanLele", 1}, {"IkanMas", 20}, {"IkanHiu", 1}, {"Pelet", 50}}));
    EXPECT_EQ(inv->GetItemCountID("IkanMas"), 20);
    EXPECT_EQ(store.values["InventoryData.corrupt"], saved);
}
