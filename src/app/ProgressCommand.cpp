/*
 * Moves the player's progress from the store to a file or back, without running a frame. A main
 * scene is built over a temporary store in memory to obtain a game manager, which both directions
 * use to check a record. The player's own store is opened separately, by its path, inside the
 * export or the import. Both check what they read before they write, and return an exit code.
 */
#include "app/ProgressCommand.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/OptionTable.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/system/DateTime.h"
#include "platform/system/SystemLanguage.h"
#include "profile/ProgressFile.h"
#include "scene/MainScene.h"
#include "state/GameManager.h"

namespace scrappers::app {

namespace {

constexpr int kWriteFailed = kExitFailed;
constexpr int kFault = kExitUsage;

int Export(const GameManager& gm, const Options& options) {
  const std::string where = options.storePath.string();
  // Opening a store that is not there would leave an empty one behind.
  std::error_code error;
  // This overload reports through the error code instead of throwing, and gives false on an error,
  // so a path that cannot be examined is treated as a missing store.
  if (!std::filesystem::exists(options.storePath, error)) {
    std::fprintf(stderr, "scrappers: there is no store %s, so there is no progress to export\n", where.c_str());
    return kFault;
  }
  platform::SqliteStore store(options.storePath);
  if (!store.HasKey(kSaveDataKey)) {
    std::fprintf(stderr, "scrappers: there is no progress in %s to export\n", where.c_str());
    return kFault;
  }
  std::string text;
  try {
    const std::string record = GameManager::StoredRecordText(store);
    // Called for its check alone: a record it throws on goes to the catch below, before any export
    // text is made from it.
    gm.ReadRecord(record);
    text = progress_file::Write(store, record);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scrappers: the progress in %s cannot be read, so nothing was exported: %s\n", where.c_str(),
                 platform::json::Reason(e).c_str());
    return kFault;
  }
  try {
    // In a try of its own because the exit code differs: a fault in writing the file returns 1,
    // one in the stored progress 2.
    progress_file::WriteFile(options.exportPath, text);
  } catch (const progress_file::Fault& e) {
    std::fprintf(stderr, "scrappers: %s\n", e.what());
    return kWriteFailed;
  }
  std::printf("Progress written to %s\n", options.exportPath.c_str());
  return 0;
}

// The file is checked whole before the store is opened, so that a refused one leaves no trace.
int Import(const GameManager& gm, const Options& options) {
  const std::string file = options.importPath.string();
  std::optional<progress_file::Progress> progress;
  std::string replaced;
  try {
    progress = progress_file::Read(progress_file::ReadFile(options.importPath), gm);
    platform::SqliteStore store(options.storePath);
    // Must be read before Apply, which is given the old record together with the new progress. An
    // empty text means there was none to replace, and chooses the shorter message below.
    replaced = store.GetString(kSaveDataKey);
    progress_file::Apply(store, *progress, replaced);
  } catch (const progress_file::Fault& e) {
    std::fprintf(stderr, "scrappers: %s cannot be imported, nothing was changed: %s\n", file.c_str(), e.what());
    return kFault;
  }
  if (replaced.empty())
    std::printf("Progress imported from %s.\n", file.c_str());
  else
    std::printf("Progress imported from %s. The progress it replaced is kept in the store under %s.\n", file.c_str(),
                progress_file::kRecordBeforeImportKey);
  return 0;
}

}  // namespace

int RunProgressCommand(const Options& options, const Content& content) {
  platform::StreamLog log(stderr, options.verbose);
  // The scene's own start writes to its store, which must not be the player's.
  platform::MemoryStore store;
  platform::SeededRandom random(options.seed.value_or(1));
  platform::SilentAudio silence;
  platform::LocaleLanguage language;
  platform::SystemDateTime dateTime;
  platform::Services services;
  // Services holds pointers to the locals above, so these must be declared before the scene and
  // outlive it. No HTTP client or browser is set here; code that ran frames would have to provide
  // them.
  services.store = &store;
  services.random = &random;
  services.log = &log;
  services.audio = &silence;
  services.systemLanguage = &language;
  services.dateTime = &dateTime;
  services.dataFolder = options.dataFolder;
  // The scene is built and never run: its game manager knows the rules a record must meet.
  platform::Scene scene(services);
  const MainScene main = BuildMainScene(scene, content);
  // The parser refuses both paths together and main comes here only when one is set, so an empty
  // export path means an import.
  return options.exportPath.empty() ? Import(*main.gm, options) : Export(*main.gm, options);
}

}  // namespace scrappers::app
