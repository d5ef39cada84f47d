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
  platform::KeyValueStore& store = *Engine().store;
  const ScrapperSO& profile = BSO.at(Index(IconIndex));
  const std::size_t id = Index(profile.Id);

  if (Index(IconIndex) < ScrapperHave.size()) {
    // The profile always shows its own scrapper, one not owned too (after a reset, or a choice
    // that was refused): its icon in the not-owned look, as in the grid. Leaving the pictures
    // as they were showed someone else's, or nothing at all.
    CurrentIcon->picture = ScrapperHave.at(id) ? profile.Icon : profile.IconUnb;
    CurrentScrapper->picture = profile.IDFullySprite.at(Index(ScrapperLevel.at(Index(IconIndex)) - 1));
  } else {
    CurrentIcon->picture = Icons.at(Index(IconIndex))->picture;
  }

  // The icon grid is written only when what is owned changed: boxes opened many at once refresh
  // this panel at every step.
  if (iconsShowHave_ != ScrapperHave) {
    for (std::size_t i = 0; i < ScrapperHave.size(); ++i) {
      const ScrapperSO& scrapper = BSO.at(i);
      const platform::Picture& icon = ScrapperHave.at(Index(scrapper.Id)) ? scrapper.Icon : scrapper.IconUnb;
      if (platform::Picture& shown = Icons.at(i)->picture; shown != icon) shown = icon;
    }
    iconsShowHave_ = ScrapperHave;
  }

  for (std::size_t i = 0; i < ScrapperStarPower.size(); ++i)
    ScrapperLevel.at(i) = promotion::LevelWithStarPower(ScrapperLevel.at(i), ScrapperStarPower[i]);

  CurrentTrophystext->SetText(std::to_string(CurrentTrophys));

  LevelLeague = promotion::LeagueOf(CurrentTrophys, MaxLevelLeague);
  LeagueIcon->picture = League.at(Index(LevelLeague));

  // The same steps once per scrapper definition: each pass can take one rank's trophies. A pass
  // that takes none leaves everything as the next would find it, so the passes stop there.
  platform::Ref<platform::Image>* slots[promotion::kAbilitySlots] = {&a, &b, &c, &d};
  for (std::size_t pass = 0; pass < BSO.size(); ++pass) {
    Scrappers->SetActive(true);
    a->picture = Gadget;
    b->picture = Gadget;
    c->picture = PowerStar;
    d->picture = PowerStar;
    const std::int32_t level = ScrapperLevel.at(id);
    PWLVL->SetText(std::to_string(level));
    TrphIconSLiderObject->SetActive(true);
    std::int32_t& rank = ScrapperLevelRank.at(id);
    RankIcon->picture = Rank.at(Index(rank - 1));
    std::int32_t& trophies = ScrapperTrophys.at(id);
    const std::int32_t needed = MaxLevelTrph.at(Index(rank - 1));
    TrphIconSLiderText->SetText(std::to_string(trophies) + "/" + std::to_string(needed));
    SetBar(*TrphIconSLider, trophies, needed);
    const promotion::Step step = promotion::RankUp(rank, trophies, MaxLevelTrph);
    if (step == promotion::Step::AtTop) TrphIconSLiderText->SetText(ShapeForDisplay(store, Lang().MAX_RANK));
    for (std::size_t slot = 0; slot < promotion::kAbilitySlots; ++slot)
      if (promotion::AbilityUnlocked(level, slot)) (*slots[slot])->picture = profile.GadgetAbl.at(slot);
    if (step == promotion::Step::None) break;
  }

  // Experience is not kept: it is the currencies held, recomputed at every call. The sum is
  // taken in 64 bits so that large amounts cannot overflow; the result always fits 32 bits.
  const std::int64_t held = static_cast<std::int64_t>(Coins) + Gems + Stars;
  CurrentXp = static_cast<std::int32_t>(held / 4 + 1);
  // The level climbs before anything is shown, so the bar never reads more than it holds.
  const bool atTop = promotion::ClimbLevels(Level, CurrentXp, MaxLevelXp);
  LevelText->SetText(std::to_string(Level));
  const std::int32_t needed = MaxLevelXp.at(Index(Level - 1));
  SetBar(*LevelSlider, CurrentXp, needed);
  LevelSliderText->SetText(atTop ? ShapeForDisplay(store, Lang().MAX_LEVEL)
                                 : std::to_string(CurrentXp) + "/" + std::to_string(needed));
}

}  // namespace scrappers
