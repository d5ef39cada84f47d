#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace scrappers {

// A float from the content as the player sees it: the shortest text that reads back the same,
// so a whole value prints without a decimal point ("1440", "12.5").
inline std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A stored 32-bit id, level or kind as a table index; tables are read with at(), which checks it.
inline std::size_t Index(std::int32_t value) { return static_cast<std::size_t>(value); }

// Amounts are 32-bit; a reward that would pass the largest value stops at it rather than
// wrap around.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace scrappers
