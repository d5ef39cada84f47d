#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scrappers {

class GameManager;
struct Language;

// How the roster screen lists the scrappers. The stored numbers are these values, so new ones go
// at the end.
enum class RosterSort : std::int32_t { Rarity, Power, Points, Name };
enum class RosterFilter : std::int32_t { All, Owned, Missing, Upgradable };
inline constexpr std::int32_t kRosterSorts = 4;
inline constexpr std::int32_t kRosterFilters = 4;

// Whether the roster shows the scrapper at `position` with its missing look: not owned and below
// the star-power levels (a scrapper at 11 or 12 always shows as one of the player's).
bool ShowsAsMissing(const GameManager& gm, std::size_t position);

// The positions in the definitions that the roster lists, in the order it lists them. Rarity puts
// common first; power level and upgrade points put the highest first; names go by the player's
// language. Ties keep the authored order. Written into `order`.
void RosterDisplayOrder(const GameManager& gm, const Language& lang, RosterSort sort, RosterFilter filter,
                        std::vector<std::size_t>& order);

}  // namespace scrappers
