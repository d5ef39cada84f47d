#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "history/BoxHistory.h"
#include "platform/json/Json.h"

namespace platform {
class KeyValueStore;
}

namespace scrappers {

class GameManager;

// The player's progress as one JSON file a person can keep: the save record, the settings the
// store keeps beside it, and the box history. An import checks the whole file first, by the
// same rules as a load, and keeps the progress it replaces under keys of their own.
namespace progress_file {

inline constexpr const char* kFormat = "Scrappers progress";
inline constexpr std::int32_t kVersion = 1;
inline constexpr const char* kFileName = "scrappers-progress.json";
inline constexpr const char* kRecordBeforeImportKey = "SAVEDATA_BEFORE_IMPORT";
inline constexpr const char* kHistoryBeforeImportKey = "BoxHistory_BEFORE_IMPORT";
// Far more than a file of 500 boxes, and little enough to read at once.
inline constexpr std::uintmax_t kLargestFile = 8u << 20;

// The settings kept beside the save record, which the file carries: a language code, a switch
// stored as 0 or 1, the text size's percentage, the player's keys (the file holds them as the
// array the store keeps), one of a few choices stored as its number from 0, or a count of 0 or
// more (the catch game's best total). A new setting of one of these kinds belongs in this list.
enum class SettingKind { Language, Switch, TextSize, Keys, Choice, Count };
struct StoredSetting {
  const char* key;
  SettingKind kind;
  std::int32_t choices = 0;  // how many a choice has
};
extern const std::vector<StoredSetting> kStoredSettings;

// What is wrong with a file, or why it could not be written; the text names the fault.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file checked whole: what an import writes.
struct Progress {
  std::string record;  // compact JSON, as stored under "SAVEDATA"
  std::vector<std::pair<std::string, platform::json::Json>> settings;
  std::optional<history::Entries> history;
};

// The file's text for `record` (a save record's JSON text) and the settings and history in the store.
std::string Write(platform::KeyValueStore& store, std::string_view record);
// Throws Fault when the file cannot be written; a file of that name is replaced whole or not at all.
void WriteFile(const std::filesystem::path& file, std::string_view text);

// Throws Fault when the file is missing, unreadable or larger than kLargestFile.
std::string ReadFile(const std::filesystem::path& file);
// Checks everything the game would check loading it; throws Fault naming the first fault.
Progress Read(std::string_view text, const GameManager& gm);
// Keeps `current` (the record being replaced) and the stored history aside, then writes the
// file's progress, so that the next start is a returning one with it: all in one commit.
void Apply(platform::KeyValueStore& store, const Progress& progress, std::string_view current);

// Where the settings' button writes: the documents folder's kFileName. Throws Fault when the
// system names no documents folder.
std::filesystem::path DocumentsFile();

}  // namespace progress_file
}  // namespace scrappers
