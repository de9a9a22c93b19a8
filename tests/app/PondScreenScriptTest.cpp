// The pond screen used the player's way in the simulator: walk up, use the pond, click a stock
// slot and a storage cell.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(PondScreenScript, UsingAPondOpensItsScreenAndAStorageClickStocksIt) {
    char tmpl[] = "/tmp/lumbo-pondscreen-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const auto run = apptest::lumbo("sim --seed 3 --seconds 14 --data-dir " + dir + " --script " +
                                    std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/pond_screen.txt");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(run.has("screen pond 0 opened")) << run.out;
    EXPECT_TRUE(run.has("pond 0 stocked 3 IkanMas (7/35)")) << run.out;
    EXPECT_TRUE(run.has("storage-take IkanMas 3 total 0")) << run.out;
}
