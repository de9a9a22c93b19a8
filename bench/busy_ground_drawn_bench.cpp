// The busiest pond ground drawn in the window, as a player sees it: the pond map filled by the
// busy-ground developer shortcut (`busy-ground 4`, app/BusyGround.h), seen in third person from
// the path between the first two sites (docs/scripts/busy-ground.txt, the README screenshot's
// view), at 1280 x 720 into an off-screen picture. Run it under xvfb-run for the software
// renderer (llvmpipe).
//
// BM_BusyGroundDrawnFrame: the whole frame, game logic, drawing and the GPU's work (the frame
// waits for it), median and p90 of 600 frames after the ground filled; `main_cpu_ms` is the
// main thread's processor time of the median frame's kind (its median), without the driver's
// own threads; `triangles` those the last view holds. BUSY_DRAWN_FRAMES=N changes the frame
// count. LP_NUM_THREADS sets llvmpipe's raster threads (0: drawn on the main thread).
#include "FreshFolder.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/SimScript.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/GlRenderer.h"
#include "engine/window/ParticleDrawer.h"
#include "engine/window/UiDrawer.h"
#include "engine/window/Window.h"
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <time.h>
#include <vector>

namespace {

#ifdef LUMBO_HAS_WINDOW
constexpr float DT = 1.f / 60.f;
constexpr int Width = 1280, Height = 720;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int frameCount() {
    const char* env = std::getenv("BUSY_DRAWN_FRAMES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 600;
}

void BM_BusyGroundDrawnFrame(benchmark::State& state) {
    using namespace engine;
    Log::SetPrintToStderr(false);
    engine::Window window;
    WindowConfig config;
    config.title = "Lumbo bench";
    config.width = Width;
    config.height = Height;
    config.hidden = true;
    config.vsync = false;
    std::string error;
    if (!window.Open(config, error)) {
        state.SkipWithError(("no window (run under xvfb-run): " + error).c_str());
        return;
    }
    const std::string dir = benchsetup::FreshFolder("drawn");
    {
        auto parsed = app::ParseCommandLine({"--seed", "1", "--data-dir", dir, "--size", "1280x720"});
        app::GameHost host(parsed.options);
        World& world = host.world();
        world.transcript().SetKeepLines(false);
        auto* renderer = world.AddSystem<GlRenderer>(window);
        ParticleDrawer particles(world, *renderer);
        UiDrawer ui(world, *renderer);
        app::SimScript script;
        host.RegisterScriptCommands(script);
        if (!renderer->Init(error) || !particles.Init(error) || !ui.Init(error) ||
            !renderer->SetOffscreenTarget(Width, Height, error) ||
            !script.Load(LUMBO_SOURCE_DIR "/docs/scripts/busy-ground.txt", error) || !host.Boot(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Screen::SetSize(Width, Height);
        auto step = [&] {
            script.RunDue(world.time().time, [](const std::string&) {});
            world.Step(DT);
            renderer->Finish();
        };
        // The script fills the ground at 10.8 s and has the camera in place by 13 s.
        while (world.time().time < 14.f)
            step();
        std::vector<double> wallMs, cpuMs;
        int draws = 0, calls = 0;
        for (auto _ : state) {
            wallMs.clear();
            cpuMs.clear();
            for (int i = 0; i < frameCount(); ++i) {
                const auto start = std::chrono::steady_clock::now();
                const double cpu = threadCpuMs();
                step();
                cpuMs.push_back(threadCpuMs() - cpu);
                wallMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            draws = renderer->stats().meshDraws;
            calls = renderer->stats().drawCalls;
        }
        // The triangles the last frame's view holds at the detail each is drawn at, by mesh
        // with BUSY_DRAWN_TRIS=1 (the driver's vertex and set-up work on the main thread
        // follows them).
        RenderView view;
        CollectView(*Camera::main(), view);
        std::map<std::string, std::pair<long, long>> byMesh; // draws, triangles
        long triangles = 0;
        for (const auto* list : {&view.opaque, &view.transparent})
            for (MeshDraw d : *list) {
                if (int level = DetailLevelOnScreen(d, view, Height))
                    d.mesh = Mesh::LowDetailOf(d.mesh, level);
                const long n = static_cast<long>(d.mesh->triangles().size() / 3);
                triangles += n;
                auto& e = byMesh[d.mesh->name + (d.skin ? " (skinned)" : "")];
                ++e.first;
                e.second += n;
            }
        if (std::getenv("BUSY_DRAWN_TRIS")) {
            std::vector<std::pair<long, std::string>> top;
            for (const auto& [name, e] : byMesh)
                top.emplace_back(e.second, name + " x" + std::to_string(e.first));
            std::sort(top.rbegin(), top.rend());
            for (std::size_t i = 0; i < top.size() && i < 20; ++i)
                std::fprintf(stderr, "%8ld %s\n", top[i].first, top[i].second.c_str());
        }
        state.counters["triangles"] = static_cast<double>(triangles);
        std::sort(wallMs.begin(), wallMs.end());
        std::sort(cpuMs.begin(), cpuMs.end());
        state.counters["median_ms"] = wallMs[wallMs.size() / 2];
        state.counters["p90_ms"] = wallMs[wallMs.size() * 9 / 10];
        state.counters["main_cpu_ms"] = cpuMs[cpuMs.size() / 2];
        state.counters["mesh_draws"] = draws;
        state.counters["draw_calls"] = calls;
    }
    std::filesystem::remove_all(dir);
    Log::SetPrintToStderr(true);
}
BENCHMARK(BM_BusyGroundDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

} // namespace

BENCHMARK_MAIN();
