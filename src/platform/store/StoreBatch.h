#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using StoreValue = std::variant<std::string, std::int32_t>;

// Writes that a store makes together, in their order: all of them, or none when the commit
// throws. A later write to the same key wins.
class StoreBatch {
 public:
  struct Write {
    std::string key;
    // No value deletes the key.
    std::optional<StoreValue> value;
  };

  // The values are made in place: moving a variant in here makes GCC 12 warn, wrongly, that a
  // string in it may be used uninitialised.
  StoreBatch& SetString(std::string_view key, std::string_view value) {
    writes_.push_back({std::string(key), std::nullopt});
    writes_.back().value.emplace(std::in_place_type<std::string>, value);
    return *this;
  }
  StoreBatch& SetInt(std::string_view key, std::int32_t value) {
    writes_.push_back({std::string(key), std::nullopt});
    writes_.back().value.emplace(std::in_place_type<std::int32_t>, value);
    return *this;
  }
  StoreBatch& DeleteKey(std::string_view key) {
    writes_.push_back({std::string(key), std::nullopt});
    return *this;
  }

  const std::vector<Write>& Writes() const { return writes_; }
  bool Empty() const { return writes_.empty(); }

 private:
  std::vector<Write> writes_;
};

}  // namespace platform
