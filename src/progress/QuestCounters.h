#pragma once

#include <array>
#include <cstddef>

// What each of the fifteen quest counters counts, in one place: the quests, the box purchase and
// whatever else reports on the player's progress read their indexes from here.
namespace scrappers::quest_counters {

// Counters 0 to 6: the owned scrappers of each rarity; the counter's index is the rarity's.
inline constexpr std::size_t kOwnedOfRarity = 0;
inline constexpr std::size_t kRarities = 7;
// Counters 7 to 10: boxes opened, by how they were paid for. Free boxes count the advert box too.
inline constexpr std::size_t kFreeBoxes = 7;
inline constexpr std::size_t kCoinBoxes = 8;
inline constexpr std::size_t kGemBoxes = 9;
inline constexpr std::size_t kStarBoxes = 10;
// Counter 11 is never advanced: a quest on it is a gift, reached when its target is 0.
inline constexpr std::size_t kNeverAdvanced = 11;
// Counters 12 to 14: the minutes part of the time played since the game started.
inline constexpr std::array<std::size_t, 3> kPlayMinutes{12, 13, 14};

}  // namespace scrappers::quest_counters
