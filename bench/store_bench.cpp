#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <sqlite3.h>

#include "platform/store/SqliteStore.h"

namespace {

// A file beside the program, so that it lies on the build folder's disk and not in a memory-backed /tmp.
class BenchStore {
 public:
  BenchStore() : file_(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "store_bench.db") {
    Remove();
    store_.emplace(file_);
  }
  ~BenchStore() {
    store_.reset();
    Remove();
  }
  platform::SqliteStore& Get() { return *store_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  void Remove() const {
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(file_.string() + suffix);
  }
  std::filesystem::path file_;
  std::optional<platform::SqliteStore> store_;
};

// About the size of the game's save record.
const std::string kRecord(2048, 's');

// Each save differs from the one before, as the player's does: SQLite writes nothing for a value
// that did not change.
void BM_CommittedSetString(benchmark::State& state) {
  BenchStore store;
  std::string record = kRecord;
  std::uint32_t save = 0;
  for (auto _ : state) {
    record.replace(0, 8, std::to_string(10000000 + save++ % 10000000));
    store.Get().SetString("SAVEDATA", record);
  }
}
BENCHMARK(BM_CommittedSetString)->Unit(benchmark::kMicrosecond);

// state.range(0) values of a box history entry's size, under keys of a ring as the history keeps
// them, and a small head: one commit for all.
void BM_CommittedBatch(benchmark::State& state) {
  BenchStore store;
  const auto values = static_cast<std::size_t>(state.range(0));
  std::string entry(450, 'e');
  std::size_t next = 0;
  for (auto _ : state) {
    platform::StoreBatch batch;
    for (std::size_t i = 0; i < values; ++i, next = (next + 1) % 500) {
      entry.replace(0, 8, std::to_string(10000000 + next));
      batch.SetString("Ring_" + std::to_string(next), entry);
    }
    batch.SetString("Ring_HEAD", std::to_string(next));
    store.Get().Commit(batch);
  }
  state.counters["values_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * values), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CommittedBatch)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A save while another program holds the store's write lock: it fails at once, where waiting out
// SQLite's busy timeout would hold the frame for seconds.
void BM_SaveWhileAnotherProgramHoldsTheStore(benchmark::State& state) {
  BenchStore store;
  sqlite3* other = nullptr;
  sqlite3_open(store.File().c_str(), &other);
  if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("no lock");
  for (auto _ : state) {
    try {
      store.Get().SetString("SAVEDATA", kRecord);
      state.SkipWithError("the write went through the lock");
    } catch (const platform::StoreError&) {
    }
  }
  sqlite3_close(other);
}
BENCHMARK(BM_SaveWhileAnotherProgramHoldsTheStore)->Unit(benchmark::kMicrosecond);

void BM_GetString(benchmark::State& state) {
  BenchStore store;
  store.Get().SetString("SAVEDATA", kRecord);
  for (auto _ : state) benchmark::DoNotOptimize(store.Get().GetString("SAVEDATA"));
}
BENCHMARK(BM_GetString)->Unit(benchmark::kMicrosecond);

}  // namespace
