// The detail screen: opening it for a scrapper, and its redraw every frame.
#include "roster/ScrapperInfo.h"

#include "localisation/Coloured.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "localisation/ShowParagraph.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

std::string TrophyCaption(std::int32_t trophies, std::int32_t threshold) {
  return std::to_string(trophies) + "/" + std::to_string(threshold);
}

}  // namespace

// CurrentBSO is a position in the definitions, not an Id; the per-scrapper arrays of the game
// state need the Id of what this returns.
const ScrapperSO& ScrapperInfo::Shown() const { return GM->BSO.at(Index(CurrentBSO)); }

// Opens the screen on one definition and draws what OnFrame does not: rarity, class, icons, super
// attack and background. It also serves to move from one scrapper to the next, so whatever depends
// on the scrapper has to be overwritten here or in OnFrame.
void ScrapperInfo::ChangeCurrentBSO(std::int32_t index) {
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  // Looked up before CurrentBSO changes, so a position past the end throws and leaves the previous
  // scrapper on screen.
  const ScrapperSO& d = gm.BSO.at(Index(index));
  const std::size_t id = Index(d.Id);
  CurrentBSO = index;

  RarityText->SetText(ShapeForDisplay(store, Entry(lang.RARITIES, Index(d.Rarity))));
  RarityText->SetColor(d.RarityTextColor);
  ClassInfoText->SetText(ShapeForDisplay(store, Entry(lang.CLASS, Index(d.Class))));
  Line2->color = d.BGColor;
  Line4->SetColor(d.RarityTextColor);
  ATTACK->picture = d.Attack;
  HEALTH->picture = d.Health;
  ADVANTGE->picture = d.Advantge;
  // In the player's language when it has the text; the authored one until the texts arrive.
  const std::string& superAttack = Entry(lang.SUPERATTACK, id);
  if (superAttack.empty())
    SUPERATTACK->SetText(d.SuperAttack);
  else
    ShowParagraph(store, *SUPERATTACK, superAttack);

  Owner().SetActive(true);
  ScrappersPanel->SetActive(false);

  // Both branches set picture and colour, since the scrapper shown before may have been of the
  // other kind and would leave its tint or background behind.
  if (IsChromatic(d)) {
    Line->picture = Newchrom;
    Line->color = platform::Color::White();
  } else {
    Line->color = d.RarityColor;
    Line->picture = NemeBackground;
  }

  const std::int32_t rank = gm.ScrapperLevelRank.at(id);
  // Ranks count from 1 and the tables from 0, so rank 1 reads entry 0 of both the pictures and the
  // thresholds.
  Rank->picture = gm.Rank.at(Index(rank - 1));
  // A working copy: ShowTrophies pays for rank steps out of it and takes the same amount off the
  // stored count.
  CurrentTrophy = gm.ScrapperTrophys.at(id);
  TrphLevelSlText->SetText(TrophyCaption(CurrentTrophy, gm.MaxLevelTrph.at(Index(rank - 1))));
  TrphLevelSliderObj->SetActive(gm.ScrapperHave.at(id));
}

// Reads the state again each frame, so an upgrade or a purchase made while the screen is up
// appears without anyone having to report it.
void ScrapperInfo::OnFrame() {
  GameManager& gm = *GM;
  const ScrapperSO& d = Shown();
  const std::size_t id = Index(d.Id);
  const std::int32_t level = gm.ScrapperLevel.at(id);

  Starstext->SetText(std::to_string(gm.Stars));
  Gemstext->SetText(std::to_string(gm.Gems));
  Coinstext->SetText(std::to_string(gm.Coins));
  ShowLevel(d, level);
  PowerText->SetText(ShapeForDisplay(*Engine().store, PowerLine(level)));
  // Read at every level, the ones past upgrading included, so Prices needs an entry for each of
  // them or the lookup throws.
  PriceText->SetText(std::to_string(d.Prices.at(Index(level - 1))));
  ShowTrophies(id);
  ShowSlots(d, level);
  StarPowerText->SetText(ShapeForDisplay(*Engine().store, StarPowerLine(id, level)));
}

void ScrapperInfo::ShowLevel(const ScrapperSO& d, std::int32_t level) {
  using namespace promotion;
  // Within these limits level - 1 indexes the per-level tables: level 3 reads MaxXp, the sprite
  // and the skin name at 2.
  if (level < 1 || level > kStarPowerLevel) return;
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  const bool arabic = IsArabic(store);
  const std::size_t at = Index(level - 1);
  const float needed = d.MaxXp.at(at);
  const std::int32_t points = gm.ScrapperPoints.at(Index(d.Id));

  // The maximum goes in before either branch sets the value, because a bar holds its value to the
  // range it has at that moment.
  LevelSlider->SetMax(needed);
  ScrapperImage->picture = d.IDFullySprite.at(at);
  ScrapperName->SetText(SkinName(d, at));
  const bool upgradable = level <= kLastUpgradableLevel;
  Omber->SetActive(upgradable);
  Platform->SetActive(!upgradable);
  if (upgradable) {
    StarPower->picture = StarLock;
    LevelSlider->SetValue(static_cast<float>(points));
    SliderText->SetText(std::to_string(points) + "/" + FloatText(needed));
    UpgradeText->SetText(ShapeForDisplay(store, lang.UPGRADE_TO_PWRLVL + "  " + std::to_string(level + 1) + "  " +
                                                    Coloured("green", lang.ADS, arabic)));
    // Exactly enough points already counts as ready: 50 of 50 turns the button green, 49 of 50
    // leaves it blue.
    const bool ready = needed <= static_cast<float>(points);
    UpgradeImage->picture = ready ? GreenBtn : BlueBtn;
    FillPart->color = ready ? platform::Color::Green() : platform::Color::Magenta();
  } else {
    // Past the last upgradable level the points no longer matter: the bar is filled by setting it
    // to its own maximum, and what remains is to tell the star-power level from the stage before
    // it.
    const bool starPower = level == kStarPowerLevel;
    StarPower->picture = starPower ? StarFull : StarEmpty;
    LevelSlider->SetValue(needed);
    SliderText->SetText(ShapeForDisplay(store, lang.MAX_LEVEL));
    UpgradeText->SetText(ShapeForDisplay(store, starPower ? lang.MAX_PWOER_LEVEL : lang.MAX_POINT_LEVEL));
    UpgradeImage->picture = BlueBtn;
    FillPart->color = platform::Color::Magenta();
    Platforimage->picture = starPower ? GoldPlatf : SilverPlatf;
  }
}

// The number in white and larger; for Arabic the tags are mirrored as in every composed text.
std::string ScrapperInfo::PowerLine(std::int32_t level) const {
  const std::string number = std::to_string(level);
  // In the Arabic form each tag is spelled back to front and the closing ones come first. The line
  // is not ready to show as returned; OnFrame still passes it through ShapeForDisplay.
  const std::string tagged = IsArabic(*Engine().store) ? ">/color<>/size<" + number + ">size=20<>color=white<"
                                                        : "<color=white><size=20>" + number + "</size></color>";
  return Lang().POWERINFO + "   " + tagged;
}

// The screen's counter pays for its rank steps, and so do the stored trophies, so that the same
// trophies never buy a rank twice (here and again on the roster or the main screen).
void ScrapperInfo::ShowTrophies(std::size_t id) {
  GameManager& gm = *GM;
  // A reference into the game state: RankUp raises the stored rank itself, and the lookups after
  // the step already use the new one.
  std::int32_t& rank = gm.ScrapperLevelRank.at(id);
  TrphLevelSlider->SetValue(static_cast<float>(CurrentTrophy));
  TrphLevelSlider->SetMax(static_cast<float>(gm.MaxLevelTrph.at(Index(rank - 1))));
  const std::int32_t before = CurrentTrophy;
  const promotion::Step step = promotion::RankUp(rank, CurrentTrophy, gm.MaxLevelTrph);
  // Without a step the rank picture and caption still hold. One call makes at most one step, so
  // several ranks' worth of trophies are climbed over as many frames.
  if (step == promotion::Step::None) return;
  // The drop in the working copy is the price of the step: if it fell from 130 to 30, the stored
  // count loses 100 too.
  gm.ScrapperTrophys.at(id) -= before - CurrentTrophy;
  Rank->picture = gm.Rank.at(Index(rank - 1));
  TrphLevelSlText->SetText(step == promotion::Step::AtTop
                               ? ShapeForDisplay(*Engine().store, Lang().MAX_RANK)
                               : TrophyCaption(CurrentTrophy, gm.MaxLevelTrph.at(Index(rank - 1))));
}

void ScrapperInfo::ShowSlots(const ScrapperSO& d, std::int32_t level) {
  // The order is the slot numbering that AbilityUnlocked, the two picture lists and Locked share,
  // so these four must not be rearranged on their own.
  const ImageRef* slots[promotion::kAbilitySlots] = {&Gadget1, &Gadget2, &StarPower1, &StarPower2};
  for (std::size_t slot = 0; slot < promotion::kAbilitySlots; ++slot) {
    const bool unlocked = promotion::AbilityUnlocked(level, slot);
    (*slots[slot])->picture = unlocked ? d.GadgetAbl.at(slot) : d.GadgetUNAbl.at(slot);
    Locked.at(slot)->SetActive(!unlocked);
  }
}

// The look's name in the player's language, or the content's English one while the language
// lacks it.
std::string ScrapperInfo::SkinName(const ScrapperSO& d, std::size_t at) const {
  // The translations form one flat list with kPowerLevels names per scrapper. With 12 levels, Id 2
  // at index 3 reads entry 2 * 12 + 3 = 27. Changing the number of levels shifts every scrapper
  // after the first.
  const std::string& translated = Entry(Lang().ScrappersSkinNames, Index(d.Id) * kPowerLevels + at);
  return ShapeForDisplay(*Engine().store, translated.empty() ? d.SkinName.at(at) : translated);
}

// Which ability the next upgrade opens, or that all of them are open.
std::string ScrapperInfo::StarPowerLine(std::size_t id, std::int32_t level) const {
  using namespace promotion;
  const Language& lang = Lang();
  const std::string& name = Entry(lang.ScrappersNames, id);
  const std::string upgrade = lang.STAR_POWER_LOCKED_1 + " " + name + " " + lang.STAR_POWER_LOCKED_2;
  // Below the first ability level the line names that level, however far off it is; from there on
  // it names the one right after the current level.
  if (level < kFirstAbilityLevel) return upgrade + std::to_string(kFirstAbilityLevel) + ".";
  if (level < kLastUpgradableLevel) return upgrade + " " + std::to_string(level + 1);
  // At the highest upgrade level the star power itself is what is left: it comes from boxes.
  if (level == kHighestUpgradeLevel) return lang.STAR_POWER_AVAILABLE;
  return name + lang.STAR_POWER_FULL;
}

}  // namespace scrappers
