// Frame cost (World::Step) of a live user interface: about 200 nodes of images, texts and
// buttons in vertical, horizontal and grid layout groups with fitters, laid out every frame.
// The last benchmark adds 50 running tweens (row fades and slot pulses) on top.
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;
using namespace engine::ui;

namespace {

int CountNodes(const Transform* t) {
    int n = RectTransform::Of(t->gameObject()) ? 1 : 0;
    for (const Transform* c : t->children())
        n += CountNodes(c);
    return n;
}

// A shop-like screen: a list of 20 rows (icon, name, price button) and a grid of 48 slots.
Canvas* BuildScreen(int& clicks) {
    Canvas* canvas = CreateCanvas("Canvas");
    auto* list = CreateNode("List", canvas, {600, 100});
    list->SetAnchors({0, 1}, {0, 1});
    list->SetPivot({0, 1});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    column->padding = {8, 8, 8, 8};
    column->childControlWidth = column->childForceExpandWidth = true;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) {
        auto* row = CreateImage("Row" + std::to_string(i), list, {600, 48}, Color::gray());
        auto* line = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        line->spacing = 6;
        line->childAlignment = TextAnchor::MiddleLeft;
        line->childControlWidth = line->childControlHeight = true;
        CreateImage("Icon", row, {40, 40}, Color::white(), "ikan_lele")
            ->gameObject()
            ->AddComponent<LayoutElement>()
            ->preferredWidth = 40;
        auto* name =
            CreateText("Name", row, "Ikan <color=#FFAA00>Lele</color> nomor " + std::to_string(i), 18);
        name->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
        Button* buy = CreateButton("Buy", row, "Rp 1.500", {120, 40});
        buy->onClick.AddListener([&clicks] { ++clicks; });
    }
    auto* slots = CreateNode("Slots", canvas, {560, 100});
    slots->SetAnchors({1, 1}, {1, 1});
    slots->SetPivot({1, 1});
    auto* grid = slots->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {64, 80};
    grid->spacing = {6, 6};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 8;
    slots->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 48; ++i) {
        auto* slot = CreateImage("Slot" + std::to_string(i), slots, {64, 80}, Color::white(), "slot");
        CreateText("Count", slot, "x" + std::to_string(i), 14)->rectTransform()->Stretch();
    }
    return canvas;
}

void BM_UiFrame(benchmark::State& state) {
    Screen::Reset();
    HeadlessDriver d;
    int clicks = 0;
    Canvas* canvas = BuildScreen(clicks);
    d.Frame();
    const uint64_t passes = d.world().GetSystem<UiSystem>().layoutPasses();
    for (auto _ : state)
        d.Frame();
    state.counters["nodes"] = CountNodes(canvas->transform());
    // Layout passes per frame: 0 once the screen has settled.
    state.counters["passes"] =
        benchmark::Counter(static_cast<double>(d.world().GetSystem<UiSystem>().layoutPasses() - passes),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrame);

// The same with a click on a row's button every frame (raycast and routing on top of layout).
void BM_UiFrameWithClicks(benchmark::State& state) {
    Screen::Reset();
    HeadlessDriver d;
    int clicks = 0;
    Canvas* canvas = BuildScreen(clicks);
    d.Frame();
    Vector2 at = RectTransform::Of(d.world().Find("Canvas/List/Row3/Buy"))->screenRect().center();
    const uint64_t passes = d.world().GetSystem<UiSystem>().layoutPasses();
    for (auto _ : state) {
        Input::PointerDown(at);
        Input::PointerUp(at);
        d.Frame();
    }
    state.counters["nodes"] = CountNodes(canvas->transform());
    state.counters["clicks"] = clicks;
    state.counters["passes"] =
        benchmark::Counter(static_cast<double>(d.world().GetSystem<UiSystem>().layoutPasses() - passes),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrameWithClicks);

// The screen with 50 endless tweens: 20 rows fading in and out, 30 slots pulsing.
void BM_UiFrameWithTweens(benchmark::State& state) {
    Screen::Reset();
    HeadlessDriver d;
    int clicks = 0;
    Canvas* canvas = BuildScreen(clicks);
    auto& tweens = d.world().GetSystem<TweenManager>();
    for (int i = 0; i < 20; ++i) {
        auto* row = d.world().Find("Canvas/List/Row" + std::to_string(i))->GetComponent<Image>();
        tweens.Fade(row, 0.2f, 1.f + 0.05f * i).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 30; ++i) {
        Transform* slot = d.world().Find("Canvas/Slots/Slot" + std::to_string(i))->transform();
        tweens.Scale(slot, 1.2f, 0.5f + 0.02f * i).SetLoops(-1, LoopType::Yoyo);
    }
    d.Frame();
    for (auto _ : state)
        d.Frame();
    state.counters["nodes"] = CountNodes(canvas->transform());
    state.counters["tweens"] = 50;
}
BENCHMARK(BM_UiFrameWithTweens);

} // namespace

BENCHMARK_MAIN();
