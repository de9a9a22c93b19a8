// The scripted ride of the README: the pond grounds west to the village, on to the town and back
// to the grounds, arriving riding each time, then getting off; twice the same.
#include "../support/TempDir.h"
#include "LumboProcess.h"

#include <gtest/gtest.h>

TEST(BikeRideSim, TheRoadLoopArrivesRidingOnEveryMapAndReplaysTheSame) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        testing_support::TempDir dir;
        const std::string script = std::string(LUMBO_SOURCE_DIR) + "/docs/scripts/bike-loop.txt";
        apptest::SimRun r =
            apptest::lumbo("sim --seconds 100 --data-dir " + dir.Path().string() + " --script " + script);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_FALSE(r.has("script line")) << r.out;
        const char* order[] = {
            "bike-ride Lumbo",         "bike-exit-offered Kampung",  "bike-exit-taken Kampung",
            "scene-load Kampung",      "bike-arrive-riding Kampung", "bike-exit-taken Kota",
            "bike-arrive-riding Kota", "bike-exit-taken Lumbo",      "bike-arrive-riding Lumbo",
            "bike-leave Lumbo"};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            ASSERT_TRUE(r.has(order[i])) << order[i];
            EXPECT_LT(r.at(order[i]), r.at(order[i + 1])) << order[i] << " before " << order[i + 1];
        }
        ASSERT_NE(r.out.rfind("state-hash: "), std::string::npos);
        const std::string hash = r.out.substr(r.out.rfind("state-hash: "));
        if (run == 0)
            first = hash;
        else
            EXPECT_EQ(hash, first);
    }
}
