// Drawing every screen and panel of the game at the design size, 1080x1920, with the software
// renderer offscreen: the per-frame cost once the pictures and texts are made (they are made once
// and kept), with the game's frames going on between the draws. Besides the mean, each prints
// the median, the tenth slowest in a hundred and the slowest of its frames (in milliseconds). Each screen is reached as a
// player does, by taps from a first start, and drawn four ways: with one seasonal layer moving
// beneath it (a rising skull with its turning ray, as mostly in play); with that skull and a
// turning candy burst, as every few seconds in play (the burst lasts 1.9 s of the 4 s drawn);
// with all of them (those and a rising skull panel, as for a while after a box); and with the
// layers off. And the frames in which each screen's panel appears and goes, and in which it
// appears again after ten seconds of play without it, as a player opens it again later; and the
// frame in which each reveal of a box appears for the first time in a game, as in the window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SeasonalLayers.h"
#include "ShippedContent.h"
#include "app/ArtContent.h"
#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "minigame/CatchScrapper.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "scene/MainScene.h"
#include "state/GameManager.h"

namespace {

// Objects anywhere under `objects` that are hidden themselves.
void CollectHidden(const std::vector<std::unique_ptr<platform::SceneObject>>& objects,
                   std::vector<platform::SceneObject*>& hidden) {
  for (const auto& object : objects) {
    if (!object->ActiveSelf()) hidden.push_back(object.get());
    CollectHidden(object->Children(), hidden);
  }
}

// One step on the way to a screen.
struct Step {
  // A choice is a tap that lays the page out anew; nothing appears with it.
  enum Kind { Tap, Toggle, Close, Page, Choice } kind;
  const char* name;
};

struct Screen {
  const char* name;
  std::vector<Step> steps;
};

const std::vector<Step> kHome{{Step::Toggle, "TermsToggle"}, {Step::Close, "NicknamePanel"}};

std::vector<Step> Then(std::vector<Step> before, const std::vector<Step>& more) {
  before.insert(before.end(), more.begin(), more.end());
  return before;
}

const std::vector<Step> kBox = Then(kHome, {{Step::Tap, "Box0"}});
const std::vector<Step> kRoster = Then(kHome, {{Step::Page, "Nav3"}});
// The missing scrappers by name: the roster's whole grid laid out anew.
const std::vector<Step> kRosterSorted =
    Then(kRoster, {{Step::Choice, "RosterSort"}, {Step::Choice, "RosterSort"}, {Step::Choice, "RosterSort"},
                   {Step::Choice, "RosterFilter"}, {Step::Choice, "RosterFilter"}});
const std::vector<Step> kDetail = Then(kRoster, {{Step::Tap, "Entry0"}});

const Screen kScreens[] = {
    {"nickname", {{Step::Toggle, "TermsToggle"}}},
    {"home", kHome},
    {"shop", Then(kHome, {{Step::Page, "Nav0"}})},
    {"quests", Then(kHome, {{Step::Page, "Nav2"}})},
    {"roster", kRoster},
    {"roster-sorted", kRosterSorted},
    {"detail", kDetail},
    {"detail-voice", Then(kDetail, {{Step::Tap, "ScrapperVoice"}})},
    {"minigames", Then(kHome, {{Step::Tap, "MiniGamesButton"}})},
    {"settings", Then(kHome, {{Step::Tap, "SettingsButton"}})},
    {"reset", Then(kHome, {{Step::Tap, "SettingsButton"}, {Step::Tap, "RESET0"}})},
    {"icons", Then(kHome, {{Step::Tap, "ProfileButton"}})},
    {"box", kBox},
    {"currency", Then(kBox, {{Step::Tap, "BoxTap"}})},
    {"new-scrapper", Then(kBox, {{Step::Tap, "BoxTap"}, {Step::Tap, "MoneyTap"}})},
    {"points", Then(kBox, {{Step::Tap, "BoxTap"}, {Step::Tap, "MoneyTap"}, {Step::Tap, "NewScrapperTap"}})},
    // Drawn through its 3, 2, 1 and into the game's first second.
    {"catch", Then(kHome, {{Step::Tap, "MiniGamesButton"}, {Step::Tap, "PlayGame0"}})},
};

// The draws' own times, kept to print how they spread.
class FrameTimes {
 public:
  explicit FrameTimes(benchmark::State& state) : state_(state) { times_.reserve(state.max_iterations); }
  ~FrameTimes() {
    if (times_.empty()) return;
    std::sort(times_.begin(), times_.end());
    state_.counters["median_ms"] = times_[times_.size() / 2];
    state_.counters["p90_ms"] = times_[times_.size() * 9 / 10];
    state_.counters["worst_ms"] = times_.back();
  }
  template <class Draw>
  void Time(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

 private:
  benchmark::State& state_;
  std::vector<double> times_;
};

frontend::FrontendOptions OffscreenOptions(int width, int height, bool picturesInBackground) {
  frontend::FrontendOptions o = frontend::FrontendOptions::Offscreen(width, height, scrappers::app::ArtContentOf(ShippedContent()));
  o.picturesInBackground = picturesInBackground;
  return o;
}

struct Game {
  Game(int width, int height, bool picturesInBackground = false)
      : front(OffscreenOptions(width, height, picturesInBackground)),
        services(Provided(test, front)),
        scene(services) {
    main = scrappers::BuildMainScene(scene, ShippedContent());
    driver.RunFrames(1);
    test.http.ServeAllFiles();  // the language file
    driver.RunFrames(40);
  }
  static platform::Services Provided(platform::TestServices& test, frontend::Frontend& front) {
    platform::Services s = test.Get();
    front.Provide(s);
    return s;
  }
  // Follows the steps, each after the tap guards and the pages' settling have passed.
  bool Reach(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::Tap:
        case Step::Choice:
          if (!driver.Press(step.name)) return false;
          break;
        case Step::Toggle: driver.Press(step.name); break;  // a toggle takes the tap, not a button
        case Step::Close: scene.Find(step.name, true)->SetActive(false); break;
        case Step::Page:
          if (!driver.Press(step.name)) return false;
          driver.RunFrames(60);
          break;
      }
      driver.RunFrames(40);
    }
    return true;
  }

  platform::TestServices test{SCRAPPERS_DATA_DIR};
  frontend::Frontend front;
  platform::Services services;
  platform::Scene scene;
  scrappers::MainScene main;
  frontend::HeadlessDriver driver{front, scene, test.clock};
};

enum class Layers { Skull, SkullAndCandy, All, Off };

// Exactly the layers asked for, in view for the whole run as they rise; tilted as the game tilts
// them. The game's own routines that lay more are stopped, so that every run draws the same.
void ShowSeasonalLayers(Game& game, Layers layers) {
  scrappers::GameManager& gm = *game.main.gm;
  StopSeasonalLayers(gm);
  if (layers == Layers::Off) return;
  constexpr float kTilt = -12.39f;
  game.scene.Copy(*gm.SkullTemplate, {1, -4, 0}, kTilt, gm.SkullParent.get());
  if (layers == Layers::Skull) return;
  game.scene.Copy(*gm.CandyPanel, gm.CandyBackgroudPanel.get());
  if (layers == Layers::SkullAndCandy) return;
  game.scene.Copy(*gm.SkullPanel, {0, -6, 0}, kTilt, gm.BackgroundPanel.get());
}

// What the last step of `screen` shows: the panels that appear with it. The screen is then drawn
// once, the home screen's skull layer moving.
std::vector<platform::SceneObject*> ReachRevealing(Game& game, const Screen& screen) {
  const std::vector<Step> allButLast(screen.steps.begin(), screen.steps.end() - 1);
  if (!game.Reach(allButLast)) return {};
  std::vector<platform::SceneObject*> hidden;
  CollectHidden(game.scene.Roots(), hidden);
  if (!game.Reach({screen.steps.back()})) return {};
  std::erase_if(hidden, [](const platform::SceneObject* o) { return !o->ActiveSelf(); });
  if (hidden.empty()) return hidden;
  ShowSeasonalLayers(game, Layers::Skull);
  game.driver.RunFrames(1);
  game.front.Draw(game.scene);
  return hidden;
}

// The draw of the frame in which a screen's panel appears, or goes, the frame before drawn:
// what it covers or uncovers is drawn anew. The pictures and texts are made already, and the
// panel's pop-in has ended (as with reduced motion, where it appears whole at once).
enum class Change { Appearing, Closing };

void DrawPanelChange(benchmark::State& state, const Screen& screen, Change change) {
  Game game(1080, 1920);
  const std::vector<platform::SceneObject*> revealed = ReachRevealing(game, screen);
  if (revealed.empty()) return state.SkipWithError((std::string("nothing appears on ") + screen.name).c_str());
  platform::HeadlessRunner frames(game.scene, game.test.clock);
  constexpr int kPopInFrames = 30;  // half a second of game time: longer than any pop-in
  FrameTimes times(state);
  const auto draw = [&](Change now) {
    if (change == now) {
      times.Time([&] { game.front.Draw(game.scene); });
    } else {
      game.front.Draw(game.scene);
    }
  };
  for (auto _ : state) {
    state.PauseTiming();
    for (platform::SceneObject* o : revealed) o->SetActive(false);
    frames.RunFrames(1);
    if (change == Change::Closing) state.ResumeTiming();
    draw(Change::Closing);
    if (change == Change::Closing) state.PauseTiming();
    for (platform::SceneObject* o : revealed) o->SetActive(true);
    frames.RunFrames(kPopInFrames);
    if (change == Change::Appearing) state.ResumeTiming();
    draw(Change::Appearing);
    if (change == Change::Closing) state.ResumeTiming();
  }
}

// The frame in which a screen's panel appears again after ten seconds of play drawn without it
// (the home screen with one layer moving): what the caches let go of meanwhile is made anew.
void DrawPanelAgainAfterAWhile(benchmark::State& state, const Screen& screen) {
  Game game(1080, 1920);
  const std::vector<platform::SceneObject*> revealed = ReachRevealing(game, screen);
  if (revealed.empty()) return state.SkipWithError((std::string("nothing appears on ") + screen.name).c_str());
  constexpr int kFramesWithout = 600;
  constexpr int kPopInFrames = 30;
  FrameTimes times(state);
  for (auto _ : state) {
    state.PauseTiming();
    for (platform::SceneObject* o : revealed) o->SetActive(false);
    game.driver.RunFrames(kFramesWithout);
    for (platform::SceneObject* o : revealed) o->SetActive(true);
    platform::HeadlessRunner(game.scene, game.test.clock).RunFrames(kPopInFrames);
    state.ResumeTiming();
    times.Time([&] { game.front.Draw(game.scene); });
  }
}

// The detail screen while its scrapper hops again and again, tapped each time it lands.
void DrawWhileHopping(benchmark::State& state) {
  Game game(1080, 1920);
  if (!game.Reach(kDetail)) return state.SkipWithError("cannot reach the detail screen");
  ShowSeasonalLayers(game, Layers::Skull);
  game.driver.RunFrames(1);
  game.front.Draw(game.scene);
  auto* voice = game.scene.Find("ScrapperVoice", true)->GetComponent<platform::Button>();
  platform::HeadlessRunner frames(game.scene, game.test.clock);
  constexpr int kHopFrames = 27;  // the hop's 0.45 s at 60 frames a second
  FrameTimes times(state);
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame++ % kHopFrames == 0) voice->Press();
    frames.RunFrames(1);
    state.ResumeTiming();
    times.Time([&] { game.front.Draw(game.scene); });
  }
}

// The frame in which a reveal of a box appears for the first time in a game, its pictures made on
// worker threads as in the window, after the panel before it showed for two thirds of a second
// at the window's pace. `incomplete` counts the frames drawn with a picture still missing.
void DrawRevealFirstTime(benchmark::State& state, const Screen& screen) {
  const std::vector<Step> allButLast(screen.steps.begin(), screen.steps.end() - 1);
  FrameTimes times(state);
  int incomplete = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Game game(1080, 1920, true);
    if (!game.Reach(allButLast)) return state.SkipWithError((std::string("cannot reach ") + screen.name).c_str());
    for (int i = 0; i < 40; ++i) {
      game.driver.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (!game.driver.Press(screen.steps.back().name)) return state.SkipWithError("the tap went elsewhere");
    platform::HeadlessRunner(game.scene, game.test.clock).RunFrames(1);
    state.ResumeTiming();
    times.Time([&] { game.front.Draw(game.scene); });
    if (game.front.Pictures().Asked()) ++incomplete;
  }
  state.counters["incomplete"] = incomplete;
}

// Frames drawn for each screen: 4 s of play, which the layers stay in view for.
constexpr int kDraws = 240;

void DrawScreen(benchmark::State& state, const Screen& screen, int width, int height, Layers layers) {
  Game game(width, height);
  if (!game.Reach(screen.steps)) return state.SkipWithError((std::string("cannot reach ") + screen.name).c_str());
  ShowSeasonalLayers(game, layers);
  game.driver.RunFrames(1);  // the copies start, and what was there is gone
  game.front.Draw(game.scene);  // makes every picture and text once
  // The game goes on between the draws, so that what moves is drawn anew as in play.
  platform::HeadlessRunner frames(game.scene, game.test.clock);
  FrameTimes times(state);
  for (auto _ : state) {
    state.PauseTiming();
    frames.RunFrames(1);
    state.ResumeTiming();
    times.Time([&] { game.front.Draw(game.scene); });
  }
}

// The catch game's last four seconds, a target caught five times a second: each pops in, the
// caught one leaves with its "+N" floating up, the time beats through its last three seconds,
// and the end panel appears.
void DrawCatchGame(benchmark::State& state) {
  Game game(1080, 1920);
  if (!game.Reach(kScreens[std::size(kScreens) - 1].steps)) return state.SkipWithError("cannot reach the catch game");
  ShowSeasonalLayers(game, Layers::Skull);
  auto& catcher = *game.scene.Find("CatchGamePanel", true)->GetComponent<scrappers::CatchScrapper>();
  platform::HeadlessRunner frames(game.scene, game.test.clock);
  while (catcher.Counting()) frames.RunFrames(1);
  catcher.timeLeft = 4;
  game.front.Draw(game.scene);
  FrameTimes times(state);
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (++frame % 12 == 0 && catcher.Playing()) catcher.GetReward(*catcher.Parent->Children().back());
    frames.RunFrames(1);
    state.ResumeTiming();
    times.Time([&] { game.front.Draw(game.scene); });
  }
}

const int kRegistered = [] {
  benchmark::RegisterBenchmark("BM_Draw1080x1920/catch-last-seconds", DrawCatchGame)
      ->Iterations(kDraws + 60)
      ->Unit(benchmark::kMillisecond);
  for (const auto& [layers, suffix] :
       {std::pair{Layers::Skull, "/skull"}, std::pair{Layers::SkullAndCandy, "/skull-and-candy"},
        std::pair{Layers::All, "/all-layers"}, std::pair{Layers::Off, "/layers-off"}}) {
    for (const Screen& screen : kScreens)
      benchmark::RegisterBenchmark(("BM_Draw1080x1920/" + std::string(screen.name) + suffix).c_str(),
                                   [&screen, layers](benchmark::State& state) {
                                     DrawScreen(state, screen, 1080, 1920, layers);
                                   })
          ->Iterations(kDraws)
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_Draw540x960/home") + suffix).c_str(),
                                 [layers](benchmark::State& state) { DrawScreen(state, kScreens[1], 540, 960, layers); })
        ->Iterations(kDraws)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_Draw1080x1920/detail-voice/hopping", DrawWhileHopping)
      ->Iterations(kDraws)
      ->Unit(benchmark::kMillisecond);
  for (const Screen& screen : kScreens) {
    if (screen.steps.back().kind != Step::Tap) continue;  // a page glides in; nothing appears at once
    for (const auto& [change, suffix] : {std::pair{Change::Appearing, "/appearing"}, std::pair{Change::Closing, "/closing"}})
      benchmark::RegisterBenchmark(("BM_Draw1080x1920/" + std::string(screen.name) + suffix).c_str(),
                                   [&screen, change](benchmark::State& state) { DrawPanelChange(state, screen, change); })
          ->Iterations(60)
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Draw1080x1920/" + std::string(screen.name) + "/again-after-10s").c_str(),
                                 [&screen](benchmark::State& state) { DrawPanelAgainAfterAWhile(state, screen); })
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
  for (const Screen& screen : kScreens) {
    if (screen.steps.size() <= kBox.size() || screen.steps[kBox.size() - 1].name != kBox.back().name) continue;
    benchmark::RegisterBenchmark(("BM_Draw1080x1920/" + std::string(screen.name) + "/first-time").c_str(),
                                 [&screen](benchmark::State& state) { DrawRevealFirstTime(state, screen); })
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}();

}  // namespace
