#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}

namespace scrappers {

class GameManager;
class ScrapperScript;
class SettingsController;

// The reset as the settings panel offers it, once the player has confirmed it: the progress is
// reset and stored, the panels close, and the main screen and the roster show the reset state
// at once rather than what was there before.
class ResetConfirmation final : public platform::ComponentOf<ResetConfirmation> {
 public:
  platform::Ref<SettingsController> Settings;
  platform::Ref<GameManager> GM;
  platform::Ref<ScrapperScript> Roster;
  // Closed after the reset: the confirmation and the settings panel under it.
  std::vector<platform::Ref<platform::SceneObject>> Panels;

  void Confirm();
};

}  // namespace scrappers
