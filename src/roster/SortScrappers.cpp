// The four roster lists that the box draws and the catch game take their scrappers from.
#include <algorithm>

#include "progress/Promotion.h"
#include "state/GameManager.h"

namespace scrappers {

// The level decides first, and the ownership flag counts only up to the last upgradable level.
// Emptying the lists keeps a second call from adding duplicates. They hold pointers into BSO, so
// sort again if its elements move.
void GameManager::SortScrappers() {
  AbleScrapalList = {};
  UnableScrapalList = {};
  StarAbleScrappers = {};
  StarYesScrappers = {};
  for (std::size_t i = 0; i < ScrapperHave.size(); ++i) {
    const ScrapperSO& scrapper = BSO.at(i);
    const auto id = static_cast<std::size_t>(scrapper.Id);
    const std::int32_t level = ScrapperLevel.at(id);
    if (level == promotion::kHighestUpgradeLevel) {
      StarAbleScrappers.push_back(&scrapper);
    } else if (level == promotion::kStarPowerLevel) {
      StarYesScrappers.push_back(&scrapper);
    } else if (level <= promotion::kLastUpgradableLevel && ScrapperHave.at(id)) {
      AbleScrapalList.push_back(&scrapper);
    } else {
      UnableScrapalList.push_back(&scrapper);
    }
  }
}

// Counts the ownership flags alone, whatever the level, so it can differ from the list sizes.
std::int32_t GameManager::ScrappersCount() const {
  return static_cast<std::int32_t>(std::count(ScrapperHave.begin(), ScrapperHave.end(), true));
}

}  // namespace scrappers
