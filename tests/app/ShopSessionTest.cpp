// A session through the fish and pond shops, the market, the settings and the missions screen, replayed
// through the real binary; the saved records must agree with what the transcript says happened.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The run is judged twice: first by its transcript, then by the records in prefs.db, which are
// opened after the process has ended. A purchase that is announced but not stored therefore fails
// in the second half.
TEST(ShopSession, PurchasesSettingsAndAClaimReachTheSavedRecords) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/shops.txt";
    apptest::SimRun run =
        apptest::lumbo("sim --seed 3 --seconds 21 --data-dir " + dir.Path().string() + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"FishShop: bought 5 BibitLele for 5000 money", "storage-add BibitLele 5 total 5",
          "FishShop: bought 10 Pelet for 1000 money", "storage-add Pelet 10 total 10",
          "Market: exchanged 5 diamonds for 50000 money", "Settings: nickname \"Budi Santoso\"",
          "Settings: auto-save period 45.5 s", "Settings: saved all records",
          "mission-claimed Main_PerluasKolam reward 5000",
          "LumboShop: bought 1 Lumbo_Skin_Batu for 25000 money", "storage-add Lumbo_Skin_Batu 1 total"})
        EXPECT_TRUE(run.has(line)) << line << "\n" << run.out.substr(0, 4000);
    EXPECT_FALSE(run.has("script line")) << run.out; // every step found its control

    // The chair bundle hands over three units of one kind, drawn at the purchase.
    const std::string bought = "LumboShop: bought 3 ";
    ASSERT_TRUE(run.has(bought)) << run.out.substr(0, 4000);
    // Offset of the item key just behind the matched text. In "LumboShop: bought 3 KursiKayu for
    // 9000 money" the key runs from here to the next space, which gives "KursiKayu".
    const std::size_t from = run.at(bought) + bought.size();
    const std::string chair = run.out.substr(from, run.out.find(' ', from) - from);
    EXPECT_TRUE(chair == "KursiDefault" || chair == "KursiKayu") << chair;
    EXPECT_TRUE(run.has(bought + chair + " for 9000 money")) << run.out.substr(0, 4000);
    const std::string added = "storage-add " + chair + " 3 total ";
    ASSERT_TRUE(run.has(added));
    // The printed total is used, not the 3 just bought, so the later comparison does not assume
    // that no chair was held before. std::stoi stops at the first character that is not a digit.
    const int chairsHeld = std::stoi(run.out.substr(run.at(added) + added.size()));

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    auto currency = nlohmann::json::parse(prefs.GetString("CurrencyData"));
    // A first start gives 90000 money. The terms follow the transcript: feed and fish, the
    // exchange, the mission reward, the skin and the chairs, which leaves 105000.
    EXPECT_EQ(currency["Money"].get<int64_t>(), 90000 - 5000 - 1000 + 50000 + 5000 - 25000 - 9000);
    EXPECT_EQ(currency["Diamond"].get<int64_t>(), 20 - 5);
    auto user = nlohmann::json::parse(prefs.GetString("UserData"));
    EXPECT_EQ(user["PlayerName"], "Budi Santoso");
    auto other = nlohmann::json::parse(prefs.GetString("OtherData"));
    EXPECT_FLOAT_EQ(other["DataSaveTime"].get<float>(), 45.5f);
    auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    std::map<std::string, int> held;
    // Counts are added per key, because one kind may be spread over several slots.
    for (const auto& slot : storage["Items"])
        held[slot["Key"].get<std::string>()] += slot["Count"].get<int>();
    // A key that was never stored reads as 0 through operator[], so a lost item shows up as a
    // failed comparison.
    EXPECT_EQ(held["BibitLele"], 5);
    EXPECT_EQ(held["Pelet"], 10);
    EXPECT_EQ(held["Lumbo_Skin_Batu"], 1);
    EXPECT_EQ(held[chair], chairsHeld);
    auto missions = nlohmann::json::parse(prefs.GetString("MissionData"));
    // The whole array is compared, so an extra claim fails as well as a missing one.
    EXPECT_EQ(missions["ClaimedMissions"], nlohmann::json::array({"Main_PerluasKolam"}));
}
