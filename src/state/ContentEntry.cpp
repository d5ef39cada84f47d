/*
 * Reads typed values out of one JSON object and turns any mismatch into a ContentError that says
 * where it is and what was found instead. The public readers look their key up through Field,
 * check the value with a shared Read method or on the spot, and report through Fail, which always
 * throws, so a caller gets either a valid value or an exception. Lists go through Array and List,
 * which name each element by its index. An entry only points at its JSON, so the parsed document
 * must outlive it and the entries made from it by Object.
 */
#include "state/ContentEntry.h"

#include <cmath>
#include <limits>

#include "state/ContentLoader.h"

namespace scrappers {

namespace {

using platform::json::Json;

// A short, readable form of a value for "..., not <value>": a text in quotes, anything else as
// an excerpt of its JSON, however large or deep the value is.
std::string Describe(const Json& value) {
  constexpr std::size_t kLongest = 40;
  if (value.is_string()) {
    std::string text = value.get<std::string>();
    if (text.size() > kLongest) {
      // Avoids cutting a UTF-8 character in half: bytes of the form 10xxxxxx continue a character,
      // so the cut moves back to where that character starts. If a two-byte character fills bytes
      // 39 and 40, the cut goes from 40 to 39 and the character is left out whole.
      std::size_t cut = kLongest;
      while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      text = text.substr(0, cut) + "...";
    }
    return "the text \"" + text + "\"";
  }
  return platform::json::Excerpt(value, kLongest);
}

// The number as a float; NaN when the value is no number or too large for one.
float ReadFloatOrNaN(const Json& value) {
  if (!value.is_number()) return std::numeric_limits<float>::quiet_NaN();
  const double number = value.get<double>();
  // The range is checked while the number is still a double, because converting one that a float
  // can't hold is undefined. 1e39 is above the float limit of about 3.4e38 and gives NaN, the one
  // failure mark callers test for.
  if (std::fabs(number) > double{std::numeric_limits<float>::max()}) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(number);
}

}  // namespace

// The index counts from 0, so the third element of "Offers" is reported as "Offers[2]".
std::string Indexed(std::string_view key, std::size_t index) {
  return std::string(key) + "[" + std::to_string(index) + "]";
}

// Stores a pointer to the value, not a copy. The message in the body uses place_ because `place`
// has already been moved from.
ContentEntry::ContentEntry(const Json& value, std::string place) : object_(&value), place_(std::move(place)) {
  if (!value.is_object()) throw ContentError(place_ + " must hold a JSON object, not " + Describe(value));
}

// Never returns. Code after a call relies on that: Field dereferences its iterator, and Choice
// ends without a return value.
void ContentEntry::Fail(std::string_view problem) const { throw ContentError(place_ + ": " + std::string(problem)); }

// A key whose value is null counts as present; it is then turned down by the reader's type check,
// with a message about the type instead of a missing field.
const Json& ContentEntry::Field(std::string_view key) const {
  const auto it = object_->find(key);
  if (it == object_->end()) Fail("the field \"" + std::string(key) + "\" is missing");
  return *it;
}

std::int32_t ContentEntry::ReadInt(const Json& value, const std::string& name) const {
  constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
  constexpr auto kHigh = std::numeric_limits<std::int32_t>::max();
  bool fits = false;
  // Unsigned values are tested first because is_number_integer is true for them as well, and
  // reading a very large one as int64 would wrap: 18446744073709551615 would become -1 and seem to
  // fit. A number written as 5.0 is neither kind, so it is refused.
  if (value.is_number_unsigned()) {
    fits = value.get<std::uint64_t>() <= std::uint64_t{kHigh};
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    fits = number >= kLow && number <= kHigh;
  }
  if (!fits) Fail(name + " must hold a 32-bit whole number, not " + Describe(value));
  return static_cast<std::int32_t>(value.get<std::int64_t>());
}

float ContentEntry::ReadFloat(const Json& value, const std::string& name) const {
  // Whole numbers are accepted here too. With the type settled first, a NaN below can only mean
  // the number was too large, so each problem gets its own message.
  if (!value.is_number()) Fail(name + " must hold a number, not " + Describe(value));
  const float number = ReadFloatOrNaN(value);
  if (std::isnan(number)) Fail(name + " is " + Describe(value) + ", too large for the game");
  return number;
}

std::string ContentEntry::ReadText(const Json& value, const std::string& name) const {
  if (!value.is_string()) Fail(name + " must hold a text, not " + Describe(value));
  return value.get<std::string>();
}

// Stricter than ReadText, which lets an empty text through. The type test has to come first, as
// get_ref throws its own error on a value that is no string. `kind` is used only in the message.
std::string ContentEntry::ReadName(const Json& value, const std::string& name, std::string_view kind) const {
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    Fail(name + " must name a " + std::string(kind) + ", not " + Describe(value));
  }
  return value.get<std::string>();
}

// Calls readOne with each element and its indexed name, so a bad element is reported as "key[i]"
// and not just by the list's key. The first bad one ends the reading, and an empty array gives an
// empty vector.
template <class T, class ReadOne>
std::vector<T> ContentEntry::List(std::string_view key, ReadOne readOne) const {
  const auto& values = Array(key);
  std::vector<T> out;
  out.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    out.push_back(readOne(values[i], Indexed(key, i)));
  }
  return out;
}

std::int32_t ContentEntry::Int(std::string_view key) const { return ReadInt(Field(key), std::string(key)); }

float ContentEntry::Float(std::string_view key) const { return ReadFloat(Field(key), std::string(key)); }

bool ContentEntry::Bool(std::string_view key) const {
  const Json& value = Field(key);
  // Only JSON's true and false pass; 0, 1 and the text "true" are refused.
  if (!value.is_boolean()) Fail(std::string(key) + " must be true or false, not " + Describe(value));
  return value.get<bool>();
}

std::string ContentEntry::Text(std::string_view key) const { return ReadText(Field(key), std::string(key)); }

platform::Color ContentEntry::Colour(std::string_view key) const {
  const Json& value = Field(key);
  float parts[4] = {};
  // Once `valid` is false the loop stops, so a value that is no array of four is never indexed.
  // [1, 1, 1] fails on its size and [1, 1, 1, 2] on its last part, both with the same message.
  bool valid = value.is_array() && value.size() == 4;
  for (std::size_t i = 0; valid && i < 4; ++i) {
    parts[i] = ReadFloatOrNaN(value[i]);
    valid = parts[i] >= 0 && parts[i] <= 1;  // false for NaN too
  }
  if (!valid) {
    Fail(std::string(key) + " must hold a colour [r, g, b, a] with each part from 0 to 1, not " + Describe(value));
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

platform::Picture ContentEntry::Picture(std::string_view key) const {
  return {ReadName(Field(key), std::string(key), "picture")};
}

// Returns the position of the matching name, so the order of `names` must agree with the numbers
// the caller gives them. The match is exact, including case, and the first of two equal names
// wins.
std::int32_t ContentEntry::Choice(std::string_view key, std::span<const std::string_view> names) const {
  const Json& value = Field(key);
  if (value.is_string()) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (value.get_ref<const std::string&>() == names[i]) return static_cast<std::int32_t>(i);
    }
  }
  std::string choices;
  for (const std::string_view name : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
  Fail(std::string(key) + " must be one of " + choices + ", not " + Describe(value));
}

std::vector<std::int32_t> ContentEntry::Ints(std::string_view key) const {
  return List<std::int32_t>(key, [this](const Json& v, const std::string& name) { return ReadInt(v, name); });
}

std::vector<float> ContentEntry::Floats(std::string_view key) const {
  return List<float>(key, [this](const Json& v, const std::string& name) { return ReadFloat(v, name); });
}

std::vector<std::string> ContentEntry::Texts(std::string_view key) const {
  return List<std::string>(key, [this](const Json& v, const std::string& name) { return ReadText(v, name); });
}

std::vector<platform::Picture> ContentEntry::Pictures(std::string_view key) const {
  // Checks only that each name is a text and not empty; whether such a picture exists is not
  // looked into here.
  return List<platform::Picture>(
      key, [this](const Json& v, const std::string& name) { return platform::Picture{ReadName(v, name, "picture")}; });
}

std::vector<platform::Sound> ContentEntry::Sounds(std::string_view key) const {
  return List<platform::Sound>(
      key, [this](const Json& v, const std::string& name) { return platform::Sound{ReadName(v, name, "sound")}; });
}

ContentEntry ContentEntry::Object(std::string_view key) const {
  // The key is added to the place, so errors from nested entries show the whole path: place "shop"
  // and key "Popular" give "shop Popular". The constructor refuses a value that is no object.
  return ContentEntry(Field(key), place_ + " " + std::string(key));
}

// Returns a reference into the document and copies nothing, so it stays valid only as long as the
// document does.
const Json::array_t& ContentEntry::Array(std::string_view key) const {
  const Json& value = Field(key);
  if (!value.is_array()) Fail(std::string(key) + " must hold an array, not " + Describe(value));
  return value.get_ref<const Json::array_t&>();
}

}  // namespace scrappers
