#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/Content.h"

// The promotions the state allows: a scrapper's trophy rank a step at a time, the player's level
// and the league as far as they reach, and the power levels at which the four ability slots
// open. Every screen that promotes or shows these calls here, so the rules live in one place.
namespace scrappers::promotion {

// Power levels: 1 to 10 can be upgraded, 11 is the highest an upgrade reaches, 12 means the star
// power is owned.
inline constexpr std::int32_t kLastUpgradableLevel = 10;
inline constexpr std::int32_t kHighestUpgradeLevel = 11;
inline constexpr auto kStarPowerLevel = static_cast<std::int32_t>(kPowerLevels);

// A scrapper whose star power is owned is at the star power level; the progress refresh applies
// this to every scrapper.
constexpr std::int32_t LevelWithStarPower(std::int32_t level, bool starPower) {
  return starPower ? kStarPowerLevel : level;
}

// The ability slots: gadget 1, gadget 2, star power 1, star power 2, opening at levels 7 to 10.
using scrappers::kAbilitySlots;
inline constexpr std::int32_t kFirstAbilityLevel = 7;

inline constexpr bool AbilityUnlocked(std::int32_t level, std::size_t slot) {
  return level >= kFirstAbilityLevel + static_cast<std::int32_t>(slot);
}

// What one step did: nothing, a step up, or a step that found the top already reached.
enum class Step { None, Up, AtTop };

// With `trophies` at or above the threshold of `rank` (`MaxLevelTrph` at rank - 1), takes the
// threshold from the trophies and raises the rank by one, never past the highest rank: at the
// top the trophies are still taken and the rank stays.
Step RankUp(std::int32_t& rank, std::int32_t& trophies, const std::vector<std::int32_t>& MaxLevelTrph);

// The player's level after the experience `xp` is counted: it climbs while `xp` reaches the
// experience of the level (`MaxLevelXp` at level - 1), as far as the highest player level, and
// never goes down. Experience is the currencies held, so nothing is taken from it. Whether `xp`
// reaches past the highest level too.
bool ClimbLevels(std::int32_t& level, std::int32_t xp, const std::vector<std::int32_t>& MaxLevelXp);

// The league that `totalTrophies` reach: one up for each threshold (`MaxLevelLeague` at
// league - 1) they reach, up to the highest league. Trophies are never taken away, so the league
// never goes down in play; it is not stored and comes out the same after a restart.
std::int32_t LeagueOf(std::int32_t totalTrophies, const std::vector<std::int32_t>& MaxLevelLeague);

}  // namespace scrappers::promotion
