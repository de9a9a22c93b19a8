// Atlas pages filling up: the page taken back, pictures too big, entries forgotten.
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/UiAtlas.h"
#include "tests/engine/window/GlTestWindow.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using UiAtlasTest = enginetest::GlSceneTest;

// A 40 x 20 text piece takes a 44 x 24 block: two to a 64-pixel page, on two shelves.
const Image Piece(40, 20, {255, 255, 255, 128});

} // namespace

TEST_F(UiAtlasTest, AFullPageIsTakenBackOnlyOnceItsFrameIsOver) {
    UiAtlas atlas({64, 1});
    const UiAtlas::Entry* a = atlas.Add(20, 0, "a", Piece, false, 1);
    const UiAtlas::Entry* b = atlas.Add(20, 0, "b", Piece, false, 1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->page, 0);
    EXPECT_EQ(b->page, 0);
    EXPECT_NE(a->v0, b->v0);
    // Frame 1 uses both: the third cannot take their page, so it gets a texture of its own.
    const UiAtlas::Entry* c = atlas.Add(20, 0, "c", Piece, false, 1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->page, -1);
    EXPECT_NE(c->texture, 0u);
    EXPECT_NE(c->texture, a->texture);
    EXPECT_EQ(atlas.ownTextures(), 1);
    EXPECT_EQ(atlas.pages(), 1);

    // In frame 2 only "a" is drawn before "d" comes: the page is in use, "d" goes alone too.
    EXPECT_NE(atlas.Find(20, 0, "a", 2), nullptr);
    EXPECT_EQ(atlas.Add(20, 0, "d", Piece, false, 2)->page, -1);
    // Frame 3 draws only "e": the page's pictures are forgotten and "e" takes it.
    const UiAtlas::Entry* e = atlas.Add(20, 0, "e", Piece, false, 3);
    EXPECT_EQ(e->page, 0);
    EXPECT_EQ(atlas.Find(20, 0, "a", 3), nullptr);
    EXPECT_EQ(atlas.Find(20, 0, "b", 3), nullptr);
    EXPECT_NE(atlas.Find(20, 0, "c", 3), nullptr); // its own texture stays
    EXPECT_EQ(atlas.pages(), 1);

    // Unused for long, everything goes; the page is free for a block of its whole size.
    atlas.Evict(200, 120);
    EXPECT_EQ(atlas.size(), 0u);
    EXPECT_EQ(atlas.ownTextures(), 0);
    EXPECT_EQ(atlas.Add(20, 0, "big", Image(62, 62), false, 201)->page, 0);
}

TEST_F(UiAtlasTest, PicturesTooBigForAPageAndEmptyOnesNeedNoRoom) {
    UiAtlas atlas({64, 2});
    // A sprite's block carries 16 pixels of border each side: 40 wide does not fit in 64.
    const UiAtlas::Entry* big = atlas.Add(-1, 0, "big", Image(40, 8), true, 1);
    EXPECT_EQ(big->page, -1);
    EXPECT_NE(big->texture, 0u);
    EXPECT_EQ(atlas.pages(), 0); // no page was opened (or cleared) for it
    const UiAtlas::Entry* small = atlas.Add(-1, 0, "small", Image(16, 16), true, 1);
    EXPECT_EQ(small->page, 0);
    // Sprites sit inside their border on 16-pixel corners.
    EXPECT_FLOAT_EQ(small->u0 * 64.f, 16.f);
    EXPECT_FLOAT_EQ(small->u1 * 64.f, 32.f);
    const UiAtlas::Entry* none = atlas.Add(3, 0, "", Image(), false, 1);
    EXPECT_EQ(none->texture, 0u);
    EXPECT_EQ(atlas.Count(-1), 2u);
    atlas.Forget(-1);
    EXPECT_EQ(atlas.Count(-1), 0u);
    EXPECT_EQ(atlas.ownTextures(), 0);
    EXPECT_EQ(atlas.size(), 1u);
}

#endif
