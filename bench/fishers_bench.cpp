// Per-frame game-logic cost of sixty seated fishers fishing: their state machines, the lines
// redrawn every frame, the thrown floats falling and jiggling in the physics step, stepped at
// 50 frames a second. They never run out of attempts and never get hungry, so all sixty stay
// in the busy part of the visit. No looks, so no animators: those are measured by animation_bench.
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "content/characters/FisherTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_SixtyFishersFishing(benchmark::State& state) {
    engine::Log::SetPrintToStderr(false);
    engine::HeadlessDriver d(0.02f);
    std::vector<Fisher*> fishers;
    d.Build([&] {
        auto* fm = engine::GameObject::Create("FisherManager")->AddComponent<FisherManager>();
        fm->RespawnTime = 1e9f;
        for (int i = 0; i < 60; ++i) {
            engine::GameObject* g = engine::Instantiate(content::FisherTemplate(), nullptr);
            g->transform()->SetPosition(
                {static_cast<float>(i % 10) * 2.f, 0, static_cast<float>(i / 10) * 3.f});
            auto* f = g->GetComponent<Fisher>();
            f->RequestFoodRate = 0.f;
            f->FishingState.FishingCount = 1 << 30;
            f->InitState(&f->FishingState);
            fishers.push_back(f);
        }
    });
    // Into the steady state: floats thrown, some pulling.
    d.Seconds(40);
    for (auto _ : state)
        d.Frame();
    state.counters["fishers"] = static_cast<double>(fishers.size());
    engine::Log::SetPrintToStderr(true);
}
BENCHMARK(BM_SixtyFishersFishing)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
