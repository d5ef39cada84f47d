/*
 * Pairs enumerations with name tables in the same order, so a position found in a table casts
 * straight to its enumerator and back.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace scrappers {

enum class Rarity : std::int32_t { COMMON, RARE, SUPER_RARE, EPIC, MYTHIC, LEGENDARY, CHROMATIC };

enum class Class : std::int32_t { DAMAGE_DEALER, ASSASSIN, SUPORT, TANK, HYBRID, CONTROLLER, MARKSMAN };

enum class RewardType : std::int32_t { COINS, GEMS, STARS, BLINGS, TICKETS };

// The spellings the content files use, indexed by enumeration value.
inline constexpr std::array<std::string_view, 7> kRarityNames{"COMMON", "RARE",      "SUPER_RARE", "EPIC",
                                                              "MYTHIC", "LEGENDARY", "CHROMATIC"};
// The spelling SUPORT is what a content file must contain; correcting it here alone would make
// files that use it fail to load.
inline constexpr std::array<std::string_view, 7> kClassNames{"DAMAGE_DEALER", "ASSASSIN",   "SUPORT",  "TANK",
                                                             "HYBRID",        "CONTROLLER", "MARKSMAN"};

}  // namespace scrappers
