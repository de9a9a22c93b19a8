/*
 * Checks the game's data files and the models they name, without starting the game. The first test
 * loads the real data into an asset database and looks up what the game relies on, from default
 * skins to the mission chain. The second feeds small broken texts through the same steps of
 * registering kinds, adding text and resolving references, and compares the one problem each must
 * report. The last builds the listed item models. Each load uses a database of its own, so the
 * tests share no state.
 */
#include "content/data/Catalogue.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/ScriptableObjects/BoatSkin.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/ScriptableObjects/GameMissionInfo.h"
#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/PeletItem.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/ScriptableObjects/TerpalItem.h"
#include "Scripts/ScriptableObjects/WarungSkinItem.h"
#include "content/data/ItemModels.h"
#include "content/scenes/MapContent.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Joins the problem lines into one text, so that a failed check prints what went wrong and not
// just that something did.
std::string problems(const engine::AssetDatabase& db) {
    std::string all;
    for (const auto& p : db.Problems())
        all += p.Line() + "\n";
    return all;
}

} // namespace

// The shipped content loads with no problem at all, and has every key the code and the
// first-run defaults name.
TEST(Catalogue, LoadsWholeWithEveryKeyTheGameNames) {
    engine::AssetDatabase db;
    content::LoadCatalogue(db, content::DataDir());
    // Stops the test here, since the lookups below would only repeat the same fault as a string of
    // missing keys.
    ASSERT_TRUE(db.Ok()) << problems(db);

    EXPECT_NE(db.Find<LumboSkinItem>("Lumbo_Skin_Biasa"), nullptr);
    EXPECT_NE(db.Find<LoketSkinItem>("LoketDefault"), nullptr);
    EXPECT_NE(db.Find<GateSkinItem>("GerbangDefault"), nullptr);
    EXPECT_NE(db.Find<WarungSkinItem>("WarungDefault"), nullptr);
    EXPECT_NE(db.Find<RoofSkinItem>("AtapDefault"), nullptr);
    EXPECT_NE(db.Find<ChairSkinItem>("KursiDefault"), nullptr);
    EXPECT_NE(db.Find<TerpalItem>("TerpalDefault"), nullptr);
    EXPECT_NE(db.Find<FoodItem>("PecelLele"), nullptr);
    // Three kinds share this key, so each kind's list is searched on its own. The generic lambda
    // takes a list of any of them.
    for (auto* owned : {"Default"}) {
        auto has = [&](auto list) {
            for (auto* s : list)
                if (s->Key == owned) return true;
            return false;
        };
        EXPECT_TRUE(has(db.All<PlayerSkin>()));
        EXPECT_TRUE(has(db.All<BikeSkin>()));
        EXPECT_TRUE(has(db.All<BoatSkin>()));
    }

    // Fish and fry of every rarity, each fry growing into a fish.
    std::set<ItemRarity> fishRarities, fryRarities;
    for (auto* f : db.All<BigFishItem>())
        fishRarities.insert(f->Rarity);
    // The price check keeps raising worthwhile: a grown fish must cost more than its fry, and
    // equal prices fail.
    for (auto* f : db.All<SmallFishItem>()) {
        fryRarities.insert(f->Rarity);
        EXPECT_TRUE(f->BiggerFish) << f->Key;
        EXPECT_TRUE(f->HasTag("babyfish")) << f->Key;
        EXPECT_GT(f->BiggerFish->MoneyPrice, f->MoneyPrice) << "raising " << f->Key << " must pay";
    }
    // A set drops repeats, so a size of 4 means four different rarities occur, however many fish
    // there are.
    EXPECT_EQ(fishRarities.size(), 4u);
    EXPECT_EQ(fryRarities.size(), 4u);
    EXPECT_FALSE(db.All<PeletItem>().empty());
    // Counted the same way: five different body types must each have at least one skin.
    std::set<SkinType> bodies;
    for (auto* s : db.All<PlayerSkin>())
        bodies.insert(s->Type);
    EXPECT_EQ(bodies.size(), 5u);

    // Every mission the maps start with is there, and the first main chain leads on.
    for (const std::string& key : content::DefaultMissionKeys())
        EXPECT_NE(db.Find<GameMissionInfo>(key), nullptr) << key;
    // The first default key is taken as the head of the main chain, so the order of that list
    // matters here.
    const GameMissionInfo* first = db.Find<GameMissionInfo>(content::DefaultMissionKeys().front());
    ASSERT_NE(first, nullptr);
    int chain = 0;
    // Follows only the first follow-up of each mission and ends at one that has none. The walk has
    // no limit of its own. It relies on loading to report a chain that loops back, which the Ok()
    // check above would have caught.
    for (const Velkor::Gameplay::Missions::MissionInfo* m = first; m;
         m = m->NextMissions.empty() ? nullptr : m->NextMissions.front().Get())
        ++chain;
    EXPECT_GE(chain, 5);
}

// Each broken file of real kinds gives one clear line naming file, key and field; loading
// goes on and nothing crashes.
TEST(Catalogue, BrokenFilesGiveOneLineEach) {
    // A broken file's text and the start of the one line it must produce.
    struct Case {
        const char* text;
        const char* line;
    };
    // An entry without a key is named by its position, as in [0]. A number out of range is
    // reported and then clamped to the nearest limit, so -5 becomes 0 for a price and 0 becomes 1
    // for a stack. The mission that names itself is the shortest possible loop.
    const Case cases[] = {
        {R"([{"Kind":"FishItem","Key":"X"}])", "bad.json: X: Kind: unknown kind 'FishItem'"},
        {R"([{"Kind":"PeletItem","Name":"Pelet"}])", "bad.json: [0]: Key: missing key"},
        {R"([{"Kind":"PeletItem","Key":"P","Name":"A"},{"Kind":"PeletItem","Key":"P","Name":"B"}])",
         "bad.json: P: Key: duplicate key"},
        {R"([{"Kind":"SmallFishItem","Key":"B","Name":"Bibit","BiggerFish":"Hiu"}])",
         "bad.json: B: BiggerFish: refers to 'Hiu', which no asset defines"},
        {R"([{"Kind":"PeletItem","Key":"P","Name":"Pelet","MoneyPrice":-5}])",
         "bad.json: P: MoneyPrice: value -5 is outside [0, 2147483647]; clamped to 0"},
        {R"([{"Kind":"PeletItem","Key":"P","Name":"Pelet","MaxStack":0}])",
         "bad.json: P: MaxStack: value 0 is outside [1, 1000000]; clamped to 1"},
        {R"([{"Kind":"ChairSkinItem","Key":"K","Name":"Kursi","ChairObject":"Model_Sofa"}])",
         "bad.json: K: ChairObject: template 'Model_Sofa' is made by no builder"},
        {R"([{"Kind":"GameMissionInfo","Key":"M","NextMissions":["M"]}])",
         "bad.json: M: NextMissions: the chain of follow-ups comes back to itself"},
        {R"([{"Kind":"ItemBundle","Key":"B","Products":["KursiDefault"],"MoneyPrice":"murah"}])",
         "bad.json: B: MoneyPrice: expected integer"},
        {R"([{"Kind":"ItemBundle","Key":"B","Name":"Kosong","Products":[]}])",
         "bad.json: B: Products: a bundle must sell something"},
        {R"([{"Kind":"SmallFishItem","Key":"B","Name":"Bibit"}])",
         "bad.json: B: BiggerFish: a fry must name the fish it grows into"},
        {R"([{"Kind":"PlayerSkin","Key":"Baju","Name":"Baju","Type":"Giant"}])",
         "bad.json: Baju: Type: expected one of Male, Mascular, Fat, Kid, Female"},
        {"[{\"Kind\":", "bad.json: malformed JSON"},
    };
    for (const Case& c : cases) {
        // A new database for each case, so that neither keys nor problems from one case reach the
        // next.
        engine::AssetDatabase db;
        content::RegisterKinds(db);
        // A valid file beside the broken one. The bundle case with the bad price also sells this
        // chair, so its price is the only thing wrong with it.
        db.AddText("base.json", R"([{"Kind":"ChairSkinItem","Key":"KursiDefault","Name":"Kursi"}])");
        db.AddText("bad.json", c.text);
        // References are checked only after both files are in, because an entry may name an asset
        // from another file.
        db.Resolve();
        // Exactly one problem: a second line would mean that one mistake sets off follow-on
        // reports.
        ASSERT_EQ(db.Problems().size(), 1u) << c.text << "\n" << problems(db);
        // Only the start is compared, so a message may go on with further detail, such as where
        // the JSON broke off.
        EXPECT_EQ(db.Problems()[0].Line().rfind(c.line, 0), 0u) << db.Problems()[0].Line();
        // The good entry must survive its broken neighbour, even when that file cannot be parsed
        // at all.
        EXPECT_NE(db.Find<ChairSkinItem>("KursiDefault"), nullptr);
    }
}

TEST(Catalogue, EveryModelBuilds) {
    for (const std::string& name : content::ItemModelNames())
        EXPECT_TRUE(content::ItemModel(name)) << name;
    // An unknown name gives an empty result and does not throw, which is how a template that no
    // builder makes can be told apart.
    EXPECT_FALSE(content::ItemModel("Model_Nothing"));
}
