/*
 * Decides from the stored level, coins and points whether the next upgrade can be had, and changes
 * nothing; holding exactly the price and the need is enough.
 */
#include "roster/UpgradeReady.h"

#include "progress/Promotion.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

bool UpgradeReady(const GameManager& gm, const ScrapperSO& scrapper) {
  const std::size_t id = Index(scrapper.Id);
  const std::int32_t level = gm.ScrapperLevel.at(id);
  // Checked before the tables are read, since level - 1 is their index.
  if (level < 1 || level > promotion::kLastUpgradableLevel) return false;
  const std::size_t step = Index(level - 1);
  return gm.Coins >= scrapper.Prices.at(step) &&
         scrapper.MaxXp.at(step) <= static_cast<float>(gm.ScrapperPoints.at(id));
}

}  // namespace scrappers
