#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace scrappers {

// The store's keys of the record and of the marker that tells a returning start from a first one.
inline constexpr const char* kSaveDataKey = "SAVEDATA";
inline constexpr const char* kFirstStartKey = "FIRST";
// Set once a nickname has been confirmed with the terms accepted: until then every start shows
// the nickname panel again.
inline constexpr const char* kNicknameChosenKey = "NicknameChosen";

// The save record: all of the player's progress, stored as compact JSON under "SAVEDATA". The
// fields, in this order, are the keys of the stored text.
struct PlayerData {
  static constexpr std::size_t kAdFlags = 4;
  static constexpr std::size_t kScrappers = 68;
  static constexpr std::size_t kQuests = 15;
  // The longest nickname in code points: the nickname field takes no more.
  static constexpr std::size_t kNameLimit = 16;
  // The longest stored text a record may take: a real one, with the longest name, is near 2 KB.
  static constexpr std::size_t kLargestText = 1u << 20;

  std::string PlayerName;
  std::vector<bool> Ad = std::vector<bool>(kAdFlags);
  std::vector<bool> ScrapperHave = std::vector<bool>(kScrappers);
  std::vector<bool> ScrapperStarPower = std::vector<bool>(kScrappers);
  std::vector<std::int32_t> ScrapperLevel = std::vector<std::int32_t>(kScrappers);
  std::vector<std::int32_t> ScrapperLevelRank = std::vector<std::int32_t>(kScrappers);
  std::vector<std::int32_t> ScrapperPoints = std::vector<std::int32_t>(kScrappers);
  std::vector<std::int32_t> ScrapperTrophys = std::vector<std::int32_t>(kScrappers);
  std::int32_t Coins = 0;
  std::int32_t Gems = 0;
  std::int32_t Stars = 0;
  std::int32_t Level = 0;
  std::int32_t CurrentXp = 0;
  std::int32_t IconIndex = 0;
  std::int32_t ScrapIndex = 0;
  std::int32_t CurrentTrophys = 0;
  bool Music = false;
  bool Sfx = false;
  std::vector<std::int32_t> qCurrentValue = std::vector<std::int32_t>(kQuests);
  std::vector<bool> qDone = std::vector<bool>(kQuests);
  std::vector<bool> qRewardGiven = std::vector<bool>(kQuests);
};

// Every key must appear: a record without "Coins" read as 0 coins would quietly cost the
// player what they had. Keys the record does not declare are ignored.
SCRAPPERS_JSON_RECORD(PlayerData, PlayerName, Ad, ScrapperHave, ScrapperStarPower, ScrapperLevel, ScrapperLevelRank,
                      ScrapperPoints, ScrapperTrophys, Coins, Gems, Stars, Level, CurrentXp, IconIndex, ScrapIndex,
                      CurrentTrophys, Music, Sfx, qCurrentValue, qDone, qRewardGiven)

}  // namespace scrappers
