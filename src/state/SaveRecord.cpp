// Loading and saving the player's progress: the game manager's record under "SAVEDATA".
#include <stdexcept>
#include <string>

#include "boxes/OpenScript.h"
#include "history/BoxHistoryKeeper.h"
#include "platform/Services.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Utf8.h"
#include "state/Content.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

constexpr const char* kUnreadableKey = "SAVEDATA_UNREADABLE";

// A stored value that would index a table out of range later makes the record unreadable.
void Within(std::int32_t value, std::int32_t low, std::int32_t high, const char* what) {
  if (value < low || value > high)
    throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                            ".." + std::to_string(high));
}

// The numbers are checked on the parsed document, before any of them is converted to a field.
PlayerData ParseRecord(std::string_view text) {
  const platform::json::Json document = platform::json::ParseDocument(text);
  platform::json::RequireInt32Numbers(document);
  PlayerData record = document.get<PlayerData>();
  const std::size_t nameLength = platform::utf8::CodePoints(record.PlayerName);
  if (nameLength > PlayerData::kNameLimit)
    throw std::length_error("the nickname holds " + std::to_string(nameLength) + " characters, more than " +
                            std::to_string(PlayerData::kNameLimit));
  return record;
}

// An array shorter than the live one it is copied into leaves entries of the game unread.
void RequireEntries(std::size_t held, std::size_t needed, const char* what) {
  if (held < needed)
    throw std::length_error(std::string(what) + " holds " + std::to_string(held) + " entries, fewer than the " +
                            std::to_string(needed) + " of the game");
}

}  // namespace

PlayerData GameManager::ReadRecord(std::string_view text) const {
  PlayerData record = ParseRecord(text);
  RequireEntries(record.Ad.size(), Ad.size(), "Ad");
  for (const auto* quests : {&record.qDone, &record.qRewardGiven})
    RequireEntries(quests->size(), Quests.size(), "a quest array");
  RequireEntries(record.qCurrentValue.size(), Quests.size(), "qCurrentValue");
  RequireEntries(record.ScrapperHave.size(), ScrapperHave.size(), "ScrapperHave");
  RequireEntries(record.ScrapperStarPower.size(), ScrapperHave.size(), "ScrapperStarPower");
  for (const auto* perScrapper : {&record.ScrapperLevel, &record.ScrapperLevelRank, &record.ScrapperPoints,
                                  &record.ScrapperTrophys})
    RequireEntries(perScrapper->size(), ScrapperHave.size(), "a per-scrapper array");
  for (std::size_t i = 0; i < ScrapperHave.size(); ++i) {
    Within(record.ScrapperLevel[i], 1, kPowerLevels, "a power level");
    Within(record.ScrapperLevelRank[i], 1, ProgressTables::kRanks, "a trophy rank");
  }
  Within(record.Level, 1, static_cast<std::int32_t>(MaxLevelXp.size()), "the player level");
  Within(record.IconIndex, 0, static_cast<std::int32_t>(BSO.size()) - 1, "the profile icon");
  return record;
}

// The record was checked whole by ReadRecord, so no copy below can fail part way.
void GameManager::LoadData() {
  pData = ReadRecord(Engine().store->GetString(kSaveDataKey));
  for (std::size_t i = 0; i < Ad.size(); ++i) Ad[i] = pData.Ad.at(i);
  for (std::size_t i = 0; i < Quests.size(); ++i) {
    qCurrentValue.at(i) = pData.qCurrentValue.at(i);
    qDone.at(i) = pData.qDone.at(i);
    qRewardGiven.at(i) = pData.qRewardGiven.at(i);
  }
  for (std::size_t i = 0; i < ScrapperHave.size(); ++i) {
    ScrapperHave[i] = pData.ScrapperHave.at(i);
    ScrapperStarPower.at(i) = pData.ScrapperStarPower.at(i);
    ScrapperLevel.at(i) = pData.ScrapperLevel.at(i);
    ScrapperLevelRank.at(i) = pData.ScrapperLevelRank.at(i);
    ScrapperPoints.at(i) = pData.ScrapperPoints.at(i);
    ScrapperTrophys.at(i) = pData.ScrapperTrophys.at(i);
  }
  PlayerName = pData.PlayerName;
  Coins = pData.Coins;
  Gems = pData.Gems;
  Stars = pData.Stars;
  Level = pData.Level;
  CurrentXp = pData.CurrentXp;
  Music = pData.Music;
  IconIndex = pData.IconIndex;
  CurrentTrophys = pData.CurrentTrophys;
  Sfx = pData.Sfx;
}

std::string GameManager::LiveRecordText() {
  for (std::size_t i = 0; i < Ad.size(); ++i) pData.Ad.at(i) = Ad[i];
  for (std::size_t i = 0; i < Quests.size(); ++i) {
    pData.qCurrentValue.at(i) = qCurrentValue.at(i);
    pData.qDone.at(i) = qDone.at(i);
    pData.qRewardGiven.at(i) = qRewardGiven.at(i);
  }
  for (std::size_t i = 0; i < ScrapperHave.size(); ++i) {
    pData.ScrapperHave.at(i) = ScrapperHave[i];
    pData.ScrapperStarPower.at(i) = ScrapperStarPower.at(i);
    pData.ScrapperLevel.at(i) = ScrapperLevel.at(i);
    pData.ScrapperLevelRank.at(i) = ScrapperLevelRank.at(i);
    pData.ScrapperPoints.at(i) = ScrapperPoints.at(i);
    pData.ScrapperTrophys.at(i) = ScrapperTrophys.at(i);
  }
  pData.PlayerName = PlayerName;
  pData.Coins = Coins;
  pData.Gems = Gems;
  pData.Stars = Stars;
  pData.CurrentXp = CurrentXp;
  pData.Level = Level;
  pData.Music = Music;
  pData.Sfx = Sfx;
  pData.IconIndex = IconIndex;
  pData.CurrentTrophys = CurrentTrophys;
  return platform::json::ToCompact(pData);
}

// The boxes the history has not stored yet go in the same commit: one durable write a frame, and
// never a record that holds a box whose history entry was lost.
void GameManager::SaveData() {
  platform::StoreBatch batch;
  batch.SetString(kSaveDataKey, LiveRecordText());
  BoxHistoryKeeper* history = OS ? OS->History.get() : nullptr;
  const bool withHistory = history != nullptr && history->AddUnwritten(batch);
  Engine().store->Commit(batch);
  if (withHistory) history->Written();
}

// As a returning start would: the record in the store becomes the live state, and the main
// screen shows it.
void GameManager::TakeStoredProgress() {
  LoadData();
  NickNameText->SetText(PlayerName);
  ChooseNicknameFont();
  MainPanelElements_ON();
}

void GameManager::SaveProgress() {
  saveRequested_ = true;
  SaveIfRequested();
}

void GameManager::SaveIfRequested() {
  const std::uint64_t frame = GetScene().Time().frame;
  if (!saveRequested_ || frame == savedFrame_) return;
  saveRequested_ = false;
  savedFrame_ = frame;
  TrySave("the progress could not be saved", true);
}

// The record stays as it was stored last and the next save point tries again. The player hears
// of it once until a save succeeds, so that no one plays on believing the progress is kept.
void GameManager::TrySave(const char* failure, bool tellPlayer) {
  try {
    SaveData();
    lastSaveFailed_ = false;
  } catch (const std::exception& e) {
    Engine().log->Error(std::string(failure) + ": " + e.what());
    if (tellPlayer && !lastSaveFailed_) Alert(ShapeForDisplay(*Engine().store, Lang().CANNOT_SAVE));
    lastSaveFailed_ = true;
  }
}

// The reset that follows overwrites the progress at the next save; the text it came from is
// kept under a key of its own, so that it can still be recovered by hand.
void GameManager::KeepUnreadableRecord(const std::string& text, const std::string& reason) {
  platform::KeyValueStore& store = *Engine().store;
  if (text.empty()) {
    Engine().log->Error("the save record is missing or empty (" + reason + "); progress starts from the reset state");
    return;
  }
  std::string key = kUnreadableKey;
  for (int n = 2; store.HasKey(key) && store.GetString(key) != text; ++n) key = kUnreadableKey + std::to_string(n);
  store.SetString(key, text);
  Engine().log->Error("the save record could not be read (" + reason + "); its text is kept under the key " + key +
                      " and progress starts from the reset state");
}

}  // namespace scrappers
