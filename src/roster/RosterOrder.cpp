/*
 * Builds the roster's list in two steps: the positions that pass the filter are collected in
 * authored order, then sorted stably by a single key. Positions index the definitions, while
 * levels, points and ownership are stored by the definition's Id, so the lookups go through that
 * Id first.
 */
#include "roster/RosterOrder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "localisation/Language.h"
#include "progress/Promotion.h"
#include "roster/UpgradeReady.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

bool Listed(const GameManager& gm, std::size_t position, RosterFilter filter) {
  switch (filter) {
    case RosterFilter::Owned:
      // The exact opposite of Missing, so the two filters split the collection between them, and a
      // high-level scrapper passes here even with its owned flag clear.
      return !ShowsAsMissing(gm, position);
    case RosterFilter::Missing:
      return ShowsAsMissing(gm, position);
    case RosterFilter::Upgradable:
      return UpgradeReady(gm, gm.BSO.at(position));
    case RosterFilter::All:
      break;
  }
  return true;
}

// Latin letters compared without their case; every other letter by its code point, which is the
// alphabet's order for the scripts of the game's languages closely enough to find a name.
std::string NameKey(const std::string& name) {
  std::string key = name;
  // The cast to unsigned matters: tolower is undefined for negative values other than EOF, which
  // the bytes of non-Latin letters are where char is signed.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

bool ShowsAsMissing(const GameManager& gm, std::size_t position) {
  const std::size_t id = Index(gm.BSO.at(position).Id);
  return gm.ScrapperLevel.at(id) <= promotion::kLastUpgradableLevel && !gm.ScrapperHave.at(id);
}

void RosterDisplayOrder(const GameManager& gm, const Language& lang, RosterSort sort, RosterFilter filter,
                        std::vector<std::size_t>& order) {
  order.clear();
  for (std::size_t i = 0; i < gm.BSO.size(); ++i)
    if (Listed(gm, i, filter)) order.push_back(i);
  const auto id = [&](std::size_t position) { return Index(gm.BSO.at(position).Id); };
  switch (sort) {
    case RosterSort::Rarity:
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return gm.BSO.at(a).Rarity < gm.BSO.at(b).Rarity;
      });
      break;
    case RosterSort::Power:
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return gm.ScrapperLevel.at(id(a)) > gm.ScrapperLevel.at(id(b));
      });
      break;
    case RosterSort::Points:
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return gm.ScrapperPoints.at(id(a)) > gm.ScrapperPoints.at(id(b));
      });
      break;
    case RosterSort::Name: {
      // Sized for all definitions because keys are looked up by position, not by place in the
      // list. Building them once spares two lower-cased copies per comparison.
      std::vector<std::string> keys(gm.BSO.size());
      for (const std::size_t position : order) keys[position] = NameKey(Entry(lang.ScrappersNames, id(position)));
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
      break;
    }
  }
}

}  // namespace scrappers
