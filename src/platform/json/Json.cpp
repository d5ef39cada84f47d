/*
 * Parses JSON text under two extra rules, a nesting limit and no repeated keys, and words the
 * errors raised when a value does not fit its field. ParseDocument checks the nesting on the raw
 * text, then lets the library build the value while a callback watches the keys. The Throw
 * functions serve the reading templates, and ThrowWithin adds one step of the path at each level
 * an error passes. Excerpt keeps the values quoted in messages short.
 */
#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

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
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // 64 levels pass and the 65th opening bracket throws; i + 1 is its position counted from 1.
      if (++depth > kDeepest) ThrowTooDeep(i + 1);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A stray closing bracket at depth 0 does not get here, as it would wrap the unsigned count;
      // the parser refuses it later.
      --depth;
    }
  }
}

// Stops soon after `out` grows past `longest`, so it may overshoot; Excerpt makes the exact cut.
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
    // Clipping first can split a UTF-8 character, and the replace handler keeps dump from throwing
    // on the broken half. The two quotes push a clipped string past `longest`, so Excerpt still
    // marks it as cut.
    out += Json(text.substr(0, longest)).dump(-1, ' ', false, Json::error_handler_t::replace);
  } else {
    out += value.dump();
  }
}

}  // namespace

// Each object being read keeps the keys it has met so far.
Json ParseDocument(std::string_view text) {
  RequireShallow(text);
  // A stack with the innermost open object last, so an inner object may reuse a key of the outer
  // one.
  std::vector<std::unordered_set<std::string>> keys;
  const auto once = [&keys](int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start: keys.emplace_back(); break;
      case Json::parse_event_t::object_end: keys.pop_back(); break;
      case Json::parse_event_t::key:
        if (!keys.back().insert(parsed.get_ref<const std::string&>()).second)
          // A parse error, as the library's own faults are, so that every reader that refuses
          // broken JSON refuses this too.
          throw Json::parse_error::create(
              101, 0, "the key " + Excerpt(parsed, 60) + " appears twice in one object", nullptr);
        break;
      default: break;
    }
    return true;
  };
  return Json::parse(text.begin(), text.end(), once);
}

namespace detail {

bool FitsInteger(const Json& value, std::int64_t low, std::uint64_t high) {
  // Tested first because is_number_integer is true for unsigned values too. For a signed 8-bit
  // field, 200 fails here against a high of 127.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= high;
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    // The sign is tested before the cast, which would turn -1 into a huge number.
    return number >= low && (number < 0 || static_cast<std::uint64_t>(number) <= high);
  }
  return false;  // a number with a fraction or an exponent, even 2.0, or no number at all
}

void ThrowNotInteger(const Json& value, std::size_t bits, bool isSigned) {
  if (!value.is_number())
    throw Json::type_error::create(302, std::string("it is ") + value.type_name() + ", not a number", nullptr);
  throw Json::out_of_range::create(406,
                                   "the number " + Excerpt(value, 40) + " is not a whole number that fits " +
                                       std::to_string(bits) + (isSigned ? " bits" : " bits without a sign"),
                                   nullptr);
}

void ThrowNotNumber(const Json& value) {
  if (!value.is_number())
    throw Json::type_error::create(302, std::string("it is ") + value.type_name() + ", not a number", nullptr);
  throw Json::out_of_range::create(406, "the number " + Excerpt(value, 40) + " is out of range", nullptr);
}

void ThrowNotArray(const Json& value) {
  throw Json::type_error::create(302, std::string("it is ") + value.type_name() + ", not an array", nullptr);
}

void ThrowNotObject(const Json& value) {
  throw Json::type_error::create(302, std::string("it is ") + value.type_name() + ", not an object", nullptr);
}

void ThrowMissing(const char* key) {
  throw Json::out_of_range::create(403, std::string("the field \"") + key + "\" is missing", nullptr);
}

// Keeps the inner error's id but drops its tag, so nested calls build one path: the field "Coins":
// entry 2: it is string, not a number.
void ThrowWithin(const std::string& where, const Error& error) {
  throw Json::other_error::create(error.id, where + ": " + Reason(error), nullptr);
}

}  // namespace detail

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
  // out[cut] is the first byte dropped, and the cut moves back while that is a UTF-8 continuation
  // byte. With `longest` 4 and a two-byte character at bytes 3 and 4, the cut becomes 3.
  std::size_t cut = longest;
  while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
  return out.substr(0, cut) + "...";
}

}  // namespace platform::json
