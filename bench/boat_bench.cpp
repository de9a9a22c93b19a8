// The cost of a boat ride with a fishing trip: the pond map as `lumbo sim` plays it, once with
// the player standing on the grounds and once aboard with a trip under way (cast, wait, bite,
// a pull game played to ten good taps). Each frame's processor time is taken for 20 game seconds
// from the same moment of the same seed; the trimmed means are reported and their difference
// is the ride's cost (the boat's buoyancy and drive in the physics step, the doll's animator,
// the fishing controller, the line, the pull game).
#include "FreshFolder.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Mean processor time (trimmed) of the frames from 14 s to 34 s of a run of `script`.
double medianFrameMs(const std::string& script, std::string& error) {
    const std::string dir = benchsetup::FreshFolder("boat");
    const std::string file = dir + "/script.txt";
    std::ofstream(file) << script;
    auto parsed = app::ParseCommandLine({"sim", "--seed", "5", "--data-dir", dir, "--script", file});
    if (!parsed.error.empty()) {
        error = parsed.error;
        return 0;
    }
    std::vector<double> ms;
    {
        auto host = std::make_unique<app::GameHost>(parsed.options);
        if (!host->Boot(error)) return 0;
        engine::World& world = host->world();
        const auto dt = static_cast<float>(parsed.options.dt);
        while (world.time().time < 14.0 && !engine::Application::quitRequested())
            world.Step(dt);
        while (world.time().time < 34.0 && !engine::Application::quitRequested()) {
            const double start = threadCpuMs();
            world.Step(dt);
            ms.push_back(threadCpuMs() - start);
        }
    }
    std::filesystem::remove_all(dir);
    if (ms.empty()) return 0;
    // The mean of the frames below the 95th percentile: every frame's work counts (the
    // physics step does not run in all of them), the save hitches do not.
    std::sort(ms.begin(), ms.end());
    const std::size_t keep = ms.size() * 95 / 100;
    double sum = 0;
    for (std::size_t i = 0; i < keep; ++i)
        sum += ms[i];
    return sum / static_cast<double>(keep);
}

const char* const Welcome = "10.8 click UI/Menus/Welcome/WelcomeMenu/Window/Start\n"
                            "10.9 click UI/Menus/Other/OtherMenu/Window/Close\n";

void BM_RideWithATrip(benchmark::State& state) {
    engine::Log::SetPrintToStderr(false);
    double standing = 0, riding = 0;
    for (auto _ : state) {
        std::string error;
        standing = medianFrameMs(std::string(Welcome) + "11 teleport Jetty\n", error);
        if (error.empty())
            riding = medianFrameMs(
                std::string(Welcome) + "11 board\n11.5 steer 0.3 1 1.5\n13 cast\n13.1 pull 10\n", error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["standing_frame_ms"] = standing;
    state.counters["riding_frame_ms"] = riding;
    state.counters["ride_cost_ms"] = riding - standing;
}
BENCHMARK(BM_RideWithATrip)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
