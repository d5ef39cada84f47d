#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "history/BoxHistory.h"

namespace scrappers {
struct ScrapperSO;
}

namespace scrappers::history {

// What the recorded boxes of one kind gave, against what their odds promised when each was
// opened.
struct KindStatistics {
  std::int32_t opened = 0;
  std::array<std::int32_t, kRarities> newGot{};
  std::array<double, kRarities> newExpected{};
  std::int32_t newTotal = 0;
  double newExpectedTotal = 0;
  // By currency: coins, gems, star points.
  std::array<std::int64_t, 3> currencyGot{};
  std::array<double, 3> currencyExpected{};
  // The share of players, opening the same boxes with the same odds, who would have found fewer
  // new scrappers (those who found as many count half).
  double luckierThan = 0.5;
  // Whether some box might as well have brought a new scrapper as not. Without one, every player
  // finds the same and there is no luck to tell.
  bool luckAtStake = false;
};

// The rarities of new scrappers are taken from `scrappers`, by id.
KindStatistics StatisticsOf(const Entries& entries, std::int32_t kind, const std::vector<ScrapperSO>& scrappers);

// With box i bringing a new scrapper with chance `chances[i]`, the exact distribution of how
// many boxes bring one (the Poisson-binomial distribution): the chance of fewer than `got`, plus
// half the chance of exactly `got`.
double LuckierThan(const std::vector<double>& chances, std::int32_t got);

}  // namespace scrappers::history
