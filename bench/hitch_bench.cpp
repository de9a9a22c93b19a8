// Frame hitches. BM_BusyGroundHalfHour: the busiest ground (the busy-ground shortcut of
// app/BusyGround.h: every pond full of fishers, four more queueing at each booth, ten tanks of
// fry, six cooks) played for 30 game minutes as the window plays it (cloud signed in, its
// commits answered once written, auto-save every ten seconds), without drawing: the front
// fisher let in where a seat is free and each food wish served once a game second, so the
// ground keeps moving. Every frame after the map's first second is timed, in wall and in the
// main thread's processor time; it reports the longest of each, the median and 99th
// percentile, the frames over 2 ms, and of those how many slept (waited for a lock or the
// disk) and how many were preempted (waited for a processor). HITCH_LIST=1 lists every frame
// over 2 ms with the transcript lines written in it and its start on the monotonic clock (for
// `perf record -k CLOCK_MONOTONIC`). HITCH_FIXED_ANSWERS=1 plays the cloud's
// commits as `lumbo sim` does (answered on fixed frames, waiting there for the disk), to compare.
//
// BM_PondMapTenMinutes: 10 game minutes of the plain pond map as `lumbo sim` plays them, timed
// the same way from the map's first frame.
//
// The data folder goes under $LUMBO_BENCH_DIR (default /var/tmp), so point that at the disk you
// care about (not a tmpfs): saves there are real writes.
//
// A third run plays a whole game day on the pond map in four minutes (the clock six times
// faster, from 05:00): the four period changes, the fireworks night with its show, and rain
// switched on in the settings with three showers started. It reports the longest frame and
// the longest frame in which a period changed, a shower started or the show started.
#include "FreshFolder.h"
#include "PondMapSetup.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "app/BusyGround.h"
#include "app/CommandLine.h"
#include "app/FisherCommands.h"
#include "app/GameHost.h"
#include "app/SimScript.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/CloudSave.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"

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
#include <sys/resource.h>
#include <vector>

namespace {

// This thread's processor time: a frame whose wall time is far above it waited (on the disk,
// or for a processor on a busy machine).
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The simulator's options for a run of seed 1 on the folder `dir`; false, with the bench
// skipped, when they cannot be had.
bool simOptions(benchmark::State& state, const std::string& dir, app::Options& out) {
    auto parsed = app::ParseCommandLine({"sim", "--seed", "1", "--data-dir", dir});
    if (!parsed.error.empty()) {
        state.SkipWithError(parsed.error.c_str());
        return false;
    }
    out = parsed.options;
    return true;
}

void BM_PondMapTenMinutes(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Log::SetPrintToStderr(false);
    std::vector<double> frameMs, cpuMs;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = benchsetup::FreshFolder("hitch");
        app::Options options;
        if (!simOptions(state, dir, options)) return;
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

// The calling thread's sleeps (voluntary switches) and preemptions (involuntary ones).
struct Switches {
    long slept = 0, preempted = 0;
    static Switches now() {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        return {u.ru_nvcsw, u.ru_nivcsw};
    }
};

void BM_BusyGroundHalfHour(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr float dt = 1.f / 60.f;
    engine::Log::SetPrintToStderr(false);
    const bool list = std::getenv("HITCH_LIST") != nullptr;
    const int64_t frames = 30 * 60 * 60;
    std::vector<double> frameMs, cpuMs, startS;
    std::vector<Switches> switches;
    std::vector<std::vector<std::string>> slowLines;
    int64_t casts = 0, served = 0, mapFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = benchsetup::FreshFolder("hitch");
        app::Options options;
        if (!simOptions(state, dir, options)) return;
        {
            auto host = std::make_unique<app::GameHost>(options);
            engine::World& w = host->world();
            // As the window plays.
            w.FindSystem<engine::CloudSave>()->SetAnswerWhenWritten(std::getenv("HITCH_FIXED_ANSWERS") ==
                                                                    nullptr);
            std::vector<std::string> lines;
            w.transcript().SetKeepLines(false);
            w.transcript().SetSink([&](const std::string& line) {
                casts += line.find("] fisher-cast ") != std::string::npos;
                if (list) lines.push_back(line);
            });
            std::string error;
            if (!host->Boot(error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            auto onMap = [&] { return w.activeScene() && w.activeScene()->name() == "Lumbo"; };
            while (w.activeScene() && !onMap() && w.time().frameCount < 100000)
                w.Step(dt);
            const int64_t mapStart = w.time().frameCount;
            for (int i = 0; i < 30; ++i)
                w.Step(dt);
            benchsetup::CloseFirstStartScreens(w, dt);
            if (!app::FillBusyGround(4, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            for (int i = 0; i < 3; ++i)
                w.Step(dt);
            benchsetup::AddTanks(6);
            // The rest of the map's first second, untimed.
            while (w.time().frameCount - mapStart < 60)
                w.Step(dt);
            if (benchsetup::FishersOnTheGround() < 50) {
                state.SkipWithError("the busy ground has too few fishers");
                return;
            }
            state.ResumeTiming();
            frameMs.assign(static_cast<std::size_t>(frames), 0);
            cpuMs.assign(static_cast<std::size_t>(frames), 0);
            switches.assign(static_cast<std::size_t>(frames), {});
            startS.assign(static_cast<std::size_t>(frames), 0);
            slowLines.clear();
            for (int64_t i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
                lines.clear();
                const Switches s0 = Switches::now();
                const auto start = Clock::now();
                const double cpuStart = threadCpuMs();
                w.Step(dt);
                const auto k = static_cast<std::size_t>(i);
                frameMs[k] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                cpuMs[k] = threadCpuMs() - cpuStart;
                startS[k] = std::chrono::duration<double>(start.time_since_epoch()).count();
                const Switches s1 = Switches::now();
                switches[k] = {s1.slept - s0.slept, s1.preempted - s0.preempted};
                if (list && frameMs[k] > 2.0) {
                    lines.insert(lines.begin(), std::to_string(i));
                    slowLines.push_back(lines);
                }
                // Outside the timed step: what a player does between frames.
                if ((i + 1) % 60 == 0) {
                    app::StockWishedFoods();
                    served += app::ServeFoodWishes();
                    app::CheckInWhereSeatsAreFree(1);
                }
            }
            mapFrames = w.time().frameCount - mapStart;
            state.PauseTiming();
            w.transcript().SetSink(nullptr);
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    if (frameMs.empty()) return;
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    long slowSlept = 0, slowPreempted = 0, slow = 0;
    for (std::size_t i = 0; i < frameMs.size(); ++i)
        if (frameMs[i] > 2.0) {
            ++slow;
            slowSlept += switches[i].slept > 0;
            slowPreempted += switches[i].preempted > 0;
        }
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["map_frames"] = static_cast<double>(mapFrames);
    state.counters["median_us"] = sorted[sorted.size() / 2] * 1000.0;
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100] * 1000.0;
    state.counters["longest_ms"] = sorted.back();
    state.counters["longest_cpu_ms"] = *std::max_element(cpuMs.begin(), cpuMs.end());
    state.counters["over_2ms"] = static_cast<double>(slow);
    state.counters["over_2ms_slept"] = static_cast<double>(slowSlept);
    state.counters["over_2ms_preempted"] = static_cast<double>(slowPreempted);
    state.counters["casts_per_min"] = static_cast<double>(casts) / 30.0;
    state.counters["served"] = static_cast<double>(served);
    if (list)
        for (const auto& frame : slowLines) {
            const auto i = static_cast<std::size_t>(std::stoll(frame[0]));
            std::fprintf(stderr,
                         "frame %zu (%.2f game s after the first second, started at %.6f s of the "
                         "monotonic clock): %.2f ms (%.2f ms processor, %ld sleeps, %ld preemptions)\n",
                         i, static_cast<double>(i) / 60.0, startS[i], frameMs[i], cpuMs[i], switches[i].slept,
                         switches[i].preempted);
            for (std::size_t l = 1; l < frame.size(); ++l)
                std::fprintf(stderr, "    %s\n", frame[l].c_str());
        }
}
BENCHMARK(BM_BusyGroundHalfHour)->Unit(benchmark::kSecond)->Iterations(1);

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
        const std::string dir = benchsetup::FreshFolder("hitch");
        const std::string scriptPath = dir + "/gameday.txt";
        std::ofstream(scriptPath) << GameDayScript;
        app::Options options;
        if (!simOptions(state, dir, options)) return;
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
