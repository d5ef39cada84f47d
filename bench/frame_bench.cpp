// Per-frame cost of the engine: 1,000 objects with an empty every-frame step and 1,000 waiting
// routines, and the routines alone.
#include <benchmark/benchmark.h>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Scene.h"

namespace {

using namespace platform;

class Idle : public ComponentOf<Idle> {
 public:
  // Does no work but lets the pointer escape, so the step stays a real call and the benchmark
  // measures what it costs to reach it.
  void OnFrame() override { benchmark::DoNotOptimize(this); }
  // 1e9 seconds is over 31 years, so the routine is still waiting when the measurement ends.
  Routine WaitLong() { co_await WaitSeconds{1e9}; }
};

void BM_FrameWithObjectsAndRoutines(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TestServices services;
  Scene scene(services.Get());
  HeadlessRunner runner(scene, services.clock);
  auto& root = scene.CreateObject("root");
  std::vector<Idle*> idles;
  for (int i = 0; i < count; ++i) idles.push_back(&root.AddChild("o" + std::to_string(i)).AddComponent<Idle>());
  // One frame before the routines start and the timing begins, so that first-frame work is not
  // measured.
  runner.RunFrames(1);
  for (Idle* idle : idles) idle->StartRoutine("wait", idle->WaitLong());
  for (auto _ : state) runner.RunFrames(1);
  state.counters["objects"] = count;
  // Read after the loop: with Arg(1000) it shows 1000 as long as every routine is still waiting.
  state.counters["routines"] = static_cast<double>(scene.Routines().CountRunning());
}
BENCHMARK(BM_FrameWithObjectsAndRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
