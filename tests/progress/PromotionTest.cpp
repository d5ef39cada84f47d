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

// A rank step takes the threshold, steps up and stays at the top (35 ranks).
struct StepCase {
  const char *what;
  std::int32_t rank, trophies;
  Step step;
  std::int32_t rankAfter, trophiesAfter;
};

TEST(Promotion, ARankStepTakesItsThresholdAndStopsAtTheTop) {
  const StepCase cases[] = {
      {"one short", 1, 9, Step::None, 1, 9},
      {"exactly the threshold", 1, 10, Step::Up, 2, 0},
      {"one step only", 1, 25, Step::Up, 2, 15},
      {"onto the top", 34, 43, Step::Up, 35, 0},
      {"at the top the trophies are still taken", 35, 44, Step::AtTop, 35, 0},
      {"at the top and short", 35, 43, Step::None, 35, 43},
  };
  for (const StepCase &c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t rank = c.rank;
    std::int32_t trophies = c.trophies;
    EXPECT_EQ(RankUp(rank, trophies, Ladder(ProgressTables::kRanks)), c.step);
    EXPECT_EQ(rank, c.rankAfter);
    EXPECT_EQ(trophies, c.trophiesAfter);
  }
}

// The level and the league go as far as the amount reaches in one go: shown after a restart or
// an import, they read what the record holds, not one step of it.
struct ClimbCase {
  const char *what;
  std::int32_t level, xp;
  std::int32_t levelAfter;
  bool atTop;
};

TEST(Promotion, TheLevelClimbsAsFarAsTheExperienceReaches) {
  // Ladder thresholds: 10 to leave level 1, 11 to leave 2, ... 34 to leave 25.
  const ClimbCase cases[] = {
      {"one short", 1, 9, 1, false},
      {"exactly the threshold", 1, 10, 2, false},
      {"past several thresholds at once", 1, 13, 5, false},
      {"never down", 9, 0, 9, false},
      {"onto the top", 1, 34, 25, true},
      {"at the top and short", 25, 33, 25, false},
  };
  for (const ClimbCase &c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t level = c.level;
    EXPECT_EQ(ClimbLevels(level, c.xp, Ladder(ProgressTables::kPlayerLevels)), c.atTop);
    EXPECT_EQ(level, c.levelAfter);
  }
}

TEST(Promotion, TheLeagueIsWhatTheTrophiesReachUpToTwelve) {
  const auto table = Ladder(ProgressTables::kLeagues);
  EXPECT_EQ(LeagueOf(9, table), 1);
  EXPECT_EQ(LeagueOf(10, table), 2);
  EXPECT_EQ(LeagueOf(13, table), 5);
  EXPECT_EQ(LeagueOf(1000, table), 12);
}

TEST(Promotion, TheSlotsOpenAtSevenEightNineAndTen) {
  // Slots count from 0, so slot 2 is shut at level 8 and open from level 9 on.
  for (std::int32_t level = 1; level <= kStarPowerLevel; ++level)
    for (std::size_t slot = 0; slot < kAbilitySlots; ++slot)
      EXPECT_EQ(AbilityUnlocked(level, slot), level >= 7 + static_cast<std::int32_t>(slot)) << level << " " << slot;
}

}  // namespace
}  // namespace scrappers::promotion
