#include "profile/ResetConfirmation.h"

#include "platform/scene/SceneObject.h"
#include "profile/SettingsController.h"
#include "roster/ScrapperScript.h"
#include "state/GameManager.h"

namespace scrappers {

void ResetConfirmation::Confirm() {
  Settings->Reset();
  for (auto& panel : Panels) panel->SetActive(false);
  // Showing the main screen again refreshes the currencies, the progress panel, the profile
  // pictures and the roster lists the next box draws from.
  GM->MainPanelElements_ON();
  Roster->Build();
  GM->SaveProgress();
}

}  // namespace scrappers
