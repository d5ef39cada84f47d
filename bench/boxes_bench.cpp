// Boxes opened through the whole main scene, by its buttons with frames run between the taps
// (each frame half a second, so every tap guard has passed); and the roster lists and screen.
// The store is the one players have: SQLite, in a file of a temporary folder.
#include <benchmark/benchmark.h>

#include "ShippedContent.h"
#include "boxes/OpenScript.h"
#include "localisation/Lang.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Button.h"
#include "roster/ScrapperScript.h"
#include "scene/MainScene.h"
#include "state/GameManager.h"
#include "support/TempFolder.h"

namespace {

using namespace scrappers;

struct Game {
  Game() {
    main = BuildMainScene(scene, ShippedContent());
    runner.RunFrames(1);
    scene.Find("NicknamePanel")->SetActive(false);
  }
  platform::Button& ButtonNamed(const char* name) {
    return *scene.Find(name, true)->GetComponent<platform::Button>();
  }
  static platform::Services WithStore(platform::Services s, platform::KeyValueStore& store) {
    s.store = &store;
    return s;
  }
  support::TempFolder folder;
  platform::SqliteStore store{folder / "store.db"};
  platform::TestServices services{SCRAPPERS_DATA_DIR};
  platform::Scene scene{WithStore(services.Get(), store)};
  MainScene main;
  platform::HeadlessRunner runner{scene, services.clock, 0.5};
};

void BM_OpenBoxThroughTheScene(benchmark::State& state) {
  Game game;
  platform::Button& box = game.ButtonNamed("Box0");
  platform::Button* taps[] = {&game.ButtonNamed("BoxTap"), &game.ButtonNamed("MoneyTap"),
                              &game.ButtonNamed("ScrapperPointsTap"), &game.ButtonNamed("NewScrapperTap"),
                              &game.ButtonNamed("StarPowerTap")};
  platform::SceneObject& overlay = *game.main.os->OpenPanel;
  std::int64_t boxes = 0;
  for (auto _ : state) {
    box.Press();
    game.runner.RunFrames(1);
    while (overlay.ActiveSelf()) {
      // The panel on top is the one whose button is shown and free again.
      for (platform::Button* tap : taps)
        if (tap->Press()) break;
      game.runner.RunFrames(1);
    }
    ++boxes;
  }
  state.counters["boxes_per_second"] = benchmark::Counter(static_cast<double>(boxes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenBoxThroughTheScene)->Unit(benchmark::kMicrosecond);

void BM_SortScrappers(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.main.gm->SortScrappers();
    benchmark::DoNotOptimize(game.main.gm->AbleScrapalList.data());
  }
}
BENCHMARK(BM_SortScrappers)->Unit(benchmark::kMicrosecond);

void BM_RosterBuild(benchmark::State& state) {
  Game game;
  ScrapperScript& roster = *game.scene.FindAll<ScrapperScript>().front();
  for (auto _ : state) roster.Build();
}
BENCHMARK(BM_RosterBuild)->Unit(benchmark::kMicrosecond);

void BM_UpdateScrapPanel(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.main.gm->UpdateScrapPanel();
}
BENCHMARK(BM_UpdateScrapPanel)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheOverlayOpen(benchmark::State& state) {
  Game game;
  game.main.os->OpenBox(0);
  for (auto _ : state) game.runner.RunFrames(1);
}
BENCHMARK(BM_FrameWithTheOverlayOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
