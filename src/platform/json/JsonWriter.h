#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform::json {

// Compact JSON text written piece by piece: the same text as Json(...).dump() of the same
// value, without building the value first, for what is written often enough that the building
// costs more than the writing. The caller keeps the pieces in a valid order.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The next value is this key's.
  JsonWriter& Key(std::string_view key);
  JsonWriter& Int(std::int64_t value);
  // Not finite: null, as Json writes it.
  JsonWriter& Real(double value);
  JsonWriter& String(std::string_view text);
  template <class Ints>
  JsonWriter& IntArray(const Ints& values) {
    BeginArray();
    for (const auto value : values) Int(value);
    return EndArray();
  }
  std::string Take() { return std::move(out_); }

 private:
  void Separate();
  void Quoted(std::string_view text);

  std::string out_;
};

}  // namespace platform::json
