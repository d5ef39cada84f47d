#include "profile/ProgressFileActions.h"

#include "history/BoxHistoryKeeper.h"
#include "localisation/Lang.h"
#include "localisation/LanguageController.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Label.h"
#include "profile/ControlsController.h"
#include "profile/ProgressFile.h"
#include "profile/SettingsController.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperScript.h"
#include "state/GameManager.h"

namespace scrappers {

std::filesystem::path ProgressFileActions::Target() const {
  return File.empty() ? progress_file::DocumentsFile() : File;
}

// The translated lead, then the path or the fault as the game names it.
void ProgressFileActions::Tell(const std::string& lead, const std::string& detail) {
  Show(ShapeForDisplay(*Engine().store, lead) + (detail.empty() ? "" : "\n" + detail));
}

void ProgressFileActions::Show(std::string text) {
  ResultText->SetText(std::move(text));
  ResultPanel->SetActive(true);
}

void ProgressFileActions::Export() {
  try {
    const std::filesystem::path file = Target();
    progress_file::WriteFile(file, progress_file::Write(*Engine().store, GM->LiveRecordText()));
    Tell(Lang().EXPORT_DONE, file.string());
  } catch (const std::exception& e) {
    Engine().log->Error(std::string("the progress could not be exported: ") + e.what());
    Tell(Lang().EXPORT_FAILED, e.what());
  }
}

// The file is checked before the question, so that no one is asked to replace their progress
// with a file that cannot be taken; the import checks it again, as it may change meanwhile.
void ProgressFileActions::AskImport() {
  try {
    const std::filesystem::path file = Target();
    progress_file::Read(progress_file::ReadFile(file), *GM);
    ConfirmFile->SetText(file.string());
  } catch (const std::exception& e) {
    return Tell(Lang().IMPORT_FAILED, e.what());
  }
  ConfirmPanel->SetActive(true);
}

void ProgressFileActions::Import() {
  platform::KeyValueStore& store = *Engine().store;
  ConfirmPanel->SetActive(false);
  const std::string before = store.GetString(kLanguageKey);
  // Said in the language the player was reading: the file's may differ, and its texts come later.
  const std::string done = ShapeForDisplay(store, Lang().IMPORT_DONE);
  try {
    const progress_file::Progress progress = progress_file::Read(progress_file::ReadFile(Target()), *GM);
    progress_file::Apply(store, progress, GM->LiveRecordText());
  } catch (const std::exception& e) {
    Engine().log->Error(std::string("the progress could not be imported: ") + e.what());
    return Tell(Lang().IMPORT_FAILED, e.what());
  }
  // The game goes on with what was imported, as a start with it would.
  GM->TakeStoredProgress();
  Roster->Build();
  Shelf->ReadStored();
  Shelf->Arrange();
  History->Reload();
  Settings->ReadStored();
  Controls->ReadStored();
  if (store.GetString(kLanguageKey) != before) Language->StartRoutine("Translate", Language->Translate());
  Engine().log->Info("the progress was imported from " + Target().string());
  Show(done);
}

}  // namespace scrappers
