/*
 * Draws the roster from the game manager's state: a header with the owned and total counts, then
 * one entry per definition in BSO. Build can be called again to refresh, since FillEntry sets the
 * entry's widgets anew. The widget lists run in parallel and are read at the entry's position,
 * while levels, points, ranks and trophies are read at the scrapper's Id. A refresh is more than
 * drawing, because it can move a stored rank on.
 */
#include "roster/ScrapperScript.h"

#include "localisation/Coloured.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/Promotion.h"
#include "roster/RosterOrder.h"
#include "state/GameManager.h"
#include "state/Numbers.h"
#include "state/RarityMark.h"

namespace scrappers {

// Only the word goes through shaping; the digits are joined on afterwards. With 7 of 30 owned,
// Arabic gets "7/30" before the word, other languages after it.
std::string ScrapperScript::HeaderLine() const {
  const GameManager& gm = *GM;
  const std::string owned = std::to_string(gm.ScrappersCount());
  const std::string total = std::to_string(gm.BSO.size());
  platform::KeyValueStore& store = *Engine().store;
  // A count is read left to right in Arabic too, owned first, as on every card and bar.
  if (IsArabic(store)) return owned + "/" + total + " " + ShapeForDisplay(store, Coloured("white", Lang().Scrappers, true));
  return Coloured("white", Lang().Scrappers, false) + " " + owned + "/" + total;
}

void ScrapperScript::Build() {
  ScrappersCountText->SetText(HeaderLine());
  for (std::size_t i = 0; i < GM->BSO.size(); ++i) FillEntry(i);
}

void ScrapperScript::FillEntry(std::size_t i) {
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  const bool arabic = IsArabic(store);
  const ScrapperSO& d = gm.BSO.at(i);
  const std::size_t id = Index(d.Id);
  const std::int32_t level = gm.ScrapperLevel.at(id);
  // Point needs and ability pictures come from the definition at position Id, the main picture and
  // rarity from the one at i; these are the same entry when BSO is ordered by Id.
  const ScrapperSO& own = gm.BSO.at(id);
  // Level 1 reads entry 0. This comes before any check of the level, so MaxXp needs an entry for
  // the top level too.
  const float needed = own.MaxXp.at(Index(level - 1));

  MainImage.at(i)->picture = d.MainSprite;
  RarityMark.at(i)->picture = scrappers::RarityMark(d.Rarity);
  const std::string& name = Entry(lang.ScrappersNames, id);
  Name.at(i)->SetText(ShapeForDisplay(store, name));
  UnAblePanelText.at(i)->SetText(ShapeForDisplay(store, Coloured("grey", lang.UNABLE_PANEL_TXT + " " + name, arabic)));
  Level.at(i)->SetText(ShapeForDisplay(store, lang.POWER + Coloured("white", std::to_string(level), arabic)));

  // The range first: a bar keeps its value within the range it has when the value is set.
  platform::Slider& points = *LevelProgress.at(i);
  points.SetMax(needed);
  points.SetValue(static_cast<float>(gm.ScrapperPoints.at(id)));
  // References, because the rank step below works on the stored values themselves.
  std::int32_t& rank = gm.ScrapperLevelRank.at(id);
  std::int32_t& trophies = gm.ScrapperTrophys.at(id);
  platform::Slider& trophyBar = *LevelTrophy.at(i);
  trophyBar.SetValue(static_cast<float>(trophies));
  trophyBar.SetMax(static_cast<float>(gm.MaxLevelTrph.at(Index(rank - 1))));
  TrophyText.at(i)->SetText("   " + std::to_string(trophies));
  Rank.at(i)->picture = gm.Rank.at(Index(rank - 1));
  // The locked look goes on all four slots first; the loop further down replaces it where the
  // level has unlocked the ability.
  A.at(i)->picture = Gadget;
  B.at(i)->picture = Gadget;
  C.at(i)->picture = PowerStar;
  D.at(i)->picture = PowerStar;

  // One rank step at most per build; the bar and caption above keep the values from before.
  if (promotion::RankUp(rank, trophies, gm.MaxLevelTrph) == promotion::Step::AtTop)
    TrophyText.at(i)->SetText(ShapeForDisplay(store, lang.MAX_RANK));

  const bool belowStar = level <= promotion::kLastUpgradableLevel;
  // Only points count here, not coins, unlike UpgradeReady. With a need of 20, 20 points are ready
  // and 19 show the count instead.
  const bool ready = belowStar && needed <= static_cast<float>(gm.ScrapperPoints.at(id));
  if (!belowStar) {
    // Upgrades end at level 11, as the detail screen says.
    SliderText.at(i)->SetText(ShapeForDisplay(store, lang.MAX_LEVEL));
    Progress.at(i)->color = platform::Color::Magenta();
  } else if (ready) {
    SliderText.at(i)->SetText(ShapeForDisplay(store, lang.UPGRADE));
    Progress.at(i)->color = platform::Color::Green();
  } else {
    SliderText.at(i)->SetText(std::to_string(gm.ScrapperPoints.at(id)) + "/" + FloatText(needed));
    Progress.at(i)->color = platform::Color::Magenta();
  }
  UpGrade.at(i)->SetActive(ready);

  // Lets the slot number pick the widget list: slot 0 is A, slot 3 is D.
  ScrapperScript::Refs<platform::Image>* slots[promotion::kAbilitySlots] = {&A, &B, &C, &D};
  for (std::size_t slot = 0; slot < promotion::kAbilitySlots; ++slot)
    if (promotion::AbilityUnlocked(level, slot)) slots[slot]->at(i)->picture = own.GadgetAbl.at(slot);

  const bool missing = ShowsAsMissing(gm, i);
  AblePanel.at(i)->SetActive(!missing);
  UnAblePanel.at(i)->SetActive(missing);
  // Both marks test for one exact level, so each goes off again once the level moves past it.
  PassiveEmpty.at(i)->SetActive(level == promotion::kHighestUpgradeLevel);
  PassiveIs.at(i)->SetActive(level == promotion::kStarPowerLevel);
  TrophySLider.at(i)->SetActive(!missing);
  // Missing scrappers can be tapped too.
  ScrapperButton.at(i)->SetInteractable(true);
}

}  // namespace scrappers
