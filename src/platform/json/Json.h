#pragma once

#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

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

// Throws json::Error when the text is not JSON or nests deeper than kDeepest.
Json ParseDocument(std::string_view text);

// Throws json::Error when a number in the document is not a whole number that fits 32 bits.
// Converting such a number into a 32-bit field would wrap it, cut it, or be undefined.
void RequireInt32Numbers(const Json& document);

// The value as compact JSON, cut after about `longest` bytes (marked "..."), for messages: the
// cost stays in proportion to the excerpt, not to the value.
std::string Excerpt(const Json& value, std::size_t longest);

// What an exception says for a person: a json::Error without the library's tag
// ("[json.exception.parse_error.101] "), which names nothing they can mend; any other as it is.
std::string Reason(const std::exception& e);

// Throws json::Error when the text is not JSON or does not fit the record.
template <class T>
T Parse(std::string_view text) {
  return ParseDocument(text).template get<T>();
}

}  // namespace platform::json

// Both kinds write every field; they differ in how they read one.
#define SCRAPPERS_JSON_RECORD_TO_JSON(Type, ...)                                                 \
  inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                    \
  }

#define SCRAPPERS_JSON_RECORD(Type, ...)                                                         \
  SCRAPPERS_JSON_RECORD_TO_JSON(Type, __VA_ARGS__)                                               \
  inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                  \
  }

#define SCRAPPERS_JSON_RECORD_WITH_DEFAULTS(Type, ...)                                           \
  SCRAPPERS_JSON_RECORD_TO_JSON(Type, __VA_ARGS__)                                               \
  inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
    const Type nlohmann_json_default_obj{};                                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))     \
  }
