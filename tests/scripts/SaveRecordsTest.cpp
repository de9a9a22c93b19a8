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

#include <map>

using namespace Velkor::Data;

namespace {

// Eight records in their fixed order, over an in-memory store.
struct Records : ::testing::Test {
    std::map<std::string, std::string> store;
    std::unique_ptr<GameData> set;
    void SetUp() override {
        GameData::Encoder = Encoder::Json();
        GameData::SaveMethod = {};
        GameData::SaveMethod.Save = [this](const std::string& k, const std::string& v) { store[k] = v; };
        GameData::SaveMethod.Load = [this](const std::string& k) { return store.count(k) ? store[k] : ""; };
        GameData::SaveMethod.HasData = [this](const std::string& k) { return store.count(k) > 0; };
        build();
    }
    void build() {
        set.reset();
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
    for (const auto& [key, value] : store) {
        if (key.ends_with(".PlayTime"))
            EXPECT_EQ(value, "0.000") << key;
        else
            texts[key] = value;
    }
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(store.size(), 2 * expected.size());
    std::vector<std::string> names;
    for (auto& r : set->Datas())
        names.push_back(r->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Lumbo", "Tangki Ikan", "Penyimpanan", "Keuangan", "Misi",
                                               "User", "Akhir Tahun", "Lainnya"}));
    EXPECT_EQ(Instance::Get<CurrencyData>(), &set->GetData<CurrencyData>());
}

TEST_F(Records, StoredTextsReplaceListsAndKeepNewFieldsAtTheirDefaults) {
    store["FishTankData"] = R"({"FishTanks":[{"Capacity":7},{"Capacity":9,"SkinKey":"TerpalBiru"}]})";
    store["OtherData"] = R"({"SoundVolume":0.5,"Rain":true})"; // written before CurrentDay existed
    set->LoadAllData();
    auto& tanks = set->GetData<FishTankData>().FishTanks;
    ASSERT_EQ(tanks.size(), 2u);
    EXPECT_EQ(tanks[0].Capacity, 7);
    EXPECT_EQ(tanks[0].SkinKey, "");
    EXPECT_EQ(tanks[1].SkinKey, "TerpalBiru");
    auto& other = set->GetData<OtherData>();
    EXPECT_FLOAT_EQ(other.SoundVolume, 0.5f);
    EXPECT_FLOAT_EQ(other.MusicVolume, 1.f);
    EXPECT_EQ(other.CurrentDay, 0);
    EXPECT_TRUE(other.Rain);
}

TEST_F(Records, SavingUserDataAnnouncesTheNameEachTimeFirst) {
    auto& user = set->GetData<UserData>();
    std::vector<std::string> seen;
    set->OnDataSaved([&](BaseData& r) { seen.push_back("saved " + r.Key()); });
    user.OnPlayerNameChanged.Add([&](const std::string& n) { seen.push_back("name " + n); });
    set->LoadAllData();
    user.Save();
    user.Save();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"name Varad", "saved UserData", "name Varad", "saved UserData"}));
}

TEST_F(Records, EveryValueRangeNamesAField) {
    using engine::json::UnknownRangeFields;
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
    store["CurrencyData"] = R"({"Money":12345678,"Diamond":"250"})";
    store["OtherData"] = R"({"SoundVolume":null,"MusicVolume":1e30,"DataSaveTime":0,"FirstOpen":false})";
    store["LumboData"] = R"({"LumboInfos":"kolam"})";
    store["InventoryData"] = R"({"Items":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    store["FishTankData"] = R"({"FishTanks":[{"Capacity":-3,"FoodCount":4}]})";
    set->LoadAllData();
    auto& currency = set->GetData<CurrencyData>();
    EXPECT_EQ(currency.Money, 12345678);
    EXPECT_EQ(currency.Diamond, 20);
    auto& other = set->GetData<OtherData>();
    EXPECT_EQ(other.SoundVolume, 1.f) << "NaN takes the default";
    EXPECT_EQ(other.MusicVolume, 1.f) << "clamped";
    EXPECT_EQ(other.DataSaveTime, 1.f) << "0 would save every frame";
    EXPECT_FALSE(other.FirstOpen);
    // A text of which nothing can be read (too deep, or its only member bad) runs the new-player
    // set-up: a bad pond record still leaves the player a pond.
    ASSERT_EQ(set->GetData<LumboData>().LumboInfos.size(), 1u);
    EXPECT_EQ(set->GetData<LumboData>().LumboInfos[0].UnlockedSpot, 7);
    EXPECT_TRUE(set->GetData<InventoryData>().Items.empty());
    EXPECT_EQ(set->GetData<FishTankData>().FishTanks[0].Capacity, 0);
    EXPECT_EQ(set->GetData<FishTankData>().FishTanks[0].FoodCount, 4);
    for (const char* key : {"CurrencyData", "OtherData", "LumboData", "InventoryData", "FishTankData"})
        EXPECT_TRUE(store.count(std::string(key) + ".corrupt")) << key;

    // The wholly unreadable pond record gives a new player's pond, not none at all.
    store.clear();
    store["LumboData"] = "{\"LumboInfos\":[{\"UnlockedSpot\":";
    build();
    set->LoadAllData();
    ASSERT_EQ(set->GetData<LumboData>().LumboInfos.size(), 1u);
    EXPECT_EQ(set->GetData<LumboData>().LumboInfos[0].UnlockedSpot, 7);
}
