// The progress panel of the main screen: the profile scrapper, the league, the player level.
// Each call also applies the promotions the state allows, a step at a time.
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/Promotion.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

// The range first: a bar keeps its value within the range it has when the value is set, so a
// value above the old range would show the bar too short for its text.
void SetBar(platform::Slider& bar, std::int32_t value, std::int32_t max) {
  bar.SetMax(static_cast<float>(max));
  bar.SetValue(static_cast<float>(value));
}

}  // namespace

void GameManager::UpdateScrapPanel() {
  ApplyPromotions();
  ShowScrapPanel();
}

void GameManager::ApplyPromotions(bool starPowerLevels) {
  ScrapPanelValues& shown = scrapPanelValues_;
  shown = {};
  const std::size_t id = Index(BSO.at(Index(IconIndex)).Id);
  if (Index(IconIndex) < ScrapperHave.size()) shown.profileLevel = ScrapperLevel.at(Index(IconIndex));

  if (starPowerLevels)
    for (std::size_t i = 0; i < ScrapperStarPower.size(); ++i)
      ScrapperLevel.at(i) = promotion::LevelWithStarPower(ScrapperLevel.at(i), ScrapperStarPower[i]);
  LevelLeague = promotion::LeagueOf(CurrentTrophys, MaxLevelLeague);
  shown.powerLevel = ScrapperLevel.at(id);

  // One pass per scrapper definition: each can take one rank's trophies. A pass that takes none
  // leaves everything as the next would find it, so the passes stop there. The panel shows the
  // last pass as it found the rank.
  for (std::size_t pass = 0; pass < BSO.size(); ++pass) {
    std::int32_t& rank = ScrapperLevelRank.at(id);
    std::int32_t& trophies = ScrapperTrophys.at(id);
    shown.rank = rank;
    shown.trophies = trophies;
    shown.trophiesNeeded = MaxLevelTrph.at(Index(rank - 1));
    const promotion::Step step = promotion::RankUp(rank, trophies, MaxLevelTrph);
    shown.rankAtTop = step == promotion::Step::AtTop;
    if (step == promotion::Step::None) break;
  }

  // Experience is not kept: it is the currencies held, recomputed at every call. The sum is
  // taken in 64 bits so that large amounts cannot overflow; the result always fits 32 bits.
  const std::int64_t held = static_cast<std::int64_t>(Coins) + Gems + Stars;
  CurrentXp = static_cast<std::int32_t>(held / 4 + 1);
  // The level climbs before anything is shown, so the bar never reads more than it holds.
  shown.levelAtTop = promotion::ClimbLevels(Level, CurrentXp, MaxLevelXp);
  shown.xpNeeded = MaxLevelXp.at(Index(Level - 1));
}

void GameManager::ShowScrapPanel() {
  const ScrapPanelValues& shown = scrapPanelValues_;
  platform::KeyValueStore& store = *Engine().store;
  const ScrapperSO& profile = BSO.at(Index(IconIndex));

  if (Index(IconIndex) < ScrapperHave.size()) {
    // The profile always shows its own scrapper, one not owned too (after a reset, or a choice
    // that was refused): its icon in the not-owned look, as in the grid. Leaving the pictures
    // as they were showed someone else's, or nothing at all.
    CurrentIcon->picture = ScrapperHave.at(Index(profile.Id)) ? profile.Icon : profile.IconUnb;
    CurrentScrapper->picture = profile.IDFullySprite.at(Index(shown.profileLevel - 1));
  } else {
    CurrentIcon->picture = Icons.at(Index(IconIndex))->picture;
  }

  // The icon grid is written only when what is owned changed.
  if (iconsShowHave_ != ScrapperHave) {
    for (std::size_t i = 0; i < ScrapperHave.size(); ++i) {
      const ScrapperSO& scrapper = BSO.at(i);
      const platform::Picture& icon = ScrapperHave.at(Index(scrapper.Id)) ? scrapper.Icon : scrapper.IconUnb;
      if (platform::Picture& shownIcon = Icons.at(i)->picture; shownIcon != icon) shownIcon = icon;
    }
    iconsShowHave_ = ScrapperHave;
  }

  CurrentTrophystext->SetText(std::to_string(CurrentTrophys));
  LeagueIcon->picture = League.at(Index(LevelLeague));

  Scrappers->SetActive(true);
  platform::Ref<platform::Image>* slots[promotion::kAbilitySlots] = {&a, &b, &c, &d};
  a->picture = Gadget;
  b->picture = Gadget;
  c->picture = PowerStar;
  d->picture = PowerStar;
  for (std::size_t slot = 0; slot < promotion::kAbilitySlots; ++slot)
    if (promotion::AbilityUnlocked(shown.powerLevel, slot)) (*slots[slot])->picture = profile.GadgetAbl.at(slot);
  PWLVL->SetText(std::to_string(shown.powerLevel));
  TrphIconSLiderObject->SetActive(true);
  RankIcon->picture = Rank.at(Index(shown.rank - 1));
  SetBar(*TrphIconSLider, shown.trophies, shown.trophiesNeeded);
  TrphIconSLiderText->SetText(shown.rankAtTop
                                  ? ShapeForDisplay(store, Lang().MAX_RANK)
                                  : std::to_string(shown.trophies) + "/" + std::to_string(shown.trophiesNeeded));

  LevelText->SetText(std::to_string(Level));
  SetBar(*LevelSlider, CurrentXp, shown.xpNeeded);
  LevelSliderText->SetText(shown.levelAtTop ? ShapeForDisplay(store, Lang().MAX_LEVEL)
                                            : std::to_string(CurrentXp) + "/" + std::to_string(shown.xpNeeded));
}

}  // namespace scrappers
