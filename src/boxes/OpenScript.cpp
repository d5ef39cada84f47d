// Buying a box, the overlay's tap guard and its background themes.
#include "boxes/OpenScript.h"

#include <algorithm>

#include "boxes/BoxOdds.h"
#include "boxes/BoxPrice.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/input/Haptics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/Content.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

// The star point box is the one an advert opens free.
constexpr std::int32_t kAdvertBoxKind = 2;

}  // namespace

// The candy layer leaves for a box that opens; a refused one leaves the main screen as it was.
void OpenScript::BuyBox(std::int32_t index) {
  if (index >= 0 && index <= 4 && CanPay(*GM, PriceNow(index))) GM->ChestPanelElements_ON(index);
  OpenBox(index);
}

void OpenScript::OpenBox(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(kBoxKinds)) return;
  GameManager& gm = *GM;
  const BoxPrice price = PriceNow(index);
  if (!CanPay(gm, price)) return gm.Alert(ShapeForDisplay(*Engine().store, ShortfallText(price.currency)));
  if (!price.free) Balance(gm, price.currency) -= price.amount;
  opening = {};
  opening.kind = index;
  opening.expected = ExpectationOf(ComputeBoxOdds(Boxes.at(Index(index)), index, DrawStateOf(gm)));
  std::int32_t& counter = gm.qCurrentValue.at(price.questCounter);
  counter = SaturatingAdd(counter, 1);
  if (openingMany) {
    manyBoxOpen_ = true;
  } else {
    OpenPanel->SetActive(true);
  }
  next_ = Step::Money;
  currentBox = index;
  itemsRemain = ItemsToCome(gm, Boxes.at(Index(index)).ItemsCount);
  BoxImage->picture = isAdChest ? AdBoxSprite : Boxes.at(Index(index)).MainSprite;
  // Boxes opened many at once are never drawn between each other: the screen under the overlay
  // stays as the last box's close showed it.
  if (!openingMany)
    for (auto& element : OtherElements) element->SetActive(false);
  HoldButton(0);
}

// Points items need a scrapper that can take points: one owned below level 11, or the new one a
// box gives first. Without either the box gives at most a star power, and its counter says so.
std::int32_t OpenScript::ItemsToCome(const GameManager& gm, std::int32_t itemsCount) {
  return gm.AbleScrapalList.empty() && gm.UnableScrapalList.empty() ? 0 : itemsCount;
}

void OpenScript::FinishOpenBox() {
  if (!OpenPanel->ActiveSelf()) return;
  const bool wasMany = openingMany;
  if (!wasMany) BeginMany();
  if (next_ == Step::Money) MoneyPage();
  if (next_ == Step::FirstItem) ScrapperPage();
  while (BoxOpen()) GetScrapperPoint();
  if (!wasMany) EndMany();
}

void OpenScript::BeginMany() {
  openingMany = true;
  manyBoxOpen_ = OpenPanel->ActiveSelf();
  manyStarLevelsApplied_ = false;
  manyOpenedAt_ = platform::FormatDateTime(Engine().dateTime->Now());
}

void OpenScript::EndMany() {
  openingMany = false;
  if (!manyBoxOpen_) OpenPanel->SetActive(false);
}

bool OpenScript::BoxOpen() const { return openingMany ? manyBoxOpen_ : OpenPanel->ActiveSelf(); }

BoxPrice OpenScript::PriceNow(std::int32_t index) const {
  return index == kAdvertBoxKind && isAdChest ? FreeOfCharge() : PriceOf(Boxes.at(Index(index)));
}

void OpenScript::ChangeBgState(std::int32_t index) { bgState = index; }

void OpenScript::BackGroundController() {
  // The picture and colour lists need an entry for each bgState in use, the starting 7 included,
  // since at() throws past the end.
  const platform::Picture& icon = BGImages.at(Index(bgState));
  const platform::Color tint = BgImagesColor.at(Index(bgState));
  // Paints two levels, the groups and their direct children; objects without an Image are passed
  // over.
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
  // The parent itself must have an Image, as the result is used unchecked.
  BgIconsParant->GetComponent<platform::Image>()->color = BGColor.at(Index(bgState));
}

void OpenScript::OnFrame() {
  ItemsRemain->SetText(std::to_string(itemsRemain));
  // The count above is kept up to date even while the panel is hidden; the repainting is not.
  if (!OpenPanel->ActiveInHierarchy()) return;
  BackGroundController();
  // States 0 to 5 have their own sprite and any other shows sprite 6, so BGSprites needs seven
  // entries.
  BG->picture = BGSprites.at(bgState >= 0 && bgState <= 5 ? Index(bgState) : 6);
}

// A panel's button takes no tap for half a second after the step that showed the panel. Boxes
// opened many at once take no taps, so nothing is held back for them.
void OpenScript::HoldButton(std::int32_t index) {
  if (openingMany) return;
  ButtonPanels.at(Index(index))->SetInteractable(false);
  StartRoutine("Pause", Pause(index));
}

platform::Routine OpenScript::Pause(std::int32_t index) {
  // index is passed by value, so the routine still has its own copy after the wait.
  co_await platform::WaitSeconds{0.5};
  ButtonPanels.at(Index(index))->SetInteractable(true);
}

void OpenScript::PlayOnce(const platform::Sound& clip) {
  if (auto* source = Owner().GetComponent<platform::AudioSource>()) source->PlayOneShot(clip);
}

void OpenScript::GetPointsClip() { PlayOnce(PointsClip); }

void OpenScript::GetStarPowerClip() { PlayOnce(StarPowerClip); }

void OpenScript::GetNewScrapClip() {
  // With no scrapper, or a rarity outside 0 to 6, nothing plays.
  if (!CurrentScrapper || CurrentScrapper->Rarity < 0 || CurrentScrapper->Rarity > 6) return;
  PlayOnce(NewScrapClip.at(Index(CurrentScrapper->Rarity)));
}

// The rarer the find, the stronger and longer; a common one is not felt at all.
void OpenScript::RumbleNewScrap() {
  if (!CurrentScrapper || CurrentScrapper->Rarity <= 0) return;
  const auto rarity = static_cast<float>(std::min(CurrentScrapper->Rarity, 6));
  Rumble(0.4f + 0.1f * rarity, 0.2 + 0.05 * rarity);
}

void OpenScript::RumbleStarPower() { Rumble(1, 0.6); }

// Motion turned down stills the pad as well as the screen.
void OpenScript::Rumble(float strength, double seconds) {
  if (GetScene().Motion().Reduced() || !Engine().haptics) return;
  Engine().haptics->Rumble(strength, seconds);
}

}  // namespace scrappers
