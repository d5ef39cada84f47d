#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Assets.h"

namespace scrappers {

// One box kind as authored. Price (0 for a free box) and the paying currency, gems with IsGem,
// star points with IsStar and coins with neither, are the box's price for every purchase.
struct BoxesSO {
  platform::Picture MainSprite;
  std::int32_t Price = 0;
  bool IsGem = false;
  bool IsStar = false;
  std::vector<float> NewScrapperChance;
  std::int32_t ID = 0;
  std::int32_t ItemsCount = 0;
  std::int32_t gevenTrophy = 0;
};

}  // namespace scrappers
