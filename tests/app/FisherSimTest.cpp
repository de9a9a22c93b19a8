// Fishers in the headless game: the transcript tells each one's life, every money change is
// a fee or a catch the transcript names, and the same seed gives the same run.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

TEST(FisherSim, FishersArrivePayFishAndLeaveAndEveryCoinIsAccountedFor) {
    char tmpl[] = "/tmp/lumbo-fishers-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string cmd = "sim --seed 2 --seconds 300 --data-dir " + dir + " --script " +
                            std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/fishers.txt";
    const auto run = apptest::lumbo(cmd);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line : {"fisher-spawned #1", "fisher-site #1 site 0", "fisher-queued #1 loket 0 place 0",
                             "fisher-let-in #1 by player hours 2 fee 30", "fisher-seated #1",
                             " #1 attempt 3 paid", "fisher-leaving #1", "fisher-despawned #1"})
        EXPECT_TRUE(run.has(line)) << line << "\n" << run.out;

    // Each money line follows a fee or a catch of exactly its size.
    std::istringstream in(run.out);
    std::string text;
    long long money = -1, owed = 0;
    int changes = 0;
    const std::regex fee(R"(fee (\d+))"), paid(R"(paid (\d+))"), balance(R"(\] money (\d+))");
    while (std::getline(in, text)) {
        std::smatch m;
        if (std::regex_search(text, m, fee) || std::regex_search(text, m, paid)) owed += std::stoll(m[1]);
        if (std::regex_search(text, m, balance)) {
            const long long now = std::stoll(m[1]);
            if (money >= 0) {
                EXPECT_EQ(now - money, owed) << text;
                ++changes;
            }
            money = now;
            owed = 0;
        }
    }
    EXPECT_GT(changes, 3);

    std::filesystem::remove_all(dir);
    const auto second = apptest::lumbo(cmd);
    EXPECT_EQ(second.out, run.out) << "the same seed on a fresh folder gives the same run";
    std::filesystem::remove_all(dir);
}

TEST(FisherSim, FishersCarriedToTheVillageComeBackWhereTheyWere) {
    char tmpl[] = "/tmp/lumbo-carried-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const auto run = apptest::lumbo("sim --seed 3 --seconds 170 --data-dir " + dir + " --script " +
                                    std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/fishers_carried.txt");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.out;
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(run.out, m, std::regex(R"(fisher-carried #\d+ fishing site 0 seat (\d+,\d+))")))
        << run.out;
    const std::string seat = m[1];
    const auto carried = run.at("fishers-carried 1 seated or entering, 2 queueing");
    const auto village = run.at("scene-load Kampung");
    const auto restored = run.at("fisher-restored #1 fishing site 0 seat " + seat);
    ASSERT_NE(carried, std::string::npos) << run.out;
    EXPECT_LT(carried, village);
    EXPECT_LT(run.at("scene-load Lumbo", village), restored) << run.out;
    for (const char* line :
         {"fisher-restored #2 queueing site 0 place 0", "fisher-restored #3 queueing site 0 place 1",
          "fisher-queued #2 loket 0 place 0", "fisher-queued #3 loket 0 place 1"})
        EXPECT_NE(run.out.find(line, restored), std::string::npos) << line;
    EXPECT_TRUE(run.has("fishers fishing 1 queue 2")) << "the three are back, and no one else";
}
