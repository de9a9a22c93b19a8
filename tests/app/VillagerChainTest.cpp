// The villagers' part of the main chain on the real pond map, through the real binary: every
// villager walks to its spot, is talked to, and its action words reach the saved records; the
// second run is a restart on the same save.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

int64_t lastMoney(const std::string& out) {
    const auto at = out.rfind("] money ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + 8));
}

int units(const nlohmann::json& storage, const std::string& key) {
    int n = 0;
    for (const auto& slot : storage["Items"])
        if (slot["Key"] == key) n += slot["Count"].get<int>();
    return n;
}

bool holds(const nlohmann::json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

TEST(VillagerChain, EveryVillagerServesItsMissionsAndTheRecordsSayWhatTheTranscriptSays) {
    testing_support::TempDir dir;
    const std::string scripts = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/";
    apptest::SimRun first = apptest::lumbo("sim --seed 5 --seconds 360 --data-dir " + dir.Path().string() +
                                           " --script " + scripts + "villagers_chain_1.txt");
    ASSERT_EQ(first.status, 0) << first.out;
    for (const char* line :
         {"interact-press Pak Dayat", "villager-talk PakDayat Main_RekrutKasir 0",
          "villager-action PakDayat Enable_Cashier", "cashier 0 at work",
          "mission-completed Main_RekrutKasir", "villager-arrived Bewok Main_KolamKedua", "pond-unlocked 1",
          "pond-unlocked 2", "spawn-group KunciAbah 1", "pickup KunciGudang 1",
          "villager-talk Abah Main_KunciAbah 1", "villager-action Abah Enable_ThrowRock",
          "mission-completed Main_JagaKolam", "villager-action Abah Enable_Adik", "villager Adik - hidden"})
        EXPECT_TRUE(first.has(line)) << line;
    EXPECT_FALSE(first.has("script line")) << first.out;

    apptest::SimRun second = apptest::lumbo("sim --seed 6 --seconds 150 --data-dir " + dir.Path().string() +
                                            " --script " + scripts + "villagers_chain_2.txt");
    ASSERT_EQ(second.status, 0) << second.out;
    for (const char* line : {"villager PakDayat - hidden", "villager-walk Adik Main_DompetPakDayat",
                             "pickup DompetHilang 1", "villager-action Adik Give_Kelapa_1",
                             "spawn-group KelapaJalan 4", "villager-action Abah Take_Kelapa_3",
                             "villager-action Abah Enable_Motor", "mission-completed Main_MotorAbah"})
        EXPECT_TRUE(second.has(line)) << line;
    EXPECT_FALSE(second.has("script line")) << second.out;
    // A second run repeats no gift, payment or unlock of the first.
    EXPECT_FALSE(second.has("pond-unlocked"));
    EXPECT_FALSE(second.has("villager-action Bewok"));

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    auto ponds = nlohmann::json::parse(prefs.GetString("LumboData"))["LumboInfos"];
    ASSERT_EQ(ponds.size(), 3u);
    EXPECT_TRUE(ponds[0]["CashierRecruited"].get<bool>());
    EXPECT_EQ(ponds[2]["UnlockedSpot"], 2);
    auto other = nlohmann::json::parse(prefs.GetString("OtherData"));
    EXPECT_TRUE(other["CanThrowRock"].get<bool>());
    EXPECT_TRUE(holds(other["UnlockedFeatures"], "Adik"));
    EXPECT_TRUE(holds(other["UnlockedFeatures"], "Bike"));
    auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    EXPECT_EQ(units(storage, "IkanLele"), 0); // ten given, five dug into the second pond, five thrown
    EXPECT_EQ(units(storage, "SampahBotol"), 0);
    EXPECT_EQ(units(storage, "Kelapa"), 1); // one from Adik and three picked, three to Abah
    EXPECT_EQ(units(storage, "KunciGudang"), 0);
    EXPECT_EQ(units(storage, "DompetHilang"), 0);
    auto currency = nlohmann::json::parse(prefs.GetString("CurrencyData"));
    EXPECT_EQ(currency["Money"].get<int64_t>(), lastMoney(second.out));
    auto missions = nlohmann::json::parse(prefs.GetString("MissionData"));
    bool motor = false;
    for (const auto& m : missions["CurrentMissions"])
        if (m["MissionKey"] == "Main_MotorAbah") {
            motor = true;
            EXPECT_EQ(m["Progress"], 1);
            EXPECT_TRUE(holds(m["Datas"], "DialoguePlayed"));
        }
    EXPECT_TRUE(motor);
    EXPECT_TRUE(holds(missions["ClaimedMissions"], "Main_KolamKedua"));
}
