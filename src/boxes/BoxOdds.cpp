// The odds of a box, worked out from the same rules the draw follows, step by step: the
// currency, the first scrapper item (new scrapper, points or star power), the points items,
// and the close with its 1 in 100 bonus star power, repeated while it comes.
#include "boxes/BoxOdds.h"

#include <algorithm>

#include "boxes/BoxRanges.h"
#include "boxes/Chance.h"
#include "progress/Promotion.h"
#include "roster/RosterList.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

// The close gives a bonus star power when its draw of 0 to 99 is 0.
constexpr double kBonusChance = 0.01;

double Hundredths(float chance) { return SuccessesInHundred(chance) / 100.0; }

// The chance that the close gives no star power the player lacks, with `listed` scrappers in
// the star power list and `lacking` of them without theirs. Each bonus comes with 1 in 100 and
// goes to any of the list, also to one that has it already (the list is not rebuilt meanwhile).
double NoNewStarPowerAtClose(std::size_t listed, std::size_t lacking) {
  if (listed == 0) return 1;
  const double wasted = static_cast<double>(listed - lacking) / static_cast<double>(listed);
  // k wasted bonuses and then the close: the sum over k of (0.01 wasted)^k 0.99.
  return (1 - kBonusChance) / (1 - kBonusChance * wasted);
}

// The lists as the draw rebuilds them after a new scrapper: from the levels that the progress
// refresh just before has set, with the new scrapper owned.
struct Rebuilt {
  std::size_t able = 0;
  std::size_t starAble = 0;
  std::size_t starAbleLacking = 0;
};

RosterList ListAfterRefresh(const BoxDrawState& state, std::size_t id, bool owned) {
  return RosterListOf(promotion::LevelWithStarPower(state.level.at(id), state.starPower.at(id)), owned);
}

Rebuilt RebuiltWithout(const BoxDrawState& state) {
  Rebuilt lists;
  for (std::size_t i = 0; i < state.owned.size(); ++i) {
    const auto id = static_cast<std::size_t>(state.scrappers.at(i).Id);
    switch (ListAfterRefresh(state, id, state.owned.at(id))) {
      case RosterList::Able:
        ++lists.able;
        break;
      case RosterList::StarAble:
        ++lists.starAble;
        if (!state.starPower.at(id)) ++lists.starAbleLacking;
        break;
      default:
        break;
    }
  }
  return lists;
}

// How likely each candidate is to be the one drawn: the walk tries each in list order, and
// starts again from the first when none was taken.
std::vector<ScrapperOdds> WalkOdds(const std::vector<const ScrapperSO*>& candidates) {
  std::vector<ScrapperOdds> odds;
  odds.reserve(candidates.size());
  double reached = 1;
  double taken = 0;
  for (const ScrapperSO* candidate : candidates) {
    const double p = Hundredths(candidate->Chance);
    odds.push_back({candidate, reached * p});
    taken += reached * p;
    reached *= 1 - p;
  }
  if (taken <= 0) {
    // No candidate can win a pass: the draw takes the first one.
    if (!odds.empty()) odds.front().chance = 1;
    return odds;
  }
  for (ScrapperOdds& entry : odds) entry.chance /= taken;
  return odds;
}

std::size_t Lacking(const BoxDrawState& state, const std::vector<const ScrapperSO*>& list) {
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [&](const ScrapperSO* s) {
    return !state.starPower.at(static_cast<std::size_t>(s->Id));
  }));
}

}  // namespace

BoxDrawState DrawStateOf(const GameManager& gm) {
  return {gm.AbleScrapalList, gm.UnableScrapalList, gm.StarAbleScrappers, gm.BSO,
          gm.ScrapperHave,    gm.ScrapperStarPower, gm.ScrapperLevel};
}

BoxOdds ComputeBoxOdds(const BoxesSO& box, std::int32_t kind, const BoxDrawState& state) {
  const auto row = static_cast<std::size_t>(kind);
  BoxOdds odds;
  odds.coins = box_ranges::MeanOf(box_ranges::CoinsRange, row) / 3;
  odds.gems = box_ranges::MeanOf(box_ranges::GemsAndTickets, row) / 3;
  odds.stars = box_ranges::MeanOf(box_ranges::BlingsRange, row) / 3;

  const std::size_t able = state.able.size();
  const bool missing = !state.unable.empty();
  const std::size_t starAble = state.starAble.size();
  const double items = std::max(box.ItemsCount, 0);

  // The first scrapper item, and what follows it, when it is not a new scrapper.
  double noNewStarPower = 1;
  double itemsWithoutNew = 0;
  if (able >= 1) {
    odds.newScrapper = missing ? Hundredths(box.NewScrapperChance.at(able - 1)) : 0;
    itemsWithoutNew = items;
    noNewStarPower = NoNewStarPowerAtClose(starAble, Lacking(state, state.starAble));
  } else if (missing) {
    odds.newScrapper = 1;
  } else if (starAble >= 1) {
    // Only star powers are left: one is granted first, then the close may add more.
    const std::size_t lacking = Lacking(state, state.starAble);
    const double wasted = static_cast<double>(starAble - lacking) / static_cast<double>(starAble);
    noNewStarPower = wasted * NoNewStarPowerAtClose(starAble, lacking);
  }
  odds.items = (1 - odds.newScrapper) * itemsWithoutNew;
  odds.starPower = (1 - odds.newScrapper) * (1 - noNewStarPower);

  if (odds.newScrapper > 0) {
    const Rebuilt without = RebuiltWithout(state);
    const double afterNewStarPower = 1 - NoNewStarPowerAtClose(without.starAble, without.starAbleLacking);
    odds.scrappers = WalkOdds(state.unable);
    for (ScrapperOdds& entry : odds.scrappers) {
      const auto id = static_cast<std::size_t>(entry.scrapper->Id);
      // Whether anyone can take points once the new scrapper is owned.
      const RosterList before = ListAfterRefresh(state, id, state.owned.at(id));
      const RosterList after = ListAfterRefresh(state, id, true);
      const std::size_t ableAfter =
          without.able - (before == RosterList::Able ? 1 : 0) + (after == RosterList::Able ? 1 : 0);
      entry.chance *= odds.newScrapper;
      odds.items += entry.chance * (ableAfter > 0 ? items : 0);
      odds.starPower += entry.chance * afterNewStarPower;
      const auto rarity = static_cast<std::size_t>(entry.scrapper->Rarity);
      if (rarity < history::kRarities) odds.newByRarity[rarity] += entry.chance;
    }
  }
  odds.points = odds.items * box_ranges::MeanOf(box_ranges::pointsRange, row);
  odds.trophies = odds.items * box_ranges::MeanOf(box_ranges::TrophysRange, row);
  return odds;
}

history::BoxExpectation ExpectationOf(const BoxOdds& odds) {
  history::BoxExpectation expected;
  expected.newScrapper = odds.newScrapper;
  expected.newByRarity = odds.newByRarity;
  expected.starPower = odds.starPower;
  expected.coins = odds.coins;
  expected.gems = odds.gems;
  expected.stars = odds.stars;
  expected.points = odds.points;
  expected.trophies = odds.trophies;
  return expected;
}

}  // namespace scrappers
