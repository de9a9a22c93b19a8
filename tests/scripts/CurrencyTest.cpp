/*
 * Tests two currencies whose balances live in one shared record. The operators on the static
 * currency objects change that record, save it and raise an event that the on-screen labels
 * follow. The fixture replaces the save functions with counters in memory and starts from a store
 * without data. Tests often write a balance straight into the record to set a starting point,
 * which bypasses the event and the save.
 */
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/DiamondText.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/InGameCurrency/MoneyText.h"
#include "Scripts/ScriptableObjects/MoneyProduct.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/data/GameData.h"

#include <gtest/gtest.h>

#include <map>

using namespace Velkor::Data;

namespace {
struct Currency : ::testing::Test {
    std::map<std::string, int> saves;
    // The set owns the record; the pointer below refers into it and is valid as long as the set
    // is.
    std::unique_ptr<GameData> set;
    CurrencyData* record = nullptr;
    void SetUp() override {
        GameData::Encoder = Encoder::Json();
        // The save functions are static and shared by the tests. Clearing them first drops the
        // SaveMany hook of the exchange test, which refers to that test's local list.
        GameData::SaveMethod = {};
        GameData::SaveMethod.Save = [this](const std::string& k, const std::string&) { ++saves[k]; };
        GameData::SaveMethod.Load = [](const std::string&) { return std::string(); };
        GameData::SaveMethod.HasData = [](const std::string&) { return false; };
        set = std::make_unique<GameData>(true, std::make_unique<CurrencyData>());
        set->LoadAllData();
        // The record is fetched and the currencies are initialised after loading, so they start on
        // the loaded balances.
        record = &set->GetData<CurrencyData>();
        Money::Init();
        Diamond::Init();
    }
};
} // namespace

TEST_F(Currency, OperatorsNeverGoBelowZeroAndSaveEachChange) {
    struct Case {
        int64_t start;
        char op;
        int amount;
        int64_t end;
    };
    // The amount's sign interacts with the operator: 100 + -40 and 100 - -40 both end at 60, so a
    // negative amount takes money either way. 100 - 250 stops at 0. 20000015 is odd and above
    // 2^24, so it would be lost if the sum passed through a float. Adding 0 still gives one event
    // and one save.
    for (Case c : {Case{90000, '-', 15, 89985}, Case{100, '-', 250, 0}, Case{100, '+', -40, 60},
                   Case{100, '-', -40, 60}, Case{20000000, '+', 15, 20000015}, Case{5, '+', 0, 5}}) {
        record->Money = c.start;
        saves.clear();
        std::vector<int64_t> seen;
        Money::OnChanged([&](int64_t v) { seen.push_back(v); });
        Money& same = c.op == '+' ? (*Money::Main + c.amount) : (*Money::Main - c.amount);
        // The operators change the balance in place and return the same object, not a new sum.
        EXPECT_EQ(&same, Money::Main);
        EXPECT_EQ(record->Money, c.end) << c.start << c.op << c.amount;
        EXPECT_EQ(seen, std::vector<int64_t>{c.end});
        EXPECT_EQ(saves["CurrencyData"], 1);
        Money::Init(); // a fresh event for the next case
    }
}

TEST_F(Currency, ComparisonsAndTexts) {
    record->Diamond = 20;
    EXPECT_TRUE(*Diamond::Main >= 20);
    EXPECT_FALSE(*Diamond::Main > 20);
    record->Diamond = 2500;
    EXPECT_EQ(Diamond::Main->ToString(), "2.500");
    record->Money = 1250000;
    EXPECT_EQ(Money::Main->ToString(), "1.250.000 VK");
    EXPECT_EQ(static_cast<int64_t>(*Money::Main), 1250000);
    *Diamond::Main - 30;
    // The bare expression above is a complete change: 2500 - 30 leaves 2470 without any
    // assignment.
    EXPECT_EQ(record->Diamond, 2470);
    EXPECT_EQ(record->Money, 1250000); // diamonds never touch money
}

TEST_F(Currency, LabelsShowTheBalanceAndFollowItUntilDestroyed) {
    engine::HeadlessDriver d;
    auto* go = engine::GameObject::Create("Money");
    go->AddComponent<engine::ui::Text>();
    auto* label = go->AddComponent<MoneyText>();
    label->Format = MoneyText::MoneyFormat::Short;
    auto* dgo = engine::GameObject::Create("Diamond");
    dgo->AddComponent<engine::ui::Text>();
    dgo->AddComponent<DiamondText>();
    // Both balances are set before the first frame, so the labels pick them up when they start,
    // without an event.
    record->Money = 1250000;
    record->Diamond = 2500;
    d.Frame();
    EXPECT_EQ(go->GetComponent<engine::ui::Text>()->text, "1jt VK");
    EXPECT_EQ(dgo->GetComponent<engine::ui::Text>()->text, "2.500");
    *Money::Main + 15;
    // The short format shows whole millions: 1250015 still reads 1jt, and one more million gives
    // 2250015, shown as 2jt. No frame runs between the change and the check, so the label must be
    // updated by the event itself.
    EXPECT_EQ(go->GetComponent<engine::ui::Text>()->text, "1jt VK");
    *Money::Main + 1000000;
    EXPECT_EQ(go->GetComponent<engine::ui::Text>()->text, "2jt VK");
    engine::Destroy(go);
    d.Frame();
    *Money::Main + 5; // the destroyed label is skipped
    EXPECT_EQ(record->Money, 2250020);
}

// Diamonds for money: both balances land in one commit, so a crash never keeps the diamonds
// taken and the money not given.
TEST_F(Currency, AnExchangeSavesBothBalancesInOneCommit) {
    std::vector<std::string> commits;
    // One call of this hook stands for one commit, so the number of strings collected is the
    // number of commits.
    GameData::SaveMethod.SaveMany = [&](const std::vector<SaveMethod::Entry>& rows) {
        std::string commit;
        for (const auto& row : rows)
            commit += row.key + " " + row.text + ";";
        commits.push_back(commit);
    };
    record->Money = 100;
    record->Diamond = 30;
    MoneyProduct offer;
    offer.Price = 10;
    offer.Amount = 5000;
    bool bought = false;
    offer.Purchase(
        ItemCurrencyUsage::Diamond, [&] { bought = true; }, nullptr);
    EXPECT_TRUE(bought);
    // 30 - 10 diamonds and 100 + 5000 money appear in the same row. Separate saves would add a
    // second string with one balance still unchanged.
    EXPECT_EQ(commits, std::vector<std::string>{R"(CurrencyData {"Money":5100,"Diamond":20};)"});
}
