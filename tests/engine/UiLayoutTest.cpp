/*
 * Checks how rects are computed from anchors, pivots and scale, how layout groups and fitters size
 * and place children, and how text is measured, wrapped and split into coloured runs. A test
 * changes components, runs a layout pass through Layout() or a whole frame, and then reads the
 * resulting rects. Expected values are mostly written as sums of padding, sizes and spacing, so
 * each term can be traced. At the fixture's scale of 1, canvas units and screen pixels are equal,
 * which lets the inset helpers be compared with layout settings directly.
 */
#include "UiFixture.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace enginetest;

namespace {

// Compares field by field with non-fatal checks, so a wrong rect shows every field that differs
// and not just the first.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

// Distance of a child's top edge below its parent's top edge, in screen pixels.
float TopInset(const RectTransform* child, const RectTransform* parent) {
    return parent->screenRect().yMax() - child->screenRect().yMax();
}
// Measured on screen rects, so it holds whatever anchors or pivot the layout group gave the child.
float LeftInset(const RectTransform* child, const RectTransform* parent) {
    return child->screenRect().xMin() - parent->screenRect().xMin();
}

} // namespace

using UiLayout = UiTest;

// The size is the anchor span plus sizeDelta, and the position is the pivot's offset from the
// matching point of that span. Fifth case: the anchor is the corner (1280, 720), the offset puts
// the pivot at (1220, 690), and half of 40 x 20 taken off gives (1200, 680).
TEST_F(UiLayout, AnchorsPivotAndOffsetsPlaceTheRect) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;
    };
    const Case cases[] = {
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 650, 100, 50}},
        {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        {{.5f, 0}, {1, 0}, {1, 0}, {0, 5}, {0, 30}, {640, 5, 640, 30}},
        {{1, 1}, {1, 1}, {.5f, .5f}, {-60, -30}, {40, 20}, {1200, 680, 40, 20}},
    };
    // One node is reused for all cases, so each case sets all four inputs and nothing is left from
    // the one before.
    auto* node = CreateNode("Node", root());
    for (const Case& c : cases) {
        node->SetAnchors(c.anchorMin, c.anchorMax);
        node->SetPivot(c.pivot);
        node->SetAnchoredPosition(c.position);
        node->SetSizeDelta(c.sizeDelta);
        ExpectRect(node->screenRect(), c.screen.x, c.screen.y, c.screen.width, c.screen.height);
        // The local rect has its origin at the pivot. A pivot of (0, 1) on a 100 x 50 rect
        // therefore gives x 0 and y -50.
        Rect local = node->rect();
        EXPECT_FLOAT_EQ(local.x, -c.pivot.x * c.screen.width);
        EXPECT_FLOAT_EQ(local.y, -c.pivot.y * c.screen.height);
    }
}

TEST_F(UiLayout, CanvasScaleAndNodeScaleReachScreenSpace) {
    Screen::SetSize(2560, 1440); // twice the reference: one canvas unit is two pixels
    // The canvas takes up the new screen size in a layout pass, so this comes before the scale
    // factor is read. The root's own rect stays 1280 x 720 in canvas units.
    Layout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
    ExpectRect(root()->rect(), -640, -360, 1280, 720);
    auto* panel = CreateNode("Panel", root(), {200, 100});
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    panel->SetAnchoredPosition({10, 20});
    ExpectRect(panel->screenRect(), 20, 40, 400, 200);
    // A node's own scale shrinks its subtree about its pivot.
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // Centred in the panel, whose middle on screen is (120, 90). A size of 100 at scale 2 x 0.5
    // stays 100 pixels, so the child starts at (70, 40).
    auto* child = CreateNode("Child", panel, {100, 100});
    ExpectRect(panel->screenRect(), 20, 40, 200, 100);
    ExpectRect(child->screenRect(), 70, 40, 100, 100); // canvas 2 x panel 0.5
    // Converting there and back must give the same point, with both scales applied and then
    // undone.
    Vector2 p = child->LocalToScreen({10, -10});
    Vector2 back = child->ScreenToLocal(p);
    EXPECT_FLOAT_EQ(back.x, 10);
    EXPECT_FLOAT_EQ(back.y, -10);
}

TEST_F(UiLayout, TransformPositionIsTheScreenPivotAndTransformMovesAreKept) {
    auto* node = CreateNode("Node", root(), {100, 100});
    // Anchored at the canvas centre (640, 360), so this offset puts the pivot at (740, 410).
    node->SetAnchoredPosition({100, 50});
    d.Frame();
    Vector3 world = node->transform()->position();
    EXPECT_FLOAT_EQ(world.x, 740);
    EXPECT_FLOAT_EQ(world.y, 410);
    // A tween or an effect writing the world position moves the node for the layout too.
    node->transform()->SetPosition({300, 200, 0});
    // The anchored position is worked back from the new world position: 300 - 640 = -340 and 200 -
    // 360 = -160. The frame after it must not put the node back at its old place.
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, -340);
    EXPECT_FLOAT_EQ(node->anchoredPosition().y, -160);
    d.Frame();
    EXPECT_FLOAT_EQ(node->screenPosition().x, 300);
    EXPECT_FLOAT_EQ(node->transform()->position().y, 200);
}

TEST_F(UiLayout, ReparentingKeepsTheScreenPlaceWhenAsked) {
    auto* left = CreateNode("Left", root(), {200, 200});
    left->SetAnchoredPosition({-300, 0});
    auto* right = CreateNode("Right", root(), {300, 300});
    right->SetAnchoredPosition({300, 0});
    auto* node = CreateNode("Node", left, {50, 50});
    node->SetAnchors({0, 0}, {0, 0}); // measured from the parent's lower-left corner
    node->SetAnchoredPosition({20, 10});
    d.Frame();
    // Left is centred at (340, 360), so its lower-left corner is (240, 260); adding (20, 10) gives
    // (260, 270).
    EXPECT_EQ(node->screenPosition(), Vector2(260, 270));
    node->transform()->SetParent(right->transform(), true);
    EXPECT_EQ(node->screenPosition(), Vector2(260, 270));
    // Right's lower-left corner is (790, 210). To stay at (260, 270) the node needs the offset 260
    // - 790 = -530 and 270 - 210 = 60.
    EXPECT_EQ(node->anchoredPosition(), Vector2(-530, 60));
    d.Frame();
    EXPECT_EQ(node->screenPosition(), Vector2(260, 270));
    // What is kept is the offset from the parent's pivot, not the anchored position. Under Right
    // that offset is (260 - 940, 270 - 360) = (-680, -90). Left's lower-left corner lies at (-100,
    // -100) from its pivot, so the anchored position becomes (-580, 10).
    node->transform()->SetParent(left->transform(), false); // keeps its local place instead
    EXPECT_EQ(node->anchoredPosition(), Vector2(-580, 10));
}

TEST_F(UiLayout, SizeSettersKeepAnchors) {
    auto* node = CreateNode("Node", root());
    node->Stretch();
    node->SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
    // With stretched anchors sizeDelta is the difference from the parent's width, so a width of
    // 300 is stored as -980.
    EXPECT_FLOAT_EQ(node->sizeDelta().x, 300 - 1280);
    EXPECT_FLOAT_EQ(node->rect().width, 300);
    EXPECT_EQ(node->anchorMax(), Vector2(1, 1));
    node->SetInsetAndSizeFromParentEdge(Edge::Top, 10, 40);
    // The width of 300 stays centred, so x is (1280 - 300) / 2 = 490. The top edge is 10 below 720
    // and the height 40, so y is 670.
    ExpectRect(node->screenRect(), 490, 670, 300, 40);
    // The offset is counted from the lower-left anchor, which horizontally is still the canvas's
    // left edge.
    node->SetOffsetMin({5, 0});
    EXPECT_FLOAT_EQ(node->screenRect().xMin(), 5);
}

namespace {

// Handles to the parts of one test column, so that a test can switch off or change a single piece.
// The pointers do not own the nodes.
struct Column {
    RectTransform* panel;
    VerticalLayoutGroup* group;
    ContentSizeFitter* fitter;
    std::vector<RectTransform*> rows;
};

// A panel, 200 x 200, with a vertical group (padding top 8, bottom 12, left 10; spacing 5)
// and a vertical fitter, holding rows 30, 40 and 50 high.
Column MakeColumn(RectTransform* parent) {
    Column c;
    c.panel = CreateNode("Panel", parent, {200, 200});
    c.group = c.panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom.
    c.group->padding = {10, 0, 8, 12};
    c.group->spacing = 5;
    c.fitter = c.panel->gameObject()->AddComponent<ContentSizeFitter>();
    c.fitter->verticalFit = FitMode::PreferredSize;
    for (float h : {30.f, 40.f, 50.f})
        c.rows.push_back(CreateNode("Row", c.panel, {80, h}));
    return c;
}

} // namespace

TEST_F(UiLayout, VerticalGroupStacksRowsAndTheFitterTakesTheirHeight) {
    Column c = MakeColumn(root());
    d.Frame(); // laid out by the UI system in the frame's late update
    // The fitter replaces the starting height of 200 with the group's preferred height of 150.
    EXPECT_FLOAT_EQ(c.panel->rect().height, 8 + 30 + 5 + 40 + 5 + 50 + 12);
    EXPECT_FLOAT_EQ(TopInset(c.rows[0], c.panel), 8);
    // Each row starts where the one before ends, plus the spacing: 8 + 30 + 5 = 43, then 43 + 40 +
    // 5 = 88.
    EXPECT_FLOAT_EQ(TopInset(c.rows[1], c.panel), 43);
    EXPECT_FLOAT_EQ(TopInset(c.rows[2], c.panel), 88);
    for (auto* row : c.rows) {
        EXPECT_FLOAT_EQ(LeftInset(row, c.panel), 10);
        EXPECT_FLOAT_EQ(row->rect().width, 80); // not controlled: keeps its size
    }
}

TEST_F(UiLayout, DisabledFitterAndGroupLeaveSizesAndPlacesAlone) {
    Column c = MakeColumn(root());
    // The group works without the fitter: rows are stacked from the top as before, and only the
    // panel's height is left at 200.
    c.fitter->SetEnabled(false);
    d.Frame();
    EXPECT_FLOAT_EQ(c.panel->rect().height, 200);
    EXPECT_FLOAT_EQ(TopInset(c.rows[1], c.panel), 43);

    Column other = MakeColumn(root());
    other.group->SetEnabled(false);
    other.fitter->SetEnabled(false);
    d.Frame();
    for (auto* row : other.rows)
        EXPECT_EQ(row->screenPosition(), other.panel->screenPosition()); // still at their anchors
}

TEST_F(UiLayout, InactiveAndIgnoredChildrenTakeNoRoom) {
    Column c = MakeColumn(root());
    c.rows[0]->gameObject()->SetActive(false);
    c.rows[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    Layout();
    // Spacing goes only between children that take part. With one row left there is none, and that
    // row moves up to the top padding.
    EXPECT_FLOAT_EQ(c.panel->rect().height, 8 + 50 + 12);
    EXPECT_FLOAT_EQ(TopInset(c.rows[2], c.panel), 8);
}

// The total preferred width is 100 + 100 + 50 plus two gaps of 10, so 270, and the total minimum
// is 140. Above 270 the spare width is shared by flexible units: at 400 one unit is 130 / 4 =
// 32.5, so C gets 50 + 3 x 32.5 = 147.5. Between the two, all children grow from their minimum by
// the same fraction: at 205 it is 65 / 130, so C gets 20 + 15 = 35.
TEST_F(UiLayout, ControlledRowSharesWidthByMinPreferredAndFlexibleSizes) {
    struct Case {
        float width;
        std::vector<float> expected;
    };
    // Children: A pref 100 (min 50); B pref 100 (min 50), flexible 1; C pref 50 (min 20), flexible 3.
    const Case cases[] = {
        {400, {100, 132.5f, 147.5f}}, // 130 spare over 4 flexible units
        {270, {100, 100, 50}},        // exactly the preferred sizes
        {205, {75, 75, 35}},          // halfway between min (140 with spacing) and preferred (270)
        {100, {50, 50, 20}},          // below the minimum: min sizes, overflowing
    };
    auto* row = CreateNode("Row", root(), {400, 60});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = true;
    std::vector<RectTransform*> kids;
    // A flexible size of -1 counts as not set, so that child never takes spare width. The first
    // tuple fixes the element type for the braces after it.
    for (auto [min, pref, flex] : {std::tuple{50.f, 100.f, -1.f}, {50.f, 100.f, 1.f}, {20.f, 50.f, 3.f}}) {
        auto* kid = CreateNode("Cell", row);
        auto* e = kid->gameObject()->AddComponent<LayoutElement>();
        e->minWidth = min;
        e->preferredWidth = pref;
        e->flexibleWidth = flex;
        kids.push_back(kid);
    }
    for (const Case& c : cases) {
        row->SetSizeDelta({c.width, 60});
        Layout();
        // Running left edge: a cell must start where the one before ended plus the gap, also in
        // the narrow case where the cells run past the row's end.
        float x = 0;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            EXPECT_FLOAT_EQ(kids[i]->rect().width, c.expected[i]) << "width " << c.width << " child " << i;
            EXPECT_FLOAT_EQ(LeftInset(kids[i], row), x);
            EXPECT_FLOAT_EQ(kids[i]->rect().height, 60); // forced to fill the height
            x += c.expected[i] + 10;
        }
    }
}

TEST_F(UiLayout, ChildAlignmentPlacesAnUncontrolledChild) {
    struct Case {
        TextAnchor alignment;
        float left, top;
    };
    // The child leaves 300 - 100 = 200 free across and 300 - 50 = 250 free down. The alignment
    // gives none, half or all of that as the inset: MiddleCenter is 100 and 125.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, 100, 125},
        {TextAnchor::LowerRight, 200, 250},
        {TextAnchor::UpperCenter, 100, 0},
    };
    auto* panel = CreateNode("Panel", root(), {300, 300});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto* child = CreateNode("Child", panel, {100, 50});
    for (const Case& c : cases) {
        // Set on the same group each time, so a later pass must move a child that has already been
        // placed.
        group->childAlignment = c.alignment;
        Layout();
        EXPECT_FLOAT_EQ(LeftInset(child, panel), c.left);
        EXPECT_FLOAT_EQ(TopInset(child, panel), c.top);
    }
}

TEST_F(UiLayout, GridFillsRowsAndFitsItsCells) {
    auto* panel = CreateNode("Grid", root(), {500, 500});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 40};
    grid->spacing = {5, 6};
    grid->padding = {2, 0, 3, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    // Both directions are fitted, so the starting 500 x 500 has no effect on the result.
    fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(CreateNode("Cell" + std::to_string(i), panel, {10, 10}));
    Layout();
    EXPECT_FLOAT_EQ(panel->rect().width, 2 + 3 * 50 + 2 * 5);
    // Seven cells in three columns need three rows, and the last, partly filled row counts at full
    // height.
    EXPECT_FLOAT_EQ(panel->rect().height, 3 + 3 * 40 + 2 * 6);
    EXPECT_FLOAT_EQ(cells[4]->rect().width, 50); // cells take the cell size
    // Index 4 is column 1 of row 1. One step across is 50 + 5 = 55 and one step down is 40 + 6 =
    // 46, both added to the padding.
    EXPECT_FLOAT_EQ(LeftInset(cells[4], panel), 2 + 55);
    EXPECT_FLOAT_EQ(TopInset(cells[4], panel), 3 + 46);
    EXPECT_FLOAT_EQ(TopInset(cells[6], panel), 3 + 2 * 46);

    // Filling now starts from the right, so the first cell moves to the last column, two steps
    // across.
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    Layout();
    EXPECT_FLOAT_EQ(LeftInset(cells[0], panel), 2 + 2 * 55);
}

// preferredWidth is the widest line before wrapping, so it stays 190 for the four words whether or
// not they wrap. Tags that are understood have no width, while the unknown blink tag is shown as
// text and counts all 16 characters. The dash and the accented letter count one character each,
// not one per byte. A final newline opens another, empty line, but an empty text has no lines at
// all.
TEST_F(UiLayout, TextMetricsCountCharactersAndWrappedLines) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::size_t lines;
        float preferredWidth;
    };
    // Font size 20: characters 10 wide, lines 24 high.
    const Case cases[] = {
        {"Halo", 100, true, 1, 40},
        {"<color=red>Halo</color>", 100, true, 1, 40},
        {"<color=#00FF00>Ha</color><b>lo</b>", 100, true, 1, 40},
        {"satu dua tiga empat", 100, true, 2, 190},
        {"satu dua tiga empat", 100, false, 1, 190},
        {"abcdefghijklmnopqrstuvwxy", 100, true, 3, 250},
        {"a\nbb\n", 100, true, 3, 20},
        {"<blink>x</blink>", 1000, true, 1, 160},
        {"Rp 5.000 – é", 1000, true, 1, 120},
        {"", 100, true, 0, 0},
    };
    auto* label = CreateText("Label", root(), "", 20);
    for (const Case& c : cases) {
        label->text = c.text;
        label->horizontalOverflow = c.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
        label->rectTransform()->SetSizeDelta({c.width, 30});
        EXPECT_EQ(label->Lines().size(), c.lines) << c.text;
        EXPECT_FLOAT_EQ(label->preferredHeight(), 24.f * static_cast<float>(c.lines)) << c.text;
        EXPECT_FLOAT_EQ(label->preferredWidth(), c.preferredWidth) << c.text;
    }
    // Ten characters fit in 100. "satu dua tiga" would be 13, so it breaks after "dua", while
    // "tiga empat" is exactly 10 and still fits.
    label->text = "satu dua tiga empat";
    label->rectTransform()->SetSizeDelta({100, 30});
    EXPECT_EQ(label->Lines(), (std::vector<std::string>{"satu dua", "tiga empat"}));
}

// A bar fitted to its text within its parent: a short text keeps its own width on one line, a
// long one takes the parent's width and wraps, the bar growing to its lines.
TEST_F(UiLayout, AFitterWithinItsParentWrapsALongTextInsteadOfOutgrowingIt) {
    auto* strip = CreateNode("Strip", root(), {200, 40}); // lower than two lines: the height is not capped
    auto* bar = CreateNode("Bar", strip, {50, 50});
    auto* row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->padding = {8, 8, 4, 4};
    row->childControlWidth = row->childControlHeight = true;
    auto* fitter = bar->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
    // Caps the preferred width at the parent's. The long text has 29 characters, so it asks for
    // 290 + 16 = 306 and gets the strip's 200. That leaves 184 inside, or 18 characters a line,
    // and the text takes two lines.
    fitter->widthWithinParent = true;
    auto* text = CreateText("Text", bar, "Halo", 20);
    struct Case {
        const char* text;
        float width, height;
    };
    for (const Case& c :
         {Case{"Halo", 16 + 40, 8 + 24}, Case{"satu dua tiga empat lima enam", 200, 8 + 48}}) {
        text->text = c.text;
        Layout();
        Layout(); // the height follows the width the first pass gave
        EXPECT_FLOAT_EQ(bar->rect().width, c.width) << c.text;
        EXPECT_FLOAT_EQ(bar->rect().height, c.height) << c.text;
    }
    fitter->widthWithinParent = false;
    Layout();
    // Without the cap the bar grows past its parent to the full width of the text on one line.
    EXPECT_FLOAT_EQ(bar->rect().width, 16 + 290);
}

// With a drawer's font measuring, lines wrap by the width the font gives. Here 'i' is 2 wide,
// a space 3 and anything else 10 (bold: 12), at any size.
TEST_F(UiLayout, MeasuredTextWrapsByTheWidthTheFontGives) {
    // The measure is shared by all text, so it is reset when the test leaves by any path,
    // including the early return of a failed ASSERT.
    struct Restore {
        ~Restore() { TextMetrics::SetMeasure(nullptr); }
    } restore;
    auto* label = CreateText("Label", root(), "iiii iiii iiii", 20);
    label->rectTransform()->SetSizeDelta({40, 30});
    ASSERT_EQ(label->Lines().size(), 3u); // cells of 10: four letters a line
    const uint32_t revision = TextMetrics::MeasureRevision();
    TextMetrics::SetMeasure([](std::string_view line, float, bool bold, bool) {
        float w = 0;
        for (char ch : line)
            w += ch == 'i' ? 2.f : ch == ' ' ? 3.f : bold ? 12.f : 10.f;
        return w;
    });
    EXPECT_NE(TextMetrics::MeasureRevision(), revision);
    // The label's kept lines follow the new measure without any other change.
    EXPECT_EQ(label->Lines(), (std::vector<std::string>{"iiii iiii iiii"}));
    // Twelve letters of 2 and two spaces of 3, where character cells would have given 140.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 30.f);

    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        float width;
        bool bold;
        Lines lines;
    };
    // The first two rows sit on either side of the limit: six letters and a space are 63, so a
    // width of 63 holds them and 62 does not. In the third, "WW iii" is 20 + 3 + 6 = 29, over 25,
    // so each word gets its own line.
    const Case cases[] = {
        {"WWW WWW", 63, false, {"WWW WWW"}},
        {"WWW WWW", 62, false, {"WWW", "WWW"}},
        {"WW iii WW", 25, false, {"WW", "iii", "WW"}}, // the spaces at the breaks are dropped
        {"WWWWW", 25, false, {"WW", "WW", "W"}},       // a word longer than a line splits
        {"WW", 5, false, {"W", "W"}},                  // one character a line at least
        {"  ii", 100, false, {"  ii"}},                // leading spaces stay
        {"WW\nii", 100, false, {"WW", "ii"}},
        {"WWW WWW", 63, true, {"WWW", "WWW"}}, // bold is wider
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextMetrics::Lines(c.text, 20, true, c.width, c.bold), c.lines);
    }
    // The same text through the label, which must pass its own font style on to the measure: 63 in
    // normal, and 6 x 12 + 3 = 75 in bold.
    label->text = "WWW WWW";
    label->rectTransform()->SetSizeDelta({62, 30});
    label->fontStyle = FontStyle::Normal;
    EXPECT_EQ(label->Lines().size(), 2u);
    EXPECT_FLOAT_EQ(label->preferredWidth(), 63.f);
    label->fontStyle = FontStyle::Bold;
    EXPECT_FLOAT_EQ(label->preferredWidth(), 75.f);

    // A measure that cannot tell (negative, not a number) gives the character cell's width.
    TextMetrics::SetMeasure([](std::string_view, float, bool, bool) { return std::nanf(""); });
    EXPECT_FLOAT_EQ(TextMetrics::Width("abcd", 20), 40.f);
    TextMetrics::SetMeasure([](std::string_view, float, bool, bool) { return -1.f; });
    EXPECT_FLOAT_EQ(TextMetrics::Width("abcd", 20), 40.f);
    TextMetrics::SetMeasure(nullptr);
    EXPECT_FALSE(TextMetrics::HasMeasure());
    // Seven cells of 10 are 70, so the text breaks at 62 by the cell rule as well.
    EXPECT_EQ(TextMetrics::Lines("WWW WWW", 20, true, 62), (Lines{"WWW", "WWW"})); // cells again
}

TEST_F(UiLayout, FittedTextGrowsWithItsWrappedLines) {
    // A toast-like bar: a column whose fitter follows a wrapping label's height.
    auto* bar = CreateNode("Bar", root(), {120, 10});
    auto* group = bar->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The side padding leaves the label 120 - 20 = 100 of width, which is ten characters a line.
    group->padding = {10, 10, 4, 4};
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = true;
    bar->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    auto* label = CreateText("Label", bar, "", 20);
    const std::pair<const char*, int> texts[] = {
        {"Ikan", 1},
        {"Ikan lepas dari kail", 2},
        {"<color=#FF0000>Ikan lepas</color> dari kail", 2}, // tags take no room
        {"Ikan lepas dari kail, coba lagi", 3},
    };
    for (auto [text, lines] : texts) {
        label->text = text;
        // A single frame is enough here, as the bar's width is fixed and does not depend on the
        // text; only the height follows the lines.
        d.Frame();
        EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, 100) << text;
        // Top and bottom padding add 8 to lines of 24, so one, two and three lines give 32, 56 and
        // 80.
        EXPECT_FLOAT_EQ(bar->rect().height, 8 + 24.f * static_cast<float>(lines)) << text;
    }
}

// Needs no world or canvas, since parsing works on strings alone. A tag is removed only when it is
// understood: an unknown colour keeps both its tags as text, and so does a closing tag with
// nothing open. An opening tag that is never closed is still removed.
TEST(UiRichText, TagsAreStrippedAndColourRuns) {
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"Uang <color=#FF0000>100</color> VK", "Uang 100 VK"},
        {"<color=red>a</color><color=\"blue\">b</color>", "ab"},
        {"<b><i>tebal</i></b> <size=30>besar</size>", "tebal besar"},
        {"<color=nope>a</color>", "<color=nope>a</color>"}, // not a colour: plain text
        {"a </color> b", "a </color> b"},                   // nothing to close
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<color=#00FF00>terbuka", "terbuka"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Strip(c.text), c.plain) << c.text;

    // The second and third arguments are the colour and size for text outside any tag. Text after
    // the closing tag returns to that colour, so one coloured stretch in the middle gives three
    // runs.
    auto runs = RichText::Parse("Trace : <color=#993300>at x</color>!", Color::white(), 14);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Trace : ");
    EXPECT_EQ(runs[0].color, Color::white());
    EXPECT_EQ(runs[1].text, "at x");
    // Each pair of hex digits is one channel divided by 255: 99 gives 0.6 and 33 gives 0.2. The
    // division is inexact, hence the small tolerance.
    EXPECT_NEAR(runs[1].color.r, 0x99 / 255.f, 1e-6);
    EXPECT_NEAR(runs[1].color.g, 0x33 / 255.f, 1e-6);
    EXPECT_EQ(runs[2].text, "!");
    EXPECT_EQ(runs[2].color, Color::white());
}

TEST_F(UiLayout, NewNodesMadeDuringTheFrameAreLaidOutBeforeDrawing) {
    Column c = MakeColumn(root());
    class AddsRow : public Component {
    public:
        RectTransform* panel = nullptr;
        void Update() override {
            if (panel) CreateNode("Late", panel, {80, 20});
            // Cleared after the first use, so just one row is added however many frames run.
            panel = nullptr;
        }
    };
    auto* adder = GameObject::Create("Adder")->AddComponent<AddsRow>();
    adder->panel = c.panel;
    d.Frame();
    // The row is made in the update phase and layout runs later in the same frame, so one frame
    // already counts it: four rows, three gaps and the padding make 175.
    EXPECT_FLOAT_EQ(c.panel->rect().height, 8 + 30 + 40 + 50 + 20 + 3 * 5 + 12);
}
