// The UI overlay: fill outlines and styled lines without GL, then real pictures drawn off
// screen and read back.
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/UiDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/window/GlTestWindow.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::CanvasScaleMode;
using engine::ui::CreateCanvas;
using engine::ui::CreateImage;
using engine::ui::CreateNode;
using engine::ui::CreateText;
using engine::ui::FillMethod;
using engine::ui::HorizontalWrapMode;
using engine::ui::ImageType;
using engine::ui::Rect;
using engine::ui::RectMask2D;
using engine::ui::RichText;
using engine::ui::Text;
using engine::ui::TextAnchor;
using engine::ui::TextMetrics;
using engine::ui::VerticalWrapMode;
using UiImage = engine::ui::Image;
using enginetest::ChannelGap;
using enginetest::PixelUp;

namespace {

float area(const std::vector<Vector2>& fan) {
    float a = 0.f;
    for (std::size_t i = 0; i < fan.size(); ++i) {
        Vector2 p = fan[i], q = fan[(i + 1) % fan.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}

// Inside the fan's triangles (edges count).
bool fanContains(const std::vector<Vector2>& fan, Vector2 p) {
    auto side = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        float d1 = side(fan[0], fan[i], p), d2 = side(fan[i], fan[i + 1], p),
              d3 = side(fan[i + 1], fan[0], p);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

} // namespace

TEST(UiFillOutline, LinearFillsGrowFromTheLeftAndFromTheBottom) {
    const Rect r{10, 20, 200, 40};
    auto h = uidraw::FillOutline(r, FillMethod::Horizontal, 0.25f);
    EXPECT_NEAR(area(h), 0.25f * 200 * 40, 0.01f);
    EXPECT_TRUE(fanContains(h, {15, 30}));
    EXPECT_FALSE(fanContains(h, {70, 30}));
    auto v = uidraw::FillOutline(r, FillMethod::Vertical, 0.5f);
    EXPECT_TRUE(fanContains(v, {200, 25}));
    EXPECT_FALSE(fanContains(v, {200, 55}));
    EXPECT_TRUE(uidraw::FillOutline(r, FillMethod::Horizontal, 0.f).empty());
}

TEST(UiFillOutline, RadialFillsSweepClockwiseFromTheirStart) {
    const Rect r{0, 0, 100, 60};
    // 360: from the top, clockwise about the centre; a quarter turn is the top-right quarter.
    auto q = uidraw::FillOutline(r, FillMethod::Radial360, 0.25f);
    EXPECT_NEAR(area(q), 0.25f * 6000, 0.5f);
    EXPECT_TRUE(fanContains(q, {80, 50}));
    EXPECT_FALSE(fanContains(q, {20, 50}));
    EXPECT_FALSE(fanContains(q, {80, 10}));
    auto three = uidraw::FillOutline(r, FillMethod::Radial360, 0.75f);
    EXPECT_NEAR(area(three), 0.75f * 6000, 0.5f);
    EXPECT_TRUE(fanContains(three, {20, 10}));
    EXPECT_FALSE(fanContains(three, {20, 50}));
    EXPECT_NEAR(area(uidraw::FillOutline(r, FillMethod::Radial360, 1.f)), 6000, 0.5f);
    // 180: about the middle of the bottom edge, from the left; half of it is the left half.
    auto half = uidraw::FillOutline(r, FillMethod::Radial180, 0.5f);
    EXPECT_NEAR(area(half), 3000, 0.5f);
    EXPECT_TRUE(fanContains(half, {10, 30}));
    EXPECT_FALSE(fanContains(half, {90, 30}));
    // 90: about the bottom-left corner, from the top; half of a square is above its diagonal.
    auto corner = uidraw::FillOutline({0, 0, 50, 50}, FillMethod::Radial90, 0.5f);
    EXPECT_NEAR(area(corner), 1250, 0.5f);
    EXPECT_TRUE(fanContains(corner, {10, 40}));
    EXPECT_FALSE(fanContains(corner, {40, 10}));
}

TEST(UiStyleLines, ColoursFollowTheTagsAcrossTheUisLineBreaks) {
    const Color base{0, 1, 0, 1};
    const std::string marked = "ab <color=#ff0000>cd ef</color> gh\nij";
    const std::string plain = RichText::Strip(marked);
    // Wrapped at 6 characters of 10 units: "ab cd", "ef gh", "ij".
    auto lines = TextMetrics::Lines(plain, 20, true, 60);
    ASSERT_EQ(lines, (std::vector<std::string>{"ab cd", "ef gh", "ij"}));
    auto styled = uidraw::StyleLines(lines, RichText::Parse(marked, base, 20));
    ASSERT_EQ(styled.size(), 3u);
    ASSERT_EQ(styled[0].size(), 2u);
    EXPECT_EQ(styled[0][0].text, "ab ");
    EXPECT_EQ(styled[0][0].color, base);
    EXPECT_EQ(styled[0][1].text, "cd");
    EXPECT_EQ(styled[0][1].color, (Color{1, 0, 0, 1}));
    ASSERT_EQ(styled[1].size(), 2u);
    EXPECT_EQ(styled[1][0].text, "ef");
    EXPECT_EQ(styled[1][0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(styled[1][1].text, " gh");
    EXPECT_EQ(styled[1][1].color, base);
    ASSERT_EQ(styled[2].size(), 1u);
    EXPECT_EQ(styled[2][0].text, "ij");
}

TEST(UiStyleLines, EmptyLinesAndLeadingSpacesKeepTheirPlace) {
    const std::string marked = "a\n\n  <b>b</b>";
    auto lines = TextMetrics::Lines(RichText::Strip(marked), 10, false, 0);
    ASSERT_EQ(lines, (std::vector<std::string>{"a", "", "  b"}));
    auto styled = uidraw::StyleLines(lines, RichText::Parse(marked, Color::white(), 10));
    ASSERT_EQ(styled.size(), 3u);
    EXPECT_TRUE(styled[1].empty());
    ASSERT_EQ(styled[2].size(), 2u);
    EXPECT_EQ(styled[2][0].text, "  ");
    EXPECT_FALSE(styled[2][0].bold);
    EXPECT_EQ(styled[2][1].text, "b");
    EXPECT_TRUE(styled[2][1].bold);
}

namespace {

class UiDrawerTest : public enginetest::GlSceneTest {
protected:
    void SetUp() override {
        GlSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        MakeDrawer(UiDrawer::FindFont());
    }
    void MakeDrawer(const std::string& font, UiAtlas::Limits atlas = {}) {
        drawer.reset();
        drawer = std::make_unique<UiDrawer>(d->world(), *renderer, font, atlas);
        std::string why;
        ASSERT_TRUE(drawer->Init(why)) << why;
    }
    void BeforeWorldGoes() override { drawer.reset(); }

    // A root canvas whose units are pixels at any screen size.
    Canvas* PixelCanvas(const char* name, int sortOrder = 0) {
        Canvas* c = CreateCanvas(name);
        c->scaleMode = CanvasScaleMode::ConstantPixelSize;
        c->sortOrder = sortOrder;
        return c;
    }
    // An image by its lower-left corner in canvas pixels.
    UiImage* Box(const char* name, Component* parent, float x, float y, float w, float h, Color c) {
        UiImage* img = CreateImage(name, parent, {w, h}, c);
        auto* rt = img->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        return img;
    }
    // Pixels of the picture within a screen rect that are close to a colour.
    static int CountNear(const Image& img, Rect r, Rgba8 c, int tolerance = 40) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                if (ChannelGap(PixelUp(img, x, y), c) <= tolerance) ++n;
        return n;
    }

    std::unique_ptr<UiDrawer> drawer;
};

const Rgba8 Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

} // namespace

TEST_F(UiDrawerTest, CanvasesDrawBySortOrderAndSiblingsInOrder) {
    // Made first but sorted above: its red covers the later canvas's green.
    Canvas* top = PixelCanvas("Top", 5);
    Canvas* under = PixelCanvas("Under", 0);
    Box("Green", under, 0, 0, 320, 180, Color::green());
    Box("Red", top, 100, 50, 100, 80, Color::red());
    Box("Blue", top, 150, 50, 100, 80, Color::blue()); // a later sibling, over the red
    Image img = Draw();
    EXPECT_LE(ChannelGap(PixelUp(img, 10, 10), Green), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 120, 90), Red), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 170, 90), Blue), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 240, 90), Blue), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 260, 90), Green), 1);
    EXPECT_EQ(drawer->stats().items, 3);
}

TEST_F(UiDrawerTest, HorizontalFillShowsOnlyItsShareFromTheLeft) {
    Canvas* c = PixelCanvas("C");
    UiImage* bar = Box("Bar", c, 40, 80, 200, 20, Color::white());
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.3f);
    Image img = Draw();
    EXPECT_EQ(CountNear(img, {40, 80, 200, 20}, {255, 255, 255, 255}, 2), 60 * 20);
    EXPECT_LE(ChannelGap(PixelUp(img, 95, 90), {255, 255, 255, 255}), 2);
    EXPECT_LE(ChannelGap(PixelUp(img, 105, 90), Black), 2);

    bar->fillMethod = FillMethod::Vertical;
    bar->SetFillAmount(0.5f);
    img = Draw();
    EXPECT_EQ(CountNear(img, {40, 80, 200, 20}, {255, 255, 255, 255}, 2), 200 * 10);
    EXPECT_LE(ChannelGap(PixelUp(img, 100, 85), {255, 255, 255, 255}), 2);
    EXPECT_LE(ChannelGap(PixelUp(img, 100, 95), Black), 2);
}

TEST_F(UiDrawerTest, CanvasGroupAlphaBlendsTheSubtree) {
    Canvas* c = PixelCanvas("C");
    Box("Under", c, 0, 0, 320, 180, Color::red());
    auto* group = CreateNode("Group", c, {320, 180});
    group->Stretch();
    group->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box("Over", group, 0, 0, 160, 180, Color::blue());
    Image img = Draw();
    Rgba8 mixed = PixelUp(img, 80, 90);
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
    EXPECT_LE(ChannelGap(PixelUp(img, 240, 90), Red), 1);
}

TEST_F(UiDrawerTest, MasksClipTheirChildren) {
    Canvas* c = PixelCanvas("C");
    UiImage* window = Box("Window", c, 100, 50, 100, 80, Color::black());
    window->gameObject()->AddComponent<RectMask2D>();
    UiImage* wide = Box("Wide", window, -100, 0, 300, 80, Color::green());
    (void)wide;
    Image img = Draw();
    EXPECT_LE(ChannelGap(PixelUp(img, 150, 90), Green), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 90, 90), Black), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 210, 90), Black), 1);
    EXPECT_EQ(CountNear(img, {0, 0, 320, 180}, Green, 1), 100 * 80);
}

TEST_F(UiDrawerTest, SpritesShowTheirPicture) {
    TextureLibrary::Register("test-magenta", engine::Image(4, 4, {255, 0, 255, 255}));
    Canvas* c = PixelCanvas("C");
    Box("Registered", c, 0, 0, 100, 100, Color::white())->sprite = "test-magenta";
    Box("Tinted", c, 100, 0, 100, 100, {1, 1, 0, 1})->sprite = "test-magenta"; // yellow x magenta = red
    Box("Placeholder", c, 200, 0, 100, 100, Color::white())->sprite = "no-such-picture";
    Image img = Draw();
    EXPECT_LE(ChannelGap(PixelUp(img, 50, 50), {255, 0, 255, 255}), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 150, 50), Red), 1);
    // The placeholder is a checker of its two colours.
    const Image placeholder = MakePlaceholderTexture("no-such-picture");
    const Rgba8 light = placeholder.At(0, 0);
    Rgba8 tint = light;
    for (int x = 0; x < placeholder.width && tint == light; ++x)
        tint = placeholder.At(x, 0);
    ASSERT_NE(tint, light);
    const Rect cell{205, 5, 90, 90};
    const int lights = CountNear(img, cell, light, 3), tints = CountNear(img, cell, tint, 3);
    EXPECT_GT(lights, 1000);
    EXPECT_GT(tints, 1000);
    EXPECT_GT(lights + tints, 90 * 90 * 6 / 10); // the rest is the blend along cell edges
    TextureLibrary::Clear();
}

TEST_F(UiDrawerTest, CanvasUnitsScaleToTheDrawingSize) {
    // 1280 x 720 canvas units on 320 x 180 pixels: a quarter.
    Canvas* c = CreateCanvas("Scaled");
    UiImage* img = CreateImage("Middle", c, {400, 200}, Color::red());
    (void)img;
    Image pic = Draw();
    EXPECT_EQ(CountNear(pic, {0, 0, 320, 180}, Red, 1), 100 * 50);
    EXPECT_LE(ChannelGap(PixelUp(pic, 160, 90), Red), 1);
    EXPECT_LE(ChannelGap(PixelUp(pic, 160 + 52, 90), Black), 1);
}

TEST_F(UiDrawerTest, TextsDrawInTheirColoursWhereTheirAlignmentPutsThem) {
    if (!drawer->hasFont()) GTEST_SKIP() << "DejaVu Sans is not installed (package fonts-dejavu-core)";
    Canvas* c = PixelCanvas("C");
    Text* left = CreateText("Left", c, "<color=#ff0000>MMMM</color>MMMM", 20, {300, 30});
    left->rectTransform()->SetAnchors({0, 0}, {0, 0});
    left->rectTransform()->SetPivot({0, 0});
    left->rectTransform()->SetAnchoredPosition({10, 120});
    left->color = Color::green();
    Text* right = CreateText("Right", c, "MM", 20, {300, 30});
    right->rectTransform()->SetAnchors({0, 0}, {0, 0});
    right->rectTransform()->SetPivot({0, 0});
    right->rectTransform()->SetAnchoredPosition({10, 40});
    right->color = Color::blue();
    right->alignment = TextAnchor::MiddleRight;
    Image img = Draw();

    // Left: red ink first, green after it, nothing past the eight letters (about 140 px).
    const Rect leftBand{10, 120, 300, 30};
    const int redInk = CountNear(img, {10, 120, 60, 30}, Red, 60);
    const int greenInk = CountNear(img, {90, 120, 60, 30}, Green, 60);
    EXPECT_GT(redInk, 60);
    EXPECT_GT(greenInk, 60);
    EXPECT_EQ(CountNear(img, {90, 120, 60, 30}, Red, 60), 0);
    EXPECT_EQ(CountNear(img, {200, 120, 110, 30}, Green, 120), 0);
    (void)leftBand;
    // Right-aligned: the ink sits at the right end of its rect.
    EXPECT_GT(CountNear(img, {250, 40, 60, 30}, Blue, 60), 40);
    EXPECT_EQ(CountNear(img, {10, 40, 200, 30}, Blue, 120), 0);
    EXPECT_GT(drawer->stats().linePieces, 0);

    // Drawn again unchanged, every piece comes from the cache.
    Draw();
    EXPECT_EQ(drawer->stats().piecesRendered, 0);
    EXPECT_GT(drawer->cachedPieces(), 0u);
}

TEST_F(UiDrawerTest, TextsKeepTheUisLineBreaks) {
    if (!drawer->hasFont()) GTEST_SKIP() << "DejaVu Sans is not installed (package fonts-dejavu-core)";
    Canvas* c = PixelCanvas("C");
    // Two lines of 24 units each, top-aligned in a rect of 100: ink in two bands, none below.
    Text* t = CreateText("Two", c, "HHH\nHHH", 20, {200, 100});
    t->rectTransform()->SetAnchors({0, 0}, {0, 0});
    t->rectTransform()->SetPivot({0, 0});
    t->rectTransform()->SetAnchoredPosition({20, 40});
    Image img = Draw();
    const Rgba8 white{255, 255, 255, 255};
    EXPECT_GT(CountNear(img, {20, 116, 200, 24}, white, 80), 40); // first line: 116..140
    EXPECT_GT(CountNear(img, {20, 92, 200, 24}, white, 80), 40);  // second line: 92..116
    EXPECT_EQ(CountNear(img, {20, 40, 200, 50}, white, 120), 0);
}

// Wide letters take more than the layout's fixed cell: with the font measuring, the layout
// wraps them so that no ink runs past the rect; with the drawer gone, the cell is back.
TEST_F(UiDrawerTest, WrappedTextsStayInsideTheirRect) {
    if (!drawer->hasFont()) GTEST_SKIP() << "DejaVu Sans is not installed (package fonts-dejavu-core)";
    EXPECT_TRUE(TextMetrics::HasMeasure());
    EXPECT_LT(TextMetrics::Width("iiii", 20), TextMetrics::Width("WWWW", 20));
    Canvas* c = PixelCanvas("C");
    Text* t = CreateText("Wide", c, "WWWW WWWW WWWW", 20, {130, 100});
    t->rectTransform()->SetAnchors({0, 0}, {0, 0});
    t->rectTransform()->SetPivot({0, 0});
    t->rectTransform()->SetAnchoredPosition({20, 40});
    t->horizontalOverflow = HorizontalWrapMode::Wrap;
    t->verticalOverflow = VerticalWrapMode::Overflow;
    Image img = Draw();
    EXPECT_EQ(t->Lines().size(), 3u); // the cell of 10 would put 13 letters, two words, a line
    const Rgba8 white{255, 255, 255, 255};
    EXPECT_GT(CountNear(img, {20, 40, 130, 100}, white, 80), 100);
    EXPECT_EQ(CountNear(img, {150, 0, 200, 200}, white, 200), 0);

    drawer.reset();
    EXPECT_FALSE(TextMetrics::HasMeasure());
    EXPECT_EQ(t->Lines().size(), 2u);
}

TEST_F(UiDrawerTest, WithoutAFontTextsAreBoxesOfTheLayoutsCharacterSize) {
    MakeDrawer(UiDrawer::NoFont);
    EXPECT_FALSE(drawer->hasFont());
    Canvas* c = PixelCanvas("C");
    Text* t = CreateText("Boxes", c, "ab c", 20, {200, 24});
    t->rectTransform()->SetAnchors({0, 0}, {0, 0});
    t->rectTransform()->SetPivot({0, 0});
    t->rectTransform()->SetAnchoredPosition({0, 100});
    t->color = Color::red();
    Image img = Draw();
    // Cells of 10 pixels: boxes in cells 0, 1 and 3; cell 2 is the space.
    EXPECT_LE(ChannelGap(PixelUp(img, 5, 112), Red), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 15, 112), Red), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 25, 112), Black), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 35, 112), Red), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 45, 112), Black), 1);
}

// Pictures in the atlas look as they would on textures of their own: a page too small for any
// of them gives every one its own texture, and the two drawings must agree.
TEST_F(UiDrawerTest, AtlasPicturesLookAsTheirOwnTexturesWould) {
    Canvas* c = PixelCanvas("C");
    Box("Back", c, 0, 0, 320, 180, {0.2f, 0.3f, 0.4f, 1});
    // The placeholder checker magnified, at its size, shrunk to a half and to under a quarter,
    // and filled; a registered picture whose edges differ (they wrap when filtered).
    const float sizes[] = {100, 64, 32, 13};
    float x = 2;
    for (float s : sizes) {
        Box("Sprite", c, x, 100, s, s, Color::white())->sprite = "checker";
        x += s + 3;
    }
    UiImage* fill = Box("Fill", c, 220, 100, 50, 50, {1, 0.8f, 0.8f, 1});
    fill->sprite = "checker";
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    fill->SetFillAmount(0.6f);
    engine::Image stripes(8, 8, {255, 255, 255, 255});
    for (int y = 0; y < 8; ++y)
        stripes.Set(0, y, {255, 0, 0, 255});
    TextureLibrary::Register("stripes", stripes);
    Box("Stripes", c, 275, 100, 40, 40, Color::white())->sprite = "stripes";
    if (drawer->hasFont()) {
        Text* t = CreateText("Words", c, "Ikan <color=#ffd040>lele</color> <b>segar</b>", 18, {300, 40});
        t->rectTransform()->SetAnchors({0, 0}, {0, 0});
        t->rectTransform()->SetPivot({0, 0});
        t->rectTransform()->SetAnchoredPosition({5, 20});
    }
    const Image atlas = Draw();
    EXPECT_EQ(drawer->stats().ownTextures, 0);
    EXPECT_EQ(drawer->stats().atlasPages, 1);
    EXPECT_EQ(drawer->stats().drawCalls, 2); // the plain background, then every picture

    const std::string font = drawer->hasFont() ? drawer->fontPath() : std::string(UiDrawer::NoFont);
    MakeDrawer(font, {16, 1});
    ASSERT_EQ(drawer->hasFont(), font != UiDrawer::NoFont);
    const Image own = Draw();
    EXPECT_GT(drawer->stats().ownTextures, 3);
    int worst = 0;
    for (int y = 0; y < own.height; ++y)
        for (int x2 = 0; x2 < own.width; ++x2)
            worst = std::max(worst, ChannelGap(atlas.At(x2, y), own.At(x2, y)));
    EXPECT_LE(worst, 3);
    TextureLibrary::Clear();
}

// Calls group plain rectangles and pictures across the list where nothing overlaps, and keep
// the list's order wherever something does.
TEST_F(UiDrawerTest, BatchesKeepTheOrderOfWhatOverlaps) {
    TextureLibrary::Register("test-magenta", engine::Image(4, 4, {255, 0, 255, 255}));
    Canvas* c = PixelCanvas("C");
    // Apart from each other: five plain boxes, each with a picture beside it.
    for (int i = 0; i < 5; ++i) {
        Box("Plain", c, static_cast<float>(i) * 60, 0, 20, 20, Color::green());
        Box("Picture", c, static_cast<float>(i) * 60 + 25, 0, 20, 20, Color::white())->sprite =
            "test-magenta";
    }
    Image img = Draw();
    EXPECT_EQ(drawer->stats().drawCalls, 2);
    EXPECT_LE(ChannelGap(PixelUp(img, 10, 10), Green), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 275, 10), {255, 0, 255, 255}), 1);

    // Stacked: red, a picture over its right half, blue over the picture's right half, and a
    // picture again over the blue: four calls, each layer over the one before.
    Box("Red", c, 0, 100, 100, 60, Color::red());
    Box("Over red", c, 50, 100, 100, 60, Color::white())->sprite = "test-magenta";
    Box("Blue", c, 100, 100, 100, 60, Color::blue());
    Box("Over blue", c, 150, 100, 100, 60, {0, 1, 0, 1})->sprite = "test-magenta"; // green x magenta
    img = Draw();
    EXPECT_EQ(drawer->stats().drawCalls, 4);
    EXPECT_LE(ChannelGap(PixelUp(img, 25, 130), Red), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 75, 130), {255, 0, 255, 255}), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 125, 130), Blue), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 175, 130), Black), 1);
    EXPECT_LE(ChannelGap(PixelUp(img, 10, 10), Green), 1);
    TextureLibrary::Clear();
}

// More texts than the atlas holds: what finds no room this frame gets its own texture, and a
// later frame takes the page back for its new texts.
TEST_F(UiDrawerTest, AFullAtlasStillDrawsEveryText) {
    if (!drawer->hasFont()) GTEST_SKIP() << "DejaVu Sans is not installed (package fonts-dejavu-core)";
    const std::string font = drawer->fontPath();
    MakeDrawer(font, {128, 1}); // room for four of the six
    ASSERT_TRUE(drawer->hasFont());
    Canvas* c = PixelCanvas("C");
    const Color colours[] = {Color::red(), Color::green(), Color::blue()};
    std::vector<Text*> texts;
    for (int i = 0; i < 6; ++i) {
        Text* t = CreateText("T", c, "WWW" + std::to_string(i), 20, {150, 30});
        t->rectTransform()->SetAnchors({0, 0}, {0, 0});
        t->rectTransform()->SetPivot({0, 0});
        t->rectTransform()->SetAnchoredPosition(
            {static_cast<float>(i % 2) * 160, static_cast<float>(i / 2) * 60});
        t->color = colours[i % 3];
        texts.push_back(t);
    }
    auto inkOf = [&](const Image& img, int i) {
        const Rect band{static_cast<float>(i % 2) * 160, static_cast<float>(i / 2) * 60, 150, 30};
        return CountNear(img, band, ToRgba8(colours[i % 3]), 60);
    };
    Image img = Draw();
    EXPECT_GT(drawer->stats().ownTextures, 0);
    EXPECT_EQ(drawer->stats().atlasPages, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(inkOf(img, i), 60) << "text " << i;

    // The same texts again: nothing rendered anew, all still there.
    img = Draw();
    EXPECT_EQ(drawer->stats().piecesRendered, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(inkOf(img, i), 60) << "text " << i;

    // New strings in a later frame: the page goes to them, and they draw.
    for (int i = 0; i < 6; ++i)
        texts[static_cast<std::size_t>(i)]->text = "MMM" + std::to_string(i);
    img = Draw();
    EXPECT_EQ(drawer->stats().atlasPages, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(inkOf(img, i), 60) << "text " << i;

    // Unused for long, the stray textures go.
    for (Text* t : texts)
        t->gameObject()->SetActive(false);
    Draw(200);
    EXPECT_EQ(drawer->stats().ownTextures, 0);
}

#endif
