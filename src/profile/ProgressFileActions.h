#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Label;
class SceneObject;
}  // namespace platform

namespace scrappers {

class BoxHistoryKeeper;
class ControlsController;
class GameManager;
class LanguageController;
class RosterShelf;
class ScrapperScript;
class SettingsController;

// The settings' export and import of the progress file in the documents folder. Export writes
// the live progress and shows where; import checks the whole file, asks, and then plays on
// with the file's progress at once, so that no later save writes the old one back. What went
// wrong is shown in the same panel, and nothing is changed by a file with a fault.
class ProgressFileActions final : public platform::ComponentOf<ProgressFileActions> {
 public:
  platform::Ref<GameManager> GM;
  platform::Ref<ScrapperScript> Roster;
  platform::Ref<RosterShelf> Shelf;
  platform::Ref<LanguageController> Language;
  platform::Ref<SettingsController> Settings;
  platform::Ref<ControlsController> Controls;
  platform::Ref<BoxHistoryKeeper> History;
  // The result: a panel with one text, and the confirmation that names the file.
  platform::Ref<platform::SceneObject> ResultPanel;
  platform::Ref<platform::Label> ResultText;
  platform::Ref<platform::SceneObject> ConfirmPanel;
  platform::Ref<platform::Label> ConfirmFile;
  // Empty: the documents folder's file.
  std::filesystem::path File;

  void Export();
  void AskImport();
  void Import();

 private:
  std::filesystem::path Target() const;
  void Tell(const std::string& lead, const std::string& detail);
  void Show(std::string text);
};

}  // namespace scrappers
