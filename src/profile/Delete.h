#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "state/StartingState.h"

namespace platform {
class SceneObject;
}

namespace scrappers {

class BoxHistoryKeeper;
class ControlsController;
class GameManager;
class RosterShelf;
class ScrapperScript;
class SettingsController;

// The settings' "Delete all data", once confirmed: the whole key-value store is wiped and the
// game begins again as a first start, with the starting state and the nickname panel. (The
// original name of this component, "delete", is a reserved word in C++.)
class Delete final : public platform::ComponentOf<Delete> {
 public:
  platform::Ref<GameManager> GM;
  platform::Ref<SettingsController> Settings;
  platform::Ref<ControlsController> Controls;
  platform::Ref<ScrapperScript> Roster;
  platform::Ref<RosterShelf> Shelf;
  platform::Ref<BoxHistoryKeeper> History;
  // Closed once the data is gone: the confirmation and the settings panel under it.
  std::vector<platform::Ref<platform::SceneObject>> Panels;
  StartingState Start;

  // Wipes every key of the store; the live state stays as it is.
  void DeleteStore();
  // Wipes the store and plays on as a new player. Only the language stays, so that the texts
  // keep reading as they do.
  void DeleteAllData();
};

}  // namespace scrappers
