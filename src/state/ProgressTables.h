#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scrappers {

// The tables behind player level, scrapper rank and league, the per-rarity totals and the two
// seasonal countdown lengths.
struct ProgressTables {
  static constexpr std::size_t kPlayerLevels = 25;
  static constexpr std::size_t kRanks = 35;
  static constexpr std::size_t kLeagues = 12;
  static constexpr std::size_t kRarities = 7;

  std::vector<std::int32_t> MaxLevelXp;      // experience needed to leave player level i + 1
  std::vector<std::int32_t> MaxLevelTrph;    // trophies needed to leave rank i + 1
  std::vector<std::int32_t> MaxLevelLeague;  // total trophies needed to leave league i + 1
  std::vector<std::int32_t> maxScrapValue;   // scrappers of each rarity
  float TimeSkullValue = 0;                  // seconds
  float TimeCandyValue = 0;                  // seconds
};

}  // namespace scrappers
