// Frame hitches: 10 game minutes of the pond map as `lumbo sim` plays them (cloud signed in,
// auto-save every ten seconds), timing every frame from the map's first. Reports the median,
// the 99th percentile and the longest frame. The data folder goes under $LUMBO_BENCH_DIR
// (default /var/tmp), so point that at the disk you care about: saves there are real writes.
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

std::string freshFolder() {
    const char* env = std::getenv("LUMBO_BENCH_DIR");
    std::string pattern = std::string(env && *env ? env : "/var/tmp") + "/lumbo-hitch-XXXXXX";
    return mkdtemp(pattern.data());
}

void BM_PondMapTenMinutes(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Log::SetPrintToStderr(false);
    std::vector<double> frameMs;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = freshFolder();
        auto parsed = app::ParseCommandLine({"sim", "--seed", "1", "--data-dir", dir});
        if (!parsed.error.empty()) {
            state.SkipWithError(parsed.error.c_str());
            return;
        }
        const app::Options options = parsed.options;
        state.ResumeTiming();
        {
            auto host = std::make_unique<app::GameHost>(options);
            std::string error;
            if (!host->Boot(error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            engine::World& world = host->world();
            const auto dt = static_cast<float>(options.dt);
            const int64_t frames = static_cast<int64_t>(600.0 / options.dt + 0.5);
            // The boot scene and the splash first: timing starts on the map.
            while (world.activeScene() && world.activeScene()->name() != "Lumbo" &&
                   world.time().frameCount < 100000)
                world.Step(dt);
            frameMs.clear();
            frameMs.reserve(static_cast<std::size_t>(frames));
            for (int64_t i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
                const auto start = Clock::now();
                world.Step(dt);
                frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
            state.PauseTiming();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    if (frameMs.empty()) return;
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["median_us"] = sorted[sorted.size() / 2] * 1000.0;
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100] * 1000.0;
    state.counters["longest_ms"] = sorted.back();
}
BENCHMARK(BM_PondMapTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
