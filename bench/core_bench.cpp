// Frame cost of the object model and the routine scheduler.
#include "engine/testing/HeadlessDriver.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Times one headless frame at a fixed 1/60 s step over scenes filled beforehand. Spinner puts its
// cost in Update, while Waiter has no Update and works only in the coroutine that Start launches.
// An untimed Frame runs between Build and the timed loop, keeping first-frame work out of the
// figures.
class Spinner : public Component {
    ENGINE_TYPE(Spinner)
    float angle = 0;
    void Update() override { angle += Time::deltaTime() * 90.f; }
};

class Waiter : public Component {
    ENGINE_TYPE(Waiter)
    int ticks = 0;
    void Start() override { StartCoroutine(Loop()); }
    Routine Loop() {
        // Never returns, so the number of running routines stays constant; each pass mixes a timed
        // wait with a bare yield.
        for (;;) {
            co_yield WaitForSeconds{0.05f};
            ++ticks;
            co_yield nullptr;
        }
    }
};

void BM_FrameWithPlainComponents(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    const int count = static_cast<int>(state.range(0));
    d.Build([&] {
        // Integer division: 10000 gives 1000 parents with ten Spinners each, so count must be a
        // multiple of ten to match the items reported below.
        for (int i = 0; i < count / 10; ++i) {
            auto* parent = GameObject::Create("p" + std::to_string(i));
            for (int k = 0; k < 10; ++k)
                GameObject::Create("c", parent->transform())->AddComponent<Spinner>();
        }
    });
    d.Frame();
    for (auto _ : state)
        d.Frame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithPlainComponents)->Arg(10000);

void BM_FrameWithRunningRoutines(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    const int count = static_cast<int>(state.range(0));
    d.Build([&] {
        for (int i = 0; i < count; ++i)
            GameObject::Create("w")->AddComponent<Waiter>();
    });
    d.Frame();
    for (auto _ : state)
        d.Frame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningRoutines)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
