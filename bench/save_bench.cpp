// Cost of saving one record: JSON encode, decode, and encode plus the durable SQLite write.
// The store goes in a fresh folder under $LUMBO_BENCH_DIR (default: the system temp folder),
// so point that at the disk you care about: the fsync dominates the write.
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/PrefStore.h"
#include "framework/data/GameData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// The values must stay 0 to 4 without gaps: the PondRecord constructor makes them by casting i %
// 5.
enum class Species { Lele, Nila, Gurame, Patin, Mas };

struct FishBatch {
    Species Kind = Species::Lele;
    int Count = 120;
    float AverageWeight = 0.35f;
    float Health = 0.97f;
    int DaysInPond = 14;
    bool Vaccinated = true;
    std::string Supplier = "Pak Darto";
    std::int64_t BoughtAt = 1718000000;
    // Names all eight members; a member added above belongs in this list too.
    ENGINE_FIELDS(FishBatch, Kind, Count, AverageWeight, Health, DaysInPond, Vaccinated, Supplier, BoughtAt)
};

// The one record that all four benchmarks encode, decode or save. It mixes integers of several
// widths, floats, doubles, flags, strings and nested lists, so a change to its members shifts
// every timing here.
class PondRecord : public Velkor::Data::BaseData {
    ENGINE_TYPE(PondRecord)
public:
    std::string PondName = "Kolam Utama";
    std::string Village = "Desa Sukamaju";
    int Level = 7;
    std::int64_t Coins = 1250000;
    std::int64_t Debt = 0;
    int Day = 183;
    int Hour = 14;
    float WaterQuality = 0.82f;
    float Oxygen = 6.4f;
    float Temperature = 28.5f;
    float Ph = 7.2f;
    double FeedStock = 48.75;
    double FeedPrice = 11500.0;
    int Workers = 3;
    int WorkerWage = 75000;
    bool AeratorOn = true;
    bool PumpOn = false;
    bool Fenced = true;
    bool HasRoof = false;
    int PondWidth = 12;
    int PondLength = 20;
    int PondDepth = 2;
    std::uint32_t TotalHarvests = 41;
    std::uint32_t TotalSold = 9120;
    double TotalRevenue = 84500000.0;
    float Reputation = 0.66f;
    int Season = 2;
    int Weather = 1;
    std::string LastBuyer = "Bu Ratna";
    std::vector<int> UnlockedItems{1, 2, 3, 5, 8, 13, 21};
    std::vector<std::string> Notes{"pakan pagi", "cek pompa", "panen Jumat"};
    std::vector<FishBatch> Batches = std::vector<FishBatch>(20);
    ENGINE_SERIALIZABLE(PondRecord, PondName, Village, Level, Coins, Debt, Day, Hour, WaterQuality, Oxygen,
                        Temperature, Ph, FeedStock, FeedPrice, Workers, WorkerWage, AeratorOn, PumpOn, Fenced,
                        HasRoof, PondWidth, PondLength, PondDepth, TotalHarvests, TotalSold, TotalRevenue,
                        Reputation, Season, Weather, LastBuyer, UnlockedItems, Notes, Batches)

    PondRecord() {
        // The durable write benchmark stores the text under this key, by way of Key().
        SetKey("PondRecord");
        // Batches already holds its twenty default entries when this body runs, so the loop only
        // varies them. For i = 7 the kind is 7 % 5 = 2 (Gurame), the count 100 + 49 = 149 and the
        // weight 0.2 + 0.091 = 0.291.
        for (std::size_t i = 0; i < Batches.size(); ++i) {
            Batches[i].Kind = static_cast<Species>(i % 5);
            Batches[i].Count = 100 + static_cast<int>(i) * 7;
            Batches[i].AverageWeight = 0.2f + 0.013f * static_cast<float>(i);
        }
    }
};

// A folder for the store, removed at exit.
class BenchDir {
public:
    BenchDir() {
        const char* base = std::getenv("LUMBO_BENCH_DIR");
        std::string pattern = ((base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
                               "lumbo-bench-XXXXXX")
                                  .string();
        // mkdtemp writes the folder's final name over the six X's in place, so pattern must be a
        // writable string and is only worth keeping after the call. It creates just the last
        // folder: the base must already exist, or this throws.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchDir() {
        // With an error code, remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void BM_Encode(benchmark::State& state) {
    PondRecord record;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::json::Encode(record);
        // The record never changes between passes, so the size left by the last pass holds for
        // each of them.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state) {
    PondRecord source;
    const std::string text = engine::json::Encode(source);
    // Built once outside the loop, so the timing covers decoding into an existing record and not
    // constructing one.
    PondRecord target;
    for (auto _ : state) {
        auto result = engine::json::Decode(text, target);
        // SkipWithError doesn't leave the loop body: this pass runs to its end, then the loop
        // stops.
        if (!result) state.SkipWithError(result.reason.c_str());
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_Decode);

void BM_EncodeAndDurableWrite(benchmark::State& state) {
    // Declared before the store, so it is destroyed after it: the store goes first, then the
    // folder holding its file.
    BenchDir dir;
    engine::PrefStore store;
    if (!store.Open(dir.File("prefs.db"))) {
        state.SkipWithError("cannot open the store");
        return;
    }
    PondRecord record;
    for (auto _ : state) {
        ++record.Day; // a real save changes something
        if (!store.SetString(record.Key(), engine::json::Encode(record))) state.SkipWithError("write failed");
    }
}
// The five repetitions are shown only as aggregates such as mean and median, since disk timings
// vary from run to run.
BENCHMARK(BM_EncodeAndDurableWrite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

// The whole path the game takes: BaseData::Save through the installed hooks.
void BM_RecordSaveThroughGameData(benchmark::State& state) {
    using namespace Velkor::Data;
    BenchDir dir;
    engine::PrefStore store;
    if (!store.Open(dir.File("prefs.db"))) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // Both hooks are static members of GameData, shared by the whole program, and are set before
    // the data object loads or saves.
    GameData::Encoder = Encoder::Json();
    GameData::SaveMethod = SaveMethod::Prefs(store);
    GameData data(false, std::make_unique<PondRecord>());
    data.LoadAllData(); // a record is saved only once loaded
    // The data object owns the record, so this reference is good only while data lives. Changing
    // the record through it is what SaveData then sees.
    auto& record = data.GetData<PondRecord>();
    for (auto _ : state) {
        // A changed day keeps each save from being skipped as unchanged, which would leave the
        // write out of the timing.
        ++record.Day;
        data.SaveData<PondRecord>();
    }
    // The static hook was made from the local store and would outlive it, so it is emptied before
    // the function returns.
    GameData::SaveMethod = {};
}
BENCHMARK(BM_RecordSaveThroughGameData)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
