/*
 * Compares trophies or experience with threshold tables whose entry n - 1 belongs to rank, level
 * or league n. RankUp takes one step and spends trophies; the other two climb as far as the total
 * reaches and spend nothing.
 */
#include "progress/Promotion.h"

#include "state/Numbers.h"
#include "state/ProgressTables.h"

namespace scrappers::promotion {

namespace {
constexpr auto kHighestRank = static_cast<std::int32_t>(ProgressTables::kRanks);
constexpr auto kHighestPlayerLevel = static_cast<std::int32_t>(ProgressTables::kPlayerLevels);
constexpr auto kHighestLeague = static_cast<std::int32_t>(ProgressTables::kLeagues);
}  // namespace

Step RankUp(std::int32_t& rank, std::int32_t& trophies, const std::vector<std::int32_t>& MaxLevelTrph) {
  const std::int32_t threshold = MaxLevelTrph.at(Index(rank - 1));
  if (trophies < threshold) return Step::None;
  // With a threshold of 30, 35 trophies leave 5; a remainder that reaches the next threshold needs
  // another call.
  trophies -= threshold;
  if (rank >= kHighestRank) return Step::AtTop;
  ++rank;
  return Step::Up;
}

bool ClimbLevels(std::int32_t& level, std::int32_t xp, const std::vector<std::int32_t>& MaxLevelXp) {
  while (level < kHighestPlayerLevel && xp >= MaxLevelXp.at(Index(level - 1))) ++level;
  // Below the highest level the loop has stopped on too little experience, so this is true only at
  // the top.
  return xp >= MaxLevelXp.at(Index(level - 1));
}

std::int32_t LeagueOf(std::int32_t totalTrophies, const std::vector<std::int32_t>& MaxLevelLeague) {
  std::int32_t league = 1;
  while (league < kHighestLeague && totalTrophies >= MaxLevelLeague.at(Index(league - 1))) ++league;
  return league;
}

}  // namespace scrappers::promotion
