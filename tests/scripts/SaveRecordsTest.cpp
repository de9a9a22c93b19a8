/*
 * Runs the eight save records through loading and saving against an in-memory map, checking the
 * exact JSON a new player gets, the defaults and ranges applied to odd values, and how much of a
 * damaged text survives. The fixture points GameData's static save callbacks at the map and builds
 * a set of records. A test then puts texts into the map under record keys, calls LoadAllData, and
 * reads the typed records through GetData. Records keep what they loaded, so a test that loads a
 * second scenario refills the map and calls build() again first.
 */
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/EndYearPassData.h"
#include "Scripts/Data/FishTankData.h"
#include "Scripts/Data/InventoryData.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/data/GameData.h"
#include "framework/data/MissionData.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Velkor::Data;

namespace {

// Eight records in their fixed order, over an in-memory store.
struct Records : ::testing::Test {
    // Holds more than the record texts: saving adds an entry with the suffix ".PlayTime" beside
    // each record, and loading a damaged text adds one with ".corrupt".
    std::map<std::string, std::string> store;
    std::unique_ptr<GameData> set;
    void SetUp() override {
        // The encoder and the save method are static, so they outlive a single test; each set-up
        // assigns them again, with callbacks that capture this fixture's own map.
        GameData::Encoder = Encoder::Json();
        GameData::SaveMethod = {};
        GameData::SaveMethod.Save = [this](const std::string& k, const std::string& v) { store[k] = v; };
        // The count check matters: indexing a missing key would insert an empty entry, after which
        // HasData would report it and the store's size would be off.
        GameData::SaveMethod.Load = [this](const std::string& k) { return store.count(k) ? store[k] : ""; };
        GameData::SaveMethod.HasData = [this](const std::string& k) { return store.count(k) > 0; };
        build();
    }
    void build() {
        // Destroys the old set before the new one is constructed. With the assignment alone both
        // would exist for a moment, and records can also be reached globally through
        // Instance::Get.
        set.reset();
        // The argument order is the order in which Datas() lists the records, which the first test
        // checks by name.
        set =
            std::make_unique<GameData>(true, std::make_unique<LumboData>(), std::make_unique<FishTankData>(),
                                       std::make_unique<InventoryData>(), std::make_unique<CurrencyData>(),
                                       std::make_unique<MissionData>(), std::make_unique<UserData>(),
                                       std::make_unique<EndYearPassData>(), std::make_unique<OtherData>());
    }
};

} // namespace

TEST_F(Records, ANewPlayerSavesExactlyTheseTexts) {
    set->LoadAllData();
    set->SaveAllData();
    // Compared as text, so the order of the members, their spelling and the number format (1.0,
    // not 1) are all part of what must stay the same.
    const std::map<std::string, std::string> expected = {
        {"LumboData",
         R"({"LumboInfos":[{"UnlockedSpot":7,"LumboSkin":"Lumbo_Skin_Biasa","LoketSkin":"LoketDefault",)"
         R"("GateSkin":"GerbangDefault","WarungSkin":"WarungDefault","CashierRecruited":false,"Fishs":[],"ChairRoofs":[)"
         R"({"Pos":{"x":1,"y":0},"Roof":"AtapDefault","Chair":"KursiDefault"},)"
         R"({"Pos":{"x":1,"y":1},"Roof":"AtapDefault","Chair":"KursiDefault"},)"
         R"({"Pos":{"x":1,"y":2},"Roof":"AtapDefault","Chair":"KursiDefault"},)"
         R"({"Pos":{"x":1,"y":3},"Roof":"AtapDefault","Chair":"KursiDefault"},)"
         R"({"Pos":{"x":2,"y":0},"Roof":"AtapDefault","Chair":"KursiDefault"},)"
         R"({"Pos":{"x":3,"y":0},"Roof":"AtapDefault","Chair":"KursiDefault"},)"
         R"({"Pos":{"x":3,"y":1},"Roof":"AtapDefault","Chair":"KursiDefault"}],"Cooks":[]}]})"},
        {"FishTankData",
         R"({"FishTanks":[{"Capacity":5,"SmallFishs":[],"BigFishs":[],"FoodCount":0,"SkinKey":"TerpalDefault"}]})"},
        {"InventoryData", R"({"Items":[]})"},
        {"CurrencyData", R"({"Money":90000,"Diamond":20})"},
        {"MissionData", R"({"ClaimedMissions":[],"CurrentMissions":[]})"},
        {"UserData",
         R"({"PlayerName":"Varad","OwnedSkins":["Default"],"OwnedBikes":["Default"],)"
         R"("OwnedBoats":["Default"],"OwnedApartments":[],"CurrentSkin":"Default","CurrentBike":"Default",)"
         R"("CurrentBoat":"Default"})"},
        {"EndYearPassData",
         R"({"CollectedGiftCount":0,"ClaimedPremiumGifts":[],"ClaimedFreeGifts":[],)"
         R"("LastGiftGenerateDay":-1,"LumboGiftCount":0,"KotaGiftCount":0,"KampungGiftCount":0})"},
        {"OtherData",
         R"({"SoundVolume":1.0,"MusicVolume":1.0,"FPCamSens":1.0,"TPCamSens":1.0,"DataSaveTime":10.0,)"
         R"("FirstOpen":true,"UnlockedFeatures":[],"DebugLogs":[],"Aquariums":[],"LastLeleSoldDay":0,)"
         R"("CanSpawnKidStealer":false,"CanThrowRock":false,"Rain":false,"DailyFireworks":true,)"
         R"("PreferLocalData":true,"LastPlayedVersion":"","LastReportBugVersion":"","CurrentDay":0,"DetectedEvents":[]})"},
    };
    // Beside each text, its play time.
    std::map<std::string, std::string> texts;
    // Splits the store in two: play times are checked on the spot, and everything else must match
    // the expected map, so a missing record or a stray entry fails.
    for (const auto& [key, value] : store) {
        if (key.ends_with(".PlayTime"))
            EXPECT_EQ(value, "0.000") << key;
        else
            texts[key] = value;
    }
    EXPECT_EQ(texts, expected);
    // Eight texts and eight play times make 16 entries. As the texts already matched, this proves
    // that no record lacks its play time.
    EXPECT_EQ(store.size(), 2 * expected.size());
    std::vector<std::string> names;
    for (auto& r : set->Datas())
        names.push_back(r->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Lumbo", "Tangki Ikan", "Penyimpanan", "Keuangan", "Misi",
                                               "User", "Akhir Tahun", "Lainnya"}));
    // Compares addresses, not contents: the global lookup must give the very object that the set
    // owns.
    EXPECT_EQ(Instance::Get<CurrencyData>(), &set->GetData<CurrencyData>());
}

TEST_F(Records, StoredTextsReplaceListsAndKeepNewFieldsAtTheirDefaults) {
    // A new player starts with one tank, so a result of two shows that the stored list replaces
    // the default list and is not appended to it.
    store["FishTankData"] = R"({"FishTanks":[{"Capacity":7},{"Capacity":9,"SkinKey":"TerpalBiru"}]})";
    store["OtherData"] = R"({"SoundVolume":0.5,"Rain":true})"; // written before CurrentDay existed
    set->LoadAllData();
    auto& tanks = set->GetData<FishTankData>().FishTanks;
    ASSERT_EQ(tanks.size(), 2u);
    EXPECT_EQ(tanks[0].Capacity, 7);
    // An element read from a list starts from its type's own default, here an empty key, and not
    // from the "TerpalDefault" given to a new player's first tank.
    EXPECT_EQ(tanks[0].SkinKey, "");
    EXPECT_EQ(tanks[1].SkinKey, "TerpalBiru");
    auto& other = set->GetData<OtherData>();
    EXPECT_FLOAT_EQ(other.SoundVolume, 0.5f);
    // A member absent from the text keeps the default that the record had before loading.
    EXPECT_FLOAT_EQ(other.MusicVolume, 1.f);
    EXPECT_EQ(other.CurrentDay, 0);
    EXPECT_TRUE(other.Rain);
}

TEST_F(Records, SavingUserDataAnnouncesTheNameEachTimeFirst) {
    auto& user = set->GetData<UserData>();
    std::vector<std::string> seen;
    // Both callbacks append to the same vector, so it captures their order relative to each other
    // as well as their number.
    set->OnDataSaved([&](BaseData& r) { seen.push_back("saved " + r.Key()); });
    user.OnPlayerNameChanged.Add([&](const std::string& n) { seen.push_back("name " + n); });
    // Both callbacks are already registered here, yet the expected list starts with the first
    // Save(), so loading by itself must announce neither a name nor a save.
    set->LoadAllData();
    user.Save();
    // The name is unchanged since the first save; the announcement belongs to each save, not to a
    // change of name.
    user.Save();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"name Varad", "saved UserData", "name Varad", "saved UserData"}));
}

TEST_F(Records, EveryValueRangeNamesAField) {
    using engine::json::UnknownRangeFields;
    // A range refers to its field by name, so renaming a field without its range leaves an entry
    // that matches nothing. An empty result means that each entry found its field.
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::CurrencyData>().empty());
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::OtherData>().empty());
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::EndYearPassData>().empty());
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::FishTankData::FishTankInfo>().empty());
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::FishTankData::SmallFishData>().empty());
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::LumboData::LumboInfo>().empty());
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::LumboData::LumboFishInfo>().empty());
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::LumboData::LumboWarungInfo>().empty());
    EXPECT_TRUE(UnknownRangeFields<Velkor::Data::MissionDataInfo>().empty());
    EXPECT_TRUE(UnknownRangeFields<StorageItemInfo>().empty());
}

TEST_F(Records, DamagedTextsKeepWhatFitsAndBadValuesTakeTheirRangeOrDefault) {
    // A number in quotes is not converted: Diamond stays at the new player's 20, while Money
    // beside it is read normally.
    store["CurrencyData"] = R"({"Money":12345678,"Diamond":"250"})";
    store["OtherData"] = R"({"SoundVolume":null,"MusicVolume":1e30,"DataSaveTime":0,"FirstOpen":false})";
    store["LumboData"] = R"({"LumboInfos":"kolam"})";
    // 100000 nested brackets, closed correctly, so only the depth is wrong. The reader has to give
    // up on this value without running out of stack.
    store["InventoryData"] = R"({"Items":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    store["FishTankData"] = R"({"FishTanks":[{"Capacity":-3,"FoodCount":4}]})";
    set->LoadAllData();
    auto& currency = set->GetData<CurrencyData>();
    EXPECT_EQ(currency.Money, 12345678);
    EXPECT_EQ(currency.Diamond, 20);
    auto& other = set->GetData<OtherData>();
    EXPECT_EQ(other.SoundVolume, 1.f) << "NaN takes the default";
    EXPECT_EQ(other.MusicVolume, 1.f) << "clamped";
    // The result is the lower end of the range and not the default, which is 10.
    EXPECT_EQ(other.DataSaveTime, 1.f) << "0 would save every frame";
    EXPECT_FALSE(other.FirstOpen);
    // A text of which nothing can be read (too deep, or its only member bad) runs the new-player
    // set-up: a bad pond record still leaves the player a pond.
    ASSERT_EQ(set->GetData<LumboData>().LumboInfos.size(), 1u);
    EXPECT_EQ(set->GetData<LumboData>().LumboInfos[0].UnlockedSpot, 7);
    // The too deep value inside the list fails only its element, which is an empty slot.
    ASSERT_EQ(set->GetData<InventoryData>().Items.size(), 1u);
    EXPECT_TRUE(set->GetData<InventoryData>().Items[0].IsEmpty());
    // Out of range goes to the nearest end, so -3 becomes 0 and not the new player's capacity of
    // 5.
    EXPECT_EQ(set->GetData<FishTankData>().FishTanks[0].Capacity, 0);
    EXPECT_EQ(set->GetData<FishTankData>().FishTanks[0].FoodCount, 4);
    // The copy is made for all five, including the tank text, which is valid JSON and merely has a
    // number out of range.
    for (const char* key : {"CurrencyData", "OtherData", "LumboData", "InventoryData", "FishTankData"})
        EXPECT_TRUE(store.count(std::string(key) + ".corrupt")) << key;

    // The wholly unreadable pond record gives a new player's pond, not none at all.
    store.clear();
    // Cut off in the middle of a member, as an interrupted write would leave it.
    store["LumboData"] = "{\"LumboInfos\":[{\"UnlockedSpot\":";
    // The old set still holds a pond from the load above; only a fresh one shows that this load
    // made its own.
    build();
    set->LoadAllData();
    ASSERT_EQ(set->GetData<LumboData>().LumboInfos.size(), 1u);
    EXPECT_EQ(set->GetData<LumboData>().LumboInfos[0].UnlockedSpot, 7);
}

// One damaged value costs only its own member, in every record: a bad string (invalid UTF-8, a
// lone surrogate), a value nested too deep, a number outside its range, an overlong text. The
// rest of the record is read, and the whole text is kept aside.
TEST_F(Records, EveryRecordKeepsAllButItsDamagedValue) {
    // The literal is split because a hex escape takes every hex digit that follows, and the B of
    // "Biru" is one. The byte 0xff occurs nowhere in valid UTF-8.
    const std::string bad = "Kursi\xff"
                            "Biru";
    // A raw string, so the backslash reaches the JSON reader, which sees the first half of a
    // surrogate pair without its second half.
    const std::string lone = R"(Kursi\ud800)";
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    const std::string huge(200000, 'a');
    struct Case {
        const char* key;
        std::string text;
        // ASSERT macros need a function returning void, and a failing one leaves only this check;
        // the loop still goes on to its own expectations and the next case.
        std::function<void(GameData&)> check;
    };
    // Adds the quotes and escapes nothing, so the damaged bytes arrive at the reader as they are.
    auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    // The chair member's JSON value.
    auto threePonds = [](const std::string& chair) {
        // The damage sits inside a list within a list, with two more ponds after it, so the reader
        // must find its way back out to go on.
        return R"({"LumboInfos":[{"UnlockedSpot":12,"ChairRoofs":[{"Pos":{"x":1,"y":0},"Roof":"AtapDefault","Chair":)" +
               chair + R"(}]},{"UnlockedSpot":9},{"UnlockedSpot":15}]})";
    };
    auto pondsKept = [](GameData& s) {
        auto& ponds = s.GetData<LumboData>().LumboInfos;
        ASSERT_EQ(ponds.size(), 3u);
        EXPECT_EQ(ponds[0].UnlockedSpot, 12);
        ASSERT_EQ(ponds[0].ChairRoofs.size(), 1u);
        EXPECT_EQ(ponds[0].ChairRoofs[0].Roof, "AtapDefault");
        // The chair falls back to its element's empty default, while the roof of the same entry
        // survives.
        EXPECT_EQ(ponds[0].ChairRoofs[0].Chair, "");
        EXPECT_EQ(ponds[2].UnlockedSpot, 15);
    };
    auto tank = [](const std::string& fry) {
        return R"({"FishTanks":[{"Capacity":20,"SmallFishs":[{"Key":)" + fry +
               R"(,"GrowTime":3},{"Key":"BibitLele","GrowTime":4}],"FoodCount":9}]})";
    };
    auto tankKept = [](GameData& s) {
        auto& tanks = s.GetData<FishTankData>().FishTanks;
        ASSERT_EQ(tanks.size(), 1u);
        EXPECT_EQ(tanks[0].Capacity, 20);
        EXPECT_EQ(tanks[0].FoodCount, 9);
        // Holds both for a fry with a bad key and for an element that is unreadable as a whole: it
        // keeps its place, so the good fry stays at index 1.
        ASSERT_EQ(tanks[0].SmallFishs.size(), 2u);
        EXPECT_EQ(tanks[0].SmallFishs[1].Key, "BibitLele");
    };
    auto slots = [](GameData& s) {
        std::vector<std::pair<std::string, int>> out;
        for (auto& i : s.GetData<InventoryData>().Items)
            out.emplace_back(i.Key, i.Count);
        return out;
    };
    using Slots = std::vector<std::pair<std::string, int>>;
    const Case cases[] = {
        {"LumboData", threePonds(quoted(bad)), pondsKept},
        {"LumboData", threePonds(quoted(lone)), pondsKept},
        {"LumboData", threePonds(deep), pondsKept},
        {"LumboData", threePonds(quoted(huge)), pondsKept},
        {"FishTankData", tank(quoted(bad)), tankKept},
        {"FishTankData", tank(quoted(lone)), tankKept},
        {"FishTankData",
         R"({"FishTanks":[{"Capacity":20,"SmallFishs":[)" + deep +
             R"(,{"Key":"BibitLele"}],"FoodCount":9}]})",
         tankKept},
        {"FishTankData", R"({"FishTanks":[{"Capacity":-1,"FoodCount":9},{"Capacity":5000000000}]})",
         [](GameData& s) {
             auto& tanks = s.GetData<FishTankData>().FishTanks;
             ASSERT_EQ(tanks.size(), 2u);
             EXPECT_EQ(tanks[0].Capacity, 0);
             EXPECT_EQ(tanks[0].FoodCount, 9);
             // 5000000000 cut to 32 bits would be 705032704; the limit must be applied before the
             // number is narrowed.
             EXPECT_EQ(tanks[1].Capacity, 20) << "beyond a 32-bit number, still clamped";
         }},
        {"InventoryData",
         R"({"Items":[{"Key":"IkanLele","Count":-1},{"Key":"IkanMas","Count":5000000000},)"
         R"({"Key":"IkanHiu","Count":"tiga"},{"Key":"","Count":0},{"Key":")" +
             bad + R"(","Count":2},{"Key":"Pelet","Count":)" + deep + "}]}",
         [&](GameData& s) {
             // No slot is dropped and the order stays. With a key, -1 becomes 1, an oversized
             // count becomes the upper limit and an unreadable one the default 1; the keyless slot
             // keeps its 0. The damaged key turns empty, but its count of 2 is still read.
             EXPECT_EQ(slots(s), (Slots{{"IkanLele", 1},
                                        {"IkanMas", 1000000000},
                                        {"IkanHiu", 1},
                                        {"", 0},
                                        {"", 2},
                                        {"Pelet", 1}}));
         }},
        {"LumboData",
         R"({"LumboInfos":[{"UnlockedSpot":12,"Fishs":[{"Key":"IkanLele","Count":-1},{"Key":"IkanMas","Count":4}],)"
         R"("Cooks":[{"FoodKey":"NasiGoreng","CookTime":-9}]}]})",
         [](GameData& s) {
             auto& ponds = s.GetData<LumboData>().LumboInfos;
             ASSERT_EQ(ponds.size(), 1u);
             EXPECT_EQ(ponds[0].UnlockedSpot, 12);
             ASSERT_EQ(ponds[0].Fishs.size(), 2u);
             EXPECT_EQ(ponds[0].Fishs[0].Key, "IkanLele");
             // Unlike a keyed storage slot, a pond's fish entry may go down to 0, and it stays in
             // the list.
             EXPECT_EQ(ponds[0].Fishs[0].Count, 0);
             EXPECT_EQ(ponds[0].Fishs[1].Count, 4);
             ASSERT_EQ(ponds[0].Cooks.size(), 1u);
             EXPECT_EQ(ponds[0].Cooks[0].FoodKey, "NasiGoreng");
             EXPECT_EQ(ponds[0].Cooks[0].CookTime, 0);
         }},
        {"MissionData", R"({"CurrentMissions":[{"Progress":-3,"MissionKey":"Awal"}]})",
         [](GameData& s) {
             auto& m = s.GetData<MissionData>();
             ASSERT_EQ(m.CurrentMissions.size(), 1u);
             EXPECT_EQ(m.CurrentMissions[0].Progress, 0);
             EXPECT_EQ(m.CurrentMissions[0].MissionKey, "Awal");
         }},
        {"EndYearPassData",
         R"({"CollectedGiftCount":-4,"LumboGiftCount":99999999999,"LastGiftGenerateDay":-7})",
         [](GameData& s) {
             auto& p = s.GetData<EndYearPassData>();
             EXPECT_EQ(p.CollectedGiftCount, 0);
             EXPECT_EQ(p.LumboGiftCount, 1000000000);
             // The floor here is -1, the same value that a new player's record holds.
             EXPECT_EQ(p.LastGiftGenerateDay, -1);
         }},
        {"CurrencyData", R"({"Money":-5,"Diamond":1e300})",
         [](GameData& s) {
             EXPECT_EQ(s.GetData<CurrencyData>().Money, 0);
             // The limit of 10^15 needs a 64-bit field.
             EXPECT_EQ(s.GetData<CurrencyData>().Diamond, 1000000000000000) << "clamped to its range";
         }},
        {"MissionData",
         R"({"ClaimedMissions":["Awal",")" + lone + R"("],"CurrentMissions":[{"Progress":2,"Tag":")" + bad +
             R"(","MissionKey":"Kedua"}]})",
         [](GameData& s) {
             auto& m = s.GetData<MissionData>();
             // A damaged string in a list becomes an empty one in the same position, so the list
             // keeps its length.
             EXPECT_EQ(m.ClaimedMissions, (std::vector<std::string>{"Awal", ""}));
             ASSERT_EQ(m.CurrentMissions.size(), 1u);
             EXPECT_EQ(m.CurrentMissions[0].MissionKey, "Kedua");
             EXPECT_EQ(m.CurrentMissions[0].Progress, 2);
         }},
        {"UserData", R"({"PlayerName":")" + huge + R"(","OwnedSkins":["Default",")" + lone + R"("]})",
         [](GameData& s) {
             auto& u = s.GetData<UserData>();
             // An overlong name is not shortened; the member keeps its default.
             EXPECT_EQ(u.PlayerName, "Varad");
             EXPECT_EQ(u.OwnedSkins, (std::vector<std::string>{"Default", ""}));
         }},
        {"UserData", R"({"PlayerName":"Budi","CurrentSkin":")" + std::string(5 << 20, 'k') + R"("})",
         [](GameData& s) {
             // The second member alone is 5 MiB (5 << 20 characters), and the short name before it
             // is still read.
             EXPECT_EQ(s.GetData<UserData>().PlayerName, "Budi");
             EXPECT_EQ(s.GetData<UserData>().CurrentSkin, "Default");
         }},
        {"EndYearPassData", R"({"CollectedGiftCount":7,"ClaimedFreeGifts":[1,)" + deep + R"(,3]})",
         [](GameData& s) {
             auto& p = s.GetData<EndYearPassData>();
             EXPECT_EQ(p.CollectedGiftCount, 7);
             // The unreadable element turns into 0 and the 3 stays at index 2.
             EXPECT_EQ(p.ClaimedFreeGifts, (std::vector<int>{1, 0, 3}));
         }},
        {"OtherData",
         R"({"FPCamSens":0,"TPCamSens":50,"DataSaveTime":86400,"Aquariums":[{"Key":"A","Capacity":-1}],)"
         R"("LastPlayedVersion":")" +
             bad + R"(","FirstOpen":false})",
         [](GameData& s) {
             auto& o = s.GetData<OtherData>();
             EXPECT_FLOAT_EQ(o.FPCamSens, 0.1f) << "a sensitivity of 0 froze the camera";
             EXPECT_FLOAT_EQ(o.TPCamSens, 5.f);
             EXPECT_FLOAT_EQ(o.DataSaveTime, 300.f) << "the slider's end";
             ASSERT_EQ(o.Aquariums.size(), 1u);
             EXPECT_EQ(o.Aquariums[0].Capacity, 0);
             EXPECT_EQ(o.LastPlayedVersion, "");
             EXPECT_FALSE(o.FirstOpen);
         }},
    };
    for (const Case& c : cases) {
        // Cut to 120 characters because some of these texts run to megabytes.
        SCOPED_TRACE(std::string(c.key) + ": " + c.text.substr(0, 120));
        // Also removes the ".corrupt" copy of the previous case, which could otherwise stand in
        // for one that this case failed to make.
        store.clear();
        store[c.key] = c.text;
        build();
        set->LoadAllData();
        c.check(*set);
        EXPECT_EQ(store[std::string(c.key) + ".corrupt"], c.text) << "the whole text is kept aside";
        // Guards the loop below, which would pass without checking anything if the set were empty.
        EXPECT_FALSE(set->Datas().empty());
        for (auto& r : set->Datas())
            if (r->Key() == c.key) {
                // Tells a record that was read in part from one that fell back to the new-player
                // set-up.
                EXPECT_FALSE(r->StartedOver()) << "nothing was reset";
            }
    }
}
