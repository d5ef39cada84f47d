#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The amounts each box kind gives, fixed with the game rather than set in the scene: one
// (lower, upper) row per box kind; a draw from a row never reaches the upper value.
namespace scrappers::box_ranges {

using RangeTable = std::array<std::array<std::int32_t, 2>, 5>;

inline constexpr RangeTable CoinsRange{{{20, 59}, {60, 99}, {100, 149}, {150, 199}, {200, 250}}};
inline constexpr RangeTable GemsAndTickets{{{1, 5}, {6, 10}, {11, 20}, {21, 30}, {31, 40}}};
inline constexpr RangeTable BlingsRange{{{5, 15}, {16, 39}, {40, 79}, {80, 119}, {120, 150}}};
inline constexpr RangeTable pointsRange{{{8, 15}, {16, 27}, {30, 45}, {45, 60}, {61, 80}}};
inline constexpr RangeTable TrophysRange{{{1, 3}, {1, 5}, {1, 7}, {1, 9}, {1, 11}}};

// The mean of a uniform draw from the row of `kind`.
constexpr double MeanOf(const RangeTable& table, std::size_t kind) {
  return (static_cast<double>(table[kind][0]) + static_cast<double>(table[kind][1]) - 1) / 2;
}

}  // namespace scrappers::box_ranges
