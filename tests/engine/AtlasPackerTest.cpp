// Placing blocks on an atlas page.
#include "engine/render/AtlasPacker.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace engine;

namespace {

bool overlap(const AtlasSlot& a, const AtlasSlot& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

TEST(AtlasPacker, BlocksStayInsideApartAndOnTheirAlignmentUntilThePageIsFull) {
    struct Case {
        int page, align, minSide, maxSide;
    };
    const Case cases[] = {{256, 1, 1, 40}, {256, 4, 3, 60}, {512, 16, 20, 130}, {128, 16, 1, 128}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "page " << k.page << ", align " << k.align);
        AtlasPacker packer(k.page, k.page);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> side(k.minSide, k.maxSide);
        std::vector<AtlasSlot> placed;
        int misses = 0, area = 0;
        while (misses < 50) {
            const int w = side(rng), h = side(rng);
            auto slot = packer.Insert(w, h, k.align);
            if (!slot) {
                ++misses;
                continue;
            }
            EXPECT_EQ(slot->width, w);
            EXPECT_EQ(slot->height, h);
            EXPECT_GE(slot->x, 0);
            EXPECT_GE(slot->y, 0);
            EXPECT_LE(slot->x + w, k.page);
            EXPECT_LE(slot->y + h, k.page);
            EXPECT_EQ(slot->x % k.align, 0);
            EXPECT_EQ(slot->y % k.align, 0);
            for (const AtlasSlot& other : placed)
                ASSERT_FALSE(overlap(*slot, other));
            placed.push_back(*slot);
            area += w * h;
        }
        // Shelves waste some room, not most of it.
        EXPECT_GT(area, k.page * k.page / 3);
        // Cleared, the page takes a block of its whole size.
        packer.Clear();
        EXPECT_TRUE(packer.empty());
        EXPECT_TRUE(packer.Insert(k.page, k.page, k.align).has_value());
    }
}

TEST(AtlasPacker, EmptyAndOversizedBlocksFindNoPlace) {
    AtlasPacker packer(64, 32);
    EXPECT_FALSE(packer.Insert(0, 10).has_value());
    EXPECT_FALSE(packer.Insert(10, -1).has_value());
    EXPECT_FALSE(packer.Insert(65, 10).has_value());
    EXPECT_FALSE(packer.Insert(10, 33).has_value());
    EXPECT_TRUE(packer.empty());
    // Exactly the page fits once; then nothing does.
    EXPECT_TRUE(packer.Insert(64, 32).has_value());
    EXPECT_FALSE(packer.Insert(1, 1).has_value());
}

TEST(AtlasPacker, ShortBlocksGoNextToTheirLikeAndFillTallShelvesOnlyWhenFull) {
    AtlasPacker packer(100, 60);
    auto tall = packer.Insert(40, 40);
    auto shortOne = packer.Insert(60, 10);
    ASSERT_TRUE(tall && shortOne);
    EXPECT_EQ(shortOne->y, 40); // a shelf of its own, not beside the tall block
    auto another = packer.Insert(40, 10);
    ASSERT_TRUE(another);
    EXPECT_EQ(another->y, 40);
    EXPECT_EQ(another->x, 60);
    // Rows 50 to 60 take one more shelf of 10; after that short blocks use the tall shelf.
    ASSERT_TRUE(packer.Insert(100, 10));
    auto squeezed = packer.Insert(30, 10);
    ASSERT_TRUE(squeezed);
    EXPECT_EQ(squeezed->y, 0);
    EXPECT_EQ(squeezed->x, 40);
    EXPECT_FALSE(packer.Insert(31, 10));
}
