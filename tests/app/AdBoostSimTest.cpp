// The fry boost's rewarded ad through the real binary: the ad panel's lines, the reward after the
// countdown, and an ad closed early with the back key that rewards nothing.
#include "../support/TempDir.h"
#include "LumboProcess.h"

#include <gtest/gtest.h>

TEST(AdBoostSim, AWatchedAdBoostsTheFryAndOneClosedEarlyDoesNot) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/ad_boost.txt";
    apptest::SimRun run =
        apptest::lumbo("sim --seed 1 --seconds 30 --data-dir " + dir.Path().string() + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    // The first ad: shown at once (one was loaded at start), a countdown line a second.
    std::size_t at = 0;
    for (const char* line :
         {"[   12.400] press Boost", "[   12.417] ad-shown lumbo-sample-rewarded 5s",
          "[   13.417] ad-countdown 4", "[   16.417] ad-countdown 1", "[   17.417] ad-reward-earned coins 1",
          "[   17.433] tank-boost 0 fry 1", "[   19.000] ad-closed\n"}) {
        at = run.at(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.out;
    }
    // The second: loaded first, then closed two seconds before its reward.
    for (const char* line : {"[   20.933] ad-shown lumbo-sample-rewarded 5s", "[   22.000] back",
                             "[   22.017] ad-closed early, no reward"}) {
        at = run.at(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.out;
    }
    EXPECT_EQ(run.at("ad-reward-earned", run.at("ad-reward-earned") + 1), std::string::npos);
    EXPECT_EQ(run.at("tank-boost", run.at("tank-boost 0 fry 1") + 1), std::string::npos);
}
