/*
 * Carries a player's progress between the store and a JSON file. On the way out, Write gathers the
 * record, the known settings and the box history into one text, which WriteFile puts on disk. On
 * the way in, ReadFile loads the text, Read checks it and returns a Progress without changing the
 * store, and Apply commits that Progress as one batch. Problems found on the way are thrown as
 * Fault, with a message that names the cause.
 */
#include "profile/ProgressFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "boxes/SkipReveals.h"
#include "history/BoxHistory.h"
#include "history/StoredBoxHistory.h"
#include "localisation/LanguageController.h"
#include "localisation/ShapeForDisplay.h"
#include "minigame/CatchBest.h"
#include "platform/scene/TextSizeSetting.h"
#include "platform/store/KeyValueStore.h"
#include "profile/ControlsController.h"
#include "platform/system/DocumentsFolder.h"
#include "profile/SettingsController.h"
#include "roster/RosterShelf.h"
#include "state/GameManager.h"

namespace scrappers::progress_file {

// Write and Read share this table: a key not listed here is not exported and is refused on import.
// The kind picks the check and the way of writing. A new kind needs its own branch in
// CheckSetting, or it is held to 0 or 1 like a switch.
const std::vector<StoredSetting> kStoredSettings = {
    {kLanguageKey, SettingKind::Language},
    {kSkipRevealsKey, SettingKind::Switch},
    {kReducedMotionKey, SettingKind::Switch},
    {kTextSizeKey, SettingKind::TextSize},
    {kControlsKey, SettingKind::Keys},
    {kRosterSortKey, SettingKind::Choice, kRosterSorts},
    {kRosterFilterKey, SettingKind::Choice, kRosterFilters},
    {kCatchBestKey, SettingKind::Count},
};

namespace {

using platform::json::Json;

const StoredSetting* SettingNamed(std::string_view key) {
  for (const StoredSetting& setting : kStoredSettings)
    if (key == setting.key) return &setting;
  return nullptr;
}

// A setting's value as the file holds it, or the fault in it.
void CheckSetting(const StoredSetting& setting, const Json& value) {
  const std::string where = std::string("the setting \"") + setting.key + "\"";
  if (setting.kind == SettingKind::Language) {
    // The type is tested before the value is taken as a string; a name without a language file is
    // no language of the game.
    if (!value.is_string() || LanguageController::LanguageFile(value.get<std::string>()).empty())
      throw Fault(where + " is " + platform::json::Excerpt(value, 40) + ", not a language of the game");
    return;
  }
  if (setting.kind == SettingKind::TextSize) {
    const auto& steps = platform::TextSizeSetting::kPercents;
    if (!value.is_number_integer() || std::find(steps.begin(), steps.end(), value.get<std::int64_t>()) == steps.end())
      throw Fault(where + " is " + platform::json::Excerpt(value, 40) + ", not 100, 125 or 150");
    return;
  }
  if (setting.kind == SettingKind::Choice) {
    // With 3 choices, 0 to 2 pass and 3 is refused.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() >= setting.choices)
      throw Fault(where + " is " + platform::json::Excerpt(value, 40) + ", not a number from 0 to " +
                  std::to_string(setting.choices - 1));
    return;
  }
  if (setting.kind == SettingKind::Keys) {
    // The array is turned back into text so that the rule for stored keys, KeysFromText, also
    // decides here.
    if (!value.is_array() || !KeysFromText(value.dump()))
      throw Fault(where + " is " + platform::json::Excerpt(value, 40) + ", not one free key for each command");
    return;
  }
  if (setting.kind == SettingKind::Count) {
    // The upper bound matters because Apply stores the number as 32 bits: 2147483647 passes,
    // 2147483648 does not.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
      throw Fault(where + " is " + platform::json::Excerpt(value, 40) + ", not a whole number of 0 or more");
    return;
  }
  // Kinds without a branch above end here, which leaves the switches.
  if (!value.is_number_integer() || (value.get<std::int64_t>() != 0 && value.get<std::int64_t>() != 1))
    throw Fault(where + " is " + platform::json::Excerpt(value, 40) + ", not 0 or 1");
}

Json Document(std::string_view text) {
  try {
    return platform::json::ParseDocument(text);
  } catch (const platform::json::Error& e) {
    // The parser's error becomes a Fault, so that a bad file and a bad record are reported the
    // same way.
    throw Fault("the file is not JSON: " + platform::json::Reason(e));
  }
}

}  // namespace

std::string Write(platform::KeyValueStore& store, std::string_view record) {
  Json file = Json::object();
  file["format"] = kFormat;
  file["version"] = kVersion;
  file["record"] = Document(record);
  Json settings = Json::object();
  for (const StoredSetting& setting : kStoredSettings) {
    // A setting that was never stored stays out of the file, and importing that file then leaves
    // the reader's own value alone.
    if (!store.HasKey(setting.key)) continue;
    if (setting.kind == SettingKind::Language) {
      settings[setting.key] = store.GetString(setting.key);
    } else if (setting.kind == SettingKind::Keys) {
      // Keys the store holds in a form the game would not read hold nothing worth carrying.
      const std::string keys = store.GetString(setting.key);
      // Checked first, then parsed, so that the file holds a real JSON array and not a string with
      // an array inside.
      if (KeysFromText(keys)) settings[setting.key] = platform::json::ParseDocument(keys);
    } else if (setting.kind == SettingKind::Choice) {
      // A choice this game does not know is read as the first one; the file leaves it out.
      const std::int32_t choice = store.GetInt(setting.key);
      if (choice >= 0 && choice < setting.choices) settings[setting.key] = choice;
    } else if (setting.kind == SettingKind::Count) {
      // One the game would read as none carries nothing.
      if (const std::int32_t count = store.GetInt(setting.key, -1); count >= 0) settings[setting.key] = count;
    } else {
      settings[setting.key] = store.GetInt(setting.key);
    }
  }
  file["settings"] = std::move(settings);
  // One that cannot be read would make the file unreadable too.
  if (const std::optional<history::BoxHistoryRead> stored = history::ReadStoredBoxHistory(store)) {
    if (!stored->ok()) throw Fault("the box history in the store cannot be read: " + stored->error);
    file["history"] = history::BoxHistoryJson(stored->entries);
  }
  return file.dump(2) + "\n";
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::error_code error;
  // A failure here is not reported at once: the file cannot be opened in a missing folder, and the
  // check after writing throws.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // Written beside it and renamed over it, so that an old file is never left half replaced.
  std::filesystem::path partial = file;
  // The ending is added to the whole name, so "a.json" becomes "a.json.partial" in the same
  // folder, and the rename need not cross file systems.
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closed before the check, because buffered bytes may fail to reach the disk only at this
    // point.
    out.close();
    if (!out) {
      // The reason is taken before the removal, which could change errno.
      const std::string reason = std::strerror(errno);
      std::filesystem::remove(partial, error);
      throw Fault("cannot write " + file.string() + ": " + reason);
    }
  }
  std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial);
    throw Fault("cannot write " + file.string() + ": " + error.message());
  }
}

std::string ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // A status that could not be read, for lack of permission for example, lands here too; the
  // message then adds the system's reason, which a plainly missing file does not need.
  if (!std::filesystem::exists(status))
    throw Fault("there is no file " + file.string() + (error && error != std::errc::no_such_file_or_directory ? ": " + error.message() : ""));
  if (std::filesystem::is_directory(status))
    throw Fault(file.string() + " is a folder, not a progress file: name the file in it");
  // Refused before opening, since opening or reading a pipe could wait without end.
  if (!std::filesystem::is_regular_file(status))
    throw Fault(file.string() + " is not a plain file (it is a pipe, a socket or a device): name a progress file");
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw Fault("cannot read " + file.string() + ": " + error.message());
  // The limit is checked before a buffer of that size is allocated.
  if (size > kLargestFile)
    throw Fault("the file holds " + std::to_string(size) + " bytes, more than a progress file can (" +
                std::to_string(kLargestFile) + ")");
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // A file that shrank after its size was taken yields too few bytes and fails here, so a cut-off
  // text is not returned.
  if (!in) throw Fault("cannot read " + file.string() + ": " + std::strerror(errno));
  return text;
}

Progress Read(std::string_view text, const GameManager& gm) {
  const Json file = Document(text);
  if (!file.is_object()) throw Fault("the file holds no progress: it is not a JSON object");
  // The document is const and a lookup cannot add a missing member, so `contains` is asked before
  // each one.
  if (!file.contains("format") || file["format"] != kFormat)
    throw Fault(std::string("the file is not a progress file of the game: its \"format\" is not \"") + kFormat + "\"");
  // A missing version becomes a null value, which fails the integer test below and gets the same
  // message as a wrong one.
  const Json& version = file.contains("version") ? file["version"] : Json();
  if (!version.is_number_integer() || version.get<std::int64_t>() < 1)
    throw Fault("the file's \"version\" is " + platform::json::Excerpt(version, 40) + ", not a version of the file");
  if (version.get<std::int64_t>() > kVersion)
    throw Fault("the file was written by a newer game (file version " + std::to_string(version.get<std::int64_t>()) +
                "; this game reads version " + std::to_string(kVersion) + ")");
  // An unknown member is refused, not skipped, so that nothing in the file is dropped without the
  // player hearing of it.
  for (const auto& [key, value] : file.items())
    if (key != "format" && key != "version" && key != "record" && key != "settings" && key != "history")
      throw Fault("the file holds \"" + key + "\", which a progress file does not");

  Progress progress;
  if (!file.contains("record")) throw Fault("the file holds no save record");
  if (const Json& record = file["record"]; !record.is_object())
    throw Fault("the file's \"record\" is " +
                (record.is_number_integer() ? "the integer " + record.dump() : platform::json::Excerpt(record, 40)) +
                ", not a save record");
  progress.record = file["record"].dump();
  try {
    // What gets stored is the record as the game itself read it, written compactly, not the file's
    // own text. Whatever standard exception ReadRecord throws becomes a Fault.
    progress.record = platform::json::ToCompact(gm.ReadRecord(progress.record));
  } catch (const std::exception& e) {
    throw Fault("the save record cannot be loaded: " + platform::json::Reason(e));
  }

  if (file.contains("settings")) {
    const Json& settings = file["settings"];
    if (!settings.is_object()) throw Fault("the file's \"settings\" are not a JSON object");
    for (const auto& [key, value] : settings.items()) {
      const StoredSetting* setting = SettingNamed(key);
      if (!setting) throw Fault("the file holds a setting \"" + key + "\", which the game does not have");
      // The value is checked before it joins the progress, and Apply relies on this when it
      // converts without checks.
      CheckSetting(*setting, value);
      progress.settings.emplace_back(key, value);
    }
  }
  // History is optional; without it progress.history stays unset, which Apply treats as an empty
  // history.
  if (file.contains("history")) {
    const history::BoxHistoryRead read = history::ReadBoxHistoryJson(file["history"]);
    if (!read.ok()) throw Fault("the box history cannot be read: " + read.error);
    progress.history = read.entries;
  }
  return progress;
}

// Everything is gathered in one batch and committed at the end, so an exception while gathering
// leaves the store unchanged. The record and history about to be replaced are copied to keys of
// their own in the same batch.
void Apply(platform::KeyValueStore& store, const Progress& progress, std::string_view current) {
  platform::StoreBatch batch;
  // With no current record, the batch leaves the earlier copy under this key alone.
  if (!current.empty()) batch.SetString(kRecordBeforeImportKey, current);
  if (const std::optional<std::string> stored = history::StoredBoxHistoryText(store))
    batch.SetString(kHistoryBeforeImportKey, *stored);
  batch.SetString(kSaveDataKey, progress.record);
  for (const auto& [key, value] : progress.settings) {
    // The JSON type decides the stored type: a language goes in as a string, the keys as the array
    // text that KeysFromText reads back, and the rest as integers that CheckSetting has already
    // held within range.
    if (value.is_string()) batch.SetString(key, value.get<std::string>());
    else if (value.is_array()) batch.SetString(key, value.dump());
    else batch.SetInt(key, value.get<std::int32_t>());
  }
  // Unlike a missing setting, a missing history does not keep the stored one: an empty list takes
  // its place.
  history::ReplaceBoxHistory(batch, store, history::EntryTexts(progress.history.value_or(history::Entries{})));
  batch.SetInt(kFirstStartKey, 1);
  store.Commit(batch);
}

// This only builds the path. ReadFile finds out whether the file exists, and WriteFile creates the
// folder when needed.
std::filesystem::path DocumentsFile() {
  const std::optional<std::filesystem::path> folder = platform::DocumentsFolder();
  if (!folder) throw Fault("the system names no documents folder (HOME is not set)");
  return *folder / kFileName;
}

}  // namespace scrappers::progress_file
