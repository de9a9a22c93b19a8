/*
 * Checks DialogueCondition, which turns a text such as A && COUNT >= 3 into true or false from a
 * table of named values and, for PlayerHas_ names, from two item hooks. A text is split into
 * expressions and operators, then the expressions are joined from left to right. An expression
 * that cannot be evaluated makes the whole result false. The tests cover the result, the split,
 * the validity check and the list of keys a condition uses.
 */
#include "framework/dialogue/DialogueCondition.h"
#include "DialogueLogLines.h"

#include <gtest/gtest.h>

#include <map>

using Velkor::Gameplay::Dialogue::DialogueCondition;
using Velkor::Gameplay::Dialogue::DialogueValues;
using Logic = DialogueCondition::Logic;

namespace {

const DialogueValues& values() {
    static const DialogueValues v{
        {"PROGRESS", true},           {"SELL", false}, {"COUNT", 3}, {"A", true}, {"B", false}, {"C", false},
        {"Name", std::string("Budi")}};
    return v;
}

class DialogueConditionTest : public ::testing::Test {
protected:
    // The hooks are static and outlive a test, and the first lambda captures the fixture. The
    // destructor must clear them, or a later call would reach a fixture that is gone.
    DialogueConditionTest() {
        DialogueCondition::GetItemCountID = [this](const std::string& key) {
            auto it = storage.find(key);
            return it == storage.end() ? 0 : it->second;
        };
        DialogueCondition::HasItemID = [](const std::string& key) {
            return DialogueCondition::GetItemCountID(key) > 0;
        };
    }
    ~DialogueConditionTest() override {
        DialogueCondition::GetItemCountID = nullptr;
        DialogueCondition::HasItemID = nullptr;
    }
    // Ikan_Mas has an underscore of its own: PlayerHas_Ikan_Mas asks for that key, and a number at
    // the end, as in PlayerHas_Ikan_Mas_2, is read as the wanted count.
    std::map<std::string, int> storage{{"Lele", 3}, {"Ikan_Mas", 1}};
    frameworktest::DialogueLogLines log;
};

struct Case {
    const char* text;
    bool expected;
};

TEST_F(DialogueConditionTest, EvaluatesTheTableOfConditions) {
    // !MISSING is false because an unknown name fails instead of reading as a false flag. A || B
    // && C gives (true || false) && false, so false, where C++ precedence would give true.
    // 2147483647 is the largest 32-bit int; 99999999999 does not fit and fails its comparison.
    const Case cases[] = {
        // malformed
        {"", false},
        {"   ", false},
        {"&& PROGRESS", false},
        {"|| PROGRESS", false},
        {"PROGRESS && SELL ||", false},
        {"A ||| A", false},
        {"A &&&& A", false},
        {"A == B == C", false},
        {"(A)", false},
        {"A-B", false},
        // single names
        {"PROGRESS", true},
        {"!PROGRESS", false},
        {"!SELL", true},
        {"MISSING", false},
        {"!MISSING", false},
        {"COUNT", false},
        {"Name", false},
        {"true", false},
        // flag comparisons
        {"PROGRESS == true", true},
        {"SELL == true", false},
        {"PROGRESS != false", true},
        {"PROGRESS=true", true},
        {"PROGRESS == SELL", false},
        {"3 == 3", false},
        {"COUNT == 3", false},
        {"Name == true", false},
        // integer comparisons
        {"COUNT >= 3", true},
        {"COUNT > 3", false},
        {"COUNT < 4", true},
        {"COUNT <= 2", false},
        {"PROGRESS >= 3", false},
        {"true > false", false},
        {"2147483647 > 1", true},
        {"99999999999 > 1", false},
        {"007 > 6", true},
        // operators: strictly left to right, a failed expression fails everything
        {"A || B && C", false},
        {"A && B || A", true},
        {"A & A", true},
        {"A&&A", true},
        {" A  &&  A ", true},
        {"A | B", true},
        {"A &&", true},
        {"MISSING || true == true", false},
        {"A || MISSING", false},
        // item tests
        {"PlayerHas_Lele_3", true},
        {"PlayerHas_Lele_4", false},
        {"PlayerHas_Lele", true},
        {"!PlayerHas_Lele", false},
        {"!PlayerHas_Nila", true},
        {"PlayerHas_Ikan_Mas", true},
        {"PlayerHas_Ikan_Mas_1", true},
        {"PlayerHas_Ikan_Mas_2", false},
        {"!PlayerHas_Lele_4", true},
        {"PlayerHas_Lele_3 && PROGRESS", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogueCondition::IsTrue(c.text, values()), c.expected) << '"' << c.text << '"';
}

TEST_F(DialogueConditionTest, ItemTestsWithoutHooksAreFalseAndLogged) {
    DialogueCondition::GetItemCountID = nullptr;
    DialogueCondition::HasItemID = nullptr;
    // With the hooks set, !PlayerHas_Nila is true; without them the item test itself fails, so the
    // negation does not apply and even A || PlayerHas_Lele is false.
    for (const char* text : {"PlayerHas_Lele_3", "PlayerHas_Lele", "!PlayerHas_Nila", "A || PlayerHas_Lele"})
        EXPECT_FALSE(DialogueCondition::IsTrue(text, values())) << text;
    EXPECT_TRUE(log.Has("no item"));
    EXPECT_TRUE(DialogueCondition::IsTrue("PROGRESS", values()));
}

TEST_F(DialogueConditionTest, CountTestsLogTheKeyAndTheCount) {
    std::vector<std::string> info;
    const int id = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Log) info.push_back(m);
    });
    EXPECT_TRUE(DialogueCondition::IsTrue("PlayerHas_Ikan_Mas_1", values()));
    // Removed before the assertion, which can return early; the listener refers to info and must
    // not outlive it.
    engine::Log::RemoveListener(id);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0], "Checking Inventory Item Count : Ikan_Mas => 1");
}

TEST_F(DialogueConditionTest, SplitsIntoExpressionsAndOperators) {
    std::vector<std::string> expressions;
    std::vector<Logic> logics;
    EXPECT_TRUE(DialogueCondition::EvaluateExpressions("A && B || C", expressions, logics));
    EXPECT_EQ(expressions, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(logics, (std::vector<Logic>{Logic::AND, Logic::OR}));
    EXPECT_TRUE(DialogueCondition::EvaluateExpressions("A &&", expressions, logics));
    EXPECT_EQ(expressions, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(DialogueCondition::EvaluateExpressions("A && B ||", expressions, logics));
    // The split itself accepts the empty middle part; IsTrue still gives false for such a text, as
    // the table shows for A &&&& A.
    EXPECT_TRUE(DialogueCondition::EvaluateExpressions("A &&&& B", expressions, logics));
    EXPECT_EQ(expressions, (std::vector<std::string>{"A", "", "B"}));
}

TEST_F(DialogueConditionTest, ChecksShapesAndListsKeys) {
    // Here expected means well formed, not true. A with a trailing && is invalid, though IsTrue
    // accepts it and gives the value of A.
    const Case valid[] = {{"A && B", true}, {"A &&", false},
                          {"A ==", false},  {"A && B || COUNT >= 3", true},
                          {"", false},      {"A && && B", false}};
    for (const Case& c : valid)
        EXPECT_EQ(DialogueCondition::IsConditionValid(c.text), c.expected) << c.text;
    EXPECT_TRUE(DialogueCondition::IsExpressionValid("!PROGRESS"));
    EXPECT_FALSE(DialogueCondition::IsExpressionValid(""));

    std::vector<std::string> keys;
    EXPECT_TRUE(DialogueCondition::GetKeys("A && !B || COUNT >= 3 || X == TRUE || PlayerHas_Lele_3", keys));
    // The ! and the literals are left out, TRUE in capitals included, and an item test stays whole
    // with its count.
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "B", "COUNT", "X", "PlayerHas_Lele_3"}));
    // A text without a name gives false, and the keys from the call before are cleared.
    EXPECT_FALSE(DialogueCondition::GetKeys("true && 3 || 4 > 2", keys));
    EXPECT_TRUE(keys.empty());
}

} // namespace
