// Cost of loading the whole catalogue (every data file read, decoded, resolved and validated),
// and of one storage add that saves its record (slots walked, mission events, JSON encode and
// the durable SQLite write). The store goes under $LUMBO_BENCH_DIR (default: the temp folder).
#include "Scripts/Data/InventoryData.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "content/data/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/data/GameData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void BM_LoadWholeCatalogue(benchmark::State& state) {
    engine::Log::SetPrintToStderr(false);
    std::size_t assets = 0;
    for (auto _ : state) {
        engine::AssetDatabase db;
        content::LoadCatalogue(db, content::DataDir());
        assets = db.Count();
        if (!db.Ok()) state.SkipWithError("the catalogue has problems");
        benchmark::DoNotOptimize(assets);
    }
    state.counters["assets"] = static_cast<double>(assets);
}
BENCHMARK(BM_LoadWholeCatalogue)->Unit(benchmark::kMicrosecond);

// A storage of 40 slots of other items; each add stacks one fish and saves the record.
void BM_StorageAddThatSaves(benchmark::State& state) {
    using namespace Velkor::Data;
    engine::Log::SetPrintToStderr(false);
    const char* base = std::getenv("LUMBO_BENCH_DIR");
    auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
               "lumbo-bench-assets";
    std::filesystem::remove_all(dir);
    engine::PrefStore store;
    store.Open((dir / "prefs.db").string());
    GameData::Encoder = Encoder::Json();
    GameData::SaveMethod = SaveMethod::Prefs(store);
    GameData set(true, std::make_unique<InventoryData>());
    set.LoadAllData(); // a record never loaded is never saved, and the add would write nothing
    engine::AssetDatabase db;
    content::LoadCatalogue(db, content::DataDir());
    engine::HeadlessDriver driver;
    Inventory* inv = nullptr;
    driver.Build([&] {
        inv = engine::GameObject::Create("Storage")->AddComponent<Inventory>();
        inv->References = db.All<InventoryItem>();
    });
    driver.Frame();
    int i = 0;
    for (const InventoryItem* item : db.All<InventoryItem>())
        if (i++ < 40 && item->Key != "IkanLele") inv->AddItem(item, 1);
    const InventoryItem* fish = db.Find<BigFishItem>("IkanLele");
    for (auto _ : state) {
        if (!inv->AddItem(fish, 1)) {
            state.PauseTiming();
            inv->TakeItem("IkanLele", inv->GetItemCountID("IkanLele"), {}, {});
            state.ResumeTiming();
        }
    }
    store.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StorageAddThatSaves)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
