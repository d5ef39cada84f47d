/*
 * Reads and writes the history of opened boxes as JSON. Reading is strict: each object must have
 * exactly the expected keys, with values of the right type and range, and the first fault ends the
 * read with a message and no entries. Writing builds each entry's text on its own, joins the texts
 * into a list and wraps that with the version. Reader and writer name the same keys, so a change
 * to one needs the same change to the other.
 */
#include "history/BoxHistory.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/json/JsonWriter.h"
#include "platform/system/DateTime.h"
#include "state/Content.h"
#include "state/PlayerData.h"

namespace scrappers::history {

namespace {

using platform::json::Json;

// Thrown by the checks below and caught in ReadBoxHistoryJson, which turns it into the result's
// error text.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Currencies are numbered from 0, so 2 is the highest one accepted.
constexpr std::int32_t kCurrencies = 3;
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
// A box gives each scrapper, or its star power, once at most.
constexpr std::size_t kLongestIdList = PlayerData::kScrappers;

// Reads one object's fields, naming the object in every fault.
class Fields {
 public:
  // Refuses unknown keys at once; a missing key is found only when At asks for it, so every
  // required field must be read. Keeps a reference to the object, which must outlive this reader.
  Fields(const Json& object, std::string where, std::initializer_list<const char*> keys)
      : object_(object), where_(std::move(where)) {
    if (!object.is_object()) throw Fault(where_ + " is not an object");
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (const char* expected : keys) known = known || key == expected;
      if (!known) throw Fault(where_ + " has the unknown key \"" + key + "\"");
    }
  }

  const Json& At(const char* key) const {
    const auto it = object_.find(key);
    if (it == object_.end()) throw Fault(Name(key) + " is missing");
    return *it;
  }

  // A number written with a fraction part, such as 5.0, is refused too, since the parser holds it
  // as floating point.
  std::int32_t Int(const char* key, std::int32_t low, std::int32_t high) const {
    const Json& value = At(key);
    if (!value.is_number_integer()) throw Fault(Name(key) + " is not a whole number");
    return IntWithin(value, Name(key), low, high);
  }

  double Real(const char* key, double low, double high) const { return RealWithin(At(key), Name(key), low, high); }

  // An overlong list is refused here, before any of its entries is looked at.
  const Json& Array(const char* key, std::size_t longest) const {
    const Json& value = At(key);
    if (!value.is_array()) throw Fault(Name(key) + " is not a list");
    if (value.size() > longest)
      throw Fault(Name(key) + " holds " + std::to_string(value.size()) + " entries, more than " +
                  std::to_string(longest));
    return value;
  }

  std::string Name(const char* key) const { return where_ + ": \"" + key + "\""; }

  // Compares in the type the parser stored, so that a value above the signed 64-bit range is not
  // first turned into a negative one. An unsigned value is not compared with `low`, so `low` must
  // be 0 or less, and `high` must not be negative. The final cast loses nothing, as the value is
  // within 32 bits by then.
  static std::int32_t IntWithin(const Json& value, const std::string& name, std::int32_t low, std::int32_t high) {
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                                                 : value.get<std::int64_t>() <= high;
    const bool above = value.is_number_unsigned() || value.get<std::int64_t>() >= low;
    if (!fits || !above)
      throw Fault(name + " is " + value.dump() + ", not " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<std::int32_t>(value.get<std::int64_t>());
  }

  // Both bounds are allowed, and whole numbers are accepted as well: a chance may be written as 1.
  static double RealWithin(const Json& value, const std::string& name, double low, double high) {
    if (!value.is_number()) throw Fault(name + " is not a number");
    const double real = value.get<double>();
    if (!std::isfinite(real) || real < low || real > high)
      throw Fault(name + " is " + value.dump() + ", outside " + Json(low).dump() + " to " + Json(high).dump());
    return real;
  }

 private:
  const Json& object_;
  std::string where_;
};

// An id must be below the number of scrappers. Entries are counted from 1 in the messages, so a
// fault in list[0] is reported as "entry 1".
std::vector<std::int32_t> Ids(const Fields& fields, const char* key) {
  const Json& list = fields.Array(key, kLongestIdList);
  std::vector<std::int32_t> ids;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string name = fields.Name(key) + " entry " + std::to_string(i + 1);
    if (!list[i].is_number_integer()) throw Fault(name + " is not a whole number");
    ids.push_back(Fields::IntWithin(list[i], name, 0, static_cast<std::int32_t>(PlayerData::kScrappers) - 1));
  }
  return ids;
}

BoxExpectation ReadExpectation(const Json& object, const std::string& where) {
  const Fields fields(object, where + " \"expected\"",
                      {"new", "rarities", "starPower", "coins", "gems", "stars", "points", "trophies"});
  BoxExpectation expected;
  expected.newScrapper = fields.Real("new", 0, 1);
  const Json& rarities = fields.Array("rarities", kRarities);
  // Array has already refused a longer list, so this catches the shorter ones; the loop below
  // relies on one entry for each rarity.
  if (rarities.size() != kRarities)
    throw Fault(fields.Name("rarities") + " holds " + std::to_string(rarities.size()) + " entries, not " +
                std::to_string(kRarities));
  for (std::size_t r = 0; r < kRarities; ++r)
    expected.newByRarity[r] =
        Fields::RealWithin(rarities[r], fields.Name("rarities") + " entry " + std::to_string(r + 1), 0, 1);
  expected.starPower = fields.Real("starPower", 0, 1);
  constexpr double kMost = kLargest;
  expected.coins = fields.Real("coins", 0, kMost);
  expected.gems = fields.Real("gems", 0, kMost);
  expected.stars = fields.Real("stars", 0, kMost);
  expected.points = fields.Real("points", 0, kMost);
  expected.trophies = fields.Real("trophies", 0, kMost);
  return expected;
}

// `position` counts from 0 and the messages from 1: the first entry is "box 1", and the faults of
// its expectation begin with the same words.
BoxHistoryEntry ReadEntry(const Json& object, std::size_t position) {
  const std::string where = "box " + std::to_string(position + 1);
  const Fields fields(object, where,
                      {"kind", "time", "currency", "amount", "new", "starPowers", "points", "trophies", "expected"});
  BoxHistoryEntry entry;
  entry.kind = fields.Int("kind", 0, static_cast<std::int32_t>(kBoxKinds) - 1);
  const Json& time = fields.At("time");
  // The type is tested first, because get<std::string> throws on any other type, and that
  // exception is not a Fault.
  if (!time.is_string() || !platform::ParseDateTime(time.get<std::string>()))
    throw Fault(fields.Name("time") + " is " + platform::json::Excerpt(time, 40) +
                ", not a time such as \"2026-12-24 23:50:00\"");
  entry.time = time.get<std::string>();
  entry.currency = fields.Int("currency", 0, kCurrencies - 1);
  entry.amount = fields.Int("amount", 0, kLargest);
  entry.newScrappers = Ids(fields, "new");
  entry.starPowers = Ids(fields, "starPowers");
  entry.points = fields.Int("points", 0, kLargest);
  entry.trophies = fields.Int("trophies", 0, kLargest);
  entry.expected = ReadExpectation(fields.At("expected"), where);
  return entry;
}

}  // namespace

// All or nothing: a fault in the last box also discards those read before it, since the result is
// built anew with only the error.
BoxHistoryRead ReadBoxHistoryJson(const Json& document) {
  try {
    const Fields fields(document, "the history", {"version", "boxes"});
    const Json& version = fields.At("version");
    // Checked before the boxes, so that a history of another version is reported as that and not
    // as a fault in some box.
    if (!version.is_number_integer() || version.get<std::int64_t>() != kBoxHistoryVersion)
      throw Fault("the history is of version " + platform::json::Excerpt(version, 20) + ", not " +
                  std::to_string(kBoxHistoryVersion));
    // A history with more than kKeptBoxes entries is refused, not shortened.
    const Json& boxes = fields.Array("boxes", kKeptBoxes);
    BoxHistoryRead read;
    for (std::size_t i = 0; i < boxes.size(); ++i) read.entries.push_back(ReadEntry(boxes[i], i));
    return read;
  } catch (const Fault& fault) {
    return {.entries = {}, .error = fault.what()};
  }
}

// Only the parsing can fail here with a JSON error of its own; faults in the content come back as
// the error of ReadBoxHistoryJson.
BoxHistoryRead ReadBoxHistory(std::string_view text) {
  try {
    return ReadBoxHistoryJson(platform::json::ParseDocument(text));
  } catch (const platform::json::Error& error) {
    return {.entries = {}, .error = std::string("the history is not JSON: ") + platform::json::Reason(error)};
  }
}

// Written as text first: the text is the one form, and a box is written far more often than a
// whole history is exported.
Json BoxHistoryJson(const Entries& entries) { return platform::json::ParseDocument(WriteBoxHistory(entries)); }

// Writes every key that ReadEntry and ReadExpectation ask for and no other, as they refuse both
// missing and unknown ones.
std::string EntryText(const BoxHistoryEntry& entry) {
  platform::json::JsonWriter out;
  out.BeginObject()
      .Key("kind").Int(entry.kind)
      .Key("time").String(entry.time)
      .Key("currency").Int(entry.currency)
      .Key("amount").Int(entry.amount)
      .Key("new").IntArray(entry.newScrappers)
      .Key("starPowers").IntArray(entry.starPowers)
      .Key("points").Int(entry.points)
      .Key("trophies").Int(entry.trophies)
      .Key("expected").BeginObject()
      .Key("new").Real(entry.expected.newScrapper)
      .Key("rarities").BeginArray();
  for (const double r : entry.expected.newByRarity) out.Real(r);
  out.EndArray()
      .Key("starPower").Real(entry.expected.starPower)
      .Key("coins").Real(entry.expected.coins)
      .Key("gems").Real(entry.expected.gems)
      .Key("stars").Real(entry.expected.stars)
      .Key("points").Real(entry.expected.points)
      .Key("trophies").Real(entry.expected.trophies)
      .EndObject()
      .EndObject();
  return out.Take();
}

// Joins the texts from index `first` on, leaving out those before it; when none are left the
// result is "[]".
std::string EntryList(const std::deque<std::string>& entryTexts, std::size_t first) {
  std::size_t length = 2;
  // Counts a comma for every text, one more than is written: texts of 10 and 20 characters reserve
  // 34 and fill 33.
  for (std::size_t i = first; i < entryTexts.size(); ++i) length += entryTexts[i].size() + 1;
  std::string out;
  out.reserve(length);
  out += '[';
  for (std::size_t i = first; i < entryTexts.size(); ++i) {
    if (i > first) out += ',';
    out += entryTexts[i];
  }
  out += ']';
  return out;
}

// Keys in the order the reader names them: "version", then "boxes".
std::string HistoryText(std::string_view entryList) {
  // The list goes in as it stands, without escaping, so it must already be a JSON array such as
  // EntryList returns.
  return "{\"version\":" + std::to_string(kBoxHistoryVersion) + ",\"boxes\":" + std::string(entryList) + "}";
}

std::string WriteBoxHistory(const Entries& entries) {
  std::deque<std::string> texts;
  for (const BoxHistoryEntry& entry : entries) texts.push_back(EntryText(entry));
  return HistoryText(EntryList(texts));
}

// The newest entry is at the back and the oldest are dropped from the front. This keeps the
// history within the length that the reader accepts.
void Append(Entries& entries, BoxHistoryEntry entry) {
  entries.push_back(std::move(entry));
  while (entries.size() > kKeptBoxes) entries.pop_front();
}

}  // namespace scrappers::history
