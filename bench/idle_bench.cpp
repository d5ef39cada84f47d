// Allocations in an idle frame: the main screen shown, nothing changing, every frame stepped and
// drawn offscreen as the window would; and the same with the seasonal layers going on. Every operator new of the program is counted, so this
// benchmark has a program of its own.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SeasonalLayers.h"
#include "ShippedContent.h"
#include "app/ArtContent.h"
#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "scene/MainScene.h"

namespace {

std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> allocatedBytes{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  allocatedBytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  allocatedBytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// With `layers`, the seasonal layers go on behind the main screen as the game runs them (skulls
// and candy bursts come and go, which is not idle); without, nothing moves at all.
void CountFrameAllocations(benchmark::State& state, bool layers) {
  platform::TestServices test(SCRAPPERS_DATA_DIR);
  test.store.SetInt("FIRST", 1);  // a returning player: the main screen, no nickname panel
  frontend::Frontend front(
      frontend::FrontendOptions::Offscreen(1080, 1920, scrappers::app::ArtContentOf(ShippedContent())));
  platform::Services services = test.Get();
  front.Provide(services);
  platform::Scene scene(services);
  const scrappers::MainScene main = scrappers::BuildMainScene(scene, ShippedContent());
  frontend::HeadlessDriver driver(front, scene, test.clock);
  driver.RunFrames(1);
  test.http.ServeAllFiles();  // the language file
  driver.RunFrames(120);      // texts and pictures made, the opening animations over
  if (!layers) StopSeasonalLayers(*main.gm);
  driver.RunFrames(1);

  // Counted around each frame only, so that the benchmark's own bookkeeping is left out.
  std::int64_t frames = 0;
  std::int64_t count = 0;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    const std::int64_t countBefore = allocations.load();
    const std::int64_t bytesBefore = allocatedBytes.load();
    driver.RunFrames(1);
    count += allocations.load() - countBefore;
    bytes += allocatedBytes.load() - bytesBefore;
    ++frames;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(count) / static_cast<double>(frames);
  state.counters["bytes_per_frame"] = static_cast<double>(bytes) / static_cast<double>(frames);
}
void BM_IdleFrameAllocations(benchmark::State& state) { CountFrameAllocations(state, false); }
BENCHMARK(BM_IdleFrameAllocations)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_FrameAllocationsWithSeasonalLayers(benchmark::State& state) { CountFrameAllocations(state, true); }
BENCHMARK(BM_FrameAllocationsWithSeasonalLayers)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
