/*
 * Checks how money amounts become text, in a full form with dots between groups of three digits
 * and a short form with a suffix for thousands, millions or thousand millions. One table of
 * amounts runs through the signed, unsigned and 32-bit overloads, which must agree on the text.
 * Further tests cover the largest unsigned value, the unit in front of the number, and replaced
 * settings.
 */
#include "framework/core/InGameCurrencyExtension.h"

#include <gtest/gtest.h>

#include <limits>

using Velkor::Core::Extensions::CurrencyIdentifierPosition;
using Velkor::Core::Extensions::InGameCurrencyExtension;

namespace {

// The game's settings; restored to the same after each test, as they are process-wide.
class MoneyText : public ::testing::Test {
protected:
    void SetUp() override { Install(); }
    void TearDown() override { Install(); }
    // SetUp overwrites whatever an earlier test in the process left behind, and TearDown undoes
    // what the test itself changed.
    static void Install() {
        InGameCurrencyExtension::SetMoneyIdentifier("VK");
        InGameCurrencyExtension::SetMoneyIdentifierPosition(false);
        InGameCurrencyExtension::SetNumberNameIdentifier("k", "jt", "M");
    }
};

struct MoneyCase {
    int64_t amount;
    const char* longForm;
    const char* shortForm;
};

class MoneyTextForms : public MoneyText, public ::testing::WithParamInterface<MoneyCase> {};

// Every overload that can hold the amount gives the same text.
TEST_P(MoneyTextForms, EveryOverloadWritesTheSameText) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(InGameCurrencyExtension::ToMoney(c.amount), c.longForm);
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(c.amount), c.shortForm);
    // A negative amount would wrap in the cast: -5 would become 18446744073709551611.
    if (c.amount >= 0) {
        const auto u = static_cast<uint64_t>(c.amount);
        EXPECT_EQ(InGameCurrencyExtension::ToMoney(u), c.longForm);
        // Front is passed here, yet the expected text keeps the unit behind the number, as the
        // installed setting has it.
        EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(u, CurrencyIdentifierPosition::Front, true),
                  c.shortForm);
    }
    // Only amounts that survive the narrowing are tried: 2000000000 fits int32_t, 1234567890123
    // does not.
    if (c.amount >= std::numeric_limits<int32_t>::min() && c.amount <= std::numeric_limits<int32_t>::max()) {
        const auto i = static_cast<int32_t>(c.amount);
        EXPECT_EQ(InGameCurrencyExtension::ToMoney(i), c.longForm);
        EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(i), c.shortForm);
    }
}

// The short form cuts and does not round, so 1999999 gives 1jt. Above the largest suffix the count
// itself is grouped, as in 1.234M. Negative amounts get no suffix and no dots in the short form:
// -1500 stays -1500.
INSTANTIATE_TEST_SUITE_P(
    GameSettings, MoneyTextForms,
    ::testing::Values(
        MoneyCase{0, "0 VK", "0 VK"}, MoneyCase{999, "999 VK", "999 VK"},
        MoneyCase{1000, "1.000 VK", "1k VK"}, MoneyCase{15500, "15.500 VK", "15k VK"},
        MoneyCase{90000, "90.000 VK", "90k VK"}, MoneyCase{999999, "999.999 VK", "999k VK"},
        MoneyCase{1000000, "1.000.000 VK", "1jt VK"}, MoneyCase{1250000, "1.250.000 VK", "1jt VK"},
        MoneyCase{1999999, "1.999.999 VK", "1jt VK"}, MoneyCase{999999999, "999.999.999 VK", "999jt VK"},
        MoneyCase{2000000000, "2.000.000.000 VK", "2M VK"},
        MoneyCase{1234567890123, "1.234.567.890.123 VK", "1.234M VK"}, MoneyCase{-5, "-5 VK", "-5 VK"},
        MoneyCase{-1500, "-1.500 VK", "-1500 VK"}, MoneyCase{-1234567, "-1.234.567 VK", "-1234567 VK"},
        MoneyCase{std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808 VK",
                  "-9223372036854775808 VK"}));

TEST_F(MoneyText, LargestUnsignedAmount) {
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(InGameCurrencyExtension::ToMoney(max), "18.446.744.073.709.551.615 VK");
    // Dividing by 1000000000 leaves 18446744073, and the remaining 709551615 is dropped.
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(max), "18.446.744.073M VK");
}

TEST_F(MoneyText, UnitBeforeTheNumberHasNoBlank) {
    InGameCurrencyExtension::SetMoneyIdentifierPosition(true);
    EXPECT_EQ(InGameCurrencyExtension::ToMoney(int32_t{1500}), "VK1.500");
    EXPECT_EQ(InGameCurrencyExtension::ToMoney(int64_t{1500}), "VK1.500");
    EXPECT_EQ(InGameCurrencyExtension::ToMoney(uint64_t{1500}), "VK1.500");
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(int32_t{1500}), "VK1k");
    // Back is passed, but the setting still puts the unit in front.
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(int64_t{1500}, CurrencyIdentifierPosition::Back), "VK1k");
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(int32_t{999}), "VK999");
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(int64_t{-20}), "VK-20");
}

TEST_F(MoneyText, SettingsReplaceTheUnitAndSuffixes) {
    InGameCurrencyExtension::SetMoneyIdentifier("Rp");
    InGameCurrencyExtension::SetNumberNameIdentifier("rb", "Jt", "B");
    EXPECT_EQ(InGameCurrencyExtension::MoneyIdentifier(), "Rp");
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(int32_t{2500}), "2rb Rp");
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(int32_t{3000000}), "3Jt Rp");
    // The amount exceeds the int32_t maximum of 2147483647, so the third suffix is reached through
    // the 64-bit overload.
    EXPECT_EQ(InGameCurrencyExtension::ToShortMoney(int64_t{4000000000}), "4B Rp");
    EXPECT_EQ(InGameCurrencyExtension::ToMoney(int32_t{2500}), "2.500 Rp");
}

} // namespace
