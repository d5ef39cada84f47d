/*
 * Applies one promotion step to values the caller owns. RankUp and LevelUp change both numbers
 * through their references, so a large surplus needs repeated calls, while LeagueAfter only
 * returns a result. The current rank, level or league must be at least 1.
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
  // Taken before the top is tested, so that AtTop pays too. With 25 trophies and a threshold of
  // 10, 15 remain in either case.
  trophies -= threshold;
  if (rank >= kHighestRank) return Step::AtTop;
  ++rank;
  return Step::Up;
}

Step LevelUp(std::int32_t& level, std::int32_t& xp, const std::vector<std::int32_t>& MaxLevelXp) {
  const std::int32_t needed = MaxLevelXp.at(Index(level - 1));
  if (xp < needed) return Step::None;
  xp -= needed;
  if (level >= kHighestPlayerLevel) return Step::AtTop;
  ++level;
  return Step::Up;
}

std::int32_t LeagueAfter(std::int32_t league, std::int32_t totalTrophies,
                         const std::vector<std::int32_t>& MaxLevelLeague) {
  // The total is compared but not reduced.
  if (totalTrophies >= MaxLevelLeague.at(Index(league - 1)) && league < kHighestLeague) return league + 1;
  return league;
}

}  // namespace scrappers::promotion
