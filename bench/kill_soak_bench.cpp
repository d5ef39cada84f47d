// The kill soak, long: the real game opens free boxes headless and is killed with SIGKILL at a
// random moment, round after round, on one store. Reports the rounds, the boxes the game said it
// had opened to the end before a kill, how many of those the record or the history lost (must
// be 0), and how often the store, the record or the history could not be read afterwards (must
// be 0). A few minutes.
#include <benchmark/benchmark.h>

#include "support/KillSoak.h"
#include "support/TempFolder.h"

namespace {

void BM_KillSoak(benchmark::State& state) {
  for (auto _ : state) {
    const support::TempFolder folder;
    const support::SoakResult soak =
        support::KillSoak(SCRAPPERS_APP, folder / "store.db", static_cast<int>(state.range(0)),
                          std::chrono::milliseconds(300), std::chrono::milliseconds(12000));
    state.counters["rounds"] = soak.rounds;
    state.counters["boxes_closed"] = soak.boxesClosed;
    state.counters["boxes_lost"] = soak.lostBoxes;
    state.counters["history_lost"] = soak.lostHistory;
    state.counters["unreadable"] = soak.unreadable;
    if (!soak.firstProblem.empty()) state.SkipWithError(soak.firstProblem.c_str());
  }
}

BENCHMARK(BM_KillSoak)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
