// How long the front end waits when it draws a picture it has not cached yet.
#include <benchmark/benchmark.h>

#include <string>

#include "ShippedContent.h"
#include "app/ArtContent.h"
#include "art/pictures/PictureGenerator.h"
#include "art/sounds/SoundGenerator.h"

namespace {

// Built on the first call and then shared by the picture benchmarks. Render fetches it before its
// timed loop, so neither loading the content nor building the generator counts towards a picture's
// time.
const art::PictureGenerator& Pictures() {
  static const art::PictureGenerator pictures{scrappers::app::ArtContentOf(ShippedContent())};
  return pictures;
}

void Render(benchmark::State& state, const std::string& name, int width, int height) {
  const art::PictureGenerator& pictures = Pictures();
  // The result is handed to DoNotOptimize because nothing else reads it, and the compiler could
  // otherwise drop work whose outcome is unused.
  for (auto _ : state) benchmark::DoNotOptimize(pictures.Render(name, width, height));
}

void ScrapperSkin512(benchmark::State& state) { Render(state, "scrapper/44/skin/12", 512, 512); }
void ScrapperIcon128(benchmark::State& state) { Render(state, "scrapper/44/icon", 128, 128); }
void RankBadge128(benchmark::State& state) { Render(state, "badge/rank/35", 128, 128); }
void MainBackground1080x1920(benchmark::State& state) { Render(state, "background/main", 1080, 1920); }

void Music(benchmark::State& state) {
  // Built ahead of the loop, so that only the rendering of the track is timed, not the set-up of
  // the generator.
  const art::SoundGenerator sounds{scrappers::app::ArtContentOf(ShippedContent())};
  for (auto _ : state) benchmark::DoNotOptimize(sounds.Render("music/main"));
}

}  // namespace

BENCHMARK(ScrapperSkin512)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrapperIcon128)->Unit(benchmark::kMillisecond);
BENCHMARK(RankBadge128)->Unit(benchmark::kMillisecond);
BENCHMARK(MainBackground1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(Music)->Unit(benchmark::kMillisecond);
