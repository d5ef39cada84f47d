/*
 * Holds the chosen sort and filter and turns them into the visible grid. A button press advances
 * the choice, arranges the grid, scrolls to its top and only then writes the store, so a failed
 * write still leaves the new choice in force. Arrange fills listed_, which Beside searches, so
 * there are no neighbours to find before the first arrangement.
 */
#include "roster/RosterShelf.h"

#include <algorithm>
#include <string>

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "localisation/ShowParagraph.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

// A stored choice outside the known ones (a store from a later game, a hand edit) is the first.
std::int32_t Choice(platform::KeyValueStore& store, const char* key, std::int32_t count) {
  const std::int32_t value = store.GetInt(key, 0);
  return value >= 0 && value < count ? value : 0;
}

const std::string& SortName(const Language& lang, RosterSort sort) {
  switch (sort) {
    case RosterSort::Power:
      return lang.SORT_POWER;
    case RosterSort::Points:
      return lang.SORT_POINTS;
    case RosterSort::Name:
      return lang.SORT_NAME;
    case RosterSort::Rarity:
      break;
  }
  // Reached for Rarity and for a value outside the enumeration alike, so there is a name to return
  // in either case.
  return lang.SORT_RARITY;
}

const std::string& FilterName(const Language& lang, RosterFilter filter) {
  switch (filter) {
    case RosterFilter::Owned:
      return lang.FILTER_OWNED;
    case RosterFilter::Missing:
      return lang.FILTER_MISSING;
    case RosterFilter::Upgradable:
      return lang.FILTER_UPGRADABLE;
    case RosterFilter::All:
      break;
  }
  return lang.FILTER_ALL;
}

// Why the filter lets nothing through. Everything passes the whole collection's filter.
const std::string& EmptyReason(const Language& lang, RosterFilter filter) {
  switch (filter) {
    case RosterFilter::Owned:
      return lang.EMPTY_OWNED;
    case RosterFilter::Missing:
      return lang.EMPTY_MISSING;
    // Covers All as well: its text is set like the others, but stays hidden as long as there is
    // something to list.
    default:
      return lang.EMPTY_UPGRADABLE;
  }
}

}  // namespace

void RosterShelf::ReadStored() {
  try {
    platform::KeyValueStore& store = *Engine().store;
    const std::int32_t sort = Choice(store, kRosterSortKey, kRosterSorts);
    const std::int32_t filter = Choice(store, kRosterFilterKey, kRosterFilters);
    sort_ = static_cast<RosterSort>(sort);
    filter_ = static_cast<RosterFilter>(filter);
  } catch (const platform::StoreError& e) {
    Engine().log->Error(std::string("the roster's sort and filter could not be read, it lists every scrapper: ") +
                        e.what());
    // Both are reset, not just the one that failed: ReadStored also runs after an import or a
    // wipe, when they still hold an earlier choice.
    sort_ = RosterSort::Rarity;
    filter_ = RosterFilter::All;
  }
}

void RosterShelf::SortButton() {
  // The remainder wraps the last choice to the first: from Name, (3 + 1) % 4 gives 0, which is
  // Rarity.
  sort_ = static_cast<RosterSort>((static_cast<std::int32_t>(sort_) + 1) % kRosterSorts);
  Keep(kRosterSortKey, static_cast<std::int32_t>(sort_));
}

void RosterShelf::FilterButton() {
  filter_ = static_cast<RosterFilter>((static_cast<std::int32_t>(filter_) + 1) % kRosterFilters);
  Keep(kRosterFilterKey, static_cast<std::int32_t>(filter_));
}

void RosterShelf::Keep(const char* key, std::int32_t value) {
  // Arranging comes before the scroll is reset, so that the top is the top of the new list.
  Arrange();
  // A new order starts at its top.
  View->SetNormalizedPosition({0, 1});
  View->Apply();
  try {
    Engine().store->SetInt(key, value);
  } catch (const platform::StoreError& e) {
    // It holds for this run; the player hears that it will not be kept.
    Engine().log->Error(std::string("the roster's sort or filter could not be stored: ") + e.what());
    GM->Alert(ShapeForDisplay(*Engine().store, Lang().CANNOT_SAVE));
  }
}

void RosterShelf::Arrange() {
  RosterDisplayOrder(*GM, Lang(), sort_, filter_, listed_);
  // The offers, then the listed entries row by row, or in their place the note that says why
  // there are none; each row fills from the side the texts start on.
  Flow->order = {Offers, &EmptyText->Owner()};
  // Entries the filter drops do not appear in listed_, so without hiding all of them first they
  // would stay visible from the previous arrangement.
  for (const auto& entry : Entries) entry->SetActive(false);
  for (const std::size_t position : listed_) {
    Entries.at(position)->SetActive(true);
    Flow->order.push_back(Entries.at(position));
  }
  // The note keeps its place in the flow's order even when entries are listed; this flag alone
  // decides whether it shows.
  EmptyText->Owner().SetActive(listed_.empty());
  Flow->rightToLeft = IsArabic(*Engine().store);
  if (auto* offers = Offers->GetComponent<platform::FlowLayout>()) offers->rightToLeft = Flow->rightToLeft;
  // The order, the active flags and the direction must all be set by now, and the view is applied
  // after the flow has placed its content.
  Flow->Arrange();
  View->Apply();
  ShowChoice();
}

void RosterShelf::ShowChoice() {
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  SortText->SetText(ShapeForDisplay(store, SortName(lang, sort_)));
  FilterText->SetText(ShapeForDisplay(store, FilterName(lang, filter_)));
  ShowParagraph(store, *EmptyText, EmptyReason(lang, filter_));
}

std::optional<std::int32_t> RosterShelf::Beside(std::int32_t position, int step) const {
  const auto at = std::find(listed_.begin(), listed_.end(), static_cast<std::size_t>(position));
  if (at == listed_.end()) return std::nullopt;
  // Signed arithmetic, so one step back from the first entry gives -1 and is refused below. With
  // 4, 0, 7 listed, one step on from position 0 gives 7, and one step on from 7 gives nothing.
  const auto place = (at - listed_.begin()) + step;
  if (place < 0 || place >= static_cast<std::ptrdiff_t>(listed_.size())) return std::nullopt;
  return static_cast<std::int32_t>(listed_[static_cast<std::size_t>(place)]);
}

}  // namespace scrappers
