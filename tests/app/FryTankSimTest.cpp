// One tank of fry raised to grown fish (two into the first pond, one into the aquarium) and one
// dish cooked, through the real binary; the saved
// records agree with the transcript.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(FryTankSim, ATankOfFryGrowsUpAndADishIsCookedAndCollected) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/fry_tank.txt";
    apptest::SimRun run =
        apptest::lumbo("sim --seed 3 --seconds 62 --data-dir " + dir.Path().string() + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"tank-add tank0 BibitMujair fry 3", "tank-feed tank0 +20 pelet 20", "tank 0 has no grown fish",
          "warung-cook 0 NasiGoreng 5s", "NasiGoreng is not ready", "warung-ready 0 NasiGoreng",
          "warung-collect 0 NasiGoreng", "tank-grown tank0 IkanMujair", "pond 1 is not open",
          "pond 0 stocked 1 IkanMujair (2/35)", "tank-take-all tank0 moved 1 left 0",
          "aquarium-set Aquarium_Lumbo 0 IkanMujair", "no IkanMujair in storage"})
        EXPECT_TRUE(run.has(line)) << line;
    EXPECT_LT(run.at("warung-ready 0 NasiGoreng"), run.at("warung-collect 0 NasiGoreng"));

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    auto tanks = nlohmann::json::parse(prefs.GetString("FishTankData"));
    ASSERT_EQ(tanks["FishTanks"].size(), 1u);
    EXPECT_TRUE(tanks["FishTanks"][0]["SmallFishs"].empty());
    EXPECT_TRUE(tanks["FishTanks"][0]["BigFishs"].empty());
    EXPECT_EQ(tanks["FishTanks"][0]["FoodCount"], 2); // 20 pellets, six eaten by each fry
    auto pond = nlohmann::json::parse(prefs.GetString("LumboData"));
    EXPECT_TRUE(pond["LumboInfos"][0]["Cooks"].empty());
    EXPECT_EQ(pond["LumboInfos"][0]["Fishs"], nlohmann::json::parse(R"([{"Key":"IkanMujair","Count":2}])"));
    auto other = nlohmann::json::parse(prefs.GetString("OtherData"));
    EXPECT_EQ(other["Aquariums"],
              nlohmann::json::parse(R"([{"Key":"Aquarium_Lumbo","Fishs":["IkanMujair"],"Capacity":1}])"));
    // The fish taken for the aquarium leaves an empty slot behind.
    auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    EXPECT_EQ(storage["Items"],
              nlohmann::json::parse(R"([{"Key":"NasiGoreng","Count":1},{"Key":"","Count":0}])"));
}
