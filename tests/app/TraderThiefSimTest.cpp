// Trades and the fish thief through the real binary: the transcript says what moved, and two
// runs of the same script give the same state hash.
#include "../support/TempDir.h"
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the 16 characters behind the last label; 12 is the length of "state-hash: ". The result is
// empty when the transcript has no such line.
std::string hashOf(const std::string& out) {
    const auto at = out.rfind("state-hash: ");
    return at == std::string::npos ? "" : out.substr(at + 12, 16);
}

} // namespace

TEST(TraderThiefSim, TheSatayAndTheTrashTradesMoveMoneyAndUnitsOnce) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/traders.txt";
    apptest::SimRun run =
        apptest::lumbo("sim --seed 1 --seconds 52 --data-dir " + dir.Path().string() + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    // A script step that fails is reported as "script line", so its absence shows that every step
    // ran.
    EXPECT_FALSE(run.has("script line")) << run.out;
    // The satay sale is one unit for 8000, and the trash sale three bottles for 600. The last two
    // lines are traders who offered nothing.
    for (const char* line :
         {"trade-talk TukangSate can-buy", "trade-sell TukangSate SateAyam 8000",
          "storage-add SateAyam 1 total 1", "trade-open Mariadi trash", "trade-hand Mariadi SampahBotol 3",
          "trade-offer Mariadi 600 3", "trade-buy Mariadi 600 3",
          "trader PelayanWarung Pelayan Warung offered 0", "trader Kasir Kasir Toko Baju offered 0"})
        EXPECT_TRUE(run.has(line)) << line;
    EXPECT_FALSE(run.has("trade-return")) << "nothing was given back after a sale";
}

TEST(TraderThiefSim, AThiefStealsIsHitDropsBothBagsAndRepeatsExactly) {
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/docs/scripts/thief-caught.txt";
    // One slot per run. The loop fills them by reference, and they are compared once both runs are
    // over.
    std::string hashes[2];
    for (std::string& hash : hashes) {
        // Created inside the loop, so each run starts from an empty folder. A folder kept across
        // both would give the second run the saved records of the first and another starting
        // state.
        testing_support::TempDir dir;
        apptest::SimRun run = apptest::lumbo("sim --seed 1 --seconds 27 --data-dir " + dir.Path().string() +
                                             " --script " + script);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_FALSE(run.has("script line")) << run.out;
        for (const char* line : {"thief-enabled", "thief-spawn", "thief-target Tank0", "thief-arrived Tank0",
                                 "thief-steal Tank0", "thief-hit", "thief-drop BibitNila",
                                 "thief-drop BibitLele", "thief caught"})
            EXPECT_TRUE(run.has(line)) << line;
        hash = hashOf(run.out);
    }
    // Without this check, two transcripts that both lack the hash line would give two empty
    // strings and count as equal.
    EXPECT_FALSE(hashes[0].empty());
    EXPECT_EQ(hashes[0], hashes[1]);
}
