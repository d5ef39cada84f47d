/*
 * Builds a recap in two ways: star powers and quest counters are compared with snapshots from
 * before the run, while currency, points and new scrappers are added up as the steps report them.
 * The constructor takes the snapshots, the steps then report, and Finish compares and hands over
 * the result.
 */
#include "boxes/BoxRecap.h"

#include <algorithm>

#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

RecapTally::RecapTally(const GameManager& gm, std::size_t bought)
    : gains_(gm.BSO.size()),
      starPowers_(gm.ScrapperStarPower),
      counters_(gm.qCurrentValue) {
  // With 7 on the counter, the overlay's box included, the run starts from 6, so ten boxes in all
  // read as 6 to 16.
  counters_.at(bought) -= 1;
}

void RecapTally::Won(std::int32_t currency, std::int32_t amount) { recap_.won.at(Index(currency)) += amount; }

void RecapTally::NewScrapper(const ScrapperSO& scrapper) { recap_.newScrappers.push_back(scrapper.Id); }

void RecapTally::Points(const ScrapperSO& scrapper, std::int32_t points, std::int32_t trophies) {
  BoxRecap::Gain& gain = gains_.at(Index(scrapper.Id));
  gain.id = scrapper.Id;
  gain.points += points;
  gain.trophies += trophies;
}

BoxRecap RecapTally::Finish(const GameManager& gm, std::int32_t kind, std::int32_t opened,
                            std::optional<Currency> shortOf) {
  // The lists are moved out, so a tally can be finished only once.
  BoxRecap recap = std::move(recap_);
  recap.kind = kind;
  recap.opened = opened;
  recap.shortOf = shortOf;
  std::reverse(recap.newScrappers.begin(), recap.newScrappers.end());
  for (const BoxRecap::Gain& gain : gains_)
    if (gain.points != 0 || gain.trophies != 0) recap.gains.push_back(gain);
  for (std::size_t id = 0; id < starPowers_.size(); ++id)
    if (gm.ScrapperStarPower.at(id) && !starPowers_[id]) recap.starPowers.push_back(static_cast<std::int32_t>(id));
  for (const QuestSO& quest : gm.Quests) {
    const std::size_t counter = Index(quest.id);
    const std::int32_t before = counters_.at(counter);
    const std::int32_t after = gm.qCurrentValue.at(counter);
    if (after != before) recap.quests.push_back({quest.id, before, after});
  }
  return recap;
}

}  // namespace scrappers
