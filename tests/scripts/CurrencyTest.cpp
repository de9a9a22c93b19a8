#include "Scripts/Data/CurrencyData.h"
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "framework/data/GameData.h"

#include <gtest/gtest.h>

#include <map>

using namespace Velkor::Data;

namespace {
struct Currency : ::testing::Test {
    std::map<std::string, int> saves;
    std::unique_ptr<GameData> set;
    CurrencyData* record = nullptr;
    void SetUp() override {
        GameData::Encoder = Encoder::Json();
        GameData::SaveMethod.Save = [this](const std::string& k, const std::string&) { ++saves[k]; };
        GameData::SaveMethod.Load = [](const std::string&) { return std::string(); };
        GameData::SaveMethod.HasData = [](const std::string&) { return false; };
        set = std::make_unique<GameData>(true, std::make_unique<CurrencyData>());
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
    for (Case c : {Case{90000, '-', 15, 89985}, Case{100, '-', 250, 0}, Case{100, '+', -40, 60},
                   Case{100, '-', -40, 60}, Case{20000000, '+', 15, 20000015}, Case{5, '+', 0, 5}}) {
        record->Money = c.start;
        saves.clear();
        std::vector<int64_t> seen;
        Money::OnChanged([&](int64_t v) { seen.push_back(v); });
        Money& same = c.op == '+' ? (*Money::Main + c.amount) : (*Money::Main - c.amount);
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
    EXPECT_EQ(record->Diamond, 2470);
    EXPECT_EQ(record->Money, 1250000); // diamonds never touch money
}
