#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

// The boxes the player opened to the end, kept as JSON beside the save record and not in it, so
// that the record's own format stays as it is. StoredBoxHistory.h says how the store keeps them.
namespace scrappers::history {

// Where earlier versions kept the whole history as one text; the keys of the store's layout
// are named after it.
inline constexpr const char* kBoxHistoryKey = "BoxHistory";
// Where a stored history that could not be read is kept, so that nothing is lost.
inline constexpr const char* kUnreadableBoxHistoryKey = "BoxHistory_UNREADABLE";
// Only the newest are kept.
inline constexpr std::size_t kKeptBoxes = 500;
inline constexpr std::int32_t kBoxHistoryVersion = 1;
inline constexpr std::size_t kRarities = 7;

// What the odds promised when the box was opened: chances and expected amounts for one box.
struct BoxExpectation {
  double newScrapper = 0;
  // Expected new scrappers of each rarity (they add up to newScrapper).
  std::array<double, kRarities> newByRarity{};
  double starPower = 0;
  double coins = 0;
  double gems = 0;
  double stars = 0;
  double points = 0;
  double trophies = 0;

  friend bool operator==(const BoxExpectation&, const BoxExpectation&) = default;
};

// One box opened to the end: its kind, when, what it gave, and what was expected of it.
struct BoxHistoryEntry {
  std::int32_t kind = 0;
  // Local time, "2026-12-24 23:50:00".
  std::string time;
  // 0 coins, 1 gems, 2 star points.
  std::int32_t currency = 0;
  std::int32_t amount = 0;
  // Scrapper ids, in the order they came.
  std::vector<std::int32_t> newScrappers;
  std::vector<std::int32_t> starPowers;
  std::int32_t points = 0;
  std::int32_t trophies = 0;
  BoxExpectation expected;

  friend bool operator==(const BoxHistoryEntry&, const BoxHistoryEntry&) = default;
};

using Entries = std::deque<BoxHistoryEntry>;

// A history read back: the entries oldest first, or the fault that made it unreadable.
struct BoxHistoryRead {
  Entries entries;
  // Empty when the history was read; otherwise what was wrong, naming the entry and the field.
  std::string error;
  bool ok() const { return error.empty(); }
};

// Checks everything: the version, at most kKeptBoxes entries, every field present with its type
// and in its range. Nothing is taken from a history with a fault.
BoxHistoryRead ReadBoxHistory(std::string_view text);
BoxHistoryRead ReadBoxHistoryJson(const platform::json::Json& document);

platform::json::Json BoxHistoryJson(const Entries& entries);
// Compact JSON text, the form of a progress file and of kBoxHistoryKey.
std::string WriteBoxHistory(const Entries& entries);
// One entry's text, as the store keeps each box; the history's text joins them.
std::string EntryText(const BoxHistoryEntry& entry);
// The entries' texts from `first` on as a JSON list, and the history's text around such a list.
std::string EntryList(const std::deque<std::string>& entryTexts, std::size_t first = 0);
std::string HistoryText(std::string_view entryList);

// Adds the entry and drops the oldest beyond kKeptBoxes.
void Append(Entries& entries, BoxHistoryEntry entry);

}  // namespace scrappers::history
