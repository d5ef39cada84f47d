/*
 * Fills the history panel's widgets from the keeper's entries, either as a paged list or as the
 * luck figures of one box kind. The press handlers change only page, kind or luck and then call
 * OnFrame(), which compares these and the versions of history and language with what was last
 * drawn, and rewrites the visible page when something differs. WriteList() and WriteLuck() work
 * everything out afresh from the entries, and each text goes through ShapeForDisplay() on its way
 * to a label.
 */
#include "history/BoxHistoryView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "history/BoxHistoryKeeper.h"
#include "history/Luck.h"
#include "localisation/Lang.h"
#include "localisation/NumberText.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameManager.h"
#include "state/RarityMark.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

void Face(platform::Button& button, platform::Color color) {
  if (auto* face = button.Owner().GetComponent<platform::Image>()) face->color = color;
}

}  // namespace

// Each press shows its effect at once, not a frame later.
void BoxHistoryView::ShowList() {
  luck = false;
  OnFrame();
}
void BoxHistoryView::ShowLuck() {
  luck = true;
  OnFrame();
}
void BoxHistoryView::SelectKind(std::int32_t boxKind) {
  kind = boxKind;
  OnFrame();
}
void BoxHistoryView::NewerPage() {
  // The page is unsigned: without the test, stepping back from 0 would wrap to a huge number.
  if (page > 0) --page;
  OnFrame();
}
void BoxHistoryView::OlderPage() {
  if (page + 1 < Pages()) ++page;
  OnFrame();
}

void BoxHistoryView::OnEnable() {
  // An empty history has no last box, so the kind chosen before stays.
  if (!History->Entries().empty()) kind = History->Entries().back().kind;
}

std::size_t BoxHistoryView::Pages() const {
  // Rounded up: 17 boxes at 8 a page give (17 + 7) / 8 = 3. An empty history still has one page,
  // so that Pages() - 1 does not wrap.
  return std::max<std::size_t>(1, (History->Entries().size() + kRowsPerPage - 1) / kRowsPerPage);
}

void BoxHistoryView::OnFrame() {
  // A reload can leave fewer boxes than before. The page is brought back in range before the
  // snapshot, which then names the page really drawn.
  page = std::min(page, Pages() - 1);
  const Shown now{History->Version(), LangVersion(), page, kind, luck};
  // Until something has been drawn, a snapshot that happens to equal the default one must not
  // count as shown.
  if (written_ && now == shown_) return;
  ListPage->SetActive(!luck);
  LuckPage->SetActive(luck);
  // Tab 1 is the luck page: with luck false, tab 0 gives false == false and is the chosen one.
  for (std::size_t t = 0; t < Tabs.size(); ++t) Face(*Tabs[t], (t == 1) == luck ? Chosen : Other);
  if (luck)
    WriteLuck();
  else
    WriteList();
  // Noted only after the drawing, so that an exception on the way leaves the page to be drawn
  // again.
  shown_ = now;
  written_ = true;
}

void BoxHistoryView::WriteList() {
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  const history::Entries& entries = History->Entries();
  const auto shaped = [&](const std::string& text) { return ShapeForDisplay(store, text); };
  EmptyNote->SetActive(entries.empty());
  FaultNote->SetActive(!History->LoadFault().empty());
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const std::size_t fromNewest = page * kRowsPerPage + i;
    HistoryRow& row = Rows[i];
    row.row->SetActive(fromNewest < entries.size());
    if (fromNewest >= entries.size()) continue;
    // The entries run oldest first: of 20, row 2 of page 1 is 10 from the newest, so index 9. The
    // check above keeps this subtraction from wrapping.
    const history::BoxHistoryEntry& entry = entries[entries.size() - 1 - fromNewest];
    row.box->picture = BoxPictures.at(Index(entry.kind));
    row.time->SetText(shaped(entry.time));
    row.currency->picture = CurrencyIcons.at(Index(entry.currency));
    row.amount->SetText(shaped(std::to_string(entry.amount)));
    row.trophies->SetText(shaped(std::to_string(entry.trophies)));
    row.points->SetText(shaped(std::to_string(entry.points)));
    const bool isNew = !entry.newScrappers.empty();
    const bool starPower = !entry.starPowers.empty();
    row.got->Owner().SetActive(isNew || starPower);
    row.gotDetail->Owner().SetActive(isNew || starPower);
    row.mark->Owner().SetActive(isNew);
    // The hidden labels keep their old text; with both lists empty there is no front() to read.
    if (!isNew && !starPower) continue;
    // A new scrapper goes before a star power, and only the first id is named.
    const std::size_t id = Index(isNew ? entry.newScrappers.front() : entry.starPowers.front());
    const ScrapperSO& s = GM->BSO.at(id);
    row.got->SetText(shaped(Entry(lang.ScrappersNames, id)));
    row.got->SetColor(s.RarityTextColor);
    row.gotDetail->SetText(shaped(isNew ? Entry(lang.RARITIES, Index(s.Rarity)) : lang.STAR_POWER));
    row.mark->picture = RarityMark(s.Rarity);
  }
  // Counted from 1 for the reader: page 2 of 20 boxes reads "17-20 / 20", an empty history "0-0 /
  // 0".
  const std::size_t first = entries.empty() ? 0 : page * kRowsPerPage + 1;
  const std::size_t last = std::min(entries.size(), (page + 1) * kRowsPerPage);
  PageText->SetText(
      shaped(std::to_string(first) + "-" + std::to_string(last) + " / " + std::to_string(entries.size())));
  Newer->SetInteractable(page > 0);
  Older->SetInteractable(page + 1 < Pages());
}

void BoxHistoryView::WriteLuck() {
  platform::KeyValueStore& store = *Engine().store;
  const std::string code = StoredLanguage(store);
  const Language& lang = Lang();
  const auto shaped = [&](const std::string& text) { return ShapeForDisplay(store, text); };
  for (std::size_t k = 0; k < KindButtons.size(); ++k)
    Face(*KindButtons[k], static_cast<std::int32_t>(k) == kind ? Chosen : Other);
  const history::KindStatistics stats = history::StatisticsOf(History->Entries(), kind, GM->BSO);
  Opened->SetText(shaped(std::to_string(stats.opened)));
  const auto line = [&](LuckLine& l, std::int64_t got, double expected) {
    l.got->SetText(shaped(std::to_string(got)));
    // Small expectations, as of the rarer scrappers, keep a second decimal so as not to read 0.
    l.expected->SetText(shaped(DecimalText(expected, expected < 10 ? 2 : 1, code)));
  };
  line(NewScrappers, stats.newTotal, stats.newExpectedTotal);
  for (std::size_t r = 0; r < Rarities.size() && r < history::kRarities; ++r) {
    RarityNames[r]->SetText(shaped(Entry(lang.RARITIES, r)));
    line(Rarities[r], stats.newGot[r], stats.newExpected[r]);
  }
  for (std::size_t c = 0; c < Currencies.size() && c < 3; ++c)
    line(Currencies[c], stats.currencyGot[c], stats.currencyExpected[c]);
  Luck->Owner().SetActive(stats.luckAtStake);
  // Rounded down to hundredths, so that 0.996 becomes 0.99 and not a full 1.
  Luck->SetText(shaped(WithFigure(lang.LUCK_LUCKIER, PercentText(std::floor(stats.luckierThan * 100) / 100, code))));
  Kept->Owner().SetActive(History->Entries().size() >= history::kKeptBoxes);
  Kept->SetText(shaped(WithFigure(lang.LUCK_KEPT, std::to_string(history::kKeptBoxes))));
}

}  // namespace scrappers
