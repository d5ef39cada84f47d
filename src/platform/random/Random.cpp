/*
 * Draws numbers from a seeded engine or from a prepared queue. Scripted Int and Real calls share
 * one queue, so values must be queued in the order of the draws; once it is empty, the fallback
 * answers if there is one.
 */
#include "platform/random/Random.h"

#include <string>

namespace platform {

int SeededRandom::Int(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Int(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float SeededRandom::Real(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Drawn on a closed grid so that both ends can come up.
  constexpr std::uint32_t kSteps = 1u << 24;
  const auto step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine_);
  // Step 0 gives the minimum and the last step the maximum. A float holds whole numbers up to 2^24
  // exactly, so the division starts from exact values.
  return minInclusive + (maxInclusive - minInclusive) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

double ScriptedRandom::Take() {
  if (values_.empty()) throw ScriptError("the scripted random source has no value left");
  const double v = values_.front();
  values_.pop_front();
  return v;
}

int ScriptedRandom::Int(int minInclusive, int maxExclusive) {
  if (values_.empty() && fallback_) return fallback_->Int(minInclusive, maxExclusive);
  // The fraction is cut off, so a queued 2.7 gives 2. The value is used up even if the range check
  // then throws.
  const int v = static_cast<int>(Take());
  // An empty range accepts just its minimum: Int(5, 5) needs a scripted 5.
  const int upper = maxExclusive <= minInclusive ? minInclusive : maxExclusive - 1;
  if (v < minInclusive || v > upper)
    throw ScriptError("scripted value " + std::to_string(v) + " is outside [" + std::to_string(minInclusive) + ", " +
                      std::to_string(maxExclusive) + ")");
  return v;
}

float ScriptedRandom::Real(float minInclusive, float maxInclusive) {
  if (values_.empty() && fallback_) return fallback_->Real(minInclusive, maxInclusive);
  const auto v = static_cast<float>(Take());
  if (v < minInclusive || v > maxInclusive)
    throw ScriptError("scripted value " + std::to_string(v) + " is outside [" + std::to_string(minInclusive) + ", " +
                      std::to_string(maxInclusive) + "]");
  return v;
}

}  // namespace platform
