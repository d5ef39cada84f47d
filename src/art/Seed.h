#pragma once

#include <cstdint>
#include <string_view>

namespace art {

// FNV-1a: a stable hash of a name, the same on every machine and every run.
constexpr std::uint64_t HashName(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : text) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

// SplitMix64: small, fast and fully determined by its seed, so pictures and sounds never
// depend on the time or on addresses.
class Seed {
 public:
  explicit constexpr Seed(std::uint64_t state) : state_(state) {}
  explicit constexpr Seed(std::string_view name) : state_(HashName(name)) {}

  constexpr std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // 0 <= v < 1.
  constexpr double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  constexpr double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // 0 <= v < count; count must be positive.
  constexpr int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

 private:
  std::uint64_t state_;
};

}  // namespace art
