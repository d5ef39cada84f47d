/*
 * Keeps the player's keys in step between the scene's KeyBindings, the store and the controls
 * panel. Stored text passes through KeysFromText before it reaches the bindings, and bad text
 * gives way to the defaults. Choosing runs over several frames: Choose marks a command and starts
 * the wait, OnFrame polls for the offered key, and Take refuses it or sets and stores it. The
 * bindings hold the live state; Store writes out whatever they hold at that moment.
 */
#include "profile/ControlsController.h"

#include <algorithm>
#include <set>

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Label.h"
#include "state/GameManager.h"

namespace scrappers {

using platform::Key;
using platform::KeyBindings;

std::string KeysToText(const KeyBindings::Table& keys) {
  platform::json::Json array = platform::json::Json::array();
  for (const std::string& key : keys) array.push_back(key);
  return array.dump();
}

std::optional<KeyBindings::Table> KeysFromText(std::string_view text) {
  platform::json::Json array;
  try {
    array = platform::json::ParseDocument(text);
  } catch (const platform::json::Error&) {
    return std::nullopt;
  }
  // The length is checked first because the loop below indexes the array by the table's size.
  if (!array.is_array() || array.size() != KeyBindings::Table().size()) return std::nullopt;
  KeyBindings::Table keys;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!array[i].is_string()) return std::nullopt;
    keys[i] = array[i].get<std::string>();
    // The insert reports false for a name already seen, so a list that gives "A" to two commands
    // is refused whole, not repaired.
    if (keys[i].empty() || KeyBindings::Reserved(keys[i]) || !seen.insert(keys[i]).second) return std::nullopt;
  }
  return keys;
}

bool KeyInUse(const KeyBindings& bindings, Key command, std::string_view keyName) {
  if (KeyBindings::Reserved(keyName)) return true;
  const std::optional<Key> holder = bindings.CommandOf(keyName);
  // A key that `command` itself holds does not count as in use.
  return holder && *holder != command;
}

void ControlsController::ReadStored() {
  KeyBindings& bindings = GetScene().Keys();
  std::string text;
  try {
    text = Engine().store->GetString(kControlsKey);
  } catch (const platform::StoreError& e) {
    Engine().log->Error(std::string("the keys could not be read, the default keys hold: ") + e.what());
  }
  // A failed read leaves the text empty, so it ends in the defaults just as an empty stored text
  // does.
  if (text.empty()) {
    bindings.SetAll(KeyBindings::Defaults());
    return;
  }
  if (const std::optional<KeyBindings::Table> keys = KeysFromText(text)) {
    bindings.SetAll(*keys);
  } else {
    Engine().log->Error("the stored keys are not a list of one key for each command, the default keys hold");
    bindings.SetAll(KeyBindings::Defaults());
  }
}

void ControlsController::Choose(Key command) {
  choosing_ = command;
  GetScene().Keys().Await(command);
}

void ControlsController::Default() {
  GetScene().Keys().SetAll(KeyBindings::Defaults());
  Store();
}

void ControlsController::Take(Key command, const std::string& keyName) {
  KeyBindings& bindings = GetScene().Keys();
  // Offering the key the command already has ends here, with no alert and no write.
  if (bindings.KeyOf(command) == keyName) return;
  if (KeyInUse(bindings, command, keyName)) {
    GM->Alert(ShapeForDisplay(*Engine().store, Lang().KEY_IN_USE + ": " + keyName));
    return;
  }
  // The binding is set first, because Store writes the live table.
  bindings.Set(command, keyName);
  Store();
}

void ControlsController::Store() {
  try {
    Engine().store->SetString(kControlsKey, KeysToText(GetScene().Keys().All()));
  } catch (const platform::StoreError& e) {
    // They hold for this run; the player hears that they will not be kept.
    Engine().log->Error(std::string("the keys could not be stored: ") + e.what());
    GM->Alert(ShapeForDisplay(*Engine().store, Lang().CANNOT_SAVE));
  }
}

void ControlsController::OnFrame() {
  KeyBindings& bindings = GetScene().Keys();
  if (choosing_) {
    if (std::optional<std::string> offered = bindings.TakeOffer()) {
      Take(*choosing_, *offered);
      // A refused key ends the wait too; the player has to choose the command again.
      choosing_.reset();
    } else if (!bindings.Awaited() || !Panel->ActiveInHierarchy()) {
      bindings.StopWaiting();  // let go by a pad, or the panel closed
      choosing_.reset();
    }
  }
  // The wait is settled above this return, so that closing the panel still ends it.
  if (!Panel->ActiveInHierarchy()) return;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  const std::string* names[] = {&lang.CONTROL_BACK,      &lang.CONTROL_PRESS, &lang.CONTROL_ADVANCE,
                                &lang.CONTROL_PREVIOUS_PAGE, &lang.CONTROL_NEXT_PAGE};
  for (std::size_t i = 0; i < Captions.size() && i < KeyTexts.size(); ++i) {
    // The position in the two lists is the command's numeric value, so the lists must follow the
    // order of Key.
    const auto command = static_cast<Key>(i);
    std::string caption;
    if (i < std::size(names)) {
      caption = *names[i];
    } else if (command == Key::Settings) {
      caption = lang.CONTROL_SETTINGS;
    } else {
      // The distance from Key::Page1 picks the page's name: Page1 itself reads entry 0.
      caption = lang.CONTROL_PAGE + ": " + Entry(lang.Navigation, i - static_cast<std::size_t>(Key::Page1));
    }
    Captions[i]->SetText(ShapeForDisplay(store, caption));
    KeyTexts[i]->SetText(choosing_ == command ? ShapeForDisplay(store, lang.CONTROL_WAITING) : bindings.KeyOf(command));
  }
}

}  // namespace scrappers
