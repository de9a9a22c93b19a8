// The item pictures: drawing all of them (what the first scene registration pays once per run)
// and the single most detailed one.
#include "content/art/ItemIcons.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawEveryItemIcon(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : content::art::ItemIconNames())
            benchmark::DoNotOptimize(content::art::DrawItemIcon(name));
    state.counters["icons"] = static_cast<double>(content::art::ItemIconNames().size());
}
BENCHMARK(BM_DrawEveryItemIcon)->Unit(benchmark::kMillisecond);

void BM_DrawOneIcon(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(content::art::DrawItemIcon("Icon_NasiGoreng"));
}
BENCHMARK(BM_DrawOneIcon)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
