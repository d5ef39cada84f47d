#include "platform/json/Json.h"

#include <cstdint>
#include <limits>

namespace platform::json {

namespace {

void ThrowTooDeep(std::size_t at) {
  throw Json::parse_error::create(
      101, at, "arrays and objects are nested more than " + std::to_string(kDeepest) + " deep", nullptr);
}

// The nesting is counted on the text before parsing, so that no deep value is ever built.
void RequireShallow(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepest) ThrowTooDeep(i + 1);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
}

bool FitsInt32(const Json& number) {
  constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
  constexpr auto kHigh = std::numeric_limits<std::int32_t>::max();
  if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= std::uint64_t{kHigh};
  if (number.is_number_integer()) {
    const auto value = number.get<std::int64_t>();
    return value >= kLow && value <= kHigh;
  }
  return false;  // a number with a fraction or an exponent, even 2.0: the record never writes one
}

void AppendExcerpt(const Json& value, std::string& out, std::size_t longest) {
  if (out.size() > longest) return;
  if (value.is_array()) {
    out += '[';
    for (std::size_t i = 0; i < value.size() && out.size() <= longest; ++i) {
      if (i > 0) out += ',';
      AppendExcerpt(value[i], out, longest);
    }
    out += ']';
  } else if (value.is_object()) {
    out += '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() <= longest; ++it) {
      if (!first) out += ',';
      first = false;
      out += Json(it.key().substr(0, longest)).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
      AppendExcerpt(it.value(), out, longest);
    }
    out += '}';
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    out += Json(text.substr(0, longest)).dump(-1, ' ', false, Json::error_handler_t::replace);
  } else {
    out += value.dump();
  }
}

}  // namespace

Json ParseDocument(std::string_view text) {
  RequireShallow(text);
  return Json::parse(text.begin(), text.end());
}

void RequireInt32Numbers(const Json& document) {
  if (document.is_structured()) {
    for (const Json& element : document) RequireInt32Numbers(element);
  } else if (document.is_number() && !FitsInt32(document)) {
    throw Json::out_of_range::create(
        406, "the number " + Excerpt(document, 40) + " is not a whole number that fits 32 bits", &document);
  }
}

std::string Reason(const std::exception& e) {
  const std::string_view text = e.what();
  constexpr std::string_view tag = "[json.exception.";
  if (!dynamic_cast<const Error*>(&e) || text.substr(0, tag.size()) != tag) return std::string(text);
  const std::size_t end = text.find("] ");
  return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

std::string Excerpt(const Json& value, std::size_t longest) {
  std::string out;
  AppendExcerpt(value, out, longest);
  if (out.size() <= longest) return out;
  std::size_t cut = longest;
  while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
  return out.substr(0, cut) + "...";
}

}  // namespace platform::json
