// One rebuild (`SyncMesh`) of a full pond on the pond map, with the rebake of the walkers' mesh
// under it, against a bake of the whole map's mesh (the other way to follow the new outline). The rebuild
// runs once per dig, skin change and load, so it should stay well under a frame (16 ms).
#include "../tests/scripts/RecordFixture.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct PondMap {
    scriptstest::MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> records;
    HeadlessDriver d;
    Lumbo* pond = nullptr;

    PondMap() {
        store.Install();
        records = scriptstest::MakeRecordSet();
        records->LoadAllData();
        content::RegisterScenes(d.world());
        d.Load(content::LumboSceneIndex);
        d.Frames(3);
        // The widest site, fully dug: every seat spot and border piece there is.
        pond = Instance::Find<LumboManager>()->Lumbos[2].Lumbo.Get();
        pond->UnlockedCount = pond->CellCount();
        pond->SyncMesh();
        d.Frame();
    }
};

void BM_SyncMeshFullPondWithNavmesh(benchmark::State& state) {
    PondMap m;
    // A pond rebuilt unchanged keeps its tiles: every pass digs or fills the last cell, so each
    // one rebakes the tiles under the changed outline.
    const int full = m.pond->CellCount();
    for (auto _ : state) {
        m.pond->UnlockedCount = m.pond->UnlockedCount == full ? full - 1 : full;
        m.pond->SyncMesh();
        state.PauseTiming();
        m.d.Frame(); // the old pieces go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["tiles"] = m.pond->LastNavTiles;
    state.counters["seats"] = static_cast<double>(m.pond->SitPoints.size());
}
BENCHMARK(BM_SyncMeshFullPondWithNavmesh)->Unit(benchmark::kMillisecond);

void BM_NavmeshWholeBake(benchmark::State& state) {
    PondMap m;
    auto* nav = m.d.world().FindSystem<NavigationSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(nav->Bake());
}
BENCHMARK(BM_NavmeshWholeBake)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
