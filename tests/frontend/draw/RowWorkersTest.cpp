#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "frontend/draw/RowWorkers.h"

namespace frontend {
namespace {

// Round after round, of every size, each row is worked on once, by whichever thread takes its
// band, and the call returns only when all are done.
TEST(RowWorkersTest, EveryRowOfEveryRoundIsWorkedOnOnce) {
  RowWorkers workers(7);
  std::vector<std::atomic<int>> times(400);
  for (int round = 0; round < 20000; ++round) {
    const int top = round % 37;
    const int bottom = top + round % 360;
    for (auto& t : times) t = 0;
    auto work = [&](int from, int to) {
      for (int row = from; row < to; ++row) ++times[static_cast<std::size_t>(row)];
    };
    workers.ForBands(top, bottom, work);
    for (int row = 0; row < static_cast<int>(times.size()); ++row)
      ASSERT_EQ(times[static_cast<std::size_t>(row)], row >= top && row < bottom ? 1 : 0)
          << "row " << row << " of round " << round;
  }
}

}  // namespace
}  // namespace frontend
