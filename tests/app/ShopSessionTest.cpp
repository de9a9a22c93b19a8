// A session through the fish shop, the market, the settings and the missions screen, replayed
// through the real binary; the saved records must agree with what the transcript says happened.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(ShopSession, PurchasesSettingsAndAClaimReachTheSavedRecords) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/shops.txt";
    apptest::SimRun run =
        apptest::lumbo("sim --seed 3 --seconds 19 --data-dir " + dir.Path().string() + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line : {"FishShop: bought 5 BibitLele for 5000 money", "storage-add BibitLele 5 total 5",
                             "FishShop: bought 10 Pelet for 5000 money", "storage-add Pelet 10 total 10",
                             "Market: exchanged 5 diamonds for 50000 money",
                             "Settings: nickname \"iBudi/i Santoso\"", "Settings: auto-save period 45.5 s",
                             "Settings: saved all records", "mission-claimed Main_PerluasKolam reward 5000"})
        EXPECT_TRUE(run.has(line)) << line << "\n" << run.out.substr(0, 4000);
    EXPECT_FALSE(run.has("script line")) << run.out; // every step found its control

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    auto currency = nlohmann::json::parse(prefs.GetString("CurrencyData"));
    EXPECT_EQ(currency["Money"].get<int64_t>(), 90000 - 5000 - 5000 + 50000 + 5000);
    EXPECT_EQ(currency["Diamond"].get<int64_t>(), 20 - 5);
    auto user = nlohmann::json::parse(prefs.GetString("UserData"));
    EXPECT_EQ(user["PlayerName"], "iBudi/i Santoso");
    auto other = nlohmann::json::parse(prefs.GetString("OtherData"));
    EXPECT_FLOAT_EQ(other["DataSaveTime"].get<float>(), 45.5f);
    auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    std::map<std::string, int> held;
    for (const auto& slot : storage["Items"])
        held[slot["Key"].get<std::string>()] += slot["Count"].get<int>();
    EXPECT_EQ(held["BibitLele"], 5);
    EXPECT_EQ(held["Pelet"], 10);
    auto missions = nlohmann::json::parse(prefs.GetString("MissionData"));
    EXPECT_EQ(missions["ClaimedMissions"], nlohmann::json::array({"Main_PerluasKolam"}));
}
