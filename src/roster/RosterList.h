#pragma once

#include <cstdint>

#include "progress/Promotion.h"

namespace scrappers {

// Which of the four roster lists a scrapper belongs to, by its power level and whether it is
// owned; the owned flag counts only at level 10 or below.
enum class RosterList { Able, Unable, StarAble, StarYes };

constexpr RosterList RosterListOf(std::int32_t level, bool owned) {
  if (level == promotion::kHighestUpgradeLevel) return RosterList::StarAble;
  if (level == promotion::kStarPowerLevel) return RosterList::StarYes;
  if (level <= promotion::kLastUpgradableLevel && owned) return RosterList::Able;
  return RosterList::Unable;
}

}  // namespace scrappers
