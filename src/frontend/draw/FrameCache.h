#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace frontend {

// Appends the bytes of a plain value to a cache key.
template <class T>
void AppendBytes(std::string& key, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  key.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Things drawn once and shown for many frames (texts, pictures), found by a key made of all
// they depend on. What the frame being drawn shows always stays; besides it, what is unseen
// stays while it fits a budget in bytes, so that a panel shown again a while later finds what it
// shows, however much the screen shows meanwhile. Past the budget, what was shown longest ago
// goes first, so that changing texts (a timer, a counter) do not pile up. `BytesOf(value)`
// tells what a value holds.
template <class Value>
class FrameCache {
 public:
  // The budget is looked at once a second of frames, and whenever a budget's worth was made since.
  static constexpr std::uint64_t kCheckFrames = 60;

  void SetBudget(std::size_t bytes) { budget_ = bytes; }

  // The value under `key`; `make()` makes it when there is none.
  template <class Make>
  Value& Get(const std::string& key, Make&& make) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      it = entries_.emplace(key, Entry{make(), frame_, 0}).first;
      ++made_;
      it->second.bytes = BytesOf(it->second.value);
      bytes_ += it->second.bytes;
      madeSinceCheck_ += it->second.bytes;
    }
    it->second.lastShown = frame_;
    return it->second.value;
  }

  // The value under `key` if there is one, marked as shown.
  Value* Find(const std::string& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastShown = frame_;
    return &it->second.value;
  }

  void EndFrame() {
    const std::uint64_t shown = frame_++;
    if (bytes_ <= budget_ || (frame_ % kCheckFrames != 0 && madeSinceCheck_ <= budget_)) return;
    madeSinceCheck_ = 0;
    std::size_t unseen = 0;
    unseen_.clear();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.lastShown == shown) continue;
      unseen += it->second.bytes;
      unseen_.push_back(it);
    }
    if (unseen <= budget_) return;
    std::sort(unseen_.begin(), unseen_.end(),
              [](const auto& a, const auto& b) { return a->second.lastShown < b->second.lastShown; });
    for (const auto& it : unseen_) {
      if (unseen <= budget_) break;
      unseen -= it->second.bytes;
      bytes_ -= it->second.bytes;
      entries_.erase(it);
    }
    unseen_.clear();
  }

  // How many values were made so far: each is one drawing that the cache did not save.
  std::uint64_t Made() const { return made_; }
  // What the values hold now, in bytes.
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    Value value;
    std::uint64_t lastShown;
    std::size_t bytes;  // as made: what the value holds later is not counted
  };
  using Entries = std::unordered_map<std::string, Entry>;
  Entries entries_;
  std::vector<typename Entries::iterator> unseen_;  // kept, so that a check allocates nothing
  std::size_t budget_ = std::numeric_limits<std::size_t>::max();
  std::size_t bytes_ = 0;
  std::size_t madeSinceCheck_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
};

}  // namespace frontend
