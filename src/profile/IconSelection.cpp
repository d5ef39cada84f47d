// Choosing the profile scrapper and the background colour.
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

void GameManager::OpenIconChoice() {
  // The choice opens on the current icon, so confirming without a tap takes that one again.
  tappedIcon_ = IconIndex;
  ShowIconChoice();
}

void GameManager::IconSelect() {
  if (!TakeProfileScrapper(tappedIcon_)) return;  // refused: the panel stays open
  SelectIcon.at(0)->SetActive(false);
  MainPanelElements_ON();
}

void GameManager::ChangeIcon(std::int32_t index) {
  // A tap moves the highlight alone; IconIndex changes once TakeProfileScrapper accepts the
  // choice.
  tappedIcon_ = index;
  ShowIconChoice();
}

bool GameManager::TakeProfileScrapper(std::int32_t index) {
  const ScrapperSO& chosen = BSO.at(Index(index));
  // `index` is a place in BSO, while ownership is looked up by the Id of the entry found there.
  if (!ScrapperHave.at(Index(chosen.Id))) {
    Alert(ShapeForDisplay(*Engine().store, Lang().UNABLE_PANEL_TXT + " " + Entry(Lang().ScrappersNames, Index(index))));
    if (auto* voice = Owner().GetComponent<platform::AudioSource>()) voice->PlayOneShot(SfxSound.at(0));
    return false;
  }
  IconIndex = index;
  UpdateScrapPanel();
  ShowIconChoice();
  SaveProgress();
  return true;
}

void GameManager::ShowIconChoice() {
  for (std::size_t i = 0; i < IconCells.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // The tapped face wins: with icon 2 current and 5 tapped, both cells stand out, but with 2
    // tapped, cell 2 shows the tapped face.
    IconCells[i]->color = index == tappedIcon_ ? IconTappedFace : index == IconIndex ? IconCurrentFace : IconCellFace;
  }
}

// An index outside Colors throws, a negative one too, since it converts to a huge unsigned value.
void GameManager::Change(std::int32_t index) { Background->color = Colors.at(static_cast<std::size_t>(index)); }

}  // namespace scrappers
