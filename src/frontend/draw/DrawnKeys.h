#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace frontend {

// The keys of what this frame drew and of what the frame before drew: a copy is worth keeping
// of what is drawn the same frame after frame.
class DrawnKeys {
 public:
  void Drew(std::uint64_t key) {
    if (!Holds(now_, key)) now_.push_back(key);
  }
  bool DrawnBefore(std::uint64_t key) const { return Holds(before_, key); }
  void EndFrame() {
    std::swap(before_, now_);
    now_.clear();
  }

 private:
  static bool Holds(const std::vector<std::uint64_t>& keys, std::uint64_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }

  std::vector<std::uint64_t> now_;
  std::vector<std::uint64_t> before_;
};

}  // namespace frontend
