/*
 * Parses a configuration text once and answers typed lookups from the result. Read checks the
 * document's kind before a ConfigValues holds it, so the getters can search values_ by key without
 * checking again.
 */
#include "platform/remoteconfig/ConfigValues.h"

#include <limits>
#include <stdexcept>

namespace platform {

namespace {

// A null problem means the caller does not want the reason; otherwise its earlier text is
// overwritten.
void Tell(std::string* problem, std::string_view key, const json::Json& value, const char* wanted) {
  if (problem) *problem = std::string(key) + " holds " + json::Excerpt(value, 40) + ", not " + wanted;
}

}  // namespace

ConfigValues ConfigValues::Read(std::string_view text) {
  json::Json document = json::ParseDocument(text);
  // A text such as [1, 2] is valid JSON and parses, but has no keys to look up.
  if (!document.is_object()) throw std::invalid_argument("the configuration is not a JSON object");
  ConfigValues values;
  values.values_ = std::move(document);
  return values;
}

std::string ConfigValues::String(std::string_view key, const std::string& fallback, std::string* problem) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (found->is_string()) return found->get<std::string>();
  Tell(problem, key, *found, "a text");
  return fallback;
}

std::int32_t ConfigValues::Int(std::string_view key, std::int32_t fallback, std::string* problem) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (found->is_number_integer()) {
    // Signed and unsigned are both whole numbers; only what fits 32 bits is taken.
    const bool fits = found->is_number_unsigned()
                          ? found->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                          : found->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                found->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    // An unsigned value gets here only when it is at most 2147483647, so reading it as signed 64
    // bits loses nothing; 2147483648 goes on to Tell and the fallback.
    if (fits) return static_cast<std::int32_t>(found->get<std::int64_t>());
  }
  Tell(problem, key, *found, "a whole number of 32 bits");
  return fallback;
}

}  // namespace platform
