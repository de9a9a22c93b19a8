/*
 * Pins down how records with listed fields turn into JSON text and back. The structs declare their
 * members through macros such as ENGINE_FIELDS; Encode writes a record as compact text, and Decode
 * reads text into an existing object and returns a result. In that result, ok means nothing was
 * reported, applied means the text was taken as an object, and reason and issues tell what went
 * wrong and where. Many tests compare two records by encoding both, so they lean on the tests near
 * the top that spell out the exact text.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

// The gap in the values shows that the number itself is written, not a position: Gurame encodes as
// 7. With an 8-bit base type, 300 cannot fit, which a later test uses as a bad kind.
enum class Fish : std::int8_t { Lele = 1, Nila = 2, Gurame = 7 };

// Decoding tests expect these defaults wherever a nested Pond lacks a member. BusyFarm fills the
// struct by position in braces, so the order of the members matters there too.
struct Pond {
    std::string Name = "Kolam";
    int Level = 1;
    Fish Kind = Fish::Lele;
    ENGINE_FIELDS(Pond, Name, Level, Kind)
};

// Has no field macro of its own; the list stands outside the struct, so the type itself needs no
// change to be encoded.
struct Vec2 {
    float x = 0;
    float y = 0;
};

} // namespace

ENGINE_EXTERNAL_FIELDS(Vec2, x, y)

namespace {

// Gathers one member for each kind of value under test: text, flag, signed and unsigned integers,
// both float widths, a nested record, lists of records and numbers, a list of lists, and a record
// described from outside.
struct Farm {
    std::string Owner = "Budi";
    bool Open = true;
    std::int64_t Coins = 0;
    std::uint32_t Days = 0;
    float Rate = 0.5f;
    double Price = 2.25;
    Pond Main;
    std::vector<Pond> Ponds;
    std::vector<int> Counts;
    std::vector<std::vector<std::string>> Tags;
    Vec2 Gate;
    ENGINE_FIELDS(Farm, Owner, Open, Coins, Days, Rate, Price, Main, Ponds, Counts, Tags, Gate)
};

// Declared in an order that is not alphabetical, so an encoder that sorted names would print Alpha
// first and fail the comparison.
struct Unsorted {
    int Zeta = 1;
    int Alpha = 2;
    int Mid = 3;
    ENGINE_FIELDS(Unsorted, Zeta, Alpha, Mid)
};

// Most members differ from Farm's defaults, so a test can tell a kept value from a reset one. Rate
// and Price stay at 0.5 and 2.25, and tests that need other values set them afterwards.
Farm BusyFarm() {
    Farm f;
    f.Owner = "Sari";
    f.Open = false;
    f.Coins = -42;
    f.Days = 12;
    f.Main = {"Utama", 4, Fish::Gurame};
    f.Ponds = {{"A", 2, Fish::Nila}, {"B", 3, Fish::Lele}, {"C", 5, Fish::Gurame}};
    f.Counts = {3, 1, 4};
    // The empty list in the middle has to come out as [] and hold its place between its
    // neighbours.
    f.Tags = {{"x"}, {}, {"y", "z"}};
    f.Gate = {1.5f, -2};
    return f;
}

} // namespace

using engine::json::Decode;
using engine::json::Encode;

TEST(JsonFields, SmallRecordEncodesCompactInDeclaredOrder) {
    EXPECT_EQ(Encode(Pond{}), R"({"Name":"Kolam","Level":1,"Kind":1})");
    EXPECT_EQ(Encode(Unsorted{}), R"({"Zeta":1,"Alpha":2,"Mid":3})");
}

TEST(JsonFields, EveryKindOfFieldEncodesLiterally) {
    // Whole floats keep a decimal point, so Gate.y prints as -2.0, while integers such as Coins
    // print bare. Kind appears as its number, 7 for Gurame.
    EXPECT_EQ(Encode(BusyFarm()),
              R"({"Owner":"Sari","Open":false,"Coins":-42,"Days":12,"Rate":0.5,"Price":2.25,)"
              R"("Main":{"Name":"Utama","Level":4,"Kind":7},)"
              R"("Ponds":[{"Name":"A","Level":2,"Kind":2},{"Name":"B","Level":3,"Kind":1},)"
              R"({"Name":"C","Level":5,"Kind":7}],"Counts":[3,1,4],"Tags":[["x"],[],["y","z"]],)"
              R"("Gate":{"x":1.5,"y":-2.0}})");
}

TEST(JsonFields, RoundTripKeepsExtremesAndFloats) {
    Farm f = BusyFarm();
    f.Coins = std::numeric_limits<std::int64_t>::min();
    f.Days = std::numeric_limits<std::uint32_t>::max();
    f.Rate = 0.1f;
    // One third has no finite decimal form, so the exact comparison below holds only if enough
    // digits are printed to get the same double back.
    f.Price = 1.0 / 3.0;
    const std::string text = Encode(f);
    // A float prints as its own shortest form, not as the widened double.
    EXPECT_NE(text.find(R"("Rate":0.1,)"), std::string::npos) << text;

    Farm back;
    // The second Decode, in the message, runs only when the assertion fails; a passing run decodes
    // once.
    ASSERT_TRUE(Decode(text, back)) << Decode(text, back).reason;
    EXPECT_EQ(back.Coins, f.Coins);
    EXPECT_EQ(back.Days, f.Days);
    EXPECT_EQ(back.Rate, 0.1f);
    EXPECT_EQ(back.Price, 1.0 / 3.0);
    // Encoding again covers the members that have no comparison of their own here, such as the
    // lists and the nested records.
    EXPECT_EQ(Encode(back), text);
}

TEST(JsonFields, NonFiniteFloatsSaveAsNullAndReadAsNaN) {
    Farm f;
    f.Rate = std::numeric_limits<float>::infinity();
    f.Price = std::nan("");
    const std::string text = Encode(f);
    // Rate and Price are neighbours in the field list, so one search covers both nulls. Infinity
    // is not preserved: it leaves as null and comes back as NaN.
    EXPECT_NE(text.find(R"("Rate":null,"Price":null)"), std::string::npos) << text;
    Farm back;
    ASSERT_TRUE(Decode(text, back));
    // NaN never equals itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(back.Rate));
    EXPECT_TRUE(std::isnan(back.Price));
}

TEST(JsonFields, DecodeOverwritesOnlyPresentFieldsAndIgnoresUnknown) {
    Farm f = BusyFarm();
    // Coins comes before Owner here although the struct declares them the other way round: the
    // text may give members in another order. The unknown names, one of them holding nested data,
    // do not make the result fail.
    ASSERT_TRUE(Decode(R"({"Coins":5,"Unknown":{"deep":[1,"x",null]},"Owner":"Dewi","Later":true})", f));
    EXPECT_EQ(f.Coins, 5);
    EXPECT_EQ(f.Owner, "Dewi");

    Farm expected = BusyFarm();
    expected.Coins = 5;
    expected.Owner = "Dewi";
    // Farm has no equality operator, so comparing the encoded text stands in for one and covers
    // each listed field at once.
    EXPECT_EQ(Encode(f), Encode(expected));
}

TEST(JsonFields, NestedRecordAndListsAreReplacedWhole) {
    Farm f = BusyFarm();
    ASSERT_TRUE(Decode(R"({"Main":{"Level":9},"Ponds":[{"Name":"Baru"}],"Tags":[]})", f));
    // Members absent from the nested text take that record's defaults, not the old values.
    EXPECT_EQ(f.Main.Name, "Kolam");
    EXPECT_EQ(f.Main.Level, 9);
    EXPECT_EQ(f.Main.Kind, Fish::Lele);
    // Three ponds become one: the list is not merged by index. The first old pond had Level 2, yet
    // the new one shows the default 1.
    ASSERT_EQ(f.Ponds.size(), 1u);
    EXPECT_EQ(f.Ponds[0].Name, "Baru");
    EXPECT_EQ(f.Ponds[0].Level, 1);
    // A list that is present but empty clears the member, unlike Counts below, which the text does
    // not mention.
    EXPECT_TRUE(f.Tags.empty());
    EXPECT_EQ(f.Counts, (std::vector<int>{3, 1, 4})) << "absent list kept";
}

TEST(JsonFields, IntegerFieldsAcceptIntegralNumbersInRange) {
    struct Case {
        const char* text;
        std::int64_t coins;
        std::uint32_t days;
    };
    // What counts is the value, not the spelling: 3.0 and 1e3 have no fraction and are accepted as
    // 3 and 1000. The last two rows sit exactly on the limits of the 64-bit field, and Days
    // reaches its 32-bit maximum in one of them.
    const Case cases[] = {
        {R"({"Coins":3.0,"Days":7.0})", 3, 7},
        {R"({"Coins":-0.0,"Days":1e3})", 0, 1000},
        {R"({"Coins":-9223372036854775808,"Days":4294967295})", std::numeric_limits<std::int64_t>::min(),
         4294967295u},
        {R"({"Coins":9223372036854775807,"Days":0})", std::numeric_limits<std::int64_t>::max(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Farm f;
        auto r = Decode(c.text, f);
        // A new Farm already holds 0 in Coins and Days, so for rows that expect 0 it is this
        // assertion that shows the text was accepted.
        ASSERT_TRUE(r) << r.reason;
        EXPECT_EQ(f.Coins, c.coins);
        EXPECT_EQ(f.Days, c.days);
    }
    Farm f;
    ASSERT_TRUE(Decode(R"({"Rate":2,"Price":-7})", f)) << "a float field takes an integer";
    EXPECT_EQ(f.Rate, 2.0f);
    EXPECT_EQ(f.Price, -7.0);
}

TEST(JsonFields, UnreadableTextLeavesTheObjectUnchanged) {
    // The first three are not valid JSON: a missing brace, no text at all, and extra text after
    // the object. The last three are valid JSON but not objects. Both groups must leave applied
    // false.
    const char* cases[] = {
        R"({"Owner":"x")", "", R"({"Owner":"x"} trailing)", "[1,2]", "null", "7",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Farm f = BusyFarm();
        const std::string before = Encode(f);
        // Declared outside the macro because EXPECT_NO_THROW wraps its statement in a block of its
        // own; a variable declared inside would be gone before the checks below.
        engine::json::Result r;
        EXPECT_NO_THROW(r = Decode(text, f));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.applied);
        EXPECT_FALSE(r.reason.empty());
        EXPECT_EQ(Encode(f), before);
    }
    Farm f;
    // The wording separates the two kinds of failure: valid JSON of the wrong type names the type
    // it got, while broken text is called malformed.
    EXPECT_TRUE(Decode("[1,2]", f).reason.starts_with("expected object, got array"));
    EXPECT_TRUE(Decode("{", f).reason.starts_with("malformed JSON: "));
}

// Each bad member is named by its path and keeps its value; every other member is still read.
TEST(JsonFields, BadMembersAreNamedAndTheRestIsKept) {
    struct Case {
        const char* text;
        const char* reason; // the start of the expected reason
    };
    // Several rows lie just past a limit: 4294967296 is one more than the 32-bit maximum and
    // 9223372036854775808 one more than the signed 64-bit maximum. 1e300 is a fine double but far
    // beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"Coins":"lots"})", "Coins: expected integer, got string"},
        {R"({"Open":1})", "Open: expected boolean, got number 1"},
        {R"({"Owner":null})", "Owner: expected string, got null"},
        {R"({"Owner":7})", "Owner: expected string, got number 7"},
        {R"({"Days":-1})", "Days: expected integer in [0, 4294967295], got number -1"},
        {R"({"Days":4294967296})", "Days: expected integer in [0, 4294967295], got number 4294967296"},
        {R"({"Days":4294967296.0})", "Days: expected integer in [0, 4294967295]"},
        {R"({"Coins":9223372036854775808})", "Coins: expected integer in [-9223372036854775808, "},
        {R"({"Coins":9.3e18})", "Coins: expected integer in [-9223372036854775808, "},
        {R"({"Coins":2.5})", "Coins: expected integer, got number 2.5"},
        {R"({"Rate":"fast"})", "Rate: expected number, got string"},
        {R"({"Rate":1e300})", "Rate: expected number in float range, got number 1e+300"},
        {R"({"Main":[]})", "Main: expected object, got array"},
        {R"({"Ponds":{}})", "Ponds: expected array, got object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same bad member beside a good one: the good one is read, the bad one stays.
        std::string text = c.text;
        // Position 1 is just after the opening brace, so {"Open":1} becomes
        // {"Price":9.5,"Open":1}.
        text.insert(1, R"("Price":9.5,)");
        Farm f = BusyFarm();
        engine::json::Result r;
        EXPECT_NO_THROW(r = Decode(text, f));
        EXPECT_FALSE(r.ok);
        // The result is both not ok and applied: a bad member is reported but does not undo the
        // good one beside it.
        EXPECT_TRUE(r.applied);
        ASSERT_EQ(r.issues.size(), 1u);
        EXPECT_TRUE(r.reason.starts_with(c.reason)) << r.reason;
        EXPECT_EQ(f.Price, 9.5);
        Farm expected = BusyFarm();
        expected.Price = 9.5;
        // Everything except Price must match BusyFarm, which shows that the bad member kept its
        // old value and did not fall back to Farm's default.
        EXPECT_EQ(Encode(f), Encode(expected));
    }
}

TEST(JsonFields, InsideListsAndNestedRecordsOnlyTheBadPartTakesItsDefault) {
    Farm f = BusyFarm();
    auto r =
        Decode(R"({"Main":{"Name":"Besar","Kind":300},"Ponds":[{"Name":"A"},null,{"Name":"C","Level":"x"}],)"
               R"("Tags":[["a"],["b",3]],"Counts":[1,null,3],"Gate":{"x":4,"y":true},"Coins":8})",
               f);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.applied);
    std::vector<std::string> paths;
    for (const auto& issue : r.issues)
        paths.push_back(issue.path);
    // The issues follow the order in which Farm declares its fields, not the order in the text:
    // Tags stands before Counts in the text, but Counts[1] is listed first. A path joins member
    // names with dots and adds list positions in brackets.
    EXPECT_EQ(paths, (std::vector<std::string>{"Main.Kind", "Ponds[1]", "Ponds[2].Level", "Counts[1]",
                                               "Tags[1][1]", "Gate.y"}))
        << r.reason;
    EXPECT_EQ(f.Main.Name, "Besar");
    // 300 does not fit the enum's 8-bit type. The nested record starts from its defaults, so Kind
    // ends as Lele and not as the Gurame that BusyFarm had put there.
    EXPECT_EQ(f.Main.Kind, Fish::Lele);
    ASSERT_EQ(f.Ponds.size(), 3u) << "a bad element keeps its place";
    EXPECT_EQ(f.Ponds[0].Name, "A");
    EXPECT_EQ(f.Ponds[1].Name, "Kolam");
    EXPECT_EQ(f.Ponds[2].Name, "C");
    EXPECT_EQ(f.Ponds[2].Level, 1);
    // A rejected list element becomes the empty value of its type: the 3 among strings turns into
    // an empty string, and the null among integers below turns into 0.
    EXPECT_EQ(f.Tags, (std::vector<std::vector<std::string>>{{"a"}, {"b", ""}}));
    EXPECT_EQ(f.Counts, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(f.Gate.x, 4.0f);
    // Gate is replaced whole like other nested records, so y falls back to 0 and not to the
    // earlier -2.
    EXPECT_EQ(f.Gate.y, 0.0f);
    EXPECT_EQ(f.Coins, 8);
}

TEST(JsonFields, MembersCountsOnlyTheRecordsOwnMembers) {
    Farm f;
    EXPECT_EQ(Decode("{}", f).members, 0u);
    EXPECT_EQ(Decode(R"({"Other":1,"More":[]})", f).members, 0u);
    // Other is no field of Farm, so it is not counted. Coins and Owner are, which makes members 2,
    // but Owner holds a number where text belongs, so membersRead below is 1.
    EXPECT_EQ(Decode(R"({"Other":1,"Coins":2,"Owner":3})", f).members, 2u);
    EXPECT_EQ(Decode(R"({"Other":1,"Coins":2,"Owner":3})", f).membersRead, 1u);
    // Ponds holds a bad element and still counts as read, because the list itself was taken; Owner
    // does not count, which leaves 1.
    EXPECT_EQ(Decode(R"({"Ponds":[null],"Owner":3})", f).membersRead, 1u) << "a list read in part counts";
}

TEST(JsonFields, AValueNestedTooDeepFailsOnlyItsOwnMember) {
    using engine::json::MaxDepth;
    // The outer object is level 1 and the loops add depth - 1 arrays inside it, so nested(3, "1")
    // gives {"Unknown":[[1]]}.
    auto nested = [](int depth, const std::string& inner) {
        std::string text = R"({"Unknown":)";
        for (int i = 1; i < depth; ++i)
            text += "[";
        text += inner;
        for (int i = 1; i < depth; ++i)
            text += "]";
        return text + "}";
    };
    Farm f;
    EXPECT_TRUE(Decode(nested(MaxDepth, "1"), f)) << "the limit itself is fine";
    // One level over the limit. The deep value hangs under a name Farm does not have, and still it
    // is reported, with no member path in front of the reason.
    auto r = Decode(nested(MaxDepth + 1, "1"), f);
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.reason, "a value nested deeper than " + std::to_string(MaxDepth) + " levels is left out");
    // Brackets inside strings do not count; a hundred thousand levels do not crash.
    const std::string brackets(40, '[');
    // The escaped quote does not end the string, so the bracket after it is still text and must
    // come back in Owner.
    EXPECT_TRUE(Decode(R"({"Owner":")" + brackets + R"(\"]"})", f));
    EXPECT_EQ(f.Owner, brackets + "\"]");
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Here the deep array is the whole text, so there is no object to read members from and
    // nothing is applied.
    EXPECT_FALSE(Decode(deep, f).applied);
    // The members beside a deep one are read; the deep one keeps its value.
    f = Farm{};
    // The starting value 4 makes the outcomes distinguishable. The outer array of the deep text is
    // itself a readable list with one element, so Counts ends as {0} and not as {4} or empty.
    f.Counts = {4};
    r = Decode(R"({"Owner":"Sari","Counts":)" + deep + R"(,"Coins":7,"Tags":[["a",)" + deep + "]]}", f);
    EXPECT_TRUE(r.applied);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(f.Owner, "Sari");
    EXPECT_EQ(f.Coins, 7);
    EXPECT_EQ(f.Counts, (std::vector<int>{0})) << "the list element that held it takes its default";
    ASSERT_EQ(f.Tags.size(), 1u);
    // The deep array stood where a string belongs, so its slot holds an empty string and the "a"
    // before it survives.
    EXPECT_EQ(f.Tags[0], (std::vector<std::string>{"a", ""}));
    EXPECT_NE(r.reason.find("nested deeper than"), std::string::npos) << r.reason;
}

TEST(JsonFields, ABadStringFailsOnlyItsOwnMember) {
    struct Case {
        // Goes between the quotes unchanged. A doubled backslash in the rows below therefore
        // reaches the decoder as a JSON escape, while \x puts a raw byte there.
        std::string owner; // the Owner member's text inside the quotes
        bool kept;         // the string itself reads
    };
    // Some literals are split in two because a C++ hex escape takes as many hex digits as follow:
    // "\xffdi" would swallow the d. The row with "(" after \xc3 needs no split, since a bracket is
    // no hex digit.
    const Case cases[] = {
        {"Bu\xff"
         "di",
         false},              // a byte that is no UTF-8
        {"Bu\xc3(di", false}, // a broken two-byte sequence
        {"Bu\xed\xa0\x80"
         "di",
         false},                     // a surrogate written as UTF-8
        {"Bu\\ud800di", false},      // a lone high surrogate escape
        {"Bu\\udc00di", false},      // a lone low surrogate escape
        {"Bu\\ud800\\u0041", false}, // a high surrogate followed by no low one
        {"Bu\\qdi", false},          // an escape JSON does not have
        {"Bu\x01"
         "di",
         false},                      // a raw control character
        {"Bu\\ud83d\\ude00di", true}, // a proper pair
        {"Bud\xc3\xa9", true},        // proper UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        Farm f;
        // Differs from the default Owner, so a kept value cannot be mistaken for a reset one.
        f.Owner = "Lama";
        // The same string is used twice, as a member and as the middle element of a nested list,
        // with good values before, between and after. Open is sent as false, the opposite of its
        // default, to show that reading goes on past both bad strings.
        const std::string text = R"({"Coins":5,"Owner":")" + c.owner + R"(","Tags":[["x",")" + c.owner +
                                 R"(","y"]],"Open":false})";
        auto r = Decode(text, f);
        ASSERT_TRUE(r.applied) << r.reason;
        EXPECT_EQ(f.Coins, 5);
        EXPECT_FALSE(f.Open);
        ASSERT_EQ(f.Tags.size(), 1u);
        ASSERT_EQ(f.Tags[0].size(), 3u);
        EXPECT_EQ(f.Tags[0][0], "x");
        EXPECT_EQ(f.Tags[0][2], "y");
        if (c.kept) {
            EXPECT_TRUE(r.ok) << r.reason;
            EXPECT_NE(f.Owner, "Lama");
            EXPECT_EQ(f.Tags[0][1], f.Owner);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(f.Owner, "Lama") << "the bad string keeps the member's value";
            EXPECT_EQ(f.Tags[0][1], "") << "a bad element takes its default in its place";
            // Every row marked false gets this same wording, also the unknown escape and the raw
            // control character. The reason joins the issues, so both paths can be found in one
            // text.
            EXPECT_NE(r.reason.find("Owner: invalid UTF-8"), std::string::npos) << r.reason;
            EXPECT_NE(r.reason.find("Tags[0][1]: invalid UTF-8"), std::string::npos) << r.reason;
        }
    }
}

namespace {

// All defaults lie within the ranges below, so an untouched member is never reported. Volume is
// the one field that falls back to its default instead of being clamped, and the range for Counts
// applies to each element of the list.
struct Tank {
    int Fry = 10;
    std::int64_t Money = 500;
    float Volume = 1;
    double Depth = 2;
    std::vector<int> Counts;
    unsigned Seats = 3;
    ENGINE_FIELDS(Tank, Fry, Money, Volume, Depth, Counts, Seats)
    ENGINE_FIELD_RANGES({"Fry", 0, 1000}, {"Money", 0, 1e15},
                        {"Volume", 0, 1, engine::json::OutOfRange::Default}, {"Depth", 0.5, 10},
                        {"Counts", 0, 99}, {"Seats", 1, 1e12})
};

struct Site {
    std::vector<Tank> Tanks;
    ENGINE_FIELDS(Site, Tanks)
};

// A range names its field by a string, so a name that matches no member still compiles.
// UnknownRangeFields is what brings such a mismatch to light.
struct Typo {
    int Fry = 0;
    ENGINE_FIELDS(Typo, Fry)
    ENGINE_FIELD_RANGES({"Fyr", 0, 1})
};

} // namespace

TEST(JsonFields, RangesClampOrDefaultAndAreReported) {
    struct Case {
        const char* text;
        const char* encoded; // the whole record afterwards
        const char* reason;  // "" when the text fits
    };
    // Both ends of a range belong to it: the first row sits on several limits and reports nothing.
    // A null for Volume is refused because NaN lies in no range, whereas Farm's Rate, which has no
    // range, reads null as NaN.
    const Case cases[] = {
        {R"({"Fry":1000,"Money":0,"Volume":0.5,"Depth":0.5,"Counts":[0,99],"Seats":1})",
         R"({"Fry":1000,"Money":0,"Volume":0.5,"Depth":0.5,"Counts":[0,99],"Seats":1})", ""},
        {R"({"Fry":-4})", R"({"Fry":0,"Money":500,"Volume":1.0,"Depth":2.0,"Counts":[],"Seats":3})",
         "Fry: value -4 is outside [0, 1000]; clamped to 0"},
        {R"({"Money":-1})", R"({"Fry":10,"Money":0,"Volume":1.0,"Depth":2.0,"Counts":[],"Seats":3})",
         "Money: value -1 is outside [0, 1000000000000000]; clamped to 0"},
        {R"({"Volume":7})", R"({"Fry":10,"Money":500,"Volume":1.0,"Depth":2.0,"Counts":[],"Seats":3})",
         "Volume: value 7 is outside [0, 1]; the default is kept"},
        {R"({"Volume":null})", R"({"Fry":10,"Money":500,"Volume":1.0,"Depth":2.0,"Counts":[],"Seats":3})",
         "Volume: not a number; the default is kept"},
        {R"({"Depth":0})", R"({"Fry":10,"Money":500,"Volume":1.0,"Depth":0.5,"Counts":[],"Seats":3})",
         "Depth: value 0 is outside [0.5, 10]; clamped to 0.5"},
        {R"({"Depth":1e300})", R"({"Fry":10,"Money":500,"Volume":1.0,"Depth":10.0,"Counts":[],"Seats":3})",
         "Depth: value 1e+300 is outside [0.5, 10]; clamped to 10"},
        {R"({"Counts":[5,-1,100]})",
         R"({"Fry":10,"Money":500,"Volume":1.0,"Depth":2.0,"Counts":[5,0,99],"Seats":3})",
         "Counts[1]: value -1 is outside [0, 99]; clamped to 0; Counts[2]: value 100 is outside [0, 99]; "
         "clamped to 99"},
        // A range wider than the type clamps to the type's own limit.
        {R"({"Seats":0})", R"({"Fry":10,"Money":500,"Volume":1.0,"Depth":2.0,"Counts":[],"Seats":1})",
         "Seats: value 0 is outside [1, 1000000000000]; clamped to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tank t;
        auto r = Decode(c.text, t);
        EXPECT_TRUE(r.applied);
        // A clamped value is stored and still makes the result not ok; ok holds just when there is
        // nothing to report.
        EXPECT_EQ(r.ok, std::string(c.reason).empty());
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(Encode(t), c.encoded);
    }
    // Ranges hold inside lists of records too, with the element's path.
    Site site;
    // The empty first element becomes a default Tank and pushes the offending one to index 1, so
    // the path has to carry the right position.
    auto r = Decode(R"({"Tanks":[{},{"Fry":5000}]})", site);
    EXPECT_EQ(r.reason, "Tanks[1].Fry: value 5000 is outside [0, 1000]; clamped to 1000");
    EXPECT_EQ(site.Tanks[1].Fry, 1000);
}

TEST(JsonFields, ARangeNamingNoFieldIsFound) {
    EXPECT_TRUE(engine::json::UnknownRangeFields<Tank>().empty());
    EXPECT_EQ(engine::json::UnknownRangeFields<Typo>(), std::vector<std::string>{"Fyr"});
}

TEST(JsonFields, Utf8IsKeptByteForByte) {
    Farm f;
    // Mixes UTF-8 sequences of three, four and two bytes with characters JSON must escape: quotes,
    // a backslash, a newline and a tab.
    f.Owner = "Bu Sari \xE2\x80\x94 \xF0\x9F\x90\x9F caf\xC3\xA9 \"kutip\" \\ \n tab\t";
    const std::string text = Encode(f);
    // Non-ASCII goes out as raw UTF-8, not as \u escapes.
    EXPECT_NE(text.find("\xE2\x80\x94 \xF0\x9F\x90\x9F caf\xC3\xA9"), std::string::npos) << text;
    Farm back;
    ASSERT_TRUE(Decode(text, back));
    EXPECT_EQ(back.Owner, f.Owner);

    ASSERT_TRUE(Decode(R"({"Owner":"caf\u00e9 \ud83d\udc1f"})", back));
    EXPECT_EQ(back.Owner, "caf\xC3\xA9 \xF0\x9F\x90\x9F");
}

namespace {

struct Animal {
    virtual ~Animal() = default;
    virtual int Legs() const { return 4; }
};

// Having virtual functions and a base class does not get in the way: the text holds just the
// listed field.
struct Cat : Animal {
    int Lives = 9;
    int Legs() const override { return 4; }
    ENGINE_FIELDS(Cat, Lives)
};

struct Record : engine::json::Serializable {
    std::string Title = "untitled";
};

// The field list may name an inherited member: Title belongs to Record, which has no list of its
// own.
struct Diary : Record {
    int Pages = 10;
    std::vector<Pond> Visited;
    ENGINE_SERIALIZABLE(Diary, Title, Pages, Visited)
};

} // namespace

TEST(JsonFields, PolymorphicRecordsEncodeThroughTheirBase) {
    Cat cat;
    cat.Lives = 3;
    EXPECT_EQ(Encode(cat), R"({"Lives":3})");

    Diary diary;
    // Through this reference the calls know nothing of Diary, so the right text below shows that
    // they are dispatched to the real type.
    engine::json::Serializable& any = diary;
    EXPECT_EQ(any.EncodeJson(), R"({"Title":"untitled","Pages":10,"Visited":[]})");
    ASSERT_TRUE(any.DecodeJson(R"({"Title":"Hari 1","Visited":[{"Level":2}]})"));
    EXPECT_EQ(diary.Title, "Hari 1");
    EXPECT_EQ(diary.Pages, 10);
    ASSERT_EQ(diary.Visited.size(), 1u);
    EXPECT_EQ(diary.Visited[0].Level, 2);

    // Decoding through the base reports problems in the same form as Decode, path first.
    auto bad = any.DecodeJson(R"({"Pages":"many"})");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.reason, "Pages: expected integer, got string");
}

namespace {

// Each integer equals its own number, so a field that is skipped or swapped shows up as a wrong
// value at its position. The last field is a string, which tells the end of the list apart from
// the rest.
struct Wide {
    int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
    int f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20;
    int f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30;
    int f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40;
    std::string f41 = "last";
    ENGINE_FIELDS(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17,
                  f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35,
                  f36, f37, f38, f39, f40, f41)
};

} // namespace

TEST(JsonFields, ManyFieldsAllTakePart) {
    Wide w;
    const auto parsed = engine::json::Value::parse(Encode(w));
    ASSERT_EQ(parsed.size(), 41u);
    int i = 1;
    // The names are padded with zeros, so alphabetical order equals declared order, and counting
    // by position works whichever of the two the tree uses.
    for (const auto& [name, value] : parsed.items()) {
        if (i <= 40) {
            EXPECT_EQ(value, i) << name;
        }
        ++i;
    }
    EXPECT_EQ(parsed.back(), "last");

    ASSERT_TRUE(Decode(R"({"f40":-40,"f41":"changed","f01":-1})", w));
    EXPECT_EQ(w.f01, -1);
    EXPECT_EQ(w.f40, -40);
    EXPECT_EQ(w.f41, "changed");
    EXPECT_EQ(w.f20, 20);
}

// The encoder writes text straight from the fields; it must be exactly the text of the tree.
TEST(JsonFields, DirectTextIsTheTreesText) {
    // The slow path used as the reference: the codec fills a value tree, which is then dumped. The
    // type has to be stripped of const and reference first, because decltype of the parameter
    // gives a const reference.
    auto viaTree = [](const auto& value) {
        engine::json::Value tree;
        engine::json::Codec<std::remove_cvref_t<decltype(value)>>::Write(value, tree);
        return engine::json::detail::Dump(tree);
    };
    Farm f = BusyFarm();
    EXPECT_EQ(Encode(f), viaTree(f));
    // The last five rows are not valid UTF-8: stray bytes, a sequence cut short, a surrogate, an
    // overlong slash and a code point just past U+10FFFF. The loop demands only that both paths
    // agree on them, not what they turn into.
    const char* owners[] = {"",
                            "tab\tnew\nline\r\x01\x1f\x7f",
                            "\"\\/",
                            "caf\xC3\xA9 \xF0\x9F\x90\x9F",
                            "bad \xFF\xFE end",
                            "cut \xE2\x80",
                            "\xED\xA0\x80",
                            "\xC0\xAF",
                            "\xF4\x90\x80\x80"};
    for (const char* owner : owners) {
        f.Owner = owner;
        EXPECT_EQ(Encode(f), viaTree(f)) << owner;
    }
    // Includes both zeros, neighbouring powers of ten, the smallest subnormal (5e-324) and the
    // largest finite double. The last two entries have no form as a JSON number.
    const double prices[] = {0,
                             -0.0,
                             1,
                             0.1,
                             1.0 / 3,
                             1e14,
                             1e15,
                             1e16,
                             123456789012345680.0,
                             1e-5,
                             1.5e-4,
                             0.001,
                             12.5,
                             -7.25,
                             2.5e-7,
                             5e-324,
                             1e100,
                             1.7976931348623157e308,
                             999.99,
                             1234567.0,
                             0.3,
                             std::nan(""),
                             -std::numeric_limits<double>::infinity()};
    const float rates[] = {0.1f, 1e-7f, 3.4028235e38f, 16777216.f, 0.3f, -2.5f};
    for (double price : prices) {
        f.Price = price;
        EXPECT_EQ(Encode(f), viaTree(f)) << price;
    }
    for (float rate : rates) {
        f.Rate = rate;
        EXPECT_EQ(Encode(f), viaTree(f)) << rate;
    }
    // And a sweep of doubles across the exponents.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = rng();
        double d;
        // Copying the bits gives doubles of either sign and of all exponents, where a uniform draw
        // of values would hardly reach the tiny ones.
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        // Odd rounds use the raw double; even rounds use a float-rounded number of more ordinary
        // size. For example, bits of 91 give 91 times 2 to the power 31 - 30, which is 182.
        f.Price = i % 2 ? d
                        : static_cast<double>(static_cast<float>(std::ldexp(
                              static_cast<double>(bits % 100000), static_cast<int>(bits % 60) - 30)));
        // A fatal assertion stops at the first mismatch, where a non-fatal one could print
        // thousands of lines.
        ASSERT_EQ(Encode(f), viaTree(f)) << f.Price;
    }
    f.Coins = std::numeric_limits<std::int64_t>::min();
    f.Days = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(Encode(f), viaTree(f));
}
