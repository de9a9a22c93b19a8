// What an auto-save costs the main thread in the emulated cloud: eight snapshots of 3.4 KB,
// each opened and committed with changed bytes, the answers run on the following frames, with
// whatever those frames wait for the worker's file work. /0: as `lumbo sim` answers (on fixed
// frames, which wait for the worker if it is late); /1: as the window answers (once written,
// asked each frame), where the time is the frames spun until the disk is done and
// `longest_frame_us` the longest of them, the one a player could see.
// The folder goes under $LUMBO_BENCH_DIR (default: the system temp folder).
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class BenchDir {
public:
    BenchDir() {
        const char* base = std::getenv("LUMBO_BENCH_DIR");
        std::string pattern = ((base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
                               "lumbo-cloud-bench-XXXXXX")
                                  .string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void BM_CloudAutoSaveMainThread(benchmark::State& state) {
    using namespace engine;
    Log::SetPrintToStderr(false);
    Application::Reset();
    BenchDir dir;
    HeadlessDriver d;
    auto* cloud = d.world().AddSystem<CloudSave>(dir.Path(), CloudMode::SignedIn);
    cloud->SetAnswerWhenWritten(state.range(0) == 1);
    cloud->SignInSilently(nullptr);
    d.Frames(2);
    const char* names[] = {"LumboData",   "FishTankData", "InventoryData",   "CurrencyData",
                           "MissionData", "UserData",     "EndYearPassData", "OtherData"};
    std::string text(3400, 'x');
    long round = 0;
    double longest = 0;
    for (auto _ : state) {
        ++round;
        text.replace(0, 12, std::to_string(1000000000000 + round));
        int answered = 0;
        for (const char* name : names)
            cloud->Open(name, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                        [&, name](SnapshotStatus, SnapshotMetadata m) {
                            cloud->CommitUpdate(m, {std::string("Save"), 1.0 * round},
                                                std::vector<uint8_t>(text.begin(), text.end()),
                                                [&](SnapshotStatus, SnapshotMetadata) { ++answered; });
                            (void)name;
                        });
        auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            d.Frame();
            longest = std::max(
                longest,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        };
        frame(); // the opens answer, the commits are made
        while (answered < 8)
            frame();
    }
    state.counters["longest_frame_us"] = longest;
}
BENCHMARK(BM_CloudAutoSaveMainThread)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
