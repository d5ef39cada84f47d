#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>

namespace platform {

// Uniform random numbers. Int(a, b) yields a <= v < b (a when b <= a); Real(a, b) yields
// a <= v <= b.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Int(int minInclusive, int maxExclusive) = 0;
  virtual float Real(float minInclusive, float maxInclusive) = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  int Int(int minInclusive, int maxExclusive) override;
  float Real(float minInclusive, float maxInclusive) override;

 private:
  std::mt19937_64 engine_;
};

// Returns the values it was given, in order, for tests that need an exact branch. A value
// outside the asked range, or a draw after the last value with no fallback, is a test error.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(RandomSource* fallback = nullptr) : fallback_(fallback) {}
  ScriptedRandom& Then(double value) {
    values_.push_back(value);
    return *this;
  }
  std::size_t Remaining() const { return values_.size(); }
  int Int(int minInclusive, int maxExclusive) override;
  float Real(float minInclusive, float maxInclusive) override;

 private:
  double Take();
  std::deque<double> values_;
  RandomSource* fallback_;
};

struct ScriptError : std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace platform
