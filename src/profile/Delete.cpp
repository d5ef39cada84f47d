/*
 * Wipes the key-value store and then brings the live game back in line with it. The store goes
 * first: if that fails, the player is alerted and the live objects are left as they are. After
 * that the history, settings and keys are read again, the starting state is taken, and the roster
 * is built before the shelf arranges it.
 */
#include "profile/Delete.h"

#include <string>

#include "history/BoxHistoryKeeper.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "profile/ControlsController.h"
#include "profile/SettingsController.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperScript.h"
#include "state/GameManager.h"

namespace scrappers {

void Delete::DeleteStore() { Engine().store->DeleteAll(); }

void Delete::DeleteAllData() {
  platform::KeyValueStore& store = *Engine().store;
  // Read before the wipe, which removes this key with the others.
  const std::string language = store.GetString(kLanguageKey);
  try {
    DeleteStore();
    if (!language.empty()) store.SetString(kLanguageKey, language);
  } catch (const platform::StoreError& e) {
    Engine().log->Error(std::string("the stored data could not be deleted: ") + e.what());
    return GM->Alert(ShapeForDisplay(store, Lang().CANNOT_SAVE));
  }
  History->Reload();
  Settings->Reset();
  Settings->ReadStored();
  Controls->ReadStored();
  TakeStartingState(*GM, Start);
  for (auto& panel : Panels) panel->SetActive(false);
  GM->MainPanelElements_ON();
  Roster->Build();
  Shelf->ReadStored();
  Shelf->Arrange();
  GM->BeginAsFirstStart();
}

}  // namespace scrappers
