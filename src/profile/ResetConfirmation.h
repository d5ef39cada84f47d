#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}

namespace scrappers {

class BoxHistoryKeeper;
class GameManager;
class ScrapperScript;
class SettingsController;

// Where a reset keeps what it replaced: the record and the box history.
inline constexpr const char* kRecordBeforeResetKey = "SAVEDATA_BEFORE_RESET";
inline constexpr const char* kHistoryBeforeResetKey = "BoxHistory_BEFORE_RESET";

// The reset as the settings panel offers it, once the player has confirmed it: the progress and
// the box history are kept aside, then reset and stored; the panels close, and the main screen,
// the roster and the history show the reset state at once rather than what was there before.
class ResetConfirmation final : public platform::ComponentOf<ResetConfirmation> {
 public:
  platform::Ref<SettingsController> Settings;
  platform::Ref<GameManager> GM;
  platform::Ref<ScrapperScript> Roster;
  platform::Ref<BoxHistoryKeeper> History;
  // Closed after the reset: the confirmation and the settings panel under it.
  std::vector<platform::Ref<platform::SceneObject>> Panels;

  void Confirm();
};

}  // namespace scrappers
