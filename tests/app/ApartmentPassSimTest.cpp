// A flat bought and entered, a day's gift boxes and a claim through the real lumbo binary: the
// transcript tells each step and a second run repeats the state hash.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// mkdtemp fills in the X's of its argument, so the template has to be a writable local array; the
// name is copied into the returned string before that array goes.
std::string tempDir() {
    char tmpl[] = "/tmp/lumbo-pass-XXXXXX";
    return mkdtemp(tmpl);
}

// Takes everything from the last hash label to the end of the output, or an empty string when
// there is none.
std::string hashOf(const std::string& out) {
    auto pos = out.rfind("state-hash: ");
    return pos == std::string::npos ? "" : out.substr(pos);
}

std::size_t count(const std::string& out, const std::string& what) {
    std::size_t n = 0;
    for (auto p = out.find(what); p != std::string::npos; p = out.find(what, p + 1))
        ++n;
    return n;
}

} // namespace

TEST(ApartmentPassSim, AFlatBoughtAndEnteredADaysBoxesAndOneClaim) {
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/apartment_pass.txt";
    // Each run gets its own directory, so the second does not start from the first one's saves.
    const std::string a = tempDir(), b = tempDir();
    const auto run = apptest::lumbo("sim --seed 3 --seconds 41 --data-dir " + a + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"apartment-buy-failed Apartemen_Kampung price 50000", "apartment-buy Apartemen_Kampung price 50000",
          "door-open Door", "apartment-enter Apartemen", "apartment-leave Apartemen", "gift-day",
          "gift-spawn 0 2", "gift-open", "pass-claim free 1", "pass-grant money 2000"})
        EXPECT_TRUE(run.has(line)) << line << "\n" << run.out;
    EXPECT_EQ(count(run.out, "pass-grant"), 1u) << "the second claim grants nothing";
    EXPECT_FALSE(run.has("script line")) << run.out;
    const auto again = apptest::lumbo("sim --seed 3 --seconds 41 --data-dir " + b + " --script " + script);
    EXPECT_EQ(hashOf(run.out), hashOf(again.out));
    // Two runs without a hash would both give an empty string and compare equal above, so that
    // case is ruled out here.
    EXPECT_NE(hashOf(run.out), "");
}
