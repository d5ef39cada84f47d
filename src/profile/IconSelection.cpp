// Choosing the profile scrapper and the background colour.
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"

namespace scrappers {

void GameManager::IconSelect() {
  // IconIndex is a position in BSO, while ownership is kept under the entry's Id. A negative index
  // becomes a huge one in the cast, so at() throws.
  const ScrapperSO& chosen = BSO.at(static_cast<std::size_t>(IconIndex));
  if (ScrapperHave.at(static_cast<std::size_t>(chosen.Id))) {
    SelectIcon.at(0)->SetActive(false);
    MainPanelElements_ON();
    SaveProgress();
    return;
  }
  // A scrapper not owned is refused; the choice stays marked.
  Alert(ShapeForDisplay(*Engine().store,
                        Lang().UNABLE_PANEL_TXT + " " + Entry(Lang().ScrappersNames, static_cast<std::size_t>(IconIndex))));
  // The sound is optional: without an audio source on this object the refusal is the alert alone.
  if (auto* voice = Owner().GetComponent<platform::AudioSource>()) voice->PlayOneShot(SfxSound.at(0));
}

// Only marks the choice; ownership is checked and the progress saved in IconSelect.
void GameManager::ChangeIcon(std::int32_t index) { IconIndex = index; }

void GameManager::Change(std::int32_t index) { Background->color = Colors.at(static_cast<std::size_t>(index)); }

}  // namespace scrappers
