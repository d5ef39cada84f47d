#pragma once

#include "state/ScrapperSO.h"

namespace scrappers {

class GameManager;

// Whether the detail screen's upgrade would go through now: the scrapper is below the highest
// level reached by upgrading, and the player holds its points and the coins of the next level.
bool UpgradeReady(const GameManager& gm, const ScrapperSO& scrapper);

}  // namespace scrappers
