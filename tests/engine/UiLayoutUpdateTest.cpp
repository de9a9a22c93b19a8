// The UI system lays a canvas out again only when something its layout reads has changed, and
// then comes to the same rects as a pass forced every frame would.
#include "UiFixture.h"
#include "engine/core/Transcript.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;
using namespace enginetest;

namespace {

// Keeps pointers into a small canvas: a top-left list whose group stacks three rows and a label,
// plus a separate node at the bottom right. The pointers are raw, so they are good only while the
// driver's world lives.
class UiLayoutUpdate : public UiTest {
protected:
    UiLayoutUpdate() {
        list = CreateNode("List", canvas, {400, 100});
        list->SetAnchors({0, 1}, {0, 1});
        list->SetPivot({0, 1});
        column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 4;
        // With the group controlling child size, a row's height comes from its LayoutElement, so
        // changing preferredHeight is a layout change and not just a stored number.
        column->childControlWidth = column->childControlHeight = true;
        column->childForceExpandWidth = true;
        fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) {
            auto* row = CreateImage("Row" + std::to_string(i), list, {400, 30});
            rows.push_back(row->rectTransform());
            auto* element = row->gameObject()->AddComponent<LayoutElement>();
            element->preferredHeight = 30;
            elements.push_back(element);
        }
        label = CreateText("Label", list, "Kolam satu", 16);
        other = CreateNode("Other", canvas, {200, 200});
        other->SetAnchors({1, 0}, {1, 0});
        other->SetPivot({1, 0});
        ui = &d.world().GetSystem<UiSystem>();
        // Brings the first layout to rest, so each test counts passes from a standstill.
        Settle();
    }

    // Four frames are what a change gets to come to rest. The tests then demand that one more
    // frame adds no pass.
    void Settle() {
        for (int i = 0; i < 4; ++i)
            d.Frame();
    }

    // The order gives the node number in failure messages: 0 is the list, 1 to 3 the rows, 4 the
    // label, 5 the other node.
    std::vector<Rect> Rects() {
        std::vector<Rect> out;
        for (RectTransform* rt : {list, rows[0], rows[1], rows[2], label->rectTransform(), other})
            out.push_back(rt->screenRect());
        return out;
    }

    RectTransform* list = nullptr;
    RectTransform* other = nullptr;
    VerticalLayoutGroup* column = nullptr;
    ContentSizeFitter* fitter = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<LayoutElement*> elements;
    Text* label = nullptr;
    UiSystem* ui = nullptr;
};

void ExpectSameRects(const std::vector<Rect>& a, const std::vector<Rect>& b, const std::string& what) {
    // Stops this helper before the loop could index past the shorter vector; the calling test goes
    // on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_FLOAT_EQ(a[i].x, b[i].x) << what << " node " << i;
        EXPECT_FLOAT_EQ(a[i].y, b[i].y) << what << " node " << i;
        EXPECT_FLOAT_EQ(a[i].width, b[i].width) << what << " node " << i;
        EXPECT_FLOAT_EQ(a[i].height, b[i].height) << what << " node " << i;
    }
}

} // namespace

TEST_F(UiLayoutUpdate, ASettledCanvasIsNotLaidOutAgainAndReadsStayCheap) {
    // Read before Rects(), so a pass set off by merely reading the rects would also show up in the
    // count.
    const uint64_t passes = ui->layoutPasses();
    const auto before = Rects();
    for (int i = 0; i < 10; ++i)
        d.Frame();
    EXPECT_EQ(ui->layoutPasses(), passes);
    ExpectSameRects(Rects(), before, "idle");
    // Colour, alpha and scale are not layout: still no pass.
    label->color = Color::red();
    // Scale is compared with position on purpose: moving a row of the same group, as a case in the
    // next test does, has to bring a pass.
    rows[1]->transform()->SetLocalScale({1.2f, 1.2f, 1.f});
    d.Frame();
    EXPECT_EQ(ui->layoutPasses(), passes);
}

// The changes pile up: each case works on the canvas the earlier ones left, so their order
// matters. When the child is hidden, for instance, the group has already stopped controlling
// heights.
TEST_F(UiLayoutUpdate, EveryLayoutInputBringsAPassThatMatchesAForcedOne) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"text",
         [&] { label->text = "Kolam yang sangat panjang sekali untuk dibungkus jadi beberapa baris"; }},
        {"font size", [&] { label->fontSize = 30; }},
        {"layout element", [&] { elements[1]->preferredHeight = 55; }},
        {"element disabled", [&] { elements[0]->SetEnabled(false); }},
        {"group spacing", [&] { column->spacing = 12; }},
        {"group padding", [&] { column->padding.top = 20; }},
        {"group control", [&] { column->childControlHeight = false; }},
        {"fitter", [&] { fitter->verticalFit = FitMode::MinSize; }},
        {"child hidden", [&] { rows[2]->gameObject()->SetActive(false); }},
        {"size delta",
         [&] {
             other->SetSizeDelta({300, 50});
         }},
        {"anchored position",
         [&] {
             other->SetAnchoredPosition({-10, 10});
         }},
        {"transform moved in a group",
         [&] {
             // The group decides where its rows sit. A pass has to put the row back by itself, or
             // the forced passes below would move it and the rects would differ.
             rows[0]->transform()->SetLocalPosition({3, 4, 0});
         }},
        {"reparented", [&] { rows[1]->transform()->SetParent(other->transform(), false); }},
        {"sibling order", [&] { label->transform()->SetAsFirstSibling(); }},
        {"new child",
         [&] {
             // The new image is not among Rects(), so it shows only through the pass count and
             // through what it does to the nodes listed there.
             CreateImage("Late", list, {400, 30});
         }},
        {"screen size", [&] { Screen::SetSize(1920, 1080); }},
        {"canvas scaling",
         [&] {
             canvas->referenceResolution = {640, 360};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t passes = ui->layoutPasses();
        c.change();
        d.Frame();
        // Greater, not equal to one more, since a single change may need several passes.
        EXPECT_GT(ui->layoutPasses(), passes) << c.what;
        Settle();
        const auto settled = Rects();
        // Taken after the rects are read, so a higher count one frame later comes from that frame
        // alone.
        const uint64_t afterSettle = ui->layoutPasses();
        d.Frame();
        EXPECT_EQ(ui->layoutPasses(), afterSettle) << c.what << ": still laid out every frame";
        // A pass forced now changes nothing.
        for (int i = 0; i < 3; ++i)
            LayoutRebuilder::ForceRebuildLayoutImmediate(root());
        // A difference here means the ordinary passes stopped before the layout had reached its
        // resting place.
        ExpectSameRects(Rects(), settled, c.what);
    }
}

TEST_F(UiLayoutUpdate, AChangeBetweenFramesIsLaidOutBeforeTheClickIsRouted) {
    int clicks = 0;
    rows[0]->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    d.Frame();
    // Changed outside any frame: only a layout pass moves the first row down to 490..520.
    column->padding.top = 200;
    // The middle of the row once it has moved: x 200 of 0..400, y 505 of 490..520.
    const Vector2 at{200, 505};
    // Nothing is hit, because Raycast goes by the rects of the last pass, where the list still
    // hangs from the top edge. It does not lay out by itself.
    EXPECT_EQ(ui->Raycast(at), nullptr);
    // Press and release both come before the frame, so that one frame has to lay out first and
    // route the click second. Routed against the old rects, the click would miss.
    Input::PointerDown(at);
    Input::PointerUp(at);
    d.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST(TranscriptStream, LinesGoToTheSinkAndAreNotKeptWhenKeepingIsOff) {
    Transcript t;
    std::vector<std::string> streamed;
    t.SetSink([&](const std::string& line) { streamed.push_back(line); });
    // Added while keeping is still on, so there is a kept line for SetKeepLines(false) to drop.
    t.Add(1.5, "first");
    t.SetKeepLines(false);
    EXPECT_TRUE(t.lines().empty()); // what was kept goes too
    t.Add(2.25, "second");
    EXPECT_TRUE(t.lines().empty());
    EXPECT_FALSE(t.Contains("second"));
    ASSERT_EQ(streamed.size(), 2u);
    // The time is padded to nine characters with three decimals: 1.5 becomes four spaces and
    // 1.500.
    EXPECT_EQ(streamed[0], "[    1.500] first");
    EXPECT_EQ(streamed[1], "[    2.250] second");
    t.SetKeepLines(true);
    t.Add(3, "third");
    EXPECT_TRUE(t.Contains("third"));
}
