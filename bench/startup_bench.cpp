// Start-up: from a fresh world to the first frame of map Lumbo with the splash's minimum time
// at zero (the cloud reads still take their one second each of game time, stepped headless),
// and the save and load of all eight records through the real store.
#include "FreshFolder.h"
#include "Scripts/Data/GameInit.h"
#include "Scripts/UI/SplashScreenUI.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/data/GameData.h"
#include "framework/ui/PopupInspector.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

void BM_StartupToFirstMapFrame(benchmark::State& state) {
    Log::SetPrintToStderr(false);
    CloudMode mode = state.range(0) ? CloudMode::SignedIn : CloudMode::SignedOut;
    for (auto _ : state) {
        state.PauseTiming();
        std::string dir = benchsetup::FreshFolder("bench", "/tmp");
        state.ResumeTiming();
        Application::Reset();
        Application::dataPath() = dir;
        PrefStore::Main().Open(dir + "/prefs.db");
        int64_t frames = 0;
        {
            HeadlessDriver d(1.f / 60.f);
            d.world().AddSystem<CloudSave>(dir, mode);
            content::RegisterScenes(d.world());
            d.Load(content::BootSceneIndex);
            if (auto* splash = d.world().FindObjectOfType<SplashScreenUI>()) splash->LoadingTime = 0;
            while (d.world().activeScene()->name() != "Lumbo" && frames < 100000) {
                if (mode == CloudMode::SignedOut) Velkor::UI::PopupInspector::Press("Oke");
                d.Frame();
                ++frames;
            }
            d.Frame(); // the map's first frame
            state.PauseTiming();
        }
        PrefStore::Main().Close();
        std::filesystem::remove_all(dir);
        state.counters["frames"] = static_cast<double>(frames);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstMapFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

struct Records {
    std::string dir = benchsetup::FreshFolder("bench", "/tmp");
    Records() {
        PrefStore::Main().Open(dir + "/prefs.db");
        Velkor::Data::GameData::Encoder = Velkor::Data::Encoder::Json();
        Velkor::Data::GameData::SaveMethod = Velkor::Data::SaveMethod::Prefs(PrefStore::Main());
        GameInit::NewData();
        Velkor::Data::GameData::LoadAll();
    }
    ~Records() {
        PrefStore::Main().Close();
        std::filesystem::remove_all(dir);
    }
};

// Every pass writes all eight: an unchanged record is skipped, so the stored copies are made
// stale before each pass (outside the timing).
void BM_SaveAllEightRecords(benchmark::State& state) {
    Records r;
    Velkor::Data::GameData::SaveAll();
    std::vector<std::string> records;
    for (const auto& key : PrefStore::Main().Keys())
        if (PrefStore::Main().HasKey(key + ".PlayTime")) records.push_back(key);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::pair<std::string, std::string>> stale;
        for (const auto& key : records)
            stale.emplace_back(key, "{}");
        PrefStore::Main().SetStrings(stale);
        state.ResumeTiming();
        Velkor::Data::GameData::SaveAll();
    }
    state.counters["records"] = static_cast<double>(records.size());
}
BENCHMARK(BM_SaveAllEightRecords)->Unit(benchmark::kMicrosecond);

void BM_LoadAllEightRecords(benchmark::State& state) {
    Records r;
    Velkor::Data::GameData::SaveAll();
    for (auto _ : state)
        Velkor::Data::GameData::LoadAll();
}
BENCHMARK(BM_LoadAllEightRecords)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
