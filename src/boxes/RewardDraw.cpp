// What each tap of the box overlay draws: a currency amount, then scrapper items (upgrade
// points, a new scrapper or a star power), then the close with its small bonus chance.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "boxes/Chance.h"
#include "boxes/OpenScript.h"
#include "platform/scene/Scene.h"
#include "history/BoxHistoryKeeper.h"
#include "localisation/Coloured.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "localisation/ShowParagraph.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameManager.h"
#include "state/Numbers.h"
#include "state/RarityMark.h"

namespace scrappers {

void OpenScript::RefreshProgress() {
  if (!openingMany) return GM->UpdateScrapPanel();
  GM->ApplyPromotions(!manyStarLevelsApplied_);
  manyStarLevelsApplied_ = true;
}

// The row for currentBox holds the lower and the upper bound. The index draws below rely on Int
// leaving out its upper bound, so a row of 5 and 10 yields 5 to 9.
std::int32_t OpenScript::Draw(const RangeTable& table) {
  const auto& row = table.at(Index(currentBox));
  return Engine().random->Int(row[0], row[1]);
}

void OpenScript::MoneyPage() {
  GameManager& gm = *GM;
  HoldButton(1);
  next_ = Step::FirstItem;
  currentMoney = Engine().random->Int(0, 3);
  switch (currentMoney) {
    case 0:
      givenMoney = Draw(CoinsRange);
      gm.Coins = SaturatingAdd(gm.Coins, givenMoney);
      break;
    case 1:
      givenMoney = Draw(GemsAndTickets);
      gm.Gems = SaturatingAdd(gm.Gems, givenMoney);
      break;
    default:
      givenMoney = Draw(BlingsRange);
      gm.Stars = SaturatingAdd(gm.Stars, givenMoney);
      break;
  }
  opening.currency = currentMoney;
  opening.amount = givenMoney;
  bgState = currentMoney + 1;
  if (!openingMany) ShowMoney();
}

void OpenScript::ShowMoney() {
  const std::size_t kind = Index(currentMoney);
  MoneyTypeImage->picture = MoneyTypeSprites.at(kind);
  MoneyTypeIcon->picture = MoneyIconSprites.at(kind);
  const Language& lang = Lang();
  const std::string* names[] = {&lang.OPENBOX_COINS, &lang.OPENBOX_GEMS, &lang.OPENBOX_BLING};
  MoneyTypeText->SetText(ShapeForDisplay(*Engine().store, *names[std::min<std::size_t>(kind, 2)]));
  PlayOnce(givenMoneyClip.at(kind));
  GivenMoneyCount->SetText(std::to_string(givenMoney));
  if (kind < MoneyTextColors.size()) GivenMoneyCount->SetColor(MoneyTextColors[kind]);
}

void OpenScript::ScrapperPage() {
  GameManager& gm = *GM;
  next_ = Step::Items;
  if (gm.StarAbleScrappers.empty() && gm.AbleScrapalList.empty() && gm.UnableScrapalList.empty()) {
    // The whole collection is complete: the currency was all the box had, and it closes back to
    // the main screen. Told once a box, not once for each of many opened at once.
    if (!openingMany) gm.Alert(ShapeForDisplay(*Engine().store, Lang().COLLECTION_COMPLETE));
    CloseBox();
    return;
  }
  if (const std::size_t able = gm.AbleScrapalList.size(); able >= 1) {
    const int draw = Engine().random->Int(0, 100);
    const float chance = Boxes.at(Index(currentBox)).NewScrapperChance.at(able - 1);
    if (ChanceSucceeds(chance, draw) && !gm.UnableScrapalList.empty()) {
      GetNewScrapper();
      NewScrapperPanel->SetActive(true);
    } else {
      GetScrapperPoint();
      ScrapperPointsPanel->SetActive(true);
    }
  } else if (!gm.UnableScrapalList.empty()) {
    GetNewScrapper();
    NewScrapperPanel->SetActive(true);
  } else {
    GrantStarPower();
  }
}

const ScrapperSO& OpenScript::NewScrapper(const std::vector<const ScrapperSO*>& cScrapList) {
  if (cScrapList.empty()) throw std::logic_error("no scrapper is left to draw a new one from");
  const bool drawable = std::any_of(cScrapList.begin(), cScrapList.end(), [](const ScrapperSO* s) { return s->Chance > 0; });
  if (!drawable) {
    // With no chance above 0 the walk would never end; the content forbids it, so say so.
    Engine().log->Error("no scrapper of the list has a chance above 0; the first one is taken");
    return *cScrapList.front();
  }
  // Earlier entries are favoured: each is tried only after every one before it failed.
  while (true)
    for (const ScrapperSO* candidate : cScrapList)
      if (ChanceSucceeds(candidate->Chance, Engine().random->Int(0, 100))) return *candidate;
}

void OpenScript::GetNewScrapper() {
  GameManager& gm = *GM;
  gm.ChestPanelElements_OFF();
  HoldButton(3);
  isAdChest = false;
  const ScrapperSO& s = NewScrapper(gm.UnableScrapalList);
  CurrentScrapper = &s;
  gm.ScrapperHave.at(Index(s.Id)) = true;
  opening.newScrappers.push_back(s.Id);
  bgState = 6;
  if (openingMany) {
    RefreshProgress();
    gm.SortScrappers();
    return;
  }
  ShowNewScrapper(s);
  BackGroundController();
  RefreshProgress();
  gm.SortScrappers();
  gm.MoneyLine();
}

void OpenScript::ShowNewScrapper(const ScrapperSO& s) {
  const GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  const std::size_t id = Index(s.Id);
  FullScrapperImageBL->picture = s.FullySprite;
  FullScrapperImageCL->picture = s.FullySprite;
  GetedScrapperName->SetText(ShapeForDisplay(store, Entry(lang.ScrappersNames, id)));
  ShowParagraph(store, *GetedScrapperDescription, Entry(lang.ScrappersDescriptions, id));
  // The rarity counters were last counted without this scrapper, hence the one more.
  const std::int32_t owned = SaturatingAdd(gm.qCurrentValue.at(Index(s.Rarity)), 1);
  RarityScrapText->SetText(ShapeForDisplay(store, std::to_string(owned) + " / " +
                                                      std::to_string(maxScrapValue.at(Index(s.Rarity))) + "  " +
                                                      Entry(lang.RARITIES, Index(s.Rarity))));
  ClassScrapText->SetText(ShapeForDisplay(store, Entry(lang.CLASS, Index(s.Class))));
  RarityScrapText->SetColor(s.RarityTextColor);
  RarityScrapMark->picture = RarityMark(s.Rarity);
  ClassScrapText->SetColor(s.BGColor);
  NewScrapText->SetColor(s.BGSkinColor);
  if (IsChromatic(s)) {
    NewScrapBg->picture = Chromatic;
    NewScrapBg->color = platform::Color::White();
    NewScrapLine->picture = Newchrom;
    NewScrapLine->color = platform::Color::White();
  } else {
    NewScrapBg->picture = Mask;
    NewScrapBg->color = s.RarityColor;
    NewScrapLine->picture = NemeBackground;
    NewScrapLine->color = s.BGColor;
  }
}

void OpenScript::GetScrapperPoint() {
  GameManager& gm = *GM;
  if (itemsRemain <= 0) {
    if (Engine().random->Int(0, 100) == 0 && !gm.StarAbleScrappers.empty()) {
      gm.ChestPanelElements_OFF();
      GrantStarPower();
      RefreshProgress();
      gm.MoneyLine();
      return;
    }
    CloseBox();
    return;
  }
  HoldButton(2);
  if (openingMany) {
    ScrapperPointsPanel->SetActive(true);
  } else {
    ScrapperPointsPanel->SetActive(false);  // shown again at once, so that it appears anew
    ScrapperPointsPanel->SetActive(true);
    PowerPointsText->SetText(ShapeForDisplay(*Engine().store, Lang().OPENBOX_POWER_POINTS));
  }
  itemsRemain -= 1;
  if (gm.AbleScrapalList.empty()) {
    // Every owned scrapper is past upgrading (a box whose first item was a star power), so no
    // one can take points: the items left are dropped and the box closes.
    itemsRemain = 0;
    GetScrapperPoint();
    return;
  }
  const int pick = Engine().random->Int(0, static_cast<int>(gm.AbleScrapalList.size()));
  const ScrapperSO& s = *gm.AbleScrapalList.at(Index(pick));
  const std::size_t id = Index(s.Id);
  givenScrapper = &s;
  givenPoints = Draw(pointsRange);
  givenTrophys = Draw(TrophysRange);
  gm.ScrapperPoints.at(id) = SaturatingAdd(gm.ScrapperPoints.at(id), givenPoints);
  gm.ScrapperTrophys.at(id) = SaturatingAdd(gm.ScrapperTrophys.at(id), givenTrophys);
  gm.CurrentTrophys = SaturatingAdd(gm.CurrentTrophys, givenTrophys);
  opening.points = SaturatingAdd(opening.points, givenPoints);
  opening.trophies = SaturatingAdd(opening.trophies, givenTrophys);
  // The progress refresh moves levels and leagues on, so it runs at every item however the box
  // is opened; what only shows waits, for boxes opened many at once, until the last is open.
  RefreshProgress();
  if (openingMany) return;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  IconScrapperImage->picture = s.Icon;
  GivenScrapperName->SetText(ShapeForDisplay(store, Entry(lang.ScrappersNames, id)));
  GivenScrapperPoints->SetText("x" + std::to_string(givenPoints));
  GivenScrapperTrophys->SetText("x" + std::to_string(givenTrophys));
  ItemsRemainText->SetText(ShapeForDisplay(store, lang.ITEMS_REMAIN));
  gm.MoneyLine();
}

void OpenScript::CloseBox() {
  GameManager& gm = *GM;
  isAdChest = false;
  bgState = 6;
  if (openingMany) {
    manyBoxOpen_ = false;
  } else {
    OpenPanel->SetActive(false);
    BackGroundController();
    BG->picture = BGSprites.at(6);
  }
  gm.ChestPanelElements_OFF();
  for (auto& element : OtherElements) element->SetActive(true);
  RefreshProgress();
  // Recorded before the save, which stores the history's new entry with the record. Boxes
  // opened many at once share the time they were asked for.
  if (History) {
    opening.time = openingMany ? manyOpenedAt_ : platform::FormatDateTime(Engine().dateTime->Now());
    History->Record(std::move(opening));
  }
  // Boxes opened many at once show their currencies and are stored together once the last one is open.
  if (!openingMany) {
    gm.MoneyLine();
    gm.SaveProgress();
    onClosed.Invoke([&](auto&& handler) { GetScene().GuardHook(*this, "box closed", handler); });
  }
  Engine().log->Info("A box of kind " + std::to_string(currentBox) + " was opened to the end");
}

void OpenScript::GrantStarPower() {
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  HoldButton(4);
  StarPowerPanel->SetActive(true);
  ScrapperPointsPanel->SetActive(false);
  const int pick = Engine().random->Int(0, static_cast<int>(gm.StarAbleScrappers.size()));
  const std::size_t id = Index(gm.StarAbleScrappers.at(Index(pick))->Id);
  // The level becomes 12 at the next progress refresh; the lists are not rebuilt here.
  if (!gm.ScrapperStarPower.at(id)) opening.starPowers.push_back(static_cast<std::int32_t>(id));
  gm.ScrapperStarPower.at(id) = true;
  manyStarLevelsApplied_ = false;
  if (openingMany) return;
  StarPowerScrapperImage->picture = gm.BSO.at(id).Icon;
  ShowParagraph(store, *StarPowerScrapperDesc, Entry(lang.ScrappersStarPowerDesc, id));
  const bool arabic = IsArabic(store);
  StarPowerScrapperName->SetText(ShapeForDisplay(store, Coloured("white", Entry(lang.ScrappersNames, id), arabic) +
                                                            "\n" + lang.STAR_POWER + "\n" +
                                                            Coloured("white", Entry(lang.ScrappersStarPowers, id), arabic)));
}

}  // namespace scrappers
