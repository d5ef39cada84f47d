#pragma once

#include <initializer_list>

#include "state/GameManager.h"

namespace scrappers::testing {

// Sets the collection to exactly what a test needs: the given scrappers owned, everyone at
// `level` (1 unless told), ranks 1, no points or trophies; then the roster lists are rebuilt.
inline void OwnOnly(GameManager& gm, std::initializer_list<int> owned, std::int32_t level = 1) {
  for (std::size_t i = 0; i < gm.ScrapperHave.size(); ++i) {
    gm.ScrapperHave[i] = false;
    gm.ScrapperStarPower[i] = false;
    gm.ScrapperLevel[i] = level;
    gm.ScrapperLevelRank[i] = 1;
    gm.ScrapperPoints[i] = 0;
    gm.ScrapperTrophys[i] = 0;
  }
  for (const int id : owned) gm.ScrapperHave[static_cast<std::size_t>(id)] = true;
  gm.SortScrappers();
}

inline void OwnAll(GameManager& gm, std::int32_t level) {
  OwnOnly(gm, {}, level);
  for (std::size_t i = 0; i < gm.ScrapperHave.size(); ++i) gm.ScrapperHave[i] = true;
  gm.SortScrappers();
}

}  // namespace scrappers::testing
