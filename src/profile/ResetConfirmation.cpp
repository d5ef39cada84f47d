#include "profile/ResetConfirmation.h"

#include <string>

#include "history/BoxHistoryKeeper.h"
#include "history/StoredBoxHistory.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "profile/SettingsController.h"
#include "roster/ScrapperScript.h"
#include "state/GameManager.h"

namespace scrappers {

void ResetConfirmation::Confirm() {
  platform::KeyValueStore& store = *Engine().store;
  // Kept aside first, as an import keeps what it replaces, in the commit that empties the
  // history: a reset pressed by mistake loses nothing for good.
  platform::StoreBatch batch;
  batch.SetString(kRecordBeforeResetKey, GM->LiveRecordText());
  if (!History->Entries().empty()) batch.SetString(kHistoryBeforeResetKey, history::WriteBoxHistory(History->Entries()));
  history::ReplaceBoxHistory(batch, store, {});
  try {
    store.Commit(batch);
  } catch (const platform::StoreError& e) {
    // Nothing is reset that could not be kept aside.
    Engine().log->Error(std::string("the progress could not be kept aside, so it was not reset: ") + e.what());
    return GM->Alert(ShapeForDisplay(store, Lang().CANNOT_SAVE));
  }
  History->Reload();
  Settings->Reset();
  for (auto& panel : Panels) panel->SetActive(false);
  // Showing the main screen again refreshes the currencies, the progress panel, the profile
  // pictures and the roster lists the next box draws from.
  GM->MainPanelElements_ON();
  Roster->Build();
  GM->SaveProgress();
}

}  // namespace scrappers
