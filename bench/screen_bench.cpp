// Drawing the main screen, as the window shows it, with the software renderer offscreen: the
// per-frame cost once the pictures and texts are made (they are made once and kept).
#include <benchmark/benchmark.h>

#include "ShippedContent.h"
#include "app/ArtContent.h"
#include "frontend/Frontend.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "scene/MainScene.h"

namespace {

void DrawMainScreen(benchmark::State& state, int width, int height) {
  platform::TestServices test(SCRAPPERS_DATA_DIR);
  test.store.SetInt("FIRST", 1);  // a returning player: no nickname panel
  frontend::Frontend front(
      frontend::FrontendOptions::Offscreen(width, height, scrappers::app::ArtContentOf(ShippedContent())));
  platform::Services services = test.Get();
  front.Provide(services);
  platform::Scene scene(services);
  scrappers::BuildMainScene(scene, ShippedContent());
  platform::HeadlessRunner runner(scene, test.clock);
  runner.RunFrames(1);
  test.http.ServeAllFiles();
  runner.RunFrames(2);
  front.Draw(scene);  // makes every picture and text once
  for (auto _ : state) front.Draw(scene);
}

void BM_DrawMainScreenWindowSize(benchmark::State& state) { DrawMainScreen(state, 540, 960); }
void BM_DrawMainScreenFullSize(benchmark::State& state) { DrawMainScreen(state, 1080, 1920); }
BENCHMARK(BM_DrawMainScreenWindowSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMainScreenFullSize)->Unit(benchmark::kMillisecond);

}  // namespace
