/*
 * Checks that equal seeds give equal sequences, that another seed departs from them, and that each
 * kind of range keeps its bounds.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(Random, RangesAndRepeatability) {
    Rng a(42), b(42), c(43);
    std::set<int> seen;
    bool differs = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(0, 4);
        EXPECT_EQ(v, b.Range(0, 4));
        differs |= v != c.Range(0, 4);
        seen.insert(v);
        float f = a.Range(2.f, 3.f);
        // b and c repeat every draw that a makes, results unused, to keep the three sequences in
        // step for the next integer comparison.
        b.Range(2.f, 3.f);
        c.Range(2.f, 3.f);
        EXPECT_GE(f, 2.f);
        EXPECT_LE(f, 3.f);
        EXPECT_LE(a.InsideUnitCircle().SqrMagnitude(), 1.f);
        b.InsideUnitCircle();
        c.InsideUnitCircle();
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})); // the top is excluded
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5);
    // An empty or reversed range returns its lower argument.
    EXPECT_EQ(a.Range(5, 2), 5);
    // Real ranges reach both ends.
    Rng r(7);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.f - 1e-4f);
}
