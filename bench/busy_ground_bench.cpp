// The game's busiest ground: the pond map as `lumbo sim` runs it (cloud signed in, auto-save
// on), filled by the busy-ground developer shortcut (app/BusyGround.h): every site at its
// largest pond, stocked, a fisher on every seat, four more queueing at each booth, swimming
// fish on, the map's four tanks and six more of growing fry, two cooks at each of the three
// stalls.
//
// BM_BusyGroundFrame: the game-logic cost of one frame (everything but drawing: the headless
// step) on the live ground, the player serving the wishes and letting fishers in between the
// timed frames as below: the median over the 50 game seconds after the fill, the ground at
// its fullest (target 60 us of processor time). BUSY_WARM_MINUTES=N plays N game minutes
// first, when the ground has thinned to what the spawner keeps up.
// BM_BusyGroundHalfHour: 30 game minutes of that ground at 60 frames a second, the front
// fisher let in at every booth with a free seat as a player (or a cashier) would do, and each
// food wish served once a game second from the storage (the dish put there first, as if cooked
// at a stall), so fishers keep arriving, fishing and leaving. Reports the real-time factor, the
// casts, catches, meals served and booth fees per game minute (a stalled ground shows as few),
// the resident memory at minute 5 and minute 30, and the peak; `cpu_realtime_factor` is the
// game time over the main thread's processor time, without the waits for a processor (target
// 250x).
//
// The data folder goes under $LUMBO_BENCH_DIR (default /var/tmp): saves there are real writes.
// BUSY_TRANSCRIPT=FILE writes the run's transcript there, followed by the exact world position of
// every fisher and of the player at the end, to compare two builds' behaviour.
#include "FreshFolder.h"
#include "PondMapSetup.h"
#include "Scripts/Controller/PlayerController.h"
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
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <time.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float DT = 1.f / 60.f;

// Processor time of the calling thread.
double threadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
    return 0;
}

// 50 game seconds by default; BUSY_FRAMES=N for a shorter run under a profiler.
int frameCount() {
    const char* env = std::getenv("BUSY_FRAMES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? std::min(n, 3000) : 3000;
}

// A game on the pond map with the ground filled.
struct BusyGround {
    std::string dir = benchsetup::FreshFolder("busy");
    std::unique_ptr<app::GameHost> host;
    std::string error;
    int64_t transcriptLines = 0;
    int64_t casts = 0, catches = 0, meals = 0, fees = 0;
    std::unique_ptr<std::ofstream> transcriptFile;

    bool Start() {
        engine::Log::SetPrintToStderr(false);
        auto parsed = app::ParseCommandLine({"sim", "--seed", "1", "--data-dir", dir});
        if (!parsed.error.empty()) return fail(parsed.error);
        host = std::make_unique<app::GameHost>(parsed.options);
        engine::World& w = host->world();
        // As the simulator streams it; its printing is left out.
        w.transcript().SetKeepLines(false);
        if (const char* path = std::getenv("BUSY_TRANSCRIPT"))
            transcriptFile = std::make_unique<std::ofstream>(path);
        w.transcript().SetSink([this](const std::string& line) {
            ++transcriptLines;
            auto has = [&](const char* what) { return line.find(what) != std::string::npos; };
            casts += has("] fisher-cast ");
            catches += has("] fisher-catch ");
            meals += has("] fisher-served ");
            if (auto at = line.find(" fee "); at != std::string::npos && has("] fisher-let-in "))
                fees += std::atoll(line.c_str() + at + 5);
            if (transcriptFile) *transcriptFile << line << '\n';
        });
        if (!host->Boot(error)) return false;
        while (w.activeScene() && w.activeScene()->name() != "Lumbo" && w.time().frameCount < 100000)
            w.Step(DT);
        for (int i = 0; i < 30; ++i)
            w.Step(DT);
        benchsetup::CloseFirstStartScreens(w, DT);
        if (std::getenv("BUSY_EMPTY")) return true;
        if (!app::FillBusyGround(4, error)) return false;
        for (int i = 0; i < 3; ++i)
            w.Step(DT);
        benchsetup::AddTanks(6);
        for (int i = 0; i < 3; ++i)
            w.Step(DT);
        return benchsetup::FishersOnTheGround() >= 50 ||
               fail("only " + std::to_string(benchsetup::FishersOnTheGround()) + " fishers");
    }
    // The exact end positions (hex floats) after the transcript, when it is written.
    void WritePositions() {
        if (!transcriptFile) return;
        auto put = [&](const std::string& name, engine::Vector3 p) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%s %a %a %a\n", name.c_str(), p.x, p.y, p.z);
            *transcriptFile << buf;
        };
        if (auto* m = Instance::Find<FisherManager>(); m && m->FisherParent)
            for (engine::Transform* t : m->FisherParent->children())
                put(t->name(), t->position());
        if (auto* player = Instance::Find<PlayerController>()) put("Player", player->transform()->position());
    }
    ~BusyGround() {
        host.reset();
        std::filesystem::remove_all(dir);
        engine::Log::SetPrintToStderr(true);
    }
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }
};

// What the player does once a game second on the busy ground: the wished dishes served, the
// front fisher let in where a seat is free. Returns the meals served.
int playOneSecond(int& letIn) {
    app::StockWishedFoods();
    const int served = app::ServeFoodWishes();
    letIn += app::CheckInWhereSeatsAreFree(1);
    return served;
}

void BM_BusyGroundFrame(benchmark::State& state) {
    BusyGround g;
    if (!g.Start()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    engine::World& w = g.host->world();
    const char* warmEnv = std::getenv("BUSY_WARM_MINUTES");
    const int warmFrames = (warmEnv ? std::max(0, std::atoi(warmEnv)) : 0) * 3600;
    int letIn = 0, served = 0;
    for (int i = 1; i <= warmFrames; ++i) {
        w.Step(DT);
        if (i % 60 == 0) served += playOneSecond(letIn);
    }
    const int64_t castsBefore = g.casts, mealsBefore = g.meals;
    const int fishers = benchsetup::FishersOnTheGround();
    std::vector<double> us, cpuUs;
    for (auto _ : state) {
        us.clear();
        cpuUs.clear();
        for (int i = 1; i <= frameCount(); ++i) {
            const auto start = Clock::now();
            const double cpuStart = threadCpuUs();
            w.Step(DT);
            cpuUs.push_back(threadCpuUs() - cpuStart);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            if (i % 60 == 0) served += playOneSecond(letIn);
        }
    }
    const double spanMinutes = static_cast<double>(frameCount()) / 3600.0;
    state.counters["casts_per_min"] = static_cast<double>(g.casts - castsBefore) / spanMinutes;
    state.counters["meals_per_min"] = static_cast<double>(g.meals - mealsBefore) / spanMinutes;
    state.counters["served"] = served;
    std::sort(us.begin(), us.end());
    std::sort(cpuUs.begin(), cpuUs.end());
    double cpuSum = 0;
    for (double c : cpuUs)
        cpuSum += c;
    // On a shared machine the wall times include waits for a processor; these do not.
    state.counters["cpu_median_us"] = cpuUs[cpuUs.size() / 2];
    state.counters["cpu_mean_us"] = cpuSum / static_cast<double>(cpuUs.size());
    state.counters["fishers"] = fishers;
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p90_us"] = us[us.size() * 9 / 10];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
}
BENCHMARK(BM_BusyGroundFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BusyGroundHalfHour(benchmark::State& state) {
    // 30 game minutes; BUSY_MINUTES=N for a longer look at memory (BUSY_RSS_LOG=1 prints it).
    const char* minutes = std::getenv("BUSY_MINUTES");
    const int64_t frames =
        static_cast<int64_t>(minutes && std::atoi(minutes) > 0 ? std::atoi(minutes) : 30) * 3600;
    BusyGround g;
    if (!g.Start()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    engine::World& w = g.host->world();
    double wallS = 0, rss5 = 0, rss15 = 0, rss30 = 0;
    int lowest = 1 << 30, letIn = 0, served = 0;
    double cpuS = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = threadCpuUs();
        for (int64_t i = 1; i <= frames && !engine::Application::quitRequested(); ++i) {
            w.Step(DT);
            if (i % 60 == 0) {
                served += playOneSecond(letIn);
                lowest = std::min(lowest, benchsetup::FishersOnTheGround());
            }
            if (i == 5 * 60 * 60) rss5 = statusMb("VmRSS");
            if (i == 15 * 60 * 60) rss15 = statusMb("VmRSS");
            if (std::getenv("BUSY_RSS_LOG") && i % (5 * 60 * 60) == 0)
                std::fprintf(stderr, "minute %d: %.2f MB\n", static_cast<int>(i / 3600), statusMb("VmRSS"));
        }
        wallS = std::chrono::duration<double>(Clock::now() - start).count();
        cpuS = (threadCpuUs() - cpuStart) / 1e6;
        rss30 = statusMb("VmRSS");
    }
    g.WritePositions();
    state.counters["realtime_factor"] = static_cast<double>(frames) / 60.0 / wallS;
    state.counters["cpu_realtime_factor"] = static_cast<double>(frames) / 60.0 / cpuS;
    state.counters["cpu_s"] = cpuS;
    state.counters["rss_min5_MB"] = rss5;
    state.counters["rss_min15_MB"] = rss15;
    state.counters["rss_min30_MB"] = rss30;
    state.counters["peak_MB"] = statusMb("VmHWM");
    state.counters["fewest_fishers"] = lowest;
    state.counters["let_in"] = letIn;
    state.counters["transcript_lines"] = static_cast<double>(g.transcriptLines);
    const double gameMinutes = static_cast<double>(frames) / 3600.0;
    state.counters["casts_per_min"] = static_cast<double>(g.casts) / gameMinutes;
    state.counters["catches_per_min"] = static_cast<double>(g.catches) / gameMinutes;
    state.counters["meals_per_min"] = static_cast<double>(g.meals) / gameMinutes;
    state.counters["fees_per_min"] = static_cast<double>(g.fees) / gameMinutes;
    state.counters["served"] = served;
}
BENCHMARK(BM_BusyGroundHalfHour)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
