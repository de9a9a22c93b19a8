// Frame hitches: 10 game minutes of the pond map as `lumbo sim` plays them (cloud signed in,
// auto-save every ten seconds), timing every frame from the map's first. Reports the median,
// the 99th percentile and the longest frame (wall time, and the longest in processor time);
// HITCH_LIST=1 lists every frame over 2 ms. The data folder goes under $LUMBO_BENCH_DIR
// (default /var/tmp), so point that at the disk you care about: saves there are real writes.
//
// A second run plays a whole game day on the pond map in four minutes (the clock six times
// faster, from 05:00): the four period changes, the fireworks night with its show, and rain
// switched on in the settings with three showers started. It reports the longest frame and
// the longest frame in which a period changed, a shower started or the show started.
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/SimScript.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

namespace {

std::string freshFolder() {
    const char* env = std::getenv("LUMBO_BENCH_DIR");
    std::string pattern = std::string(env && *env ? env : "/var/tmp") + "/lumbo-hitch-XXXXXX";
    return mkdtemp(pattern.data());
}

// This thread's processor time: a frame whose wall time is far above it waited (on the disk,
// or for a processor on a busy machine).
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_PondMapTenMinutes(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Log::SetPrintToStderr(false);
    std::vector<double> frameMs, cpuMs;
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
            cpuMs.clear();
            cpuMs.reserve(static_cast<std::size_t>(frames));
            for (int64_t i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
                const auto start = Clock::now();
                const double cpuStart = threadCpuMs();
                world.Step(dt);
                frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                cpuMs.push_back(threadCpuMs() - cpuStart);
            }
            state.PauseTiming();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    if (frameMs.size() < 2) return;
    // The map's first frame starts everything on it: reported on its own.
    state.counters["first_frame_ms"] = frameMs.front();
    state.counters["first_frame_cpu_ms"] = cpuMs.front();
    frameMs.erase(frameMs.begin());
    cpuMs.erase(cpuMs.begin());
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["median_us"] = sorted[sorted.size() / 2] * 1000.0;
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100] * 1000.0;
    state.counters["longest_ms"] = sorted.back();
    state.counters["longest_cpu_ms"] = *std::max_element(cpuMs.begin(), cpuMs.end());
    state.counters["over_2ms"] = static_cast<double>(
        std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > 2.0; }));
    if (std::getenv("HITCH_LIST")) // every slow frame, with its game second
        for (std::size_t i = 0; i < frameMs.size(); ++i)
            if (frameMs[i] > 2.0)
                std::fprintf(stderr, "frame at %.3f s: %.2f ms (%.2f ms processor)\n",
                             static_cast<double>(i + 2) / 60.0, frameMs[i], cpuMs[i]);
}
BENCHMARK(BM_PondMapTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr const char* GameDayScript = R"(10.8 click UI/Menus/Welcome/WelcomeMenu/Window/Start
10.9 click UI/Menus/Other/OtherMenu/Window/Close
11.2 click UI/Menus/SceneButtons/SettingsButton
11.4 click UI/Menus/Settings/SettingsMenu/Window/Toolbar/Tab2
11.6 click UI/Menus/Settings/SettingsMenu/Window/OtherPanel/Rain/Toggle
11.8 click UI/Menus/Settings/SettingsMenu/Window/Close
12 hour 5
12 clock-speed 6 240
30 rain start
110 rain stop
120 rain start
190 rain stop
200 rain start
)";

bool weatherEvent(std::string_view line) {
    for (std::string_view key : {"] period ", "] rain-start", "] fireworks-start", "] day "})
        if (line.find(key) != std::string_view::npos) return true;
    return false;
}

void BM_PondMapGameDay(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Log::SetPrintToStderr(false);
    double longest = 0, longestEvent = 0;
    int events = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = freshFolder();
        const std::string scriptPath = dir + "/gameday.txt";
        std::ofstream(scriptPath) << GameDayScript;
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
            app::SimScript script;
            host->RegisterScriptCommands(script);
            if (!script.Load(scriptPath, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            engine::World& world = host->world();
            bool eventThisFrame = false;
            world.transcript().SetKeepLines(false);
            world.transcript().SetSink(
                [&](const std::string& line) { eventThisFrame |= weatherEvent(line); });
            const auto dt = static_cast<float>(options.dt);
            const int64_t total = static_cast<int64_t>(260.0 / options.dt + 0.5);
            bool onMap = false;
            for (int64_t i = 0; i < total && !engine::Application::quitRequested(); ++i) {
                script.RunDue(world.time().time, [](const std::string&) {});
                eventThisFrame = false;
                const auto start = Clock::now();
                world.Step(dt);
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                const bool map = world.activeScene() && world.activeScene()->name() == "Lumbo";
                // The map's first frame starts everything on it; the ten-minute run reports it.
                if (!map || !onMap) {
                    onMap = map;
                    continue;
                }
                ++frames;
                longest = std::max(longest, ms);
                if (eventThisFrame) {
                    ++events;
                    longestEvent = std::max(longestEvent, ms);
                }
            }
            world.transcript().SetSink(nullptr);
            state.PauseTiming();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["event_frames"] = events;
    state.counters["longest_ms"] = longest;
    state.counters["longest_event_ms"] = longestEvent;
}
BENCHMARK(BM_PondMapGameDay)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
