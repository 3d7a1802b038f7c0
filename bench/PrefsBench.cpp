// The cost of saved progress: a committed write to the file, a read, and opening the store.
// The store is seeded with 300 keys, about what the shops' price lists and the settings make.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace bm {
namespace {

class BenchFolder {
public:
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() / ("bm-prefs-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::string file() const { return (path_ / "prefs.db").string(); }

private:
    std::filesystem::path path_;
};

std::shared_ptr<SqlitePrefStore> seededStore(const std::string& path) {
    auto store = std::make_shared<SqlitePrefStore>(path);
    for (int i = 0; i < 300; ++i) store->setInt("costgun" + std::to_string(i), 1000 + i);
    return store;
}

void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

// One write of a changed value through the facade, committed to the file when it returns.
void BM_PrefsCommittedWrite(benchmark::State& state) {
    BenchFolder folder;
    Prefs::use(seededStore(folder.file()));
    std::vector<double> micros;
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Prefs::setInt("Cash", ++value);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportPercentiles(state, micros);
    Prefs::use(nullptr);
}
BENCHMARK(BM_PrefsCommittedWrite)->Unit(benchmark::kMicrosecond)->Iterations(10000);

// Writing the value a key already holds, as code that saves every frame does.
void BM_PrefsUnchangedWrite(benchmark::State& state) {
    BenchFolder folder;
    Prefs::use(seededStore(folder.file()));
    for (auto _ : state) Prefs::setInt("costgun7", 1007);
    Prefs::use(nullptr);
}
BENCHMARK(BM_PrefsUnchangedWrite)->Unit(benchmark::kMicrosecond);

void BM_PrefsRead(benchmark::State& state) {
    BenchFolder folder;
    Prefs::use(seededStore(folder.file()));
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::getInt("costgun150"));
    Prefs::use(nullptr);
}
BENCHMARK(BM_PrefsRead)->Unit(benchmark::kMicrosecond);

// Opening the file at start: the checks, the integrity check and loading every key.
void BM_PrefsOpen(benchmark::State& state) {
    BenchFolder folder;
    seededStore(folder.file());
    for (auto _ : state) {
        SqlitePrefStore store(folder.file());
        benchmark::DoNotOptimize(store.find("costgun150"));
    }
}
BENCHMARK(BM_PrefsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm
