/*
 * Adds up what the boxes of one kind gave and what their odds promised, and turns the chances of a
 * new scrapper into one figure for luck. StatisticsOf() gathers those chances in the same pass as
 * the totals and hands them to LuckierThan().
 */
#include "history/Luck.h"

#include <algorithm>

#include "state/ScrapperSO.h"

namespace scrappers::history {

double LuckierThan(const std::vector<double>& chances, std::int32_t got) {
  // ways[k]: the chance that the boxes so far brought exactly k new scrappers.
  std::vector<double> ways(chances.size() + 1, 0.0);
  ways[0] = 1;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    const double p = std::clamp(chances[i], 0.0, 1.0);
    // Downwards, so that ways[k - 1] is still the value from before this box. Two chances of 0.5
    // give {0.5, 0.5, 0}, then {0.25, 0.5, 0.25}; got 1 then yields 0.25 + 0.5 / 2 = 0.5.
    for (std::size_t k = i + 1; k >= 1; --k) ways[k] = ways[k] * (1 - p) + ways[k - 1] * p;
    ways[0] *= 1 - p;
  }
  double fewer = 0;
  for (std::int32_t k = 0; k < got && static_cast<std::size_t>(k) < ways.size(); ++k)
    fewer += ways[static_cast<std::size_t>(k)];
  const double same = got >= 0 && static_cast<std::size_t>(got) < ways.size() ? ways[static_cast<std::size_t>(got)] : 0;
  return std::clamp(fewer + same / 2, 0.0, 1.0);
}

KindStatistics StatisticsOf(const Entries& entries, std::int32_t kind, const std::vector<ScrapperSO>& scrappers) {
  KindStatistics stats;
  std::vector<double> chances;
  std::int32_t boxesWithNew = 0;
  for (const BoxHistoryEntry& entry : entries) {
    if (entry.kind != kind) continue;
    ++stats.opened;
    chances.push_back(entry.expected.newScrapper);
    if (entry.expected.newScrapper > 0 && entry.expected.newScrapper < 1) stats.luckAtStake = true;
    // A box with several new scrappers counts once, since LuckierThan() takes each box as one
    // trial; newTotal counts the scrappers.
    if (!entry.newScrappers.empty()) ++boxesWithNew;
    for (const std::int32_t id : entry.newScrappers) {
      ++stats.newTotal;
      // An id outside the list still counts in newTotal, but under no rarity.
      if (id >= 0 && static_cast<std::size_t>(id) < scrappers.size()) {
        const auto rarity = static_cast<std::size_t>(scrappers[static_cast<std::size_t>(id)].Rarity);
        if (rarity < kRarities) ++stats.newGot[rarity];
      }
    }
    for (std::size_t r = 0; r < kRarities; ++r) stats.newExpected[r] += entry.expected.newByRarity[r];
    stats.newExpectedTotal += entry.expected.newScrapper;
    if (entry.currency >= 0 && entry.currency < 3)
      stats.currencyGot[static_cast<std::size_t>(entry.currency)] += entry.amount;
    stats.currencyExpected[0] += entry.expected.coins;
    stats.currencyExpected[1] += entry.expected.gems;
    stats.currencyExpected[2] += entry.expected.stars;
  }
  stats.luckierThan = LuckierThan(chances, boxesWithNew);
  return stats;
}

}  // namespace scrappers::history
