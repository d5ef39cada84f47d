#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace platform {

// The values of a configuration document, one JSON object, read by key. A key that is absent
// or holds a value of another type reads as the fallback; `problem`, when given, then says
// which, for the log (it stays empty for an absent key).
class ConfigValues {
 public:
  ConfigValues() = default;
  // Throws json::Error when the text is not JSON, and std::invalid_argument when it is not an
  // object.
  static ConfigValues Read(std::string_view text);

  std::string String(std::string_view key, const std::string& fallback, std::string* problem = nullptr) const;
  // A whole number that fits 32 bits; any other number is of the wrong type too.
  std::int32_t Int(std::string_view key, std::int32_t fallback, std::string* problem = nullptr) const;
  bool Empty() const { return values_.empty(); }

 private:
  json::Json values_ = json::Json::object();
};

}  // namespace platform
