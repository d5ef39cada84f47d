/*
 * Every frame the odds are computed anew from the player's state and compared with those last
 * written, and the labels are set only when the odds, the box kind or the language version differ.
 * Show switches the panel on and runs the same pass at once.
 */
#include "boxes/BoxOddsView.h"

#include <string>

#include "boxes/OpenScript.h"
#include "localisation/Lang.h"
#include "localisation/NumberText.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/GameManager.h"
#include "state/RarityMark.h"
#include "state/Numbers.h"

namespace scrappers {

void BoxOddsView::Show(std::int32_t boxKind) {
  kind = boxKind;
  Owner().SetActive(true);
  // Needs `kind` set above, and fills the labels now, so that the panel does not open with the
  // previous box's figures.
  OnFrame();
  // Each box's list starts at its top, where the draw starts.
  if (auto* scroll = List->Parent()->GetComponent<platform::ScrollView>()) scroll->SetNormalizedPosition({0, 1});
}

void BoxOddsView::OnFrame() {
  const BoxOdds odds = ComputeBoxOdds(OS->Boxes.at(Index(kind)), kind, DrawStateOf(*GM));
  // `written_` forces the first writing, whatever the language version is by then.
  const bool newTexts = !written_ || texts_ != LangVersion();
  if (newTexts) WriteRarityNames();
  // The kind is compared as well because the picture depends on it, even where two kinds have
  // equal odds.
  if (newTexts || kind != shownKind_ || !(odds == shown_)) WriteFigures(odds);
  shown_ = odds;
  shownKind_ = kind;
  texts_ = LangVersion();
  written_ = true;
}

void BoxOddsView::WriteRarityNames() {
  platform::KeyValueStore& store = *Engine().store;
  for (std::size_t r = 0; r < RarityNames.size(); ++r)
    RarityNames[r]->SetText(ShapeForDisplay(store, Entry(Lang().RARITIES, r)));
}

void BoxOddsView::WriteFigures(const BoxOdds& odds) {
  platform::KeyValueStore& store = *Engine().store;
  const std::string code = StoredLanguage(store);
  const Language& lang = Lang();
  const auto number = [&](platform::Label& label, const std::string& text) {
    label.SetText(ShapeForDisplay(store, text));
  };
  BoxImage->picture = OS->Boxes.at(Index(kind)).MainSprite;
  number(*NewScrapperValue, PercentText(odds.newScrapper, code));
  number(*StarPowerValue, PercentText(odds.starPower, code));
  const double amounts[] = {odds.coins, odds.gems, odds.stars};
  for (std::size_t c = 0; c < CurrencyValues.size() && c < 3; ++c)
    number(*CurrencyValues[c], DecimalText(amounts[c], 1, code));
  number(*PointsValue, DecimalText(odds.points, 1, code));
  number(*TrophiesValue, DecimalText(odds.trophies, 1, code));
  number(*ItemsValue, DecimalText(odds.items, 2, code));
  for (std::size_t r = 0; r < RarityValues.size() && r < history::kRarities; ++r)
    number(*RarityValues[r], PercentText(odds.newByRarity[r], code));

  NoneLeft->Owner().SetActive(odds.scrappers.empty());
  // The rows are a fixed set: those past the end of the list are hidden, and scrappers beyond the
  // last row are not listed. RowNames, RowMarks and RowValues share the index, so each must be at
  // least as long as the rows in use.
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const bool shown = i < odds.scrappers.size();
    Rows[i]->SetActive(shown);
    if (!shown) continue;
    const ScrapperSO& s = *odds.scrappers[i].scrapper;
    RowNames[i]->SetText(ShapeForDisplay(store, Entry(lang.ScrappersNames, Index(s.Id))));
    RowNames[i]->SetColor(s.RarityTextColor);
    RowMarks[i]->picture = RarityMark(s.Rarity);
    number(*RowValues[i], PercentText(odds.scrappers[i].chance, code));
  }
}

}  // namespace scrappers
