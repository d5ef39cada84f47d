// Buying a box, the overlay's tap guard and its background themes.
#include "boxes/OpenScript.h"

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

void OpenScript::OpenBox(std::int32_t index) {
  if (index < 0 || index > 4) return;
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const auto refuse = [&](const std::string& text) { gm.Alert(ShapeForDisplay(store, text)); };
  std::size_t counter = 7;
  switch (index) {
    case 1:
      if (gm.Coins < 200) return refuse(Lang().NOT_ENOUGH_COINS);
      gm.Coins -= 200;
      counter = 8;
      break;
    case 2:
      if (isAdChest) break;  // the advert box is free
      if (gm.Stars < 100) return refuse(Lang().NOT_ENOUGH_BLINGS);
      gm.Stars -= 100;
      counter = 10;
      break;
    case 3:
      if (gm.Gems < 50) return refuse(Lang().NOT_ENOUGH_GEMS);
      gm.Gems -= 50;
      counter = 9;
      break;
    default:
      break;
  }
  gm.qCurrentValue.at(counter) = SaturatingAdd(gm.qCurrentValue.at(counter), 1);
  OpenPanel->SetActive(true);
  currentBox = index;
  itemsRemain = Boxes.at(Index(index)).ItemsCount;
  BoxImage->picture = isAdChest ? AdBoxSprite : Boxes.at(Index(index)).MainSprite;
  for (auto& element : OtherElements) element->SetActive(false);
  HoldButton(0);
}

void OpenScript::ChangeBgState(std::int32_t index) { bgState = index; }

void OpenScript::BackGroundController() {
  const platform::Picture& icon = BGImages.at(Index(bgState));
  const platform::Color tint = BgImagesColor.at(Index(bgState));
  for (const auto& group : BgIconsParant->Children()) {
    const auto paint = [&](platform::SceneObject& object) {
      if (auto* image = object.GetComponent<platform::Image>()) {
        image->picture = icon;
        image->color = tint;
      }
    };
    paint(*group);
    for (const auto& member : group->Children()) paint(*member);
  }
  BgIconsParant->GetComponent<platform::Image>()->color = BGColor.at(Index(bgState));
}

void OpenScript::OnFrame() {
  ItemsRemain->SetText(std::to_string(itemsRemain));
  if (!OpenPanel->ActiveInHierarchy()) return;
  BackGroundController();
  BG->picture = BGSprites.at(bgState >= 0 && bgState <= 5 ? Index(bgState) : 6);
}

// A panel's button takes no tap for half a second after the step that showed the panel.
void OpenScript::HoldButton(std::int32_t index) {
  ButtonPanels.at(Index(index))->SetInteractable(false);
  StartRoutine("Pause", Pause(index));
}

platform::Routine OpenScript::Pause(std::int32_t index) {
  co_await platform::WaitSeconds{0.5};
  ButtonPanels.at(Index(index))->SetInteractable(true);
}

void OpenScript::PlayOnce(const platform::Sound& clip) {
  if (auto* source = Owner().GetComponent<platform::AudioSource>()) source->PlayOneShot(clip);
}

void OpenScript::GetNewScrapClip() {
  if (!CurrentScrapper || CurrentScrapper->Rarity < 0 || CurrentScrapper->Rarity > 6) return;
  PlayOnce(NewScrapClip.at(Index(CurrentScrapper->Rarity)));
}

}  // namespace scrappers
