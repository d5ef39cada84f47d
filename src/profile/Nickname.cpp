// The nickname entry of a first start.
#include "localisation/Lang.h"
#include "localisation/NumberText.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Utf8.h"
#include "state/GameManager.h"

namespace scrappers {

void GameManager::NicknameFull() {
  Alert(ShapeForDisplay(*Engine().store, WithFigure(Lang().NICKNAME_FULL, std::to_string(PlayerData::kNameLimit))));
}

void GameManager::SetName(platform::InputField& NameField) {
  const std::string text = NameField.Text();
  // Counted in UTF-16 units, as the game counts characters; spaces count too.
  if (platform::utf8::Utf16Length(text) < 4) {
    Alert(ShapeForDisplay(*Engine().store, Lang().WRITE_NICK));
    return;
  }
  PlayerName = text;
  NickNameText->SetText(ShapeTyped(text));
  NicknamePanel->SetActive(false);
  Blue->SetActive(false);
  for (auto& element : MainPanelElements) element->SetActive(true);
  SaveProgress();
  try {
    Engine().store->SetInt(kNicknameChosenKey, 1);
  } catch (const platform::StoreError& e) {
    // The next start asks for the nickname again; the player hears that it was not kept.
    Engine().log->Error(std::string("the confirmed nickname could not be marked: ") + e.what());
    Alert(ShapeForDisplay(*Engine().store, Lang().CANNOT_SAVE));
  }
}

}  // namespace scrappers
