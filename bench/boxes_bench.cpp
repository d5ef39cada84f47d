// Boxes opened through the whole main scene, by its buttons; and the roster lists and screen.
// The store is the one players have: SQLite, in a file of a temporary folder, where every save is
// a durable commit (one fsync). The game saves at most once a frame, so boxes are timed two ways:
// with frames run between the taps (each frame half a second, so every tap guard has passed),
// which saves after each box as in play; and many boxes within one frame, which the frame loop
// saves once, showing what opening a box costs beside its save.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "ShippedContent.h"
#include "boxes/BoxOdds.h"
#include "boxes/OpenMany.h"
#include "boxes/OpenScript.h"
#include "boxes/RecapPanel.h"
#include "localisation/Lang.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Button.h"
#include "profile/SettingsController.h"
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

// Boxes per second of processor time, and of the clock on the wall (which includes the waits for
// the disk).
void CountBoxes(benchmark::State& state, std::int64_t boxes, std::chrono::steady_clock::duration wall) {
  state.counters["boxes_per_second"] = benchmark::Counter(static_cast<double>(boxes), benchmark::Counter::kIsRate);
  state.counters["boxes_per_wall_second"] =
      static_cast<double>(boxes) / std::chrono::duration<double>(wall).count();
}

// The buttons of a box's steps, the one of the panel drawn on top first.
struct BoxButtons {
  explicit BoxButtons(Game& game)
      : box(game.ButtonNamed("Box0")),
        taps{&game.ButtonNamed("ScrapperPointsTap"), &game.ButtonNamed("StarPowerTap"),
             &game.ButtonNamed("NewScrapperTap"), &game.ButtonNamed("MoneyTap"), &game.ButtonNamed("BoxTap")},
        overlay(*game.main.os->OpenPanel) {}
  platform::Button& box;
  platform::Button* taps[5];
  platform::SceneObject& overlay;
};

void BM_OpenBoxThroughTheScene(benchmark::State& state) {
  Game game;
  BoxButtons b(game);
  std::int64_t boxes = 0;
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    b.box.Press();
    game.runner.RunFrames(1);
    while (b.overlay.ActiveSelf()) {
      // The panel on top is the one whose button is shown and free again.
      for (platform::Button* tap : b.taps)
        if (tap->Press()) break;
      game.runner.RunFrames(1);
    }
    ++boxes;
  }
  CountBoxes(state, boxes, std::chrono::steady_clock::now() - started);
}
BENCHMARK(BM_OpenBoxThroughTheScene)->Unit(benchmark::kMicrosecond);

// state.range(0) boxes are opened by their taps within a frame, and the frame is then run: the
// first box's save is written at once, the rest in that frame, as one.
void BM_OpenBoxesWithinAFrame(benchmark::State& state) {
  Game game;
  BoxButtons b(game);
  std::int64_t boxes = 0;
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (std::int64_t i = 0; i < state.range(0); ++i) {
      if (!b.box.Press()) return state.SkipWithError("the box button took no press");
      while (b.overlay.ActiveSelf()) {
        // Each step's button waits half a second in play; here the one on top is free at once.
        platform::Button* const* onTop = std::find_if(std::begin(b.taps), std::end(b.taps), [](platform::Button* tap) {
          return tap->Owner().ActiveInHierarchy();
        });
        if (onTop == std::end(b.taps)) return state.SkipWithError("a step of the box shows no button");
        (*onTop)->SetInteractable(true);
        if (!(*onTop)->Press()) return state.SkipWithError("a step of the box took no press");
      }
      ++boxes;
    }
    game.runner.RunFrames(1);
  }
  CountBoxes(state, boxes, std::chrono::steady_clock::now() - started);
}
BENCHMARK(BM_OpenBoxesWithinAFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Ten thousand boxes opened at once through the same steps as tap by tap, and their recap shown,
// from the starting collection each time; each iteration ends in its own frame's save, a durable
// SQLite commit, as every "Open all" does.
void BM_OpenTenThousandAtOnce(benchmark::State& state) {
  Game game;
  GameManager& gm = *game.main.gm;
  OpenScript& os = *game.main.os;
  OpenMany& many = *game.scene.FindAll<OpenMany>().front();
  RecapPanel& recap = *game.scene.FindAll<RecapPanel>().front();
  std::size_t gains = 0;
  std::chrono::steady_clock::duration wall{};
  for (auto _ : state) {
    state.PauseTiming();
    game.main.settings->Reset();
    for (const std::int32_t id : ShippedContent().Start.OwnedScrappers) gm.ScrapperHave.at(static_cast<std::size_t>(id)) = true;
    gm.SortScrappers();
    gm.Coins = 0;
    os.OpenBox(4);
    // The game saves at most once a frame: a frame between the iterations lets each one save.
    game.runner.RunFrames(1);
    game.store.DeleteKey("SAVEDATA");
    state.ResumeTiming();
    const auto opened = std::chrono::steady_clock::now();
    recap.Show(many.Open(10000));
    wall += std::chrono::steady_clock::now() - opened;
    gains += recap.Shown().gains.size();
    state.PauseTiming();
    if (!game.store.HasKey("SAVEDATA")) return state.SkipWithError("the boxes were not saved");
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(gains);
  CountBoxes(state, 10000 * static_cast<std::int64_t>(state.iterations()), wall);
}
BENCHMARK(BM_OpenTenThousandAtOnce)->Unit(benchmark::kMillisecond);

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

// The odds shown before a box, for the start's collection and for one with every kind of list
// filled (most owned, some at level 11): the walk over the missing scrappers and the rebuild.
void BM_BoxOdds(benchmark::State& state) {
  Game game;
  GameManager& gm = *game.main.gm;
  if (state.range(0) == 1) {
    for (std::size_t i = 0; i < gm.ScrapperHave.size(); ++i) {
      gm.ScrapperHave[i] = i % 3 != 0;
      gm.ScrapperLevel[i] = i % 7 == 0 ? 11 : 1;
    }
    gm.SortScrappers();
  }
  const BoxesSO& box = game.main.os->Boxes.at(3);
  for (auto _ : state) {
    BoxOdds odds = ComputeBoxOdds(box, 3, DrawStateOf(gm));
    benchmark::DoNotOptimize(odds.newScrapper);
  }
}
BENCHMARK(BM_BoxOdds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame of the main screen after "Open all" with nothing left to find: the boxes must leave no
// routine of their own behind to slow every later frame down.
void BM_FrameAfterOpenAllWithTheCollectionComplete(benchmark::State& state) {
  Game game;
  GameManager& gm = *game.main.gm;
  for (std::size_t i = 0; i < gm.ScrapperHave.size(); ++i) {
    gm.ScrapperHave[i] = true;
    gm.ScrapperStarPower[i] = true;
    gm.ScrapperLevel[i] = 12;
  }
  gm.SortScrappers();
  gm.Coins = 200 * 10000;
  game.main.os->OpenBox(1);
  game.scene.FindAll<OpenMany>().front()->OpenAll();
  game.runner.RunFrames(4);
  for (auto _ : state) game.runner.RunFrames(1);
  state.counters["routines"] = static_cast<double>(game.scene.Routines().CountRunning());
}
BENCHMARK(BM_FrameAfterOpenAllWithTheCollectionComplete)->Unit(benchmark::kMicrosecond);

}  // namespace
