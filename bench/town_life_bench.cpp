// The town as `lumbo sim` runs it, reached from the pond map: 30 walkers strolling between the
// pavement walk points, the clothes shop cashier and the catfish waiter at their stalls.
//
// BM_TownFrame: the game-logic cost of one frame (the headless step, no drawing) once the 30
// walkers are out, median over 50 game seconds (target 0.2 ms); `cpu_median_us` is processor time.
// BM_TownHalfHour: 30 game minutes at 60 frames a second: the fewest and most walkers seen, the
// most standing within 1 m of one walk point at once, and how often a walker was found off the
// navigation mesh (target: 0), sampled once a game second.
#include "FreshFolder.h"
#include "PondMapSetup.h"
#include "Scripts/NPC/NPCPatrol.h"
#include "Scripts/NPC/NPCPatrols.h"
#include "Scripts/UI/TransitionUI.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <time.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float DT = 1.f / 60.f;

double threadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Town {
    std::string dir;
    std::unique_ptr<app::GameHost> host;
    std::string error;

    Town() : dir(benchsetup::FreshFolder("town")) {}
    ~Town() {
        host.reset();
        std::filesystem::remove_all(dir);
        engine::Log::SetPrintToStderr(true);
    }
    engine::World& w() { return host->world(); }
    bool on(const char* map) { return w().activeScene() && w().activeScene()->name() == map; }
    bool Start() {
        engine::Log::SetPrintToStderr(false);
        auto parsed = app::ParseCommandLine({"sim", "--seed", "1", "--data-dir", dir});
        if (!parsed.error.empty()) return fail(parsed.error);
        host = std::make_unique<app::GameHost>(parsed.options);
        w().transcript().SetKeepLines(false);
        w().transcript().SetSink([](const std::string&) {});
        if (!host->Boot(error)) return false;
        while (!on("Lumbo") && w().time().frameCount < 100000)
            w().Step(DT);
        for (int i = 0; i < 30; ++i)
            w().Step(DT);
        benchsetup::CloseFirstStartScreens(w(), DT);
        TransitionUI::LoadMap("Kota");
        while (!on("Kota") && w().time().frameCount < 200000)
            w().Step(DT);
        for (int i = 0; i < 62 * 60; ++i) // the 30 requests, one every 2 s
            w().Step(DT);
        return walkers() >= 29 || fail("only " + std::to_string(walkers()) + " walkers");
    }
    NPCPatrols* manager() {
        engine::GameObject* g = w().Find("Walkers/WalkerManager");
        return g ? g->GetComponent<NPCPatrols>() : nullptr;
    }
    int walkers() { return manager() ? manager()->Walking() : 0; }
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }
};

void BM_TownFrame(benchmark::State& state) {
    Town town;
    if (!town.Start()) {
        state.SkipWithError(town.error.c_str());
        return;
    }
    std::vector<double> us, cpuUs;
    for (auto _ : state) {
        us.clear();
        cpuUs.clear();
        for (int i = 0; i < 3000; ++i) {
            const auto start = Clock::now();
            const double cpuStart = threadCpuUs();
            town.w().Step(DT);
            cpuUs.push_back(threadCpuUs() - cpuStart);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    std::sort(us.begin(), us.end());
    std::sort(cpuUs.begin(), cpuUs.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p90_us"] = us[us.size() * 9 / 10];
    state.counters["cpu_median_us"] = cpuUs[cpuUs.size() / 2];
    state.counters["walkers"] = town.walkers();
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TownHalfHour(benchmark::State& state) {
    Town town;
    if (!town.Start()) {
        state.SkipWithError(town.error.c_str());
        return;
    }
    int fewest = 1000, most = 0, pile = 0, offMesh = 0;
    auto* nav = town.w().FindSystem<engine::NavigationSystem>();
    for (auto _ : state) {
        for (int s = 0; s < 30 * 60; ++s) {
            for (int f = 0; f < 60; ++f)
                town.w().Step(DT);
            const int n = town.walkers();
            fewest = std::min(fewest, n);
            most = std::max(most, n);
            const auto people = town.w().FindObjectsOfType<NPCPatrol>();
            for (engine::Vector3 p : town.manager()->Points()) {
                int near = 0;
                for (NPCPatrol* w : people)
                    if ((w->transform()->position() - p).SqrMagnitude() < 1.f) ++near;
                pile = std::max(pile, near);
            }
            for (NPCPatrol* w : people) {
                engine::Vector3 hit;
                if (!nav || !nav->SamplePosition(w->transform()->position(), 0.5f, hit)) ++offMesh;
            }
        }
    }
    state.counters["fewest_walkers"] = fewest;
    state.counters["most_walkers"] = most;
    state.counters["most_at_one_point"] = pile;
    state.counters["off_mesh_samples"] = offMesh;
}
BENCHMARK(BM_TownHalfHour)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
