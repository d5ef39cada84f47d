// Loading and saving the player's progress: the game manager's record under "SAVEDATA".
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/Services.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Letters.h"
#include "platform/ui/Utf8.h"
#include "state/Content.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

constexpr const char* kUnreadableKey = "SAVEDATA_UNREADABLE";

// A stored value that would index a table out of range later makes the record unreadable.
void Within(std::int32_t value, std::int32_t low, std::int32_t high, const std::string& what) {
  if (value < low || value > high)
    throw std::out_of_range(what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
                            std::to_string(high));
}

// A control character has no place in a name: a NUL, for one, ends the name early wherever it
// is passed on as C text.
void RequirePrintable(const std::string& name) {
  std::size_t at = 0;
  for (std::size_t position = 1; at < name.size(); ++position) {
    const char32_t c = platform::utf8::Next(name, at);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      char code[8];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      throw std::invalid_argument("the field \"PlayerName\" holds the control character " + std::string(code) +
                                  " at character " + std::to_string(position));
    }
  }
}

// The size is checked before the text is parsed, so that no oversized document is ever built.
PlayerData ParseRecord(std::string_view text) {
  if (text.size() > PlayerData::kLargestText)
    throw std::length_error("the record holds " + std::to_string(text.size()) + " bytes, more than the " +
                            std::to_string(PlayerData::kLargestText) + " a record can");
  PlayerData record = platform::json::Parse<PlayerData>(text);
  const std::size_t nameLength = platform::LetterCount(record.PlayerName);
  if (nameLength > PlayerData::kNameLimit)
    throw std::length_error("the field \"PlayerName\" holds " + std::to_string(nameLength) + " letters, more than " +
                            std::to_string(PlayerData::kNameLimit));
  RequirePrintable(record.PlayerName);
  return record;
}

// An array shorter than the live one it is copied into leaves entries of the game unread.
template <class Entries>
void RequireEntries(const Entries& held, std::size_t needed, const char* field) {
  if (held.size() < needed)
    throw std::length_error(std::string("the field \"") + field + "\" holds " + std::to_string(held.size()) +
                            " entries, fewer than the " + std::to_string(needed) + " of the game");
}

}  // namespace

PlayerData GameManager::ReadRecord(std::string_view text) const {
  PlayerData record = ParseRecord(text);
  RequireEntries(record.Ad, Ad.size(), "Ad");
  RequireEntries(record.qCurrentValue, Quests.size(), "qCurrentValue");
  RequireEntries(record.qDone, Quests.size(), "qDone");
  RequireEntries(record.qRewardGiven, Quests.size(), "qRewardGiven");
  RequireEntries(record.ScrapperHave, ScrapperHave.size(), "ScrapperHave");
  RequireEntries(record.ScrapperStarPower, ScrapperHave.size(), "ScrapperStarPower");
  RequireEntries(record.ScrapperLevel, ScrapperHave.size(), "ScrapperLevel");
  RequireEntries(record.ScrapperLevelRank, ScrapperHave.size(), "ScrapperLevelRank");
  RequireEntries(record.ScrapperPoints, ScrapperHave.size(), "ScrapperPoints");
  RequireEntries(record.ScrapperTrophys, ScrapperHave.size(), "ScrapperTrophys");
  for (std::size_t i = 0; i < ScrapperHave.size(); ++i) {
    Within(record.ScrapperLevel[i], 1, kPowerLevels, "the field \"ScrapperLevel\" at entry " + std::to_string(i));
    Within(record.ScrapperLevelRank[i], 1, ProgressTables::kRanks,
           "the field \"ScrapperLevelRank\" at entry " + std::to_string(i));
  }
  Within(record.Level, 1, static_cast<std::int32_t>(MaxLevelXp.size()), "the field \"Level\"");
  Within(record.IconIndex, 0, static_cast<std::int32_t>(BSO.size()) - 1, "the field \"IconIndex\"");
  return record;
}

// The record was checked whole by ReadRecord, so no copy below can fail part way.
void GameManager::LoadData() {
  pData = ReadRecord(StoredRecordText(*Engine().store));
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

// What the joined parts have not stored yet goes in the same commit: one durable write a frame,
// and never a record that holds a box whose history entry was lost.
void GameManager::SaveData() {
  platform::StoreBatch batch;
  batch.SetString(kSaveDataKey, LiveRecordText());
  std::vector<const SaveHook*> added;
  for (const SaveHook& hook : saveHooks_)
    if (hook.addUnwritten(batch)) added.push_back(&hook);
  Engine().store->Commit(batch);
  for (const SaveHook* hook : added) hook->written();
}

// As a returning start would: the record in the store becomes the live state, and the main
// screen shows it.
void GameManager::TakeStoredProgress() {
  LoadData();
  // Shown as at a start: an Arabic nickname in its display form.
  NickNameText->SetText(ShapeTyped(PlayerName));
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
  TrySave(true);
}

// The record stays as it was stored last and the next save point tries again. The player hears
// of it once until a save succeeds, so that no one plays on believing the progress is kept.
void GameManager::TrySave(bool tellPlayer) {
  try {
    SaveData();
    lastSaveFailed_ = false;
    saving_.Succeeded(*Engine().log);
  } catch (const std::exception& e) {
    saving_.Failed(*Engine().log, e.what());
    if (tellPlayer && !lastSaveFailed_) Alert(ShapeForDisplay(*Engine().store, Lang().CANNOT_SAVE));
    lastSaveFailed_ = true;
  }
}

std::string GameManager::StoredRecordText(platform::KeyValueStore& store) {
  std::string text = store.GetString(kSaveDataKey);
  // A text value would have come back, whatever the fallback.
  if (text.empty() && store.HasKey(kSaveDataKey) && store.GetString(kSaveDataKey, "-") == "-")
    throw std::invalid_argument("it is the integer " + std::to_string(store.GetInt(kSaveDataKey)) +
                                ", not the text of a record");
  return text;
}

// The reset that follows overwrites the progress at the next save; the value it came from is
// kept under a key of its own, so that someone can still recover it by hand. One larger than any
// real record is not kept: every start would read it again.
void GameManager::KeepUnreadableRecord(const std::string& reason) {
  platform::KeyValueStore& store = *Engine().store;
  platform::Log& log = *Engine().log;
  const std::string lead = "the save record is unreadable (" + reason + "); ";
  if (!store.HasKey(kSaveDataKey)) {
    log.Error("the save record is missing (" + reason + "); progress starts from the reset state");
    return;
  }
  const std::string text = store.GetString(kSaveDataKey);
  const bool isText = !text.empty() || store.GetString(kSaveDataKey, "-") != "-";
  if (isText && text.empty()) {
    log.Error("the save record is empty (" + reason + "); progress starts from the reset state");
    return;
  }
  if (text.size() > PlayerData::kLargestText) {
    log.Error(lead + "at " + std::to_string(text.size()) +
              " bytes it is larger than any record and is not kept; progress starts from the reset state");
    return;
  }
  const auto same = [&](const std::string& key) {
    return isText ? store.GetString(key, "-") == text : store.GetString(key, "-") == "-" &&
                                                            store.GetInt(key) == store.GetInt(kSaveDataKey);
  };
  std::string key = kUnreadableKey;
  for (int n = 2; store.HasKey(key) && !same(key); ++n) key = kUnreadableKey + std::to_string(n);
  if (isText) store.SetString(key, text);
  else store.SetInt(key, store.GetInt(kSaveDataKey));
  log.Error(lead + "its value is kept under the key " + key + " and progress starts from the reset state");
}

}  // namespace scrappers
