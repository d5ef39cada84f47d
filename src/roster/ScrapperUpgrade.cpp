// The detail screen's upgrade, the new-skin panel it opens, and choosing the profile scrapper.
#include <cmath>

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "localisation/ShowParagraph.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "roster/ScrapperInfo.h"
#include "roster/UpgradeReady.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

// The checks go in this order, so a player short of coins hears of the coins first, even at the
// highest level. Points beyond the need stay for the next level. The upgrade is stored at once,
// like every purchase.
void ScrapperInfo::UpgradeScrapper() {
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const ScrapperSO& d = Shown();
  const std::size_t id = Index(d.Id);
  const std::int32_t level = gm.ScrapperLevel.at(id);
  const std::int32_t price = d.Prices.at(Index(level - 1));
  const float needed = d.MaxXp.at(Index(level - 1));
  std::int32_t& points = gm.ScrapperPoints.at(id);

  if (gm.Coins < price) return gm.Alert(ShapeForDisplay(store, Lang().NOT_ENOUGH_MOENY));
  if (UpgradeReady(gm, d)) {
    gm.Coins -= price;
    points -= static_cast<std::int32_t>(std::nearbyint(needed));  // halves to even
    gm.ScrapperLevel.at(id) = level + 1;
    gm.SaveProgress();
    GetNewSkin();
    NewSkinPanel->SetActive(true);
    return;
  }
  if (level >= promotion::kHighestUpgradeLevel) return gm.Alert(ShapeForDisplay(store, Lang().MAX_LEVEL));
  gm.Alert(ShapeForDisplay(store, Lang().NOT_ENOUGH_POINTS));
}

void ScrapperInfo::GetNewSkin() {
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  const ScrapperSO& d = Shown();
  const std::size_t id = Index(d.Id);
  const std::size_t at = Index(gm.ScrapperLevel.at(id) - 1);
  const std::size_t rarity = Index(d.Rarity);

  ButtonPanelSkin->SetInteractable(false);
  StartRoutine("Pause", Pause());
  FullScrapperSkinBl->picture = d.IDFullySprite.at(at);
  FullScrapperSkinCl->picture = d.IDFullySprite.at(at);
  GetedScrapperName->SetText(SkinName(d, at));
  ShowParagraph(store, *GetedScrapperDescription, Entry(lang.ScrappersStarPowerDesc, id));
  RaritySkinText->SetText(ShapeForDisplay(store, std::to_string(gm.qCurrentValue.at(rarity)) + " / " +
                                                     std::to_string(maxScrapValue.at(rarity)) + "  " +
                                                     Entry(lang.RARITIES, rarity)));
  ClassText->SetText(ShapeForDisplay(store, Entry(lang.CLASS, Index(d.Class))));
  RaritySkinText->SetColor(d.RarityTextColor);
  ClassText->SetColor(d.BGColor);
  NewSkinText->SetColor(d.BGSkinColor);
  FullScrapperSkinBl->color = d.BGSkinColor;
  if (IsChromatic(d)) {
    NewScrapSkinBg->picture = Chromatic;
    NewScrapSkinBg->color = platform::Color::White();
    NewSkinLine->picture = Newchrom;
    NewSkinLine->color = platform::Color::White();
  } else {
    NewScrapSkinBg->picture = Mask;
    NewScrapSkinBg->color = d.BGColor;
    NewSkinLine->picture = NemeBackground;
    NewSkinLine->color = d.RarityColor;
  }
}

// The new-skin panel's button takes no tap for half a second after the panel is filled.
platform::Routine ScrapperInfo::Pause() {
  co_await platform::WaitSeconds{0.5};
  ButtonPanelSkin->SetInteractable(true);
}

// Told either way: taken, or refused as the icon grid refuses a scrapper not owned.
void ScrapperInfo::SelectIconInfo() {
  if (GM->TakeProfileScrapper(Shown().Id)) GM->Alert(ShapeForDisplay(*Engine().store, Lang().PROFILE_CHOSEN));
}

}  // namespace scrappers
