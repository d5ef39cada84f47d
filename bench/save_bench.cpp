// Saving and loading the whole save record: with the store in memory (the record's own cost) and
// with the SQLite store, whose every write is committed to disk.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ShippedContent.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "scene/MainScene.h"
#include "state/GameManager.h"

namespace {

using namespace scrappers;

// A game whose record is full: every scrapper owned and levelled, every quest under way.
struct FullGame {
  explicit FullGame(platform::KeyValueStore* store) : services_(WithStore(services.Get(), store)) {
    main = BuildMainScene(scene, ShippedContent());
    runner.RunFrames(1);
    GameManager& gm = *main.gm;
    for (std::size_t i = 0; i < gm.ScrapperHave.size(); ++i) {
      gm.ScrapperHave[i] = true;
      gm.ScrapperLevel[i] = 1 + static_cast<std::int32_t>(i % 11);
      gm.ScrapperLevelRank[i] = 1 + static_cast<std::int32_t>(i % 35);
      gm.ScrapperPoints[i] = 1234567;
      gm.ScrapperTrophys[i] = 98765;
    }
    gm.qCurrentValue.assign(15, 42);
    gm.PlayerName = "Sprocketeer";
    gm.Coins = gm.Gems = gm.Stars = 1999999999;
  }
  static platform::Services WithStore(platform::Services s, platform::KeyValueStore* store) {
    if (store) s.store = store;
    return s;
  }
  platform::TestServices services{SCRAPPERS_DATA_DIR};
  platform::Services services_;
  platform::Scene scene{services_};
  MainScene main;
  platform::HeadlessRunner runner{scene, services.clock};
};

std::filesystem::path StoreFile() {
  const auto file = std::filesystem::temp_directory_path() / "scrappers-save-bench.db";
  std::filesystem::remove(file);
  return file;
}

// Saving is what a pause does.
void Save(benchmark::State& state, platform::KeyValueStore* store) {
  FullGame game(store);
  std::int32_t coins = 0;
  for (auto _ : state) {
    game.main.gm->Coins = ++coins;  // a changed record, so that the store really writes it
    game.main.gm->OnAppPause(true);
  }
}

// Loading is what a returning start does when the game manager is created.
void Load(benchmark::State& state, platform::KeyValueStore* store) {
  FullGame game(store);
  game.main.gm->OnAppPause(true);
  for (auto _ : state) game.main.gm->OnCreate();
}

void BM_SaveInMemory(benchmark::State& state) { Save(state, nullptr); }
void BM_LoadInMemory(benchmark::State& state) { Load(state, nullptr); }
void BM_SaveCommitted(benchmark::State& state) {
  platform::SqliteStore store(StoreFile());
  Save(state, &store);
}
void BM_LoadFromSqlite(benchmark::State& state) {
  platform::SqliteStore store(StoreFile());
  Load(state, &store);
}
BENCHMARK(BM_SaveInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCommitted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
