#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/BoxesSO.h"
#include "state/ProgressTables.h"
#include "state/QuestSO.h"
#include "state/ScrapperSO.h"
#include "state/ShopSO.h"
#include "state/StartingState.h"

namespace scrappers {

inline constexpr std::size_t kScrapperCount = 68;
inline constexpr std::size_t kBoxKinds = 5;
inline constexpr std::size_t kMaxQuests = 15;
inline constexpr std::size_t kPowerLevels = 12;  // 1 to 11, and 12 once the star power is won
inline constexpr std::size_t kAbilitySlots = 4;  // two gadgets, two star powers

// Scrappers are ordered by rarity: rarity r holds the positions from bound r up to bound r + 1.
inline constexpr std::array<std::int32_t, 8> kRarityBounds{0, 1, 9, 20, 33, 43, 50, 68};

// All authored content of the game, as loaded and checked by LoadContent.
struct Content {
  std::vector<ScrapperSO> Scrappers;
  std::vector<BoxesSO> Boxes;
  std::vector<QuestSO> Quests;
  ProgressTables Progress;
  ShopSO Shop;
  StartingState Start;
};

}  // namespace scrappers
