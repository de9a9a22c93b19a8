#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

enum class Fish : std::int8_t { Lele = 1, Nila = 2, Gurame = 7 };

struct Pond {
    std::string Name = "Kolam";
    int Level = 1;
    Fish Kind = Fish::Lele;
    ENGINE_FIELDS(Pond, Name, Level, Kind)
};

struct Vec2 {
    float x = 0;
    float y = 0;
};

} // namespace

ENGINE_EXTERNAL_FIELDS(Vec2, x, y)

namespace {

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

struct Unsorted {
    int Zeta = 1;
    int Alpha = 2;
    int Mid = 3;
    ENGINE_FIELDS(Unsorted, Zeta, Alpha, Mid)
};

Farm BusyFarm() {
    Farm f;
    f.Owner = "Sari";
    f.Open = false;
    f.Coins = -42;
    f.Days = 12;
    f.Main = {"Utama", 4, Fish::Gurame};
    f.Ponds = {{"A", 2, Fish::Nila}, {"B", 3, Fish::Lele}, {"C", 5, Fish::Gurame}};
    f.Counts = {3, 1, 4};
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
    f.Price = 1.0 / 3.0;
    const std::string text = Encode(f);
    // A float prints as its own shortest form, not as the widened double.
    EXPECT_NE(text.find(R"("Rate":0.1,)"), std::string::npos) << text;

    Farm back;
    ASSERT_TRUE(Decode(text, back)) << Decode(text, back).reason;
    EXPECT_EQ(back.Coins, f.Coins);
    EXPECT_EQ(back.Days, f.Days);
    EXPECT_EQ(back.Rate, 0.1f);
    EXPECT_EQ(back.Price, 1.0 / 3.0);
    EXPECT_EQ(Encode(back), text);
}

TEST(JsonFields, NonFiniteFloatsSaveAsNullAndReadAsNaN) {
    Farm f;
    f.Rate = std::numeric_limits<float>::infinity();
    f.Price = std::nan("");
    const std::string text = Encode(f);
    EXPECT_NE(text.find(R"("Rate":null,"Price":null)"), std::string::npos) << text;
    Farm back;
    ASSERT_TRUE(Decode(text, back));
    EXPECT_TRUE(std::isnan(back.Rate));
    EXPECT_TRUE(std::isnan(back.Price));
}

TEST(JsonFields, DecodeOverwritesOnlyPresentFieldsAndIgnoresUnknown) {
    Farm f = BusyFarm();
    ASSERT_TRUE(Decode(R"({"Coins":5,"Unknown":{"deep":[1,"x",null]},"Owner":"Dewi","Later":true})", f));
    EXPECT_EQ(f.Coins, 5);
    EXPECT_EQ(f.Owner, "Dewi");

    Farm expected = BusyFarm();
    expected.Coins = 5;
    expected.Owner = "Dewi";
    EXPECT_EQ(Encode(f), Encode(expected));
}

TEST(JsonFields, NestedRecordAndListsAreReplacedWhole) {
    Farm f = BusyFarm();
    ASSERT_TRUE(Decode(R"({"Main":{"Level":9},"Ponds":[{"Name":"Baru"}],"Tags":[]})", f));
    // Members absent from the nested text take that record's defaults, not the old values.
    EXPECT_EQ(f.Main.Name, "Kolam");
    EXPECT_EQ(f.Main.Level, 9);
    EXPECT_EQ(f.Main.Kind, Fish::Lele);
    ASSERT_EQ(f.Ponds.size(), 1u);
    EXPECT_EQ(f.Ponds[0].Name, "Baru");
    EXPECT_EQ(f.Ponds[0].Level, 1);
    EXPECT_TRUE(f.Tags.empty());
    EXPECT_EQ(f.Counts, (std::vector<int>{3, 1, 4})) << "absent list kept";
}

TEST(JsonFields, IntegerFieldsAcceptIntegralNumbersInRange) {
    struct Case {
        const char* text;
        std::int64_t coins;
        std::uint32_t days;
    };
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
        ASSERT_TRUE(r) << r.reason;
        EXPECT_EQ(f.Coins, c.coins);
        EXPECT_EQ(f.Days, c.days);
    }
    Farm f;
    ASSERT_TRUE(Decode(R"({"Rate":2,"Price":-7})", f)) << "a float field takes an integer";
    EXPECT_EQ(f.Rate, 2.0f);
    EXPECT_EQ(f.Price, -7.0);
}

TEST(JsonFields, FailuresNameTheFieldAndLeaveTheObjectUnchanged) {
    struct Case {
        const char* text;
        const char* reason; // the start of the expected reason
    };
    const Case cases[] = {
        {R"({"Owner":"x")", "malformed JSON: "},
        {"", "malformed JSON: "},
        {R"({"Owner":"x"} trailing)", "malformed JSON: "},
        {"[1,2]", "expected object, got array"},
        {R"({"Owner":"Changed","Coins":"lots"})", "Coins: expected integer, got string"},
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
        {R"({"Main":{"Kind":300}})", "Main.Kind: expected integer in [-128, 127], got number 300"},
        {R"({"Main":{"Kind":"Nila"}})", "Main.Kind: expected integer, got string"},
        {R"({"Ponds":[{},{},{"Level":"x"}]})", "Ponds[2].Level: expected integer, got string"},
        {R"({"Ponds":{}})", "Ponds: expected array, got object"},
        {R"({"Ponds":[{}, null]})", "Ponds[1]: expected object, got null"},
        {R"({"Tags":[["a"],["b",3]]})", "Tags[1][1]: expected string, got number 3"},
        {R"({"Counts":[1,null]})", "Counts[1]: expected integer, got null"},
        {R"({"Gate":{"y":true}})", "Gate.y: expected number, got boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Farm f = BusyFarm();
        const std::string before = Encode(f);
        engine::json::Result r;
        EXPECT_NO_THROW(r = Decode(c.text, f));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.reason.starts_with(c.reason)) << r.reason;
        EXPECT_EQ(Encode(f), before);
    }
}

TEST(JsonFields, Utf8IsKeptByteForByte) {
    Farm f;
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

struct Cat : Animal {
    int Lives = 9;
    int Legs() const override { return 4; }
    ENGINE_FIELDS(Cat, Lives)
};

struct Record : engine::json::Serializable {
    std::string Title = "untitled";
};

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
    engine::json::Serializable& any = diary;
    EXPECT_EQ(any.EncodeJson(), R"({"Title":"untitled","Pages":10,"Visited":[]})");
    ASSERT_TRUE(any.DecodeJson(R"({"Title":"Hari 1","Visited":[{"Level":2}]})"));
    EXPECT_EQ(diary.Title, "Hari 1");
    EXPECT_EQ(diary.Pages, 10);
    ASSERT_EQ(diary.Visited.size(), 1u);
    EXPECT_EQ(diary.Visited[0].Level, 2);

    auto bad = any.DecodeJson(R"({"Pages":"many"})");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.reason, "Pages: expected integer, got string");
}

namespace {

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
