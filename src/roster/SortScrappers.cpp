// The four roster lists that the box draws and the catch game take their scrappers from.
#include <algorithm>

#include "roster/RosterList.h"
#include "state/GameManager.h"

namespace scrappers {

void GameManager::SortScrappers() {
  // Emptied first, so that sorting again after a change does not list a scrapper twice.
  AbleScrapalList = {};
  UnableScrapalList = {};
  StarAbleScrappers = {};
  StarYesScrappers = {};
  for (std::size_t i = 0; i < ScrapperHave.size(); ++i) {
    // The lists keep pointers to BSO's own entries, so they hold good only while those entries
    // stay where they are. BSO must have at least as many entries as ScrapperHave.
    const ScrapperSO& scrapper = BSO.at(i);
    // Level and ownership are stored by Id, not by position in BSO.
    const auto id = static_cast<std::size_t>(scrapper.Id);
    switch (RosterListOf(ScrapperLevel.at(id), ScrapperHave.at(id))) {
      case RosterList::StarAble:
        StarAbleScrappers.push_back(&scrapper);
        break;
      case RosterList::StarYes:
        StarYesScrappers.push_back(&scrapper);
        break;
      case RosterList::Able:
        AbleScrapalList.push_back(&scrapper);
        break;
      case RosterList::Unable:
        UnableScrapalList.push_back(&scrapper);
        break;
    }
  }
}

std::int32_t GameManager::ScrappersCount() const {
  return static_cast<std::int32_t>(std::count(ScrapperHave.begin(), ScrapperHave.end(), true));
}

}  // namespace scrappers
