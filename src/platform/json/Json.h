#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// JSON for plain records with public fields: compact text, keys in declaration order.
//
// Declare a record's fields once, in order, next to the record:
//   SCRAPPERS_JSON_RECORD(PlayerData, PlayerName, Ad, Coins)            every key required
//   SCRAPPERS_JSON_RECORD_WITH_DEFAULTS(Language, SHOP, COINS)          absent keys keep defaults
namespace platform::json {

using Json = nlohmann::ordered_json;
using Error = nlohmann::json::exception;

template <class T>
std::string ToCompact(const T& record) {
  return Json(record).dump();
}

// Arrays and objects inside each other, at most. Writing a value out recurses once per level, so
// a hostile file nested thousands deep would otherwise overflow the stack when it is quoted.
inline constexpr std::size_t kDeepest = 64;

// Throws json::Error when the text is not JSON, nests deeper than kDeepest, or holds one key
// twice in an object: which of the two was meant cannot be told, and taking the last would
// quietly drop the other.
Json ParseDocument(std::string_view text);

// The value as compact JSON, cut after about `longest` bytes (marked "..."), for messages: the
// cost stays in proportion to the excerpt, not to the value.
std::string Excerpt(const Json& value, std::size_t longest);

// What an exception says for a person: a json::Error without the library's tag
// ("[json.exception.parse_error.101] "), which names nothing they can mend; any other as it is.
std::string Reason(const std::exception& e);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

bool FitsInteger(const Json& value, std::int64_t low, std::uint64_t high);
[[noreturn]] void ThrowNotInteger(const Json& value, std::size_t bits, bool isSigned);
[[noreturn]] void ThrowNotNumber(const Json& value);
[[noreturn]] void ThrowNotArray(const Json& value);
[[noreturn]] void ThrowNotObject(const Json& value);
[[noreturn]] void ThrowMissing(const char* key);
// The error again, its text led by where in the value it was found.
[[noreturn]] void ThrowWithin(const std::string& where, const Error& error);

}  // namespace detail

// Converts `value` into `out`, checking each number against the type it goes into first: the
// library converts an out-of-range number unchecked, which for a real number is undefined
// behaviour. Throws json::Error naming the field and entry at fault.
template <class T>
void ReadValue(const Json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out = value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    if (!detail::FitsInteger(value, static_cast<std::int64_t>(Limits::min()), static_cast<std::uint64_t>(Limits::max())))
      detail::ThrowNotInteger(value, sizeof(T) * 8, Limits::is_signed);
    out = value.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) detail::ThrowNotNumber(value);
    const double number = value.get<double>();
    if (!(number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
          number <= static_cast<double>(std::numeric_limits<T>::max())))
      detail::ThrowNotNumber(value);
    out = static_cast<T>(number);
  } else if constexpr (detail::IsVector<T>::value) {
    if (!value.is_array()) detail::ThrowNotArray(value);
    T entries;
    entries.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      typename T::value_type entry{};
      try {
        ReadValue(value[i], entry);
      } catch (const Error& e) {
        detail::ThrowWithin("entry " + std::to_string(i), e);
      }
      entries.push_back(std::move(entry));
    }
    out = std::move(entries);
  } else {
    // Strings, and records, whose declared fields come back here one by one.
    value.get_to(out);
  }
}

// A record's field: present, and fitting its type.
template <class T>
void ReadField(const Json& record, const char* key, T& field) {
  if (!record.is_object()) detail::ThrowNotObject(record);
  const auto it = record.find(key);
  if (it == record.end()) detail::ThrowMissing(key);
  try {
    ReadValue(*it, field);
  } catch (const Error& e) {
    detail::ThrowWithin(std::string("the field \"") + key + "\"", e);
  }
}

// A field that may be absent, which then keeps `fallback`.
template <class T>
void ReadFieldOr(const Json& record, const char* key, T& field, const T& fallback) {
  if (!record.is_object()) detail::ThrowNotObject(record);
  if (!record.contains(key)) {
    field = fallback;
    return;
  }
  ReadField(record, key, field);
}

// Throws json::Error when the text is not JSON or does not fit the record.
template <class T>
T Parse(std::string_view text) {
  T out{};
  ReadValue(ParseDocument(text), out);
  return out;
}

}  // namespace platform::json

#define SCRAPPERS_JSON_READ_FIELD(v1) ::platform::json::ReadField(nlohmann_json_j, #v1, nlohmann_json_t.v1);
#define SCRAPPERS_JSON_READ_FIELD_OR(v1) \
  ::platform::json::ReadFieldOr(nlohmann_json_j, #v1, nlohmann_json_t.v1, nlohmann_json_default_obj.v1);

// Both kinds write every field; they differ in how they read one.
#define SCRAPPERS_JSON_RECORD_TO_JSON(Type, ...)                                                 \
  inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                    \
  }

#define SCRAPPERS_JSON_RECORD(Type, ...)                                                         \
  SCRAPPERS_JSON_RECORD_TO_JSON(Type, __VA_ARGS__)                                               \
  inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SCRAPPERS_JSON_READ_FIELD, __VA_ARGS__))              \
  }

#define SCRAPPERS_JSON_RECORD_WITH_DEFAULTS(Type, ...)                                           \
  SCRAPPERS_JSON_RECORD_TO_JSON(Type, __VA_ARGS__)                                               \
  inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
    const Type nlohmann_json_default_obj{};                                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SCRAPPERS_JSON_READ_FIELD_OR, __VA_ARGS__))     \
  }
