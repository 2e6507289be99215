// What the preferences store costs the game: a frame's writes under each commit
// and sync mode, a screen reading every level's stars, and opening the store.
//
// The store files go to a scratch folder in the current folder: run from a
// folder on the real disk (the build folder will do); on a tmpfs every sync is
// free and the figures mean nothing.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "fake/RecordingLog.h"
#include "sqlite/SqlitePreferences.h"

namespace corvela::backends {
namespace {

constexpr int kLevels = 1100;

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = "corvela-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder in the current folder");
        }
        path_ = std::filesystem::absolute(pattern);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path File() const { return path_ / "preferences.db"; }

  private:
    std::filesystem::path path_;
};

// The keys of every level's best stars, as the game names them.
std::vector<std::string> LevelKeys() {
    const struct {
        const char* pack;
        int count;
    } packs[] = {{"Classic", 150}, {"Bridges", 75}, {"Greedy", 50}};
    std::vector<std::string> keys;
    for (const auto& pack : packs) {
        for (int size = 5; size <= 8; ++size) {
            for (int level = 1; level <= pack.count; ++level) {
                keys.push_back(pack.pack + std::to_string(size) + "lvl" + std::to_string(level));
            }
        }
    }
    return keys;
}

void FillWithStars(platform::Preferences& prefs) {
    int stars = 0;
    for (const std::string& key : LevelKeys()) {
        prefs.SetInt(key, 1 + stars++ % 3);
    }
    prefs.Flush();
}

// One iteration is one frame: `writes` keys stored, then Flush as the frame
// loop calls it. Wall time counts, since the cost is waiting for the disk; the
// slow frames are those that ran a WAL checkpoint (or met a busy disk).
void BM_FrameOfWrites(benchmark::State& state) {
    const SqliteStoreOptions options{static_cast<CommitMode>(state.range(0)),
                                     static_cast<SyncMode>(state.range(1))};
    const int writes = static_cast<int>(state.range(2));
    ScratchFolder folder;
    RecordingLog log;
    SqlitePreferences prefs(folder.File(), log, options);
    FillWithStars(prefs);
    const std::vector<std::string> keys = LevelKeys();

    int value = 0;
    std::size_t next = 0;
    std::vector<std::chrono::steady_clock::duration> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < writes; ++i) {
            prefs.SetInt(keys[next], ++value);
            next = (next + 1) % keys.size();
        }
        prefs.Flush();
        frames.push_back(std::chrono::steady_clock::now() - start);
    }
    using Micros = std::chrono::duration<double, std::micro>;
    const Micros total = std::accumulate(frames.begin(), frames.end(), Micros{});
    std::sort(frames.begin(), frames.end());
    state.counters["per_write_us"] =
        total.count() / static_cast<double>(state.iterations() * writes);
    state.counters["p99_frame_us"] = Micros(frames[frames.size() * 99 / 100]).count();
    state.counters["worst_frame_us"] = Micros(frames.back()).count();
}

void WriteModes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"on_flush", "full_sync", "writes"});
    for (int commit : {0, 1}) {
        for (int sync : {0, 1}) {
            for (int writes : {1, 4, 20}) {
                bench->Args({commit, sync, writes});
            }
        }
    }
}
BENCHMARK(BM_FrameOfWrites)->Apply(WriteModes)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The star total: every level's key read once, keys already made.
void BM_Read1100Keys(benchmark::State& state) {
    ScratchFolder folder;
    RecordingLog log;
    SqlitePreferences store(folder.File(), log);
    FillWithStars(store);
    const platform::Preferences& prefs = store;
    const std::vector<std::string> keys = LevelKeys();
    for (auto _ : state) {
        int total = 0;
        for (const std::string& key : keys) {
            total += prefs.GetInt(key);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLevels);
}
BENCHMARK(BM_Read1100Keys)->Unit(benchmark::kMicrosecond);

// The same with each key built on the spot, as a screen does.
void BM_Read1100KeysBuildingThem(benchmark::State& state) {
    ScratchFolder folder;
    RecordingLog log;
    SqlitePreferences store(folder.File(), log);
    FillWithStars(store);
    const platform::Preferences& prefs = store;
    for (auto _ : state) {
        int total = 0;
        for (const char* pack : {"Classic", "Bridges", "Greedy"}) {
            for (int size = 5; size <= 8; ++size) {
                const std::string prefix = pack + std::to_string(size) + "lvl";
                for (int level = 1; prefs.HasKey(prefix + std::to_string(level)); ++level) {
                    total += prefs.GetInt(prefix + std::to_string(level));
                }
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLevels);
}
BENCHMARK(BM_Read1100KeysBuildingThem)->Unit(benchmark::kMicrosecond);

// Start-up: open, check and load a store holding every level's stars.
void BM_Open1100Keys(benchmark::State& state) {
    ScratchFolder folder;
    RecordingLog log;
    {
        SqlitePreferences prefs(folder.File(), log);
        FillWithStars(prefs);
    }
    for (auto _ : state) {
        SqlitePreferences prefs(folder.File(), log);
        benchmark::DoNotOptimize(prefs.GetInt("Classic5lvl1"));
    }
}
BENCHMARK(BM_Open1100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvela::backends
