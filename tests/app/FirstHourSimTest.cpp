// A new player's first hour through the real binary: fry and pellets bought in the fish shop,
// raised and sold to fishers, the main missions followed. The money has to grow, every catch has
// to pay more than its fry and pellets, and the pond and tank road must be paid for by play.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <string>

namespace {

// The balance last written at or before game time `t`.
int64_t moneyAt(const std::string& out, double t) {
    static const std::regex line(R"(\[ *([0-9.]+)\] money (\d+))");
    int64_t money = -1;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        if (std::stod((*it)[1]) > t) break;
        money = std::stoll((*it)[2]);
    }
    return money;
}

} // namespace

TEST(FirstHourSim, FollowingTheMissionsGrowsTheMoneyAndPaysForThePondsAndTanks) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/first_hour.txt";
    apptest::SimRun run = apptest::lumbo("sim --seed 7 --seconds 3600 --data-dir " + dir.Path().string() +
                                         " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
    EXPECT_FALSE(run.has("] script line")); // every step the player takes runs or may be refused

    // Bought through the shop's buttons, paid for by the game's own money.
    for (const char* line :
         {"FishShop: bought 5 BibitLele for 5000 money", "FishShop: bought 10 Pelet for 1000 money",
          "tank-grown tank0 IkanLele", "cashier 0 at work", "mission-completed Main_BukaTangki",
          "villager-action Bewok Money_Take_30000", "pond-unlocked 1",
          "villager-action Bewok Money_Take_40000", "pond-unlocked 2"})
        EXPECT_TRUE(run.has(line)) << line;
    for (const char* mission :
         {"Main_PerluasKolam", "Main_IsiIkan", "Main_LayaniPemancing", "Main_RekrutKasir", "Main_BukaTangki",
          "Main_BesarkanBibit", "Main_KumpulkanLele", "Main_TingkatkanTangki", "Main_KolamKedua",
          "Main_KolamKetiga"})
        EXPECT_TRUE(run.has(std::string("mission-claimed ") + mission)) << mission;

    // A catfish costs 1.000 as fry and 600 in pellets: each catch pays more.
    static const std::regex catchLine(R"(fisher-catch #\d+ attempt \d paid (\d+) IkanLele)");
    int catches = 0;
    for (std::sregex_iterator it(run.out.begin(), run.out.end(), catchLine), end; it != end; ++it, ++catches)
        EXPECT_GT(std::stoi((*it)[1]), 1000 + 600);
    EXPECT_GT(catches, 50);

    // The balance dips for the digs and the tank and comes back above them; the second half hour,
    // with nothing left to build, only adds.
    const int64_t start = 90000, half = moneyAt(run.out, 1800), end = moneyAt(run.out, 3600);
    EXPECT_GT(half, 0);
    EXPECT_GT(end, half);
    EXPECT_GT(end, start * 2);

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    EXPECT_EQ(nlohmann::json::parse(prefs.GetString("CurrencyData"))["Money"].get<int64_t>(), end);
}
