#include "history/Luck.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/GameFixture.h"

namespace scrappers::history {
namespace {

// The chance of each count of successes, by going through every outcome of the boxes.
double ByEveryOutcome(const std::vector<double>& chances, std::int32_t got) {
  double fewer = 0, same = 0;
  const std::size_t n = chances.size();
  for (std::uint32_t outcome = 0; outcome < (1u << n); ++outcome) {
    double p = 1;
    std::int32_t successes = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const bool hit = (outcome >> i) & 1u;
      p *= hit ? chances[i] : 1 - chances[i];
      successes += hit ? 1 : 0;
    }
    if (successes < got) fewer += p;
    if (successes == got) same += p;
  }
  return fewer + same / 2;
}

TEST(Luck, IsTheExactShareOfPlayersWithFewerNewScrappers) {
  const std::vector<double> chances{0.09, 0.5, 1.0, 0.33, 0.0, 0.01, 0.75, 0.2, 0.2, 0.6};
  for (std::int32_t got = 0; got <= 10; ++got)
    EXPECT_NEAR(LuckierThan(chances, got), ByEveryOutcome(chances, got), 1e-12) << got;
  // Certain boxes leave no room for luck either way; no box at all neither.
  EXPECT_DOUBLE_EQ(LuckierThan({1, 1, 0}, 2), 0.5);
  EXPECT_DOUBLE_EQ(LuckierThan({}, 0), 0.5);
  // Two new scrappers from two boxes of 1 in 10 each: luckier than all but the 1 in 100 alike.
  EXPECT_NEAR(LuckierThan({0.1, 0.1}, 2), 1 - 0.01 / 2, 1e-12);
  // 500 boxes stay exact and in range.
  const std::vector<double> many(500, 0.09);
  const double median = LuckierThan(many, 45);
  EXPECT_GT(median, 0.4);
  EXPECT_LT(median, 0.6);
  EXPECT_NEAR(LuckierThan(many, 500), 1 - std::pow(0.09, 500) / 2, 1e-12);
}

TEST(Luck, StatisticsOfAKindAddUpItsBoxes) {
  const std::vector<ScrapperSO>& scrappers = testing::ShippedContent().Scrappers;
  const auto box = [](std::int32_t kind, std::int32_t currency, std::int32_t amount, std::vector<std::int32_t> fresh,
                      double chance) {
    BoxHistoryEntry entry;
    entry.kind = kind;
    entry.currency = currency;
    entry.amount = amount;
    entry.newScrappers = std::move(fresh);
    entry.expected.newScrapper = chance;
    entry.expected.newByRarity[1] = chance;
    entry.expected.coins = 10;
    entry.expected.gems = 1;
    entry.expected.stars = 2;
    return entry;
  };
  const Entries entries{box(1, 0, 70, {1}, 0.5), box(2, 1, 12, {}, 0.5), box(1, 2, 30, {}, 0.5),
                        box(1, 0, 80, {}, 0.25)};
  const KindStatistics stats = StatisticsOf(entries, 1, scrappers);
  EXPECT_EQ(stats.opened, 3);
  EXPECT_EQ(stats.newTotal, 1);
  EXPECT_EQ(stats.newGot[static_cast<std::size_t>(scrappers[1].Rarity)], 1);
  EXPECT_DOUBLE_EQ(stats.newExpectedTotal, 1.25);
  EXPECT_DOUBLE_EQ(stats.newExpected[1], 1.25);
  EXPECT_EQ(stats.currencyGot[0], 150);
  EXPECT_EQ(stats.currencyGot[2], 30);
  EXPECT_DOUBLE_EQ(stats.currencyExpected[0], 30);
  EXPECT_DOUBLE_EQ(stats.luckierThan, LuckierThan({0.5, 0.5, 0.25}, 1));
  EXPECT_TRUE(stats.luckAtStake);
  EXPECT_EQ(StatisticsOf(entries, 4, scrappers).opened, 0);

  // Boxes sure to bring one, or sure not to, leave no luck to tell.
  const struct {
    const char* what;
    Entries entries;
    bool atStake;
  } stakes[] = {{"no box", {}, false},
                {"certain boxes", {box(1, 0, 5, {1}, 1.0), box(1, 0, 5, {2}, 1.0)}, false},
                {"a complete collection", {box(1, 0, 5, {}, 0.0), box(1, 1, 5, {}, 0.0)}, false},
                {"one uncertain box among them", {box(1, 0, 5, {}, 0.0), box(1, 0, 5, {}, 0.01)}, true}};
  for (const auto& c : stakes) EXPECT_EQ(StatisticsOf(c.entries, 1, scrappers).luckAtStake, c.atStake) << c.what;
}

}  // namespace
}  // namespace scrappers::history
