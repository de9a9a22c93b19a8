// Navigation on the pond grounds: baking the whole mesh, rebaking one pond's tiles after its
// outline changed, and the per-frame cost of 60 villagers (crowd step plus their humanoid
// animators) going back and forth between the road, the booths, the seats round the ponds and
// the stalls.
#include "content/characters/HumanoidTemplate.h"
#include "content/scenes/LumboLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Template.h"
#include "engine/testing/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
namespace lumbo = content::lumbo;

namespace {

// Measures navigation on the loaded pond map: a full bake, a rebake of one area, and a crowd with
// its animators. Each benchmark builds its own Grounds, so edits to the scene and mesh stay within
// that run's world. The crowd run drives the navigation and animation systems directly inside its
// loop instead of stepping whole frames, which lets it split the time between them.
struct Grounds {
    HeadlessDriver d{1.f / 60.f};
    NavigationSystem* nav = nullptr;
    // Scenes must be registered before Load can select one by index. nav points into the world
    // held by d, so it must not be used after this object is gone.
    Grounds() {
        Log::SetPrintToStderr(false);
        content::RegisterScenes(d.world());
        d.Load(content::LumboSceneIndex);
        nav = d.world().FindSystem<NavigationSystem>();
    }
    ~Grounds() { Log::SetPrintToStderr(true); }
};

void BM_BakeLumboNavMesh(benchmark::State& state) {
    Grounds g;
    // Collected once outside the loop, so the time covers Bake alone and not the reading of the
    // scene.
    const NavMeshGeometry geometry = g.nav->CollectGeometry();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.nav->Bake(geometry));
    state.counters["tiles"] = g.nav->navMesh().tileCount();
    state.counters["polygons"] = g.nav->navMesh().polygonCount();
    state.counters["triangles"] = geometry.triangleCount();
}
BENCHMARK(BM_BakeLumboNavMesh)->Unit(benchmark::kMillisecond);

// A pond that grew by a row: its grid box is read from the scene again and the tiles under
// it are rebaked.
void BM_RebuildOnePondsTiles(benchmark::State& state) {
    Grounds g;
    auto* grid =
        g.d.world().Find(std::string(lumbo::SitesRoot) + "/Site1/Lumbo")->GetComponent<NavMeshBlockVolume>();
    // Growing the size by one cell and moving the centre by half a cell keeps the near z edge
    // fixed and pushes only the far edge out.
    grid->size.z += lumbo::CellSize;
    grid->center.z += lumbo::CellSize / 2;
    // Taken after the resize so that the area includes the added row. Every iteration rebuilds
    // this same area.
    const Bounds area = grid->worldBounds();
    int tiles = 0;
    for (auto _ : state)
        tiles = g.nav->RebuildArea(area);
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_RebuildOnePondsTiles)->Unit(benchmark::kMillisecond);

void BM_SixtyWalkersNavigationAndAnimation(benchmark::State& state) {
    Grounds g;
    auto& anim = g.d.world().GetSystem<AnimationSystem>();
    const int count = static_cast<int>(state.range(0));
    // Where walkers go: the road, each booth's queue, seat spots round each grid, each stall.
    std::vector<Vector3> goals = {g.d.world().Find("Points/FisherSpawnPoint")->transform()->position(),
                                  g.d.world().Find("Points/FisherLeavePoint")->transform()->position()};
    for (int i = 0; i < lumbo::SiteCount; ++i) {
        const auto& s = lumbo::Sites[i];
        const std::string site = std::string(lumbo::SitesRoot) + "/Site" + std::to_string(i);
        goals.push_back(g.d.world().Find(site + "/Loket/QueueLine")->transform()->position());
        goals.push_back(g.d.world().Find(site + "/Warung")->transform()->position() - Vector3{0, 0, 3.6f});
        // The grid spans 0 to w in x and 0 to d in z from gridOrigin. The five seats lie 2 units
        // outside it: two before the near edge, one on each side, and one beyond the middle of the
        // far edge.
        const float w = s.columns * lumbo::CellSize, d = s.rows * lumbo::CellSize;
        for (Vector3 seat : {Vector3{2, 0, -2}, Vector3{w - 2, 0, -2}, Vector3{-2, 0, 6},
                             Vector3{w + 2, 0, 6}, Vector3{w / 2, 0, d + 2}})
            goals.push_back(s.gridOrigin + seat);
    }
    std::vector<NavMeshAgent*> agents;
    std::vector<Animator*> animators;
    std::vector<std::size_t> next;
    // Villagers as the fishers wear them: the humanoid figure, its skeleton and animator.
    const Template looks[] = {content::VillagerTemplate(false), content::VillagerTemplate(true)};
    g.d.Build([&] {
        for (int i = 0; i < count; ++i) {
            GameObject* walker = Instantiate(looks[i % 2]);
            walker->SetName("Walker" + std::to_string(i));
            // Walkers start on successive goals and wrap round when there are more walkers than
            // goals. The x offset cycles through 0, 0.4 and 0.8.
            walker->transform()->SetPosition(goals[static_cast<std::size_t>(i) % goals.size()] +
                                             Vector3{0.4f * static_cast<float>(i % 3), 0, 0});
            auto* agent = walker->AddComponent<NavMeshAgent>();
            // Speeds cycle from 1.6 to 2.0 in steps of 0.1, so the crowd does not move in
            // lockstep.
            agent->speed = 1.6f + 0.1f * static_cast<float>(i % 5);
            agent->stoppingDistance = 0.3f;
            agents.push_back(agent);
            animators.push_back(walker->GetComponent<Animator>());
            // Walker 0 starts at goal 0 and first heads for goal 3; walker 1 starts at goal 1 and
            // heads for index 10, modulo the goal count.
            next.push_back(static_cast<std::size_t>(i * 7 + 3) % goals.size());
        }
    });
    g.d.Frame();
    const float dt = 1.f / 60.f;
    std::vector<double> frames, navFrames;
    // Room for 65536 samples keeps vector growth out of the benchmark's own timing up to that many
    // iterations.
    frames.reserve(1 << 16);
    navFrames.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < agents.size(); ++i) {
            NavMeshAgent* a = agents[i];
            // remainingDistance is consulted only once no path is pending, so an unfinished
            // request does not count as an arrival.
            if (!a->hasPath() || (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance)) {
                a->SetDestination(goals[next[i]]);
                // The stride of five visits every goal only if the goal count is not a multiple of
                // five.
                next[i] = (next[i] + 5) % goals.size();
            }
            // Reads the velocity before this iteration's navigation step, so the walking flag
            // follows the movement one step late.
            animators[i]->SetBool("Walking", a->velocity().Magnitude() > 0.5f);
        }
        g.nav->Advance(dt);
        // The navigation share therefore includes choosing destinations and setting the flags, not
        // just Advance.
        const auto mid = std::chrono::steady_clock::now();
        anim.Advance(dt);
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        navFrames.push_back(std::chrono::duration<double, std::milli>(mid - start).count());
    }
    // The two lists are sorted separately, so their medians may come from different frames.
    std::sort(frames.begin(), frames.end());
    std::sort(navFrames.begin(), navFrames.end());
    state.counters["navigation_median_ms"] = navFrames.empty() ? 0.0 : navFrames[navFrames.size() / 2];
    state.counters["median_ms"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
    // With 1000 samples this picks index 950; the empty check prevents indexing when no iteration
    // ran.
    state.counters["p95_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 95 / 100];
    state.counters["in_crowd"] = g.nav->crowdAgentCount();
}
BENCHMARK(BM_SixtyWalkersNavigationAndAnimation)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
