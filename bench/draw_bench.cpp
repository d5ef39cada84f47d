// Drawing cost of a frame on the software renderer, offscreen: the front end's sample scene
// with every kind of element, in every script, and a list long enough for ~150 objects.
#include <benchmark/benchmark.h>

#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "support/SampleScene.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr int kListRows = 38;

std::size_t CountObjects(const platform::SceneObject& o) {
  std::size_t n = 1;
  for (const auto& child : o.Children()) n += CountObjects(*child);
  return n;
}

struct Setup {
  Setup(int width, int height)
      : front(frontend::FrontendOptions::Offscreen(width, height, {})),
        scene(ServicesFor(test, front)),
        sample(frontend::BuildSampleScene(scene, kListRows)) {}
  static platform::Services ServicesFor(platform::TestServices& test, frontend::Frontend& front) {
    platform::Services s = test.Get();
    front.Provide(s);
    return s;
  }
  platform::TestServices test;
  frontend::Frontend front;
  platform::Scene scene;
  frontend::SampleScene sample;
};

// Caches warm, nothing changes: the steady cost of a frame.
void BM_DrawWarm(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  frontend::HeadlessDriver driver(s.front, s.scene, s.test.clock);
  driver.RunFrames(30);
  for (auto _ : state) s.front.Draw(s.scene);
  state.counters["objects"] = static_cast<double>(CountObjects(*s.sample.canvas));
}
BENCHMARK(BM_DrawWarm)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The list scrolls every frame: everything moves, nothing needs drawing anew.
void BM_DrawScrolling(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  frontend::HeadlessDriver driver(s.front, s.scene, s.test.clock);
  driver.RunFrames(30);
  for (int i = 0; i <= 100; ++i) {  // every row has been on screen once
    s.sample.list->SetNormalizedPosition({0, static_cast<float>(i) / 100});
    s.front.Draw(s.scene);
  }
  int frame = 0;
  for (auto _ : state) {
    s.sample.list->SetNormalizedPosition({0, static_cast<float>(frame++ % 100) / 100});
    s.front.Draw(s.scene);
  }
}
BENCHMARK(BM_DrawScrolling)->Args({540, 960})->Unit(benchmark::kMillisecond);

// The first frame: every text and picture drawn for the first time.
void BM_DrawFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Setup>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.ResumeTiming();
    s->front.Draw(s->scene);
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawFirstFrame)->Args({540, 960})->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
