/*
 * Runs the promotion rules on plain numbers, with no game started: a made-up threshold table goes
 * in, and the returned step and the changed values are compared. RankUp and LevelUp share one
 * table of cases, since both change their first two arguments in place and report a Step.
 * LeagueAfter instead returns the new league, and AbilityUnlocked answers yes or no.
 */
#include <gtest/gtest.h>

#include "progress/Promotion.h"
#include "state/ProgressTables.h"

namespace scrappers::promotion {
namespace {

// Thresholds 10, 11, 12, ... so that each rank's is told apart from the next
// one's.
std::vector<std::int32_t> Ladder(std::size_t steps) {
  // The threshold for leaving value v is at index v - 1. Rank 34 therefore costs 43, and the top
  // rank's own entry, index 34, costs 44.
  std::vector<std::int32_t> table;
  for (std::size_t i = 0; i < steps; ++i) table.push_back(10 + static_cast<std::int32_t>(i));
  return table;
}

// A rank step and a player level step follow one rule: take the threshold, step
// up, stay at the top (35 ranks, 25 levels).
struct StepCase {
  const char *what;
  Step (*promote)(std::int32_t &, std::int32_t &, const std::vector<std::int32_t> &);
  std::size_t steps;
  std::int32_t value, amount;
  Step step;
  std::int32_t valueAfter, amountAfter;
};

TEST(Promotion, AStepTakesItsThresholdAndStopsAtTheTop) {
  // In "one step only", 25 covers the 10 for rank 1 and leaves 15, which would also cover the 11
  // for rank 2, but one call makes one step.
  const StepCase cases[] = {
      {"rank, one short", RankUp, ProgressTables::kRanks, 1, 9, Step::None, 1, 9},
      {"rank, exactly the threshold", RankUp, ProgressTables::kRanks, 1, 10, Step::Up, 2, 0},
      {"rank, one step only", RankUp, ProgressTables::kRanks, 1, 25, Step::Up, 2, 15},
      {"rank, onto the top", RankUp, ProgressTables::kRanks, 34, 43, Step::Up, 35, 0},
      {"rank, at the top the trophies are still taken", RankUp, ProgressTables::kRanks, 35, 44, Step::AtTop, 35, 0},
      {"rank, at the top and short", RankUp, ProgressTables::kRanks, 35, 43, Step::None, 35, 43},
      {"level, one short", LevelUp, ProgressTables::kPlayerLevels, 1, 9, Step::None, 1, 9},
      {"level, the rest stays", LevelUp, ProgressTables::kPlayerLevels, 1, 12, Step::Up, 2, 2},
      {"level, onto the top", LevelUp, ProgressTables::kPlayerLevels, 24, 33, Step::Up, 25, 0},
      {"level, at the top the experience is still taken", LevelUp, ProgressTables::kPlayerLevels, 25, 40, Step::AtTop,
       25, 6},
  };
  for (const StepCase &c : cases) {
    SCOPED_TRACE(c.what);
    // Copies are needed because promote writes its results through both references.
    std::int32_t value = c.value;
    std::int32_t amount = c.amount;
    EXPECT_EQ(c.promote(value, amount, Ladder(c.steps)), c.step);
    EXPECT_EQ(value, c.valueAfter);
    EXPECT_EQ(amount, c.amountAfter);
  }
}

TEST(Promotion, TheLeagueStepsOneAtATimeUpToTwelve) {
  const auto table = Ladder(ProgressTables::kLeagues);
  EXPECT_EQ(LeagueAfter(1, 9, table), 1);
  EXPECT_EQ(LeagueAfter(1, 10, table), 2);
  // 1000 is far past the next threshold, 11, too, yet one call moves the league by one.
  EXPECT_EQ(LeagueAfter(1, 1000, table), 2);
  EXPECT_EQ(LeagueAfter(12, 1000, table), 12);
  EXPECT_EQ(LeagueAfter(5, 0, table), 5);  // never down
}

TEST(Promotion, TheSlotsOpenAtSevenEightNineAndTen) {
  // Slots count from 0, so slot 2 is shut at level 8 and open from level 9 on.
  for (std::int32_t level = 1; level <= kStarPowerLevel; ++level)
    for (std::size_t slot = 0; slot < kAbilitySlots; ++slot)
      EXPECT_EQ(AbilityUnlocked(level, slot), level >= 7 + static_cast<std::int32_t>(slot)) << level << " " << slot;
}

}  // namespace
}  // namespace scrappers::promotion
