#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace frontend {

// Appends the bytes of a plain value to a cache key.
template <class T>
void AppendBytes(std::string& key, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  key.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Things drawn once and shown for many frames (texts, pictures), found by a key made of all
// they depend on. What was not shown for a while is forgotten, so changing texts (a timer, a
// counter) do not pile up.
template <class Value>
class FrameCache {
 public:
  static constexpr std::uint64_t kKeepFrames = 300;

  // The value under `key`; `make()` makes it when there is none.
  template <class Make>
  Value& Get(const std::string& key, Make&& make) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      it = entries_.emplace(key, Entry{make(), frame_}).first;
      ++made_;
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
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(entries_, [this](const auto& entry) { return frame_ - entry.second.lastShown > kKeepFrames; });
  }

  // How many values were made so far: each is one drawing that the cache did not save.
  std::uint64_t Made() const { return made_; }

 private:
  struct Entry {
    Value value;
    std::uint64_t lastShown;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
};

}  // namespace frontend
