/*
 * Feeds small JSON texts to an asset database, resolves the references between them, and checks
 * the loaded objects or the problem lines. Each database registers two kinds, so that a reference
 * to an asset of the wrong kind can be tried as well as one to a missing key. Texts go in first
 * and Resolve runs once after them, because an asset may name a key that a later text brings.
 */
#include "engine/data/AssetDatabase.h"

#include <gtest/gtest.h>

namespace {

enum class Colour { Red, Green };

struct Thing : engine::Asset {
    ENGINE_ASSET(Thing)
    std::string Name = "thing";
    int Price = 0;
    Colour Tint = Colour::Red;
    engine::AssetRef<Thing> Next;
    std::vector<engine::AssetRef<Thing>> Parts;
    engine::TemplateName Model;
    ENGINE_FIELDS(Thing, Name, Price, Tint, Next, Parts, Model)
    ENGINE_FIELD_RANGES({"Price", -1000, 100})

    void Validate(engine::AssetCheck& check) const override {
        // The declared range starts at -1000, so a price of -1 passes it unclamped and is reported
        // here. A price of 500 is clamped to 100 and gives the range line alone.
        if (Price < 0) check.Problem("Price", "must not be negative");
    }
};

struct Other : engine::Asset {
    ENGINE_ASSET(Other)
    int Size = 1;
    ENGINE_FIELDS(Other, Size)
};

} // namespace

// Stands outside the unnamed namespace because a template can be specialised only in a namespace
// that encloses it. The table's order is also the order in which the message for a bad value lists
// the names: "Red, Green".
template <> struct engine::json::EnumNames<Colour> {
    static constexpr std::pair<Colour, const char*> Table[] = {{Colour::Red, "Red"},
                                                               {Colour::Green, "Green"}};
};
template <> struct engine::json::Codec<Colour> : engine::json::NamedEnumCodec<Colour> {};

namespace {

struct Db {
    engine::AssetDatabase db;
    Db() {
        db.RegisterKind<Thing>("Thing");
        db.RegisterKind<Other>("Other");
        // "Box" is the one template name that exists here; "Sphere" in the fault table relies on
        // being unknown.
        db.SetTemplateLookup([](const std::string& n) { return n == "Box"; });
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (auto& p : db.Problems())
            out.push_back(p.Line());
        return out;
    }
};

} // namespace

TEST(AssetDatabase, ReadsFieldsAndResolvesReferencesAcrossFiles) {
    Db d;
    // B goes in before A, so its references point at a key not loaded yet, and its second part
    // points at B itself.
    d.db.AddText("b.json", R"([{"Kind":"Thing","Key":"B","Name":"Bee","Price":5,"Tint":"Green","Next":"A",
                               "Parts":["A","B"],"Model":"Box"}])");
    d.db.AddText("a.json", R"([{"Kind":"Thing","Key":"A"}, {"Kind":"Other","Key":"O","Size":3}])");
    d.db.Resolve();
    // The streamed part is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(d.db.Ok()) << d.Lines().front();
    const Thing* b = d.db.Find<Thing>("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name, "Bee");
    EXPECT_EQ(b->Tint, Colour::Green);
    EXPECT_EQ(b->Next.Get(), d.db.Find<Thing>("A"));
    ASSERT_EQ(b->Parts.size(), 2u);
    EXPECT_EQ(b->Parts[1].Get(), b);
    EXPECT_EQ(b->AssetFile(), "b.json");
    EXPECT_EQ(d.db.Find<Thing>("O"), nullptr); // of another kind
    EXPECT_EQ(d.db.Find<Other>("O")->Size, 3);
    EXPECT_EQ(d.db.All<Thing>().size(), 2u);
}

// Every fault of a broken file is one line naming file, key and field; loading goes on.
TEST(AssetDatabase, ReportsEveryProblemAtOnceAsOneLineEach) {
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"{not json", "x.json: malformed JSON"},
        {R"({"Kind":"Thing"})", "x.json: expected an array of assets, got object"},
        {R"([5])", "x.json: [0]: expected an asset object, got number 5"},
        {R"([{"Kind":"Thing"}])", "x.json: [0]: Key: missing key"},
        {R"([{"Kind":"Ghost","Key":"G"}])", "x.json: G: Kind: unknown kind 'Ghost'"},
        {R"([{"Kind":"Thing","Key":"T","Price":"cheap"}])", "x.json: T: Price: expected integer"},
        {R"([{"Kind":"Thing","Key":"T","Price":500}])",
         "x.json: T: Price: value 500 is outside [-1000, 100]; clamped to 100"},
        {R"([{"Kind":"Thing","Key":"T","Tint":"Blue"}])", "x.json: T: Tint: expected one of Red, Green"},
        {R"([{"Kind":"Thing","Key":"T","Prise":3}])", "x.json: T: Prise: no such field in this kind"},
        {R"([{"Kind":"Thing","Key":"T","Next":"Nobody"}])", "x.json: T: Next: refers to 'Nobody', which no"},
        {R"([{"Kind":"Thing","Key":"T","Parts":["O"]},{"Kind":"Other","Key":"O"}])",
         "x.json: T: Parts[0]: refers to 'O', a Other, not a Thing"},
        {R"([{"Kind":"Thing","Key":"T","Model":"Sphere"}])",
         "x.json: T: Model: template 'Sphere' is made by no"},
        {R"([{"Kind":"Thing","Key":"T","Price":-1}])", "x.json: T: Price: must not be negative"},
        {R"([{"Kind":"Thing","Key":"T"},{"Kind":"Other","Key":"T"}])", "x.json: T: Key: duplicate key"},
    };
    for (const Case& c : cases) {
        // A fresh database for each case: nearly all of them use the key T, which would otherwise
        // be reported as a duplicate.
        Db d;
        d.db.AddText("x.json", c.text);
        d.db.Resolve();
        auto lines = d.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.text;
        // rfind with position 0 can match only at the start, so this is a prefix test and the
        // table may leave out the end of a message.
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
    }
    // Several faults in one file: all of them, and the good asset still loads.
    Db d;
    // Price -3 is inside the range but fails Validate, Z is no key, and 7 is no colour name. T
    // stays loaded in spite of its faults, so Parts[0] of Good still resolves.
    d.db.AddText("x.json", R"([{"Kind":"Thing","Key":"T","Price":-3,"Next":"Z","Tint":7},
                               {"Kind":"Thing","Key":"Good","Parts":["T","Z"]}])");
    d.db.Resolve();
    EXPECT_EQ(d.Lines().size(), 4u); // Price, Next, Tint of T; Parts[1] of Good
    ASSERT_NE(d.db.Find<Thing>("Good"), nullptr);
    EXPECT_EQ(d.db.Find<Thing>("Good")->Parts.size(), 1u); // the dangling entry is dropped
    EXPECT_EQ(d.db.Find<Thing>("T")->Tint, Colour::Red);   // bad value: the default stays
}
